#pragma once

#include "Parametres.h"

#include <QString>
#include <QVector>

// One checked row as the pupil left it: the numbers asked, which boxes were given, and what
// the pupil had typed in each box (given boxes hold their number).
struct RangeeVerifiee {
    QVector<int> nombres;      // box 1 first
    QVector<bool> donnees;     // true for a given box
    QVector<QString> reponses; // what each box held when "Vérifier" was pressed
    int ecart = 1;
    Sens sens = Sens::croissant;
};

// The kinds of mistakes, in the teacher's words. A wrong box may be of several kinds.
enum class GenreErreur {
    PassageDizaine,  // the number asked crosses a ten from the one before it
    PassageCentaine, // ... or a hundred
    SuiteDecroissante,
    GrandEcart, // a step of 5 or more
    PremiereCase,
    CaseDuMilieu,
    DerniereCase,
    ChiffresInverses, // 74 for 47
    DecaleDUnPas,     // the neighbour's number: one step off
    CaseVide,
};
constexpr int nombreDeGenres = 10;
constexpr int ecartGrand = 5;

QString nomDuGenre(GenreErreur genre);

// Whether the box holds its number (a given box always does), by the game's judgement.
bool caseJusteDans(const RangeeVerifiee& rangee, int indice);

// The kinds of the box at this index (0 for box 1); none for a right box or a given box.
QVector<GenreErreur> genresDeLaCase(const RangeeVerifiee& rangee, int indice);

// The same, from plain numbers, as a set of bits (bit i for kind i), for the reading of a
// year of journals: the box's place and the row's length, the number asked, the number of the
// box to its left (when there is one), and what was typed.
struct CaseAJuger {
    int indice = 0;
    int taille = 0;
    int attendu = 0;
    bool aUnAvant = false;
    int avant = 0;
    bool vide = false;
    bool nombre = false; // a number was typed, as the game's judgement reads a box
    int tape = 0;
};
unsigned genresEnBits(const CaseAJuger& c, int ecart, Sens sens);
// The box at this index (0 for box 1) of a row of numbers, its place and the number before it;
// what was typed is for the caller to say.
CaseAJuger caseAJuger(const int* nombres, int taille, int indice);

// Whether a mistake in a box to fill of this row would be classed under this kind. The kinds of
// the row and of the box's place are those of any wrong answer there; the kinds of what was
// typed are tried with the mistakes that make them: an empty box, the digits swapped, a number
// one step off. Worksheets aimed at a kind keep the rows that ask for it.
bool rangeeDemande(const QVector<int>& nombres, const QVector<bool>& donnees, int ecart, Sens sens,
                   GenreErreur genre);

// "38, 40, __, 44 : a écrit 32 au lieu de 42" (the box's own place shown as "__").
QString exempleDErreur(const RangeeVerifiee& rangee, int indice);
