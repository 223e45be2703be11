/*
 * Builds the teacher's table of a class, one entry a pupil. suivreClasse lists the pupils, has
 * lireLesFichiers gather each one's files on reader threads, and hands the results in list order
 * to jugerLEleve on the calling thread. What depends on several pupils comes last: the causes
 * their rows can ask for, then the mistake that stands out against the class's total. A journal's
 * reading state outlives the call when the caller passes a table, and it is changed only once that
 * journal's reader has finished.
 */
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
#include <map>
#include <tuple>
#include <utility>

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
    const auto jour = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM")); };
    QStringList dits;
    const auto& etat = e.etatEntrainement;
    bool enCours = false;
    // Only the first cause the pupil's rows can ask for is "en cours"; one that is not at this
    // level does not use up the turn. Three targets, the first not at this level, read "pas à ce
    // niveau", "en cours", "ensuite".
    for (GenreErreur g : etat.cibles) {
        QString etatDeLaCause;
        if (e.pasAuNiveau[int(g)])
            etatDeLaCause = QStringLiteral("pas à ce niveau");
        else
            etatDeLaCause = std::exchange(enCours, true) ? QStringLiteral("ensuite")
                                                         : QStringLiteral("en cours");
        if (const QDate d = etat.derniereFaute[int(g)]; d.isValid())
            etatDeLaCause += QStringLiteral(" (dernière erreur le %1)").arg(jour(d));
        dits << nomDuGenre(g) + QStringLiteral(" : ") + etatDeLaCause;
    }
    if (etat.cibles.isEmpty())
        dits << QStringLiteral("rien à viser (aucune erreur à reprendre)");
    for (const Maitrise& m : etat.maitrisees)
        dits << QStringLiteral("%1 : maîtrisé le %2").arg(nomDuGenre(m.genre), jour(m.jour));
    // The test also keeps the division from a zero divisor. Adding half the divisor rounds to the
    // nearest percent: 2 rows of 3 give (400 + 3) / 6 = 67, where plain division would say 66.
    if (e.rangeesRecentes > 0)
        dits << QStringLiteral("rangées ciblées : %1 %")
                    .arg((200 * e.rangeesVisees + e.rangeesRecentes) / (2 * e.rangeesRecentes));
    return oui + QStringLiteral(" — ") + dits.join(QStringLiteral(" ; "));
}

namespace {

// What one pupil's files hold, read on a reader thread; the judging is left to the caller.
struct FichiersDeLEleve {
    SuiviEleve suivi;
    OctetsDuJournal journal;
};

// Runs on a reader thread, so the journal's state comes in as const: the new bytes are fetched
// here and taken in later by jugerLEleve.
FichiersDeLEleve lireLesFichiers(const QString& dossierEleves, const QString& dossierParam,
                                 const QString& nom, const QString& journal,
                                 const LectureDuJournal& lecture) {
    FichiersDeLEleve lu;
    SuiviEleve& suivi = lu.suivi;
    suivi.nom = nom;
    try {
        if (!estEleveInscrit(dossierEleves, nom))
            throw ErreurFichier(QStringLiteral("Fichier introuvable."));
        const ContenuEleve contenu = lireFichierEleve(cheminEleve(dossierEleves, nom));
        suivi.niveau = contenu.niveau;
        suivi.reglages = reglagesRangeeAuNiveau(contenu.niveau);
        suivi.historique = contenu.historique.textes();
    } catch (const Erreur& e) {
        // The failure is kept as text and the pupil stays in the table; the journal and the
        // parameters are still read.
        suivi.erreur = e.texte();
    }
    lu.journal = lecture.octetsALire(journal);
    suivi.lectureAVoixHaute = lectureAVoixHaute(dossierEleves, nom);
    suivi.entrainement = entrainementCible(dossierEleves, nom);
    const QString parametres = cheminParametres(dossierParam, nom);
    suivi.parametres = non;
    // Without an ordinary file here, "non" and the level's own row settings stand.
    if (estFichierOrdinaire(parametres)) {
        try {
            // As the game counts it: in force unless its first entry is "non".
            const Parametres p = lireParametres(parametres);
            suivi.parametres = surLaTableDesNiveaux(p) ? non : oui;
            if (suivi.parametres == oui)
                suivi.reglages = reglagesRangeeDesParametres(p);
        } catch (const Erreur&) {
            suivi.parametres = parametresIllisibles;
            // The level's settings were put here above. They are dropped because nobody can tell
            // which rows the pupil plays, and suivreClasse then judges no cause against them.
            suivi.reglages.reset();
        }
    }
    return lu;
}

SuiviEleve jugerLEleve(FichiersDeLEleve lu, const QString& journal, LectureDuJournal& lecture) {
    SuiviEleve suivi = std::move(lu.suivi);
    // Here, not on the readers: the result lines' one pattern is shared.
    for (const QString& ligne : suivi.historique)
        if (const auto r = lireLigneResultat(ligne))
            suivi.parties.append(*r);
    try {
        // The bytes must be taken in before bilan() and entrainement() are asked, or both would
        // miss what was just read.
        lecture.prendre(journal, std::move(lu.journal));
    } catch (const Erreur&) {
        // A journal that cannot be read leaves the rest of the overview as it is.
    }
    suivi.erreurs = lecture.bilan();
    if (suivi.entrainement) {
        const EntrainementLu entrainement = lecture.entrainement();
        suivi.etatEntrainement = etatDeLEntrainement(entrainement.chances);
        suivi.rangeesRecentes = entrainement.rangees;
        suivi.rangeesVisees = entrainement.rangeesVisees;
    }
    // This needs the games and the mistakes filled in above. A pupil whose file could not be read
    // gets no advice, since the level and the games would be empty defaults.
    if (suivi.lisible())
        suivi.aide =
            besoinDAide(suivi.parties, suivi.parametres == oui, suivi.erreurs, suivi.niveau)
                .value_or(QString());
    return suivi;
}

// Pupils whose files are being read while one is judged: the judging thread never waits for
// a file server's round trips, and one pupil's small files are asked for while the other's
// journal comes. More would only compete with the judging for the processor.
constexpr qsizetype elevesEnAvance = 2;

} // namespace

