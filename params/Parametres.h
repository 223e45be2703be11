#pragma once

#include "TableauDepuis1.h"

#include <QList>
#include <QString>
#include <optional>

// A pupil's record of individual parameters: nine texts, one a line of the parameter file, read
// by the names below. Every value stays text, so that a hand-edited value goes back to the file
// as it was read.
using Parametres = TableauDepuis1<QString, 9>;

namespace Entree {
enum : std::size_t {
    enVigueur = 1, // "oui" or "non"
    reserve,       // "1"; nothing reads it, a load and a save keep it as it is
    sens,          // sensCroissant or sensDecroissant
    ecart,         // the step between two numbers
    nbCases,       // the boxes of a row
    pourcentVides, // the share of empty boxes
    borneBasse,    // the lower bound of the numbers
    borneHaute,    // the upper bound of the numbers
    operateur,     // "oui" or "non": the operator shown above the row
};
}

// The direction of a sequence. The record writes it as a letter, "C" or "D"; any other letter
// (a hand-edited file) reads as descending, as everywhere the program reads a direction.
enum class Sens { croissant, decroissant };
inline const QString sensCroissant = QStringLiteral("C");
inline const QString sensDecroissant = QStringLiteral("D");
inline Sens sensDeLaLettre(const QString& lettre) {
    return lettre == sensCroissant ? Sens::croissant : Sens::decroissant;
}

inline const QString oui = QStringLiteral("oui");
inline const QString non = QStringLiteral("non");

// The two readers of entry 1 compare it with different words, so a value that is neither (a
// hand-edited file) counts as in force for the game and as not in force for the result lines
// that the menu commands write.
inline bool surLaTableDesNiveaux(const Parametres& p) {
    return p[Entree::enVigueur] == non;
}
inline bool ligneSansNiveau(const Parametres& p) {
    return p[Entree::enVigueur] == oui;
}

// The record the program starts with, before any pupil is chosen, and the record a new pupil's
// file holds. They differ in the share of empty boxes, 60 and 40, and both stay: every
// parameter file already written holds 40 (the panel shows it as "40 %" with its slider at 50,
// and it is only played when a file is edited by hand to put the record in force), while the
// record in memory holds a value the panel offers (50, 60 or 70).
Parametres parametresAuDemarrage();
Parametres parametresParDefaut();

// What the panel writes for a pupil: the record as the pupil's file holds it, with the panel's
// direction, step, boxes, share, bounds and operator and entry 1 "oui" (put in force), or
// entry 1 "non" alone (back on the level table). Entry 2 stays as it was.
Parametres parametresEnVigueur(const Parametres& actuel, const Parametres& panneau);
Parametres parametresHorsVigueur(const Parametres& actuel);

// The entries of the record that must be numbers and are not (the step, the boxes, the share of
// empty boxes, the bounds); none when all are numbers.
QList<std::size_t> entreesIllisibles(const Parametres& p);
// What the panel shows of a record with such entries, so that the teacher can repair them: each
// of them at its default, every other entry as read.
Parametres parametresReparables(const Parametres& p);
// The message that says which entries could not be read, and what the panel shows instead;
// empty when every entry can be read.
QString messageEntreesIllisibles(const QString& eleve, const Parametres& p);
