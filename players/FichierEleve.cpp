#include "FichierEleve.h"

#include "Conversion.h"
#include "FichierTexte.h"

QStringList lignesNouvelEleve(const QString& premierNiveau) {
    return {marqueurEleve, premierNiveau, enteteHistorique};
}

QStringList lignesSauvegarde(int niveau, const QStringList& historique, const QString& resultat) {
    QStringList lignes;
    lignes.reserve(historique.size() + 3);
    lignes << marqueurEleve << QString::number(niveau);
    lignes += historique;
    lignes << resultat;
    return lignes;
}

ContenuEleve lireFichierEleve(const QString& chemin) {
    QStringList lignes = lireLignes(chemin);
    ContenuEleve contenu;
    contenu.niveau = enEntier(lignes.size() >= 2 ? lignes[1] : QString());
    if (lignes.size() > 2)
        contenu.historique = lignes.sliced(2);
    return contenu;
}

QStringList lignesDeLaVue(const QString& texte) {
    if (texte.isEmpty())
        return {};
    return texte.split(u'\n');
}
