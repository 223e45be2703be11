/*
 * Computes in 64 bits the lowest upper bound advised for a row, and words the message that quotes
 * it.
 */
#include "RegleBornes.h"

std::optional<long long> minimumConseille(int de, int a, int ecart, int cases) {
    // Widened before multiplying, so large int values cannot overflow; from 1, step 2, 10 cells
    // give 36: 35 is too small, 36 passes.
    const long long conseille =
        static_cast<long long>(de) + static_cast<long long>(ecart) * cases + 15;
    if (a < conseille)
        return conseille;
    return std::nullopt;
}

QString messageBorneTropPetite(const QString& texteSaisi, long long conseille) {
    const QChar retour(u'\n');
    return QStringLiteral("Le nombre choisit est trop petit.") + retour +
           QStringLiteral("Il faut réduire le nombre de gauche") + retour +
           QStringLiteral("ou choisir un nombre supérieur à ") + texteSaisi + "." + retour +
           QStringLiteral("Je conseille un minimum de ") + QString::number(conseille) + ".";
}
