/*
 * Builds two sentences to the player on one shared opening; the level is printed as received,
 * without the cap of niveauJoue.
 */
#include "Titres.h"

namespace {

const QString debut = QStringLiteral(" Compléter des suites de nombres. Tu es ");

} // namespace

QString titreAuNiveau(const QString& joueur, int niveau) {
    return debut + joueur + QStringLiteral(" et tu joues au niveau ") + QString::number(niveau) +
           u'.';
}

QString titreAvecParametres(const QString& joueur) {
    return debut + joueur + QStringLiteral(" et tu joues avec tes paramètres.");
}
