#pragma once

#include <QString>

// The window's title while no pupil is chosen.
inline const QString titreSansJoueur = QStringLiteral("Compléter des suites numériques.");

// The window's title once a pupil is chosen; it begins with a space.
// " Compléter des suites de nombres. Tu es Léa et tu joues au niveau 3."
QString titreAuNiveau(const QString& joueur, int niveau);
// " Compléter des suites de nombres. Tu es Léa et tu joues avec tes paramètres."
QString titreAvecParametres(const QString& joueur);
