// Rights on Windows: a folder's rights are lists of accounts and groups that the files made in
// it inherit (the class folder's are set once, when it is made for the class), so the program
// has no mode to follow nor to open to a group.
#include "DroitsDuGroupe.h"

#include "Systeme.h"

#include <QFileInfo>

std::optional<mode_t> masquePourLeDossier(mode_t, mode_t) {
    return std::nullopt;
}

bool suivreLesDroitsDuGroupe(const QString&) {
    return false;
}

bool dossierPrive(const QString& dossier) {
    // The account's own folders (its profile) are its own alone as Windows makes them.
    const QFileInfo info(dossier);
    return info.isDir() && !info.isSymLink() && !info.isJunction();
}

QString noteDesDroitsOuverts(const QString& dossierDeClasse) {
    return dossierDeClasse + QStringLiteral("/Eleves/Droits/") + systeme::nomDuCompte();
}
