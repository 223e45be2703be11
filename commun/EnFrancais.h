#pragma once

// Counts and dates as a French teacher writes them.

#include <QString>

// "1 élève", "2 élèves": the count and the word that agrees with it (0 takes the singular).
QString compte(long long n, const QString& singulier, const QString& pluriel);
// "décembre 2026" for "2026-12"; the text as it is when it is no month.
QString moisEnClair(const QString& anneeMois);
