#pragma once

// Practice aimed at what a pupil gets wrong ("Entraînement ciblé"), inside the game and within
// its rules: one row in two is drawn among the rows the pupil's level or parameters could draw
// anyway (same start rule and history, given boxes drawn as usual): one that asks for the
// pupil's target cause (caseDemande) in the most boxes, near the pupil's own mistakes. The
// level table, the points, the pause and every file of the game stay as they are.

#include "GenresErreurs.h"
#include "Suite.h"

#include <QDate>
#include <QList>
#include <QVector>
#include <array>
#include <optional>

class Generateur;

// One box to fill of a row at its first check: the row it belongs to (rows are numbered in
// order), the number asked, the kinds of mistakes it asks for (caseDemande) and its cause when
// wrong.
struct ChanceDeLaCase {
    QDate jour;
    int rangee = 0;
    int attendu = 0;
    std::array<bool, nombreDeGenres> demande{};
    std::optional<GenreErreur> cause; // none: right
};
// Adds the boxes to fill of a checked row, numbered as the row after the last one there.
void ajouterLesChances(QVector<ChanceDeLaCase>& chances, const RangeeVerifiee& rangee,
                       const QDate& jour);

// The numbers the pupil has swapped the digits of (the numbers asked). Once there is one, a
// box asks for digits swapped only with a number of the same two digits (47 after 74 for 47)
// or of the same ten (43 after 74 for 47): the pupil's own swaps, not every number.
struct InversionsDeLEleve {
    QList<int> nombres;
    bool demande(int attendu) const;
};

// The target comes from the last casesRecentes boxes to fill: the cause with the most mistakes
// for the chances the pupil had of making it. A cause is mastered after justesPourMaitriser
// right answers in a row since its last mistake, on boxes that ask for it, over two rows at
// least; a mistake of it later makes it a cause to aim at again. A cause never mastered stays
// a target after its last mistake has left the recent boxes.
constexpr int casesRecentes = 200;
constexpr int justesPourMaitriser = 3;
constexpr int rangeesPourMaitriser = 2;
// One row in two is aimed: the second, the fourth...
constexpr int rangeesParRangeeVisee = 2;
// The numbers of its last mistakes kept per cause, for the aimed rows to pass near them.
constexpr int nombresFauxGardes = 12;

struct Maitrise {
    GenreErreur genre;
    QDate jour;
    bool operator==(const Maitrise&) const = default;
};
struct EtatEntrainement {
    QList<GenreErreur> cibles;  // the causes to aim at: the target first, then the next ones
    QList<Maitrise> maitrisees; // the causes mastered, with the day, in the order mastered
    // Per cause, the numbers asked at its last mistakes, the most recent last, and the day of
    // the last one.
    std::array<QList<int>, nombreDeGenres> nombresFaux;
    std::array<QDate, nombreDeGenres> derniereFaute;
    InversionsDeLEleve inversions;
    // Whether a box asks for the cause, for this pupil (digits swapped: the pupil's own).
    bool demande(const ChanceDeLaCase& c, GenreErreur genre) const;
};
// From the pupil's chances, oldest first. "Autre erreur" is never aimed at: no box asks for it.
EtatEntrainement etatDeLEntrainement(const QVector<ChanceDeLaCase>& chances);

// A game as the journal tells it: the level played (or "paramètres"), its points (its rows
// checked right), and whether rows of it were aimed.
struct PartieVisee {
    QString mode;
    int points = 0;
    bool visee = false;
};
// A pupil's level does not pay for aimed practice: after partiesFaiblesAvantLaPause games in a
// row with aimed rows, each under the points a level needs to climb, the next game has none.
// The games the journal holds last, oldest first.
constexpr int partiesFaiblesAvantLaPause = 2;
bool entrainementEnPause(const QList<PartieVisee>& dernieres);

// Whether the row of this number in a game (1 for the first) is an aimed one.
bool rangeeVisee(int numero);

// A row as the game draws it: a start admitted after the recent starts, the numbers, the given
// boxes (never the last).
struct RangeeTiree {
    int depart = 0;
    QVector<int> nombres;
    QVector<bool> donnees;
};
// One draw; brouillon, the starts drawn so far, moves on by it, so that the next draw differs.
RangeeTiree tirerUneRangee(TableauDepuis1<int, 4>& brouillon, const ReglagesRangee& r,
                           Generateur& hasard);
// An aimed row: among the rows these settings could draw after the recent starts
// (historique), one that asks for the cause in the most boxes to fill, preferring the boxes
// near the pupil's own mistakes of it (the same ten; the same hundred for a hundred crossed).
// The admissible starts are listed (sampled only where they are more than departsListesMax), so
// that a row that can ask is found however rare; the given boxes are drawn as the game draws
// them, the best of a few draws kept. None when no row of these settings asks for the cause (an
// ascending level and "monte au lieu de descendre", a step of 10 and a ten crossed).
constexpr long long departsListesMax = 20000;
constexpr int departsTiresSinon = 2000;
constexpr int tiragesDesCasesDonnees = 30;
std::optional<RangeeTiree> tirerRangeeVisee(const TableauDepuis1<int, 4>& historique,
                                            const ReglagesRangee& r, GenreErreur cible,
                                            const EtatEntrainement& eleve, Generateur& hasard);
// Whether some row of these settings asks for the cause: false says "pas à ce niveau".
bool causeAuNiveau(const ReglagesRangee& r, GenreErreur cible);
