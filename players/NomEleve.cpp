#include "NomEleve.h"

#include "CheminsEleve.h"
#include "FichierTexte.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

bool estNomDeFichierSimple(const QString& nom) {
    return !nom.isEmpty() && !nom.contains(u'/') && !nom.contains(u'\\') && nom != "." &&
           nom != "..";
}

namespace {

// "Léa.a1B2c3": the name of a save's temporary file beside "Léa".
const QRegularExpression formeTemporaire(QStringLiteral(R"(^(.+)\.[A-Za-z0-9]{6}$)"),
                                         QRegularExpression::DotMatchesEverythingOption);

std::optional<QString> baseDuTemporaire(const QString& nom) {
    const auto m = formeTemporaire.match(nom);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1);
}

} // namespace

QStringList fichiersDuDossier(const QString& dossier) {
    QStringList noms;
    if (lienSurLeChemin(dossier))
        return noms;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.isSymLink() && info.isFile())
            noms.append(info.fileName());
    }
    return noms;
}

bool estResteDeSauvegarde(const QString& nom, const QStringList& noms) {
    const auto base = baseDuTemporaire(nom);
    return base && noms.contains(*base);
}

std::optional<Refus> refusInscription(const QString& nom, bool dejaInscrit,
                                      const QStringList& inscrits) {
    if (nom.isEmpty() || nom == " " || nom == invitationInscription ||
        !estNomDeFichierSimple(nom) || dejaInscrit)
        return Refus{};
    if (nom.toUtf8().size() > octetsNomEleveMax)
        return Refus{QStringLiteral("Ce nom est trop long : le programme ne peut pas créer ses "
                                    "fichiers. Choisissez un nom plus court.")};
    // The temporary files of a save are never pupils: a name that would pass for one, or make
    // a pupil pass for one, could not be told apart.
    const bool ressemble = estResteDeSauvegarde(nom, inscrits) ||
                           std::any_of(inscrits.cbegin(), inscrits.cend(), [&](const QString& i) {
                               return baseDuTemporaire(i) == nom;
                           });
    if (ressemble)
        return Refus{QStringLiteral("Ce nom ressemble trop à celui d'un autre élève suivi d'un "
                                    "point : choisissez un autre nom.")};
    return std::nullopt;
}

QStringList listerEleves(const QString& dossier) {
    return elevesParmi(fichiersDuDossier(dossier));
}

QStringList elevesParmi(const QStringList& fichiers) {
    QStringList noms;
    for (const QString& nom : fichiers)
        if (!estResteDeSauvegarde(nom, fichiers))
            noms.append(nom);
    QCollator ordre{QLocale(QLocale::French, QLocale::France)};
    std::sort(noms.begin(), noms.end(),
              [&](const QString& a, const QString& b) { return ordre.compare(a, b) < 0; });
    return noms;
}

int rangerRestesDeSauvegarde(const QString& dossier, const QStringList& fichiers,
                             const QDateTime& maintenant) {
    const QString rangement = dossier + QStringLiteral("Temporaires/");
    int ranges = 0;
    for (const QString& nom : fichiers) {
        if (!estResteDeSauvegarde(nom, fichiers))
            continue;
        // A save in progress on another computer is seconds old: an hour is safely past it.
        const QFileInfo info(dossier + nom);
        if (info.lastModified().secsTo(maintenant) < 3600)
            continue;
        if (!QDir().mkpath(rangement) || lienSurLeChemin(rangement))
            return ranges;
        // A name already kept there keeps its place: this one stays hidden where it is.
        if (QFile::rename(dossier + nom, rangement + nom))
            ++ranges;
    }
    return ranges;
}

bool estEleveInscrit(const QString& dossier, const QString& nom) {
    return estNomDeFichierSimple(nom) && estFichierOrdinaire(cheminEleve(dossier, nom));
}
