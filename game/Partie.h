#pragma once

#include "Couleurs.h"
#include "EntrainementCible.h"
#include "Generateur.h"
#include "GenresErreurs.h"
#include "LignesResultat.h"
#include "Parametres.h"
#include "Suite.h"
#include "TableNiveaux.h"
#include "TableauDepuis1.h"

#include <QString>
#include <QVector>
#include <optional>

// A game's result for the pupil's file: the line to add, and the level the file is to hold.
struct ResultatAEcrire {
    QString ligne;
    int niveau = 1;
};

// What one press of "Vérifier" did to the row.
struct Verdict {
    bool point = false; // the row was right in every box and scored its point now
    // The row as the pupil left it, judged, for the pupil's journal; none when the press
    // changes nothing the journal counts (no row, or a row that already scored its point).
    std::optional<RangeeVerifiee> aNoter;
    // The judgement of each box, box 1 first (given boxes are right): what the boxes' colours
    // and the voice say.
    QVector<bool> justes;
};

// One pupil's games, from the set-up to the result: the level or the record applied, the rows
// drawn and judged, the point, the pause after a solved row, the ticks of the game clock and the
// end after the last, the level rule and the line written. It knows no window: the window shows
// what it holds (each box's text and colour, the score, the ticks) and forwards the pupil's
// clicks and keys and the clocks' ticks. Its variables keep the program's names.
class Partie {
public:
    explicit Partie(Generateur& hasard) : hasard_(hasard) {}

    // The pupil's level and record of individual parameters.
    Parametres parametres = parametresAuDemarrage();
    int niveau = 1;
    // The level the current game is played at, as set up.
    int niveauDeLaPartie = 1;

    // Settings of the rows of the current game.
    int nbCases = 0;
    int ecart = 1;
    int pourcentVides = 40;
    Sens typeSuite = Sens::croissant;
    int minimum = 0;
    int maximum = 0;
    QString afficherOperateur = oui;
    // The game clock's interval (ms): only the level table sets it.
    int intervalle = intervalleParDefaut;

    // The current row.
    QVector<int> suite;             // suite[k - 1] is the number expected in box k
    QVector<int> positionsVisibles; // given boxes while a sequence is set up
    int nbVisibles = 4;
    int depart = 0;
    TableauDepuis1<int, 4> historiqueDeparts{0, 0, 0, 0};
    const TColor couleurDonnee = clDonnee;
    QString libelleEcart;
    QVector<TColor> couleurs; // couleurs[k - 1]: box k is white, given, right or wrong
    // The boxes of the row exist: at start the row of 0 boxes does, so the first pause's end
    // sets a first sequence up in it, unseen under the entry panel.
    bool rangeeEnPlace = true;
    bool rangeeComptee = false; // the row on screen has scored its point
    bool rangeeJugee = false;   // the row on screen has had its first check
    // Aimed practice: the causes to aim at, the target first, set before the game (none: every
    // row is drawn as usual); the rows laid out in this game; the cause the row on screen was
    // drawn for. A cause no row of these settings asks for leaves the list: the aim moves on.
    QList<GenreErreur> ciblesEntrainement;
    EtatEntrainement etatEntrainement; // the pupil's own mistakes, for the aimed rows
    int rangeesDeLaPartie = 0;
    std::optional<GenreErreur> viseeDeLaRangee;
    // With the pupil's recent chances (the journal's at the start of the game), the causes to
    // aim at are weighed again after each row's first check, with its boxes added, as the
    // journal then says: a cause mastered during the game is no longer aimed at, a new mistake
    // can become the target. None: the causes stay as set.
    std::optional<QVector<ChanceDeLaCase>> chancesEntrainement;
    void entrainerAvec(std::optional<QVector<ChanceDeLaCase>> chances);

    // The game in progress, since "Commencer" was pressed at that moment (the journal groups
    // its rows by it).
    QDateTime debutDePartie;
    int score = 0;
    int progression = 0;
    int attente = 0;
    int resultatEnregistre = 0;
    QString libelleType;
    TColor couleurJauge = 0x00AA10AA;

