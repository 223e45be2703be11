#pragma once

#include "Parametres.h"
#include "TableNiveaux.h"
#include "TableauDepuis1.h"

#include <QString>
#include <QVector>
#include <optional>

class Generateur;

// The row settings a sequence is drawn from.
struct ReglagesRangee {
    int nbCases;
    int ecart;
    int pourcentVides;
    Sens typeSuite;
    int minimum;
    int maximum;
};

// The settings of the rows a level of the table gives (numbers from 0), and those a parameter
// record gives. Every feature that turns a level or a record into rows goes through these two.
ReglagesRangee reglagesRangeeDuNiveau(const ReglagesNiveau& niveau);
// The rows a pupil of this level plays, read from the files without the game: a level above
// the table plays its last, one below 1 (a hand-edited file) its first.
ReglagesRangee reglagesRangeeAuNiveau(int niveau);
// Throws ErreurConversion for an entry that is no number, naming its text.
ReglagesRangee reglagesRangeeDesParametres(const Parametres& p);

// Why no sequence can be drawn with these settings, in words for the teacher; none when they
// are sound. Sound settings leave at least 13 admissible start values, a share of empty boxes
// from 1 to 100, a number of boxes from 0 to the cap, and numbers that fit the program.
std::optional<QString> defautDesReglages(const ReglagesRangee& r);
constexpr int nbCasesMax = 50;

// True when the value is met in the list before its first 0 (0 marks entries not yet filled).
bool dansLarray(int valeur, const QVector<int>& liste);

// The start range: start values are drawn from 0 to this minus 1.
long long plageDepart(const ReglagesRangee& r);

// Whether a start value may follow the recent starts (oldest first).
bool departAdmis(int candidat, const TableauDepuis1<int, 4>& historique, int minimum);

// The start value: 0 is tried first, then drawn values, until one is admitted. Sound settings
// always admit one; the number of draws is bounded all the same.
int choisirDepart(const TableauDepuis1<int, 4>& historique, const ReglagesRangee& r,
                  Generateur& hasard);

// The history after a new start: the oldest goes out, the new one comes in last.
void decalerHistorique(TableauDepuis1<int, 4>& historique, int depart);

// The numbers of the row, box 1 first: ascending from the start, or descending to it.
QVector<int> valeursDeLaSuite(int depart, int ecart, int nbCases, Sens typeSuite);

// The given boxes: nbVisibles distinct boxes among 1 to nbCases - 1 (never the last one).
QVector<int> choisirCasesDonnees(int nbVisibles, int nbCases, Generateur& hasard);

// " (+5) " or " (- 5) ", for the result lines.
QString libelleEcartPour(Sens typeSuite, int ecart);

// "+ 5" or "- 5", above the row.
QString libelleOperateur(Sens typeSuite, int ecart);

// " Suites croissantes " or " Suites décroissantes ", for the result lines: any direction but
// the ascending one reads as descending (a hand-edited letter in the record).
QString libelleDuType(Sens typeSuite);
