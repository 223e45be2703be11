#include "FichierParametres.h"

#include "FichierTexte.h"

#include <QStringList>

Parametres parametresAuDemarrage() {
    return {non, "1", sensCroissant, "1", "5", "60", "0", "99", oui};
}

Parametres parametresParDefaut() {
    Parametres p = parametresAuDemarrage();
    p[Entree::pourcentVides] = QStringLiteral("40");
    return p;
}

Parametres lireParametres(const QString& chemin) {
    const QStringList lignes = lireLignes(chemin);
    Parametres p;
    for (qsizetype i = 1; i <= 9; ++i)
        p[i] = i <= lignes.size() ? lignes[i - 1] : QString();
    return p;
}

QByteArray contenuParametres(const Parametres& p) {
    QStringList lignes;
    for (std::size_t i = 1; i <= Parametres::taille(); ++i)
        lignes << p[i];
    return assemblerLignes(lignes);
}

void ecrireParametres(const QString& chemin, const Parametres& p,
                      const QString& dossierTemporaire) {
    ecrireFichier(chemin, contenuParametres(p), dossierTemporaire);
}

Parametres parametresEnVigueur(const Parametres& actuel, const Parametres& panneau) {
    Parametres p = actuel;
    p[Entree::enVigueur] = oui;
    for (std::size_t i = Entree::sens; i <= Entree::operateur; ++i)
        p[i] = panneau[i];
    return p;
}

Parametres parametresHorsVigueur(const Parametres& actuel) {
    Parametres p = actuel;
    p[Entree::enVigueur] = non;
    return p;
}
