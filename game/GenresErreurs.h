#pragma once

#include "Parametres.h"
#include "Verification.h"

#include <QString>
#include <QVector>
#include <optional>

// One checked row as the pupil left it: the numbers asked, which boxes were given, and what
// the pupil had typed in each box (given boxes hold their number).
enum class GenreErreur;
struct RangeeVerifiee {
    QVector<int> nombres;      // box 1 first
    QVector<bool> donnees;     // true for a given box
    QVector<QString> reponses; // what each box held when "Vérifier" was pressed
    int ecart = 1;
    Sens sens = Sens::croissant;
    std::optional<GenreErreur> visee; // the cause the row was drawn for, in aimed practice
};

// Why a box is wrong, in the teacher's words: one cause a box, the first of this order that
// fits it. Each cause is an answer a child with that mistake writes, from the box before as the
// child saw it (for box 1, from box 2), so that the mistake has its own name.
enum class GenreErreur {
    CaseVide,               // nothing typed
    ChiffresInverses,       // 74 for 47
    MonteAuLieuDeDescendre, // a decreasing row, and the step added: 80 then 90 for 70
    DecaleDUnPas,           // the neighbour's number: one step off
    PassageCentaine,        // a hundred crossed and the old hundreds kept: 195, 105 for 205
    PassageDizaine,         // a ten crossed and the old tens kept: 39, 30 for 40; 41, 49 for 39
    GrandEcart,             // a step of 5 or more, wrong for none of the reasons above
    EcritCommeIlSeDit,      // the number written word by word: 6012 for 72, cut to 601
    Autre,
};
constexpr int nombreDeGenres = 9;
constexpr int ecartGrand = 5;

// Where a box stands in its row, and the row's direction, are the context of a cause, never a
// cause of their own.
enum class PlaceDeLaCase { Premiere, Milieu, Derniere };
constexpr int nombreDePlaces = 3;
PlaceDeLaCase placeDeLaCase(int indice, int taille);

QString nomDuGenre(GenreErreur genre);
// The kind of mistake of that name; none for any other text.
std::optional<GenreErreur> genreNomme(const QString& nom);
// "1 passage de la dizaine", "3 passages de la dizaine".
QString genreCompte(GenreErreur genre, int n);

// Whether the box holds its number (a given box always does), by the game's judgement.
bool caseJusteDans(const RangeeVerifiee& rangee, int indice);

// The cause of the box at this index (0 for box 1); none for a right box or a given box. The
// boxes of a row are judged from the first, each knowing the cause of the one before.
std::optional<GenreErreur> causeDeLaCase(const RangeeVerifiee& rangee, int indice);

// A box in plain numbers, for the reading of a year of journals: its place and the row's
// length, the number asked, its neighbours as asked and as the pupil saw them (a given box's
// number, else what was typed there when it is a number), and what was typed in it.
struct CaseAJuger {
    int indice = 0;
    int taille = 0;
    int attendu = 0;
    bool aUnAvant = false;
    int avant = 0;
    int avantVu = 0;
    bool aUnApres = false;
    int apres = 0;
    int apresVu = 0;
    bool vide = false;
    bool nombre = false; // a number was typed, as the game's judgement reads a box
    int tape = 0;
    bool aLEnvers = false;     // the number asked with its digits as typed the other way round
    bool commeIlSeDit = false; // the number asked written as it is said (ecritCommeIlSeDit)
    // The cause of the box before when it was a wrong box to fill: a box that goes on rightly
    // from the pupil's own wrong number shares its cause, not one of its own.
    std::optional<GenreErreur> causeAvant;
};
std::optional<GenreErreur> causeDErreur(const CaseAJuger& c, int ecart, Sens sens);
// What the box holds, as the classifier reads it: the text as typed, whether it is empty, the
// number it holds (nombreDeLaCase), against the number asked.
template <typename Texte>
void lireLaReponse(CaseAJuger& c, const Texte& texte, bool vide, std::optional<int> tape) {
    c.vide = vide;
    c.nombre = !vide && tape.has_value();
    c.tape = tape.value_or(0);
    c.aLEnvers = ecritALEnvers(texte, c.attendu);
    c.commeIlSeDit = ecritCommeIlSeDit(texte, c.attendu);
}
// The box at this index (0 for box 1) of a row of numbers; vus[k] is what box k shows (the
// number asked where nothing was typed). What was typed in the box is for the caller to say.
CaseAJuger caseAJuger(const int* nombres, const int* vus, int taille, int indice);

// A row as its boxes are judged, in plain arrays of its length: the numbers asked, the given
// boxes, what each box shows (vus, as for caseAJuger), whether it was left empty, the number
// typed in it (none for text that is no number).
struct CasesAJuger {
    const int* nombres;
    const bool* donnees;
    const int* vus;
    const bool* vides;
    const std::optional<int>* tapes;
    int taille;
    int ecart;
    Sens sens;
};
// The one chain of causes: the boxes judged from the first, each knowing the cause of the box
// before (none after a given box); chaque(k, cause) for each box to fill, cause none for a
// right box. textes[k] is what box k holds, as typed (for digits swapped). The game's judgement
// of a box and the reading of a year of journals both go through it.
template <typename Texte, typename Chaque>
void jugerLesCases(const CasesAJuger& r, const Texte* textes, Chaque&& chaque) {
    std::optional<GenreErreur> cause;
    for (int k = 0; k < r.taille; ++k) {
        if (r.donnees[k]) {
            cause.reset();
            continue;
        }
        CaseAJuger c = caseAJuger(r.nombres, r.vus, r.taille, k);
        lireLaReponse(c, textes[k], r.vides[k], r.tapes[k]);
        c.causeAvant = cause;
        cause = causeDErreur(c, r.ecart, r.sens);
        chaque(k, cause);
    }
}

// Whether a box to fill (indice 0 for box 1) "asks for" a cause: the box where a child with
// that mistake makes it. An empty box: every box. Digits swapped: a number of two different
// digits (the pupil's own swaps narrow it: EntrainementCible.h). Going up: every box of a
// decreasing row. One step off: a box right after a given box. A ten (a hundred) crossed: the
// units (the tens and units) wrap from the box before, at a step that is not a multiple of 10
// (100); box 1 counts back from box 2 only when box 2 is given. A big step: every box at a
// step of 5 or more. Written as said: a number said in several words, 17 to 99 (formesDites).
// "Autre erreur": none. And in every case only where the classifier names that answer so (going
// down by 5 from 50, the tens kept, 55, is the step added: that box asks for going up alone). Aimed
// practice, mastery, the overview's chances and the worksheets aimed at a cause all take this
// meaning.
bool caseDemande(const QVector<int>& nombres, const QVector<bool>& donnees, int ecart, Sens sens,
                 int indice, GenreErreur genre);
bool rangeeDemande(const QVector<int>& nombres, const QVector<bool>& donnees, int ecart, Sens sens,
                   GenreErreur genre);
// A number of two digits that differ: 47, 50; not 44, 9 or 100.
bool deuxChiffresDifferents(int n);
// The answer a child with that mistake writes in a box that asks for it, as typed ("" for a
// box left empty, "74" for 47, "30" for 40 after 39), the other boxes right; none where the box
// does not ask for the cause.
std::optional<QString> reponseDuGenre(const QVector<int>& nombres, const QVector<bool>& donnees,
                                      int ecart, Sens sens, int indice, GenreErreur genre);

// "38, 40, __, 44 : a écrit 32 au lieu de 42" (the box's own place shown as "__").
QString exempleDErreur(const RangeeVerifiee& rangee, int indice);
