#include "SuiviClasse.h"

#include "BureauEnseignant.h"
#include "CheminsEleve.h"
#include "ChoixDeLEleve.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierParametres.h"
#include "FichierTexte.h"
#include "NomEleve.h"

#include <QSet>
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

QString entrainementEnClair(const SuiviEleve& e) {
    if (!e.entrainement)
        return non;
    QStringList dits;
    const auto& etat = e.etatEntrainement;
    dits << (etat.cibles.isEmpty()
                 ? QStringLiteral("rien à viser (aucune erreur récente)")
                 : QStringLiteral("en cours : ") + nomDuGenre(etat.cibles.first()));
    if (!etat.maitrisees.isEmpty()) {
        QStringList maitrisees;
        for (const Maitrise& m : etat.maitrisees)
            maitrisees << QStringLiteral("%1 (%2)").arg(
                nomDuGenre(m.genre), m.jour.toString(QStringLiteral("dd/MM/yyyy")));
        dits << QStringLiteral("maîtrisé : ") + maitrisees.join(QStringLiteral(", "));
    }
    if (e.rangeesRecentes > 0)
        dits << QStringLiteral("rangées ciblées : %1 %")
                    .arg((200 * e.rangeesVisees + e.rangeesRecentes) / (2 * e.rangeesRecentes));
    return oui + QStringLiteral(" — ") + dits.join(QStringLiteral(" ; "));
}

SuiviEleve suivreEleve(const QString& dossierEleves, const QString& dossierParam,
                       const QString& nom, JournauxLus* journaux) {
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
    const QString journal = cheminDuJournal(dossierEleves, nom);
    LectureDuJournal seule;
    LectureDuJournal& lecture = journaux ? (*journaux)[journal] : seule;
    try {
        lecture.lireLaSuite(journal);
    } catch (const Erreur&) {
        // A journal that cannot be read leaves the rest of the overview as it is.
    }
    suivi.erreurs = lecture.bilan();
    suivi.lectureAVoixHaute = lectureAVoixHaute(dossierEleves, nom);
    suivi.entrainement = entrainementCible(dossierEleves, nom);
    if (suivi.entrainement) {
        const EntrainementLu lu = lecture.entrainement();
        suivi.etatEntrainement = etatDeLEntrainement(lu.chances);
        suivi.rangeesRecentes = lu.rangees;
        suivi.rangeesVisees = lu.rangeesVisees;
    }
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

QVector<SuiviEleve> suivreClasse(const QString& dossierEleves, const QString& dossierParam,
                                 JournauxLus* journaux) {
    QVector<SuiviEleve> classe;
    QSet<QString> journauxDeLaClasse;
    for (const QString& nom : listerEleves(dossierEleves)) {
        classe.append(suivreEleve(dossierEleves, dossierParam, nom, journaux));
        journauxDeLaClasse.insert(cheminDuJournal(dossierEleves, nom));
    }
    if (journaux)
        journaux->removeIf([&](const auto& lu) { return !journauxDeLaClasse.contains(lu.key()); });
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
