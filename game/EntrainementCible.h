#pragma once

// Practice aimed at what a pupil gets wrong ("Entraînement ciblé"), inside the game and within
// its rules: one row in two is drawn among the rows the pupil's level or parameters could draw
// anyway (same start rule and history, same given boxes): of up to essaisPourViser draws, the
// one that asks for the pupil's target cause in the most boxes, by the one classifier of the
// kinds of mistakes. The level table, the points, the pause and every file of the game stay as
// they are.

#include "GenresErreurs.h"
#include "Suite.h"

#include <QDate>
#include <QList>
#include <QVector>
#include <array>
#include <optional>

class Generateur;

// One box to fill of a row at its first check: the kinds of mistakes it asked for (a wrong
// answer there could be classed so) and its cause when wrong.
struct ChanceDeLaCase {
    QDate jour;
    std::array<bool, nombreDeGenres> demande{};
    std::optional<GenreErreur> cause; // none: right
};
// The chances of a checked row, box 1 first; given boxes are none.
QVector<ChanceDeLaCase> chancesDeLaRangee(const RangeeVerifiee& rangee, const QDate& jour);

// The target comes from the last casesRecentes boxes to fill: the cause with the most mistakes
// for the chances the pupil had of making it. A cause is mastered after justesPourMaitriser
// right answers in a row on boxes that ask for it, after its last mistake; a mistake of it
// later makes it a cause to aim at again.
constexpr int casesRecentes = 200;
constexpr int justesPourMaitriser = 3;
// One row in two is aimed: the second, the fourth...
constexpr int rangeesParRangeeVisee = 2;
constexpr int essaisPourViser = 200;
constexpr int essaisApresLaPremiere = 12;

struct Maitrise {
    GenreErreur genre;
    QDate jour;
    bool operator==(const Maitrise&) const = default;
};
struct EtatEntrainement {
    QList<GenreErreur> cibles;  // the causes to aim at: the target first, then the next ones
    QList<Maitrise> maitrisees; // the causes mastered, with the day, in the order mastered
};
// From the pupil's chances, oldest first. "Autre erreur" is never aimed at: no row asks for it
// more than another.
EtatEntrainement etatDeLEntrainement(const QVector<ChanceDeLaCase>& chances);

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
// Of up to essaisPourViser draws that may follow the recent starts (historique), the one that
// asks for the cause in the most boxes to fill, among the first that does and the
// essaisApresLaPremiere draws after it; none when none asks for it (the settings cannot
// make such a row: an ascending level and "monte au lieu de descendre").
std::optional<RangeeTiree> tirerRangeeVisee(const TableauDepuis1<int, 4>& historique,
                                            const ReglagesRangee& r, GenreErreur cible,
                                            Generateur& hasard);
