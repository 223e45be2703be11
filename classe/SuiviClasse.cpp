#include "SuiviClasse.h"

#include "BureauEnseignant.h"
#include "CheminsEleve.h"
#include "ChoixDeLEleve.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierParametres.h"
#include "FichierTexte.h"
#include "NomEleve.h"

#include <algorithm>
#include <future>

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

namespace {

SuiviEleve suivreEleve(const QString& dossierEleves, const QString& dossierParam,
                       const QString& nom, LectureDuJournal& lecture, OctetsDuJournal journal) {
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
        lecture.prendre(cheminDuJournal(dossierEleves, nom), std::move(journal));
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

} // namespace

QVector<SuiviEleve> suivreClasse(const QString& dossierEleves, const QString& dossierParam,
                                 JournauxLus* journaux) {
    const QStringList noms = listerEleves(dossierEleves);
    QStringList chemins;
    for (const QString& nom : noms)
        chemins << cheminDuJournal(dossierEleves, nom);
    JournauxLus seuls;
    JournauxLus& lus = journaux ? *journaux : seuls;
    lus.removeIf([&](const auto& lu) { return !chemins.contains(lu.key()); });
    for (const QString& chemin : chemins)
        if (!lus.contains(chemin))
            lus.insert(chemin, LectureDuJournal());
    // Every journal has its place now: the places no longer move.
    QVector<LectureDuJournal*> lectures;
    for (const QString& chemin : chemins)
        lectures << &lus[chemin];
    // Over a file server, reading is what takes the time: the next journal is read while one
    // is judged.
    auto lire = [&](qsizetype i) {
        return std::async(std::launch::async, [lecture = lectures[i], chemin = chemins[i]] {
            return lecture->octetsALire(chemin);
        });
    };
    QVector<SuiviEleve> classe;
    std::future<OctetsDuJournal> suivant;
    if (!noms.isEmpty())
        suivant = lire(0);
    for (qsizetype i = 0; i < noms.size(); ++i) {
        OctetsDuJournal journal = suivant.get();
        if (i + 1 < noms.size())
            suivant = lire(i + 1);
        classe.append(
            suivreEleve(dossierEleves, dossierParam, noms[i], *lectures[i], std::move(journal)));
    }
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
