#include "NomEleve.h"

#include "CheminsEleve.h"
#include "Erreurs.h"
#include "FichierTexte.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

bool estNomDeFichierSimple(const QString& nom) {
    return !nom.isEmpty() && !nom.contains(u'/') && !nom.contains(u'\\') && nom != "." &&
           nom != "..";
}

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

std::optional<Refus> refusInscription(const QString& nom, bool dejaInscrit) {
    // Characters nobody types in a name (pasted from elsewhere, a file that is no list), and
    // that would act on every message quoting it.
    // Read by code point, so that a letter outside the first plane (an emoji) is a letter.
    const QList<uint> points = nom.toUcs4();
    if (std::any_of(points.cbegin(), points.cend(),
                    [](uint c) { return caractereInvisible(char32_t(c)); }))
        return Refus{QStringLiteral("Ce nom contient des caractères invisibles ou de contrôle : "
                                    "tapez-le au clavier.")};
    if (nom.isEmpty() || nom == " " || nom == invitationInscription ||
        !estNomDeFichierSimple(nom) || dejaInscrit)
        return Refus{};
    if (nom.toUtf8().size() > octetsNomEleveMax)
        return Refus{QStringLiteral("Ce nom est trop long : le programme ne peut pas créer ses "
                                    "fichiers. Choisissez un nom plus court.")};
    return std::nullopt;
}

QStringList listerEleves(const QString& dossier) {
    return elevesParmi(fichiersDuDossier(dossier));
}

bool avantEnFrancais(const QString& a, const QString& b) {
    static const QCollator ordre{QLocale(QLocale::French, QLocale::France)};
    return ordre.compare(a, b) < 0;
}

QStringList elevesParmi(QStringList noms) {
    std::sort(noms.begin(), noms.end(), avantEnFrancais);
    return noms;
}

bool estEleveInscrit(const QString& dossier, const QString& nom) {
    return estNomDeFichierSimple(nom) && estFichierOrdinaire(cheminEleve(dossier, nom));
}

QString cleDeRessemblance(const QString& nom) {
    static const QString apostrophes = QStringLiteral("'\u2019\u2018\u02BC\u00B4\u0060\u2032");
    QString cle;
    for (QChar c : nom.normalized(QString::NormalizationForm_KD)) {
        const auto categorie = c.category();
        if (categorie == QChar::Mark_NonSpacing || categorie == QChar::Mark_SpacingCombining ||
            categorie == QChar::Mark_Enclosing || c.isSpace() ||
            categorie == QChar::Punctuation_Dash)
            continue;
        cle += apostrophes.contains(c) ? QChar(u'\'') : c.toCaseFolded();
    }
    return cle;
}
