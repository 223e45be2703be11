#pragma once

#include <QString>
#include <optional>

// The settings one level gives to the rows of a game.
struct ReglagesNiveau {
    int nbCases;
    int ecart;
    int pourcentVides;
    char typeSuite; // 'C' ascending, 'D' descending
    int maximum;
    int intervalle; // ms between two ticks of the game clock
};

constexpr int niveauMax = 52;
constexpr int intervalleParDefaut = 3000;

// The row of the table for a level from 1 to 52; none for any other level.
std::optional<ReglagesNiveau> reglagesDuNiveau(int niveau);

// How many boxes of a row show their number.
int nbVisiblesPour(int pourcentVides, int nbCases);