    // Whether the level table is in force (entry 1 "non").
    bool surLaTable() const { return surLaTableDesNiveaux(parametres); }
    ReglagesRangee reglagesRangee() const;

    // Setting up a game: the level's settings, or the record's, then the row laid out (empty
    // and hidden until the first sequence). Throws ErreurConversion for a record entry that is
    // no number, ErreurReglages for settings that cannot give a sequence (nbCases is then 0).
    void preparer();
    // The game is set up (its settings applied and its row laid out): its result is still to
    // record, and the points of the game before are never recorded again.
    void partiePreparee();
    // The level's settings. A level above the table is played as its last (niveau becomes 52);
    // a level below 1 (a hand-edited file) keeps the row's settings when a sequence can be
    // drawn with them, else takes the first level's.
    void leniveau();
    // The record's settings; the operator is shown or hidden as the record says.
    void differenciation();
    // The row of n boxes, its expected numbers and colours; the generator is reseeded.
    void miseEnPlace(int n);
    // The row is gone: no box to fill, no pause after it.
    void effacerCases();

    // "Commencer": a game starts with no points, no ticks, and its result still to record
    // (partieCommencee, then reinitialiser).
    void commencer();
    void partieCommencee() { resultatEnregistre = 0; }
    void reinitialiser();

    // A new sequence in the row: false when there is no row to fill (or settings that cannot
    // give one). Then texteDeLaCase tells what each box shows.
    bool proposer1();
    // An aimed row in place of the usual draw, for a row that is to be aimed; false when none
    // is (the practice is off, or no cause left can be aimed with these settings).
    bool proposerRangeeVisee();
    // The row drawn becomes the row in play: its numbers and its given boxes.
    void poserLaRangee(const RangeeTiree& t);
    bool estDonnee(int k) const;        // box k (from 1) shows its number and is locked
    QVector<bool> casesDonnees() const; // estDonnee for each box, box 1 first
    QString texteDeLaCase(int k) const; // the number of a given box, empty for the others
    // The first box to fill still empty after box k (from 1), round the row and back to k
    // itself; 0 when every box to fill holds something. textes[k - 1] is box k's text.
    int caseVideSuivante(const QVector<QString>& textes, int k) const;
    // A double click on a box that is not given makes it white again.
    void effacerCase(int k);

    // "Vérifier" with what each box holds (box 1 first).
    Verdict verifier(const QVector<QString>& reponses);
    // A tick of the pause clock: true when the pause is over and the next sequence is due.
    bool ticPause();
    // A tick of the game clock: true at the tick that ends the game.
    bool tic();

    // The result at the end of the clock: the short line naming the level played, or the
    // parameter line from 6 points with the record in force; the level the points give, never
    // below the level held (a save during the game may already have raised it).
    ResultatAEcrire resultatDeFin(const QString& date) const;
    // The level the file is to hold after this game: played to the end of the clock, or left
    // before (a menu command, closing the window).
    int niveauAEcrire(bool jusquALaFin) const;
    QString ligneDetaillee(const QString& date) const;
    DetailPartie detailPartie() const;
    // The journal's word for the mode of play: the level, or "paramètres".
    QString modeDeJeu() const;

    // Whether the result is to be written: once per game, only with points. The result counts
    // as handled from now on, written or not.
    bool resultatAEnregistrer();

    // A result still to record belongs to the pupil who played it: another pupil chosen now
    // never gets it.
    void oublierResultat() { resultatEnregistre = 1; }

    // "Niveau précédent": one level down; false at level 1 or below, where nothing changes.
    bool aUnNiveauEnDessous() const { return niveau > 1; }
    bool baisserNiveau();
    // The clock has ticks left: the game can go on.
    bool horlogeEnCours() const { return progression < ticsParPartie; }

private:
    void appliquer(const ReglagesRangee& r);
    // The first check of the row on screen, for aimed practice.
    void jugerPourLEntrainement(const RangeeVerifiee& rangee);
    Generateur& hasard_;
    QList<GenreErreur> ciblesSansRangee_; // causes no row of this game's settings asks for
};
