#pragma once

// What the program says aloud, in French, for a pupil who cannot read yet: the row, the
// verdict, a box, the start and the end of a game. Numbers are written in digits: the voice
// reads them as French numbers ("59" is "cinquante-neuf").

#include "Parametres.h"

#include <QString>
#include <QVector>

// "première", "deuxième", ... "onzième", "vingt et unième", ... for box 1 to 99, in words: the
// voice reads "11e" as "onze e".
QString rangDeLaCase(int k);

// A count of boxes, which agrees with "case": "une" (not "un"), "vingt et une"; other counts in
// digits, which the voice reads as French numbers.
QString nombreDeCases(int n);

// The controls a pupil reaches with the keyboard, each said with what Enter (or Space) does
// there: "Commencer : appuie sur Entrée pour jouer."
enum class Commande {
    Jouer,
    LireAVoixHaute,
    Commencer,
    Verifier,
    Ecouter,
    Continuer,
    AutreJoueur,
    Quitter
};
QString phraseDeLaCommande(Commande commande);

// The end panel with "Continuer" under the pupil's finger: that choice, then the others.
QString phraseDesChoixDeLaFin();

// "On avance de 2 en 2." or "On recule de 5 en 5.": the step of a row, as a child hears it and
// reads it on a worksheet.
QString phraseDuPas(int ecart, Sens sens);

// "Complète la suite : 59, 61, 63, case vide, case vide. On avance de 2 en 2."
// donnees[k] tells whether box k + 1 shows its number.
QString phraseDeLaRangee(const QVector<int>& nombres, const QVector<bool>& donnees, int ecart,
                         Sens sens);

// After "Vérifier": how many boxes to fill are right, and the first wrong one to look at again.
// "Bravo, toutes les cases sont justes !" or "2 cases justes sur 3. Regarde la troisième case."
// justes[k]: box k + 1 is right; donnees[k]: it was given (not counted).
QString phraseDuVerdict(const QVector<bool>& justes, const QVector<bool>& donnees);

// The box the focus enters: "Deuxième case : 61." for a given box, "Quatrième case, à remplir."
// (or "..., tu as écrit 65.") for a box to fill.
QString phraseDeLaCase(int k, bool donnee, int nombre, const QString& tape);

// A pupil just chosen in the list, with what Enter does there: "Tu es Léa. Appuie sur Entrée."
QString phraseDuChoix(const QString& joueur);

// The start of a game: "Tu es Léa et tu joues au niveau 3." or, with the pupil's own
// parameters in force, "Tu es Léa et tu joues avec tes paramètres."
QString phraseDuDebut(const QString& joueur, bool surLaTable, int niveau);

// The end of a game, before the box that closes with Enter:
// "C'est fini pour cette fois. Tu as 7 points. Appuie sur Entrée."
QString phraseDeLaFin(const QString& message, int points);
