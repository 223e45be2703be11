/*
 * Holds the fixed settings of the 52 levels and the rules for moving between them. A stored level
 * may exceed the table, since niveauApresPartie does not cap it; it goes through niveauJoue before
 * reglagesDuNiveau looks it up.
 */
#include "TableNiveaux.h"

#include <array>

namespace {

constexpr Sens C = Sens::croissant;
constexpr Sens D = Sens::decroissant;

// Levels come in pairs: odd ascending, even descending, the same settings otherwise, but for
// levels 29/30 (3400/3200 ms) and 49-52 (70 % / 60 % empty).
constexpr std::array<ReglagesNiveau, niveauMax> table{{
    {5, 1, 40, C, 99, 3000},   {5, 1, 40, D, 99, 3000},   // 1, 2
    {5, 2, 40, C, 99, 3000},   {5, 2, 40, D, 99, 3000},   // 3, 4
    {7, 1, 60, C, 99, 3000},   {7, 1, 60, D, 99, 3000},   // 5, 6
    {7, 2, 60, C, 99, 3000},   {7, 2, 60, D, 99, 3000},   // 7, 8
    {6, 5, 50, C, 99, 3200},   {6, 5, 50, D, 99, 3200},   // 9, 10
    {6, 10, 50, C, 99, 3200},  {6, 10, 50, D, 99, 3200},  // 11, 12
    {8, 5, 60, C, 99, 3400},   {8, 5, 60, D, 99, 3400},   // 13, 14
    {8, 10, 60, C, 99, 3400},  {8, 10, 60, D, 99, 3400},  // 15, 16
    {7, 3, 60, C, 99, 3200},   {7, 3, 60, D, 99, 3200},   // 17, 18
    {7, 4, 60, C, 99, 3200},   {7, 4, 60, D, 99, 3200},   // 19, 20
    {8, 6, 60, C, 99, 3600},   {8, 6, 60, D, 99, 3600},   // 21, 22
    {8, 7, 60, C, 99, 3600},   {8, 7, 60, D, 99, 3600},   // 23, 24
    {8, 8, 60, C, 99, 3600},   {8, 8, 60, D, 99, 3600},   // 25, 26
    {8, 9, 60, C, 99, 3600},   {8, 9, 60, D, 99, 3600},   // 27, 28
    {9, 1, 60, C, 199, 3400},  {9, 1, 60, D, 199, 3200},  // 29, 30
    {9, 2, 60, C, 199, 3200},  {9, 2, 60, D, 199, 3200},  // 31, 32
    {9, 5, 60, C, 199, 3400},  {9, 5, 60, D, 199, 3400},  // 33, 34
    {9, 10, 60, C, 199, 3200}, {9, 10, 60, D, 199, 3200}, // 35, 36
    {9, 3, 60, C, 199, 3400},  {9, 3, 60, D, 199, 3400},  // 37, 38
    {9, 4, 60, C, 199, 3400},  {9, 4, 60, D, 199, 3400},  // 39, 40
    {9, 1, 70, C, 999, 3400},  {9, 1, 70, D, 999, 3400},  // 41, 42
    {9, 2, 70, C, 999, 3400},  {9, 2, 70, D, 999, 3400},  // 43, 44
    {9, 5, 70, C, 999, 3600},  {9, 5, 70, D, 999, 3600},  // 45, 46
    {9, 10, 70, C, 999, 3600}, {9, 10, 70, D, 999, 3600}, // 47, 48
    {9, 3, 70, C, 999, 3800},  {9, 3, 60, D, 999, 3800},  // 49, 50
    {9, 4, 70, C, 999, 3800},  {9, 4, 60, D, 999, 3800},  // 51, 52
}};

} // namespace

std::optional<ReglagesNiveau> reglagesDuNiveau(int niveau) {
    // Levels count from 1 and the array from 0; this test keeps the index below within bounds.
    if (niveau < 1 || niveau > niveauMax)
        return std::nullopt;
    return table[static_cast<std::size_t>(niveau - 1)];
}

int nbVisiblesPour(int pourcentVides, int nbCases) {
    // The percentage counts empty boxes, so the rest are shown, rounded down: level 5 has 7 boxes
    // at 60 %, and 40 * 7 / 100 = 2.8 shows 2. The long long constant widens the whole product.
    return static_cast<int>((100LL - pourcentVides) * nbCases / 100);
}

int niveauJoue(int niveau) {
    // Only the top is capped. A level below 1 passes through unchanged and has no row in the
    // table, so a caller that may hold one must raise it first.
    return niveau > niveauMax ? niveauMax : niveau;
}

int niveauApresPartie(int niveau, int points, bool surLaTable, bool jusquALaFin) {
    if (!surLaTable)
        return niveau;
    // The two tests add up: 11 points at the end of the clock pass both, and level 10 becomes 12.
    // The same 11 points in a game left early pass only the second and give 11.
    if (jusquALaFin && points >= pointsPourUnNiveau)
        ++niveau;
    if (points >= pointsPourDeuxNiveaux)
        ++niveau;
    return niveau;
}
