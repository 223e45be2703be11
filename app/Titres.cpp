#include "Titres.h"

#include "Lecture.h"

namespace {

// The titles say what the voice says at the start of a game, after the program's name.
const QString debut = QStringLiteral(" Compléter des suites de nombres. ");

} // namespace

QString titreAuNiveau(const QString& joueur, int niveau) {
    return debut + phraseDuDebut(joueur, true, niveau);
}

QString titreAvecParametres(const QString& joueur) {
    return debut + phraseDuDebut(joueur, false, 0);
}
