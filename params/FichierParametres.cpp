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

ParametresLus lireFichierParametres(const QString& chemin) {
    const LignesBrutes lignes(lireFichier(chemin));
    ParametresLus lu;
    for (qsizetype i = 1; i <= qsizetype(Parametres::taille()); ++i) {
        lu.parametres[i] = i <= lignes.taille() ? lignes.texte(i - 1) : QString();
        if (i <= lignes.taille())
            lu.lignes << lignes.ligne(i - 1).toByteArray();
    }
    return lu;
}

Parametres lireParametres(const QString& chemin) {
    return lireFichierParametres(chemin).parametres;
}

QByteArray contenuParametres(const Parametres& p, const QList<QByteArray>& lues) {
    QByteArray octets;
    for (std::size_t i = 1; i <= Parametres::taille(); ++i) {
        const qsizetype k = qsizetype(i) - 1;
        const bool inchangee = k < lues.size() && QString::fromUtf8(lues[k]) == p[i];
        octets += inchangee ? lues[k] : p[i].toUtf8();
        octets += "\r\n";
    }
    return octets;
}

void ecrireParametres(const QString& chemin, const Parametres& p, const QString& dossierTemporaire,
                      const QList<QByteArray>& lues) {
    ecrireFichier(chemin, contenuParametres(p, lues), dossierTemporaire);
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
