#include "SuiviClasse.h"

#include "BureauEnseignant.h"
#include "CheminsEleve.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierParametres.h"
#include "FichierTexte.h"
#include "LectureAVoixHaute.h"
#include "NomEleve.h"

#include <algorithm>

std::optional<int> SuiviEleve::derniersPoints() const {
    if (parties.isEmpty())
        return std::nullopt;
    return parties.constLast().points;
}

std::optional<int> SuiviEleve::meilleursPoints() const {
    if (parties.isEmpty())
        return std::nullopt;
    return std::max_element(parties.cbegin(), parties.cend(),
                            [](const auto& a, const auto& b) { return a.points < b.points; })
        ->points;
}

SuiviEleve suivreEleve(const QString& dossierEleves, const QString& dossierParam,
                       const QString& nom) {
    SuiviEleve suivi;
    suivi.nom = nom;
    try {
        if (!estEleveInscrit(dossierEleves, nom))
            throw ErreurFichier(QStringLiteral("Fichier introuvable."));
        const ContenuEleve contenu = lireFichierEleve(cheminEleve(dossierEleves, nom));
        suivi.niveau = contenu.niveau;
        suivi.historique = contenu.historique.textes();
        for (const QString& ligne : suivi.historique)
            if (const auto r = lireLigneResultat(ligne))
                suivi.parties.append(*r);
    } catch (const Erreur& e) {
        suivi.erreur = e.texte();
    }
    try {
        suivi.erreurs = lireBilanDuJournal(cheminDuJournal(dossierEleves, nom));
    } catch (const Erreur&) {
        // A journal that cannot be read leaves the rest of the overview as it is.
    }
    suivi.lectureAVoixHaute = lectureAVoixHaute(dossierEleves, nom);
    const QString parametres = cheminParametres(dossierParam, nom);
    suivi.parametres = non;
    if (estFichierOrdinaire(parametres)) {
        try {
            // As the game counts it: in force unless its first entry is "non".
            suivi.parametres = surLaTableDesNiveaux(lireParametres(parametres)) ? non : oui;
        } catch (const Erreur&) {
            suivi.parametres = parametresIllisibles;
        }
    }
    if (suivi.lisible())
        suivi.aide =
            besoinDAide(suivi.parties, suivi.parametres == oui, suivi.erreurs, suivi.niveau)
                .value_or(QString());
    return suivi;
}

QVector<SuiviEleve> suivreClasse(const QString& dossierEleves, const QString& dossierParam) {
    QVector<SuiviEleve> classe;
    for (const QString& nom : listerEleves(dossierEleves))
        classe.append(suivreEleve(dossierEleves, dossierParam, nom));
    BilanErreurs toute;
    for (const SuiviEleve& e : classe)
        toute.ajouter(e.erreurs);
    for (SuiviEleve& e : classe) {
        e.genreMarquant = genreMarquant(e.erreurs, toute);
        if (e.genreMarquant)
            e.erreurMarquante = genreEnContexte(e.erreurs, *e.genreMarquant);
    }
    return classe;
}
