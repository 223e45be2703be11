#include "NomEleve.h"

#include "FichierTexte.h"

#include <QCollator>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

bool estNomDeFichierSimple(const QString& nom) {
    return !nom.isEmpty() && !nom.contains(u'/') && !nom.contains(u'\\') && nom != "." &&
           nom != "..";
}

std::optional<Refus> refusInscription(const QString& nom, bool dejaInscrit) {
    if (nom.isEmpty() || nom == " " || nom == invitationInscription ||
        !estNomDeFichierSimple(nom) || dejaInscrit)
        return Refus{};
    // The parameter file "<name>.param" is the longest name a pupil gets.
    if ((nom + ".param").toUtf8().size() > longueurNomMax)
        return Refus{QStringLiteral("Ce nom est trop long : le programme ne peut pas créer ses "
                                    "fichiers. Choisissez un nom plus court.")};
    return std::nullopt;
}

QStringList listerEleves(const QString& dossier) {
    QStringList noms;
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.isSymLink() && !info.isDir())
            noms.append(info.fileName());
    }
    QCollator ordre{QLocale(QLocale::French, QLocale::France)};
    std::sort(noms.begin(), noms.end(),
              [&](const QString& a, const QString& b) { return ordre.compare(a, b) < 0; });
    return noms;
}

bool estEleveInscrit(const QString& dossier, const QString& nom) {
    return estNomDeFichierSimple(nom) && estFichierOrdinaire(dossier + nom);
}
