#pragma once

#include "Parametres.h"

#include <QString>
#include <optional>

// The settings one level gives to the rows of a game.
struct ReglagesNiveau {
    int nbCases;
    int ecart;
    int pourcentVides;
    Sens typeSuite;
    int maximum;
    int intervalle; // ms between two ticks of the game clock
};

constexpr int niveauMax = 52;
constexpr int intervalleParDefaut = 3000;

// The row of the table for a level from 1 to 52; none for any other level.
std::optional<ReglagesNiveau> reglagesDuNiveau(int niveau);

// How many boxes of a row show their number.
int nbVisiblesPour(int pourcentVides, int nbCases);

// The level a game is played at: a level above the table (53 or 54, which a file can hold) is
// played as its last level.
int niveauJoue(int niveau);

// What a game's points do to the level, on the level table only: a game played to the end of
// the clock climbs one level from 6 points and two from 11; a game left before its end climbs
// one level from 11 points. The level written is not capped: 52 can become 54, and the table
// brings it back to 52 when the next game is set up.
constexpr int pointsPourUnNiveau = 6;
constexpr int pointsPourDeuxNiveaux = 11;
int niveauApresPartie(int niveau, int points, bool surLaTable, bool jusquALaFin);

// The clocks: a game lasts 100 ticks of the game clock; after a solved row, the pause lasts 3
// ticks of the pause clock before the next row.
constexpr int ticsParPartie = 100;
constexpr int ticsDePause = 3;