QVector<SuiviEleve> suivreClasse(const QString& dossierEleves, const QString& dossierParam,
                                 JournauxLus* journaux) {
    const QStringList noms = listerEleves(dossierEleves);
    QStringList chemins;
    for (const QString& nom : noms)
        chemins << cheminDuJournal(dossierEleves, nom);
    // Stands in when the caller keeps no table, so the code below has one case to handle.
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
    // Declared after the names, paths and journal states that the readers use by reference, so it
    // is destroyed before them. The destructor of a future from std::async waits for its thread,
    // so an exception leaving this function cannot leave a reader using dead variables.
    std::vector<std::future<FichiersDeLEleve>> enLecture(noms.size());
    auto lire = [&](qsizetype i) {
        // The index is copied because the caller's counter moves on while the thread runs; the
        // rest is shared by reference.
        enLecture[i] = std::async(std::launch::async, [&, i] {
            return lireLesFichiers(dossierEleves, dossierParam, noms[i], chemins[i], *lectures[i]);
        });
    };
    for (qsizetype i = 0; i < std::min(elevesEnAvance, noms.size()); ++i)
        lire(i);
    QVector<SuiviEleve> classe;
    for (qsizetype i = 0; i < noms.size(); ++i) {
        FichiersDeLEleve lu = enLecture[i].get();
        // The next reader starts before this pupil is judged, which keeps two at work: with five
        // pupils, 0 and 1 start before the loop, and 2 starts once 0 has arrived.
        if (i + elevesEnAvance < noms.size())
            lire(i + elevesEnAvance);
        classe.append(jugerLEleve(std::move(lu), chemins[i], *lectures[i]));
    }
    // Whether a level's rows can ask for a cause is weighed once for the class.
    std::map<std::tuple<int, int, int, int, int, int, int>, bool> auNiveau;
    for (SuiviEleve& e : classe) {
        // For a pupil skipped here pasAuNiveau stays all false.
        if (!e.entrainement || !e.reglages)
            continue;
        const ReglagesRangee& r = *e.reglages;
        for (GenreErreur g : e.etatEntrainement.cibles) {
            // The key must hold each setting causeAuNiveau depends on; one left out would give a
            // pupil the answer worked out for other rows. Pupils with the same settings share one
            // answer per cause.
            const auto cle = std::tuple(r.nbCases, r.ecart, r.pourcentVides, int(r.typeSuite),
                                        r.minimum, r.maximum, int(g));
            auto trouve = auNiveau.find(cle);
            if (trouve == auNiveau.end())
                trouve = auNiveau.emplace(cle, causeAuNiveau(r, g)).first;
            e.pasAuNiveau[int(g)] = !trouve->second;
        }
    }
    // The total must be complete before the next loop, or the first pupils would be weighed
    // against part of the class.
    BilanErreurs toute;
    for (const SuiviEleve& e : classe)
        toute.ajouter(e.erreurs);
    for (SuiviEleve& e : classe) {
        e.genreMarquant = genreMarquant(e.erreurs, toute);
        if (e.genreMarquant)
            e.erreurMarquante = genreEnContexte(e.erreurs, *e.genreMarquant);
        // In the words of aimed practice, where it has mastered that cause since.
        for (const Maitrise& m : e.etatEntrainement.maitrisees)
            if (e.entrainement && m.genre == e.genreMarquant)
                e.erreurMarquante += QStringLiteral(" — maîtrisé le %1")
                                         .arg(m.jour.toString(QStringLiteral("dd/MM")));
    }
    return classe;
}
