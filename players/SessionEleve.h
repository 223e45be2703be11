#pragma once

#include "CheminsEleve.h"
#include "FichierTexte.h"
#include "GenresErreurs.h"
#include "Parametres.h"
#include "Partie.h"
#include "ResultatsGardes.h"
#include "VerrouEleve.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What a save did, for the window to show: the pupil's file to show again once written, what
// to tell (a changed file kept whole before being replaced, results kept on the computer now
// written), and a result that could not be written.
struct CompteRendu {
    bool recharge = false;
    QStringList messages;
    std::optional<QString> echec;
    void ajouter(const CompteRendu& autre);
};

// One pupil's session at one computer, with no window: the pupil chosen, taken with the lock,
// loaded and read again when the file changed; the games' results and levels saved, held when
// the disk refuses them and tried again at every step, each for the pupil who played; the
// individual parameters loaded and saved; the pupil let go. The game itself is the Partie it is
// given: the session sets its level and record, and records what it gives.
class SessionEleve {
public:
    SessionEleve(QString dossierEleves, Partie& partie);

    const QString dossierEleves;
    const QString dossierParam;
    QString joueur; // "null" once the window exists: no pupil chosen
    // The pupil whose file was last loaded without error, with its history as read; empty when
    // none. Only this pupil is played, saved or given parameters.
    QString eleveCharge;

    // The pupil's recent chances that the game's aim is weighed from; none when the pupil does
    // not have the choice, when aimed practice pauses for this game (entrainementEnPause), or
    // when the journal cannot be read.
    std::optional<QVector<ChanceDeLaCase>> chancesDeLEntrainement() const;
    LignesBrutes historiqueLu;
    QString ligne;                        // the last line read from the pupil's file
    EmpreinteFichier empreinteEleve;      // that pupil's file as the load saw it
    EmpreinteFichier empreinteParametres; // and its parameter file
    QList<QByteArray> parametresLus;      // that file's lines as read, written back as they were
    QList<ResultatEnAttente> resultatsEnAttente;
    // Where this computer's account keeps the held results while the class folder refuses them
    // (so that a stop loses nothing); empty: kept in memory only.
    QString dossierGarde;
    // The moment the kept copies are dated with; the clock unless a test fixes it.
    std::function<QDateTime()> maintenant = [] { return QDateTime::currentDateTime(); };

    bool eleveEnJeu() const { return !eleveCharge.isEmpty() && eleveCharge == joueur; }
    bool estInscrit(const QString& nom) const;
    const ResultatEnAttente* enAttentePour(const QString& nom) const;

    // Loading a pupil (the name the list shows). Until it succeeds no pupil is in play.
    enum class Chargement { sansFichier, prisAilleurs, charge };
    struct Choix {
        Chargement etat = Chargement::sansFichier;
        std::optional<VerrouEleve::Detenteur> detenteur; // who holds the pupil
    };
    // Throws ErreurConversion or ErreurFichier for a file that cannot be read: nothing loaded.
    Choix charger(const QString& nom);
    // A pupil chosen in the list: what is held is written first, and a result still to record
    // stays with the pupil who played it.
    Choix choisir(const QString& nom, CompteRendu& compteRendu);
    // Takes the pupil whatever holds it (the teacher said the other computer no longer plays).
    void reprendre(const QString& nom) { verrou_.reprendre(nom); }
    // The pupil's file changed since the load (edited, played elsewhere).
    bool fichierChange() const;
    // No pupil in play any more: none loaded, the lock let go. What is held stays held.
    void oublier();

    // The pupil's record of individual parameters: a pupil without a parameter file keeps the
    // record before. Throws for a file that cannot be read.
    void chargerParametres(const QString& nom);
    // Saves the record into the pupil's parameter file; memory takes it once the file holds it.
    // Throws ErreurFichier, memory unchanged. Returns a kept copy's message, if any.
    std::optional<QString> mettreEnVigueur(Parametres nouveaux);

    // The save of a game left before its end (a menu command, the panel, closing): the line is
    // written once, only with points, for the pupil in play. texteVue is the history view's
    // text when edited.
    CompteRendu enregistrer(const QString& nom, const QString& ligneResultat,
                            const std::optional<QString>& texteVue);
    // The end of the game clock: the level the game earned is kept at once, and the result line,
    // or the new level alone when the game already wrote its line.
    CompteRendu terminerPartie(const QString& date, const std::optional<QString>& texteVue);
    // Writes what is held, oldest first; what the disk still refuses stays held, silently.
    CompteRendu ecrireEnAttente();
    // At the start: the results an earlier run kept on this computer for this class are held
    // again and written, each once, into its own pupil's file; the report names those written.
    CompteRendu reprendreLesResultatsGardes();
    // What is still held, for the message before the program ends.
    QString messageResultatsPerdus() const;

private:
    // Holds the line (if any) and the level for the pupil in play, then tries to write.
    CompteRendu tenir(const std::optional<QString>& ligneResultat, int niveauEcrit,
                      const std::optional<QString>& texteVue);
    // Writes what is held, oldest first; a failure for the pupil given is said in echec.
    CompteRendu ecrireTout(const QString& aSignaler);
    // Writes one pupil's held result: true when the file holds it.
    bool ecrire(ResultatEnAttente& attente, CompteRendu& compteRendu, QString& erreur);
    // The bytes the held result writes into its pupil's file as it is now (actuel).
    QByteArray contenuAEcrire(const ResultatEnAttente& attente, const EmpreinteFichier& actuelle,
                              const QString& chemin, CompteRendu& compteRendu) const;
    QString messageEchec(const ResultatEnAttente& attente, const QString& erreur) const;

    Partie& partie_;
    VerrouEleve verrou_;
    int niveauDuFichier_ = 1; // the level the pupil's file held at the last load
};
