/*
 * Turns a level or a parameter record into row settings, judges them, and draws a row from them.
 * defautDesReglages has to come back empty before choisirDepart is called, because the drawing
 * code relies on the ranges it checks. The start drawn then feeds valeursDeLaSuite, and
 * decalerHistorique records it so that departAdmis can keep the next starts different. Nothing is
 * remembered here between calls: the history and the generator are passed in by the caller.
 */
#include "Suite.h"

#include "Conversion.h"
#include "Generateur.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Held as long long so that they compare with the 64-bit sums below without narrowing.
constexpr long long entierMin = std::numeric_limits<int>::min();
constexpr long long entierMax = std::numeric_limits<int>::max();
// Draws before the fallback scan; sound settings admit a value at each draw with a chance of
// at least 1/13, so the scan is never needed in practice.
constexpr int tiragesMax = 10000;

} // namespace

ReglagesRangee reglagesRangeeDuNiveau(const ReglagesNiveau& n) {
    // A level has no lower bound of its own, so the minimum is 0; its clock interval plays no part
    // in a row.
    return {n.nbCases, n.ecart, n.pourcentVides, n.typeSuite, 0, n.maximum};
}

ReglagesRangee reglagesRangeeAuNiveau(int niveau) {
    // The optional is dereferenced unchecked: max raises the level to 1 and niveauJoue lowers it
    // to 52, so the table has a row for it.
    return reglagesRangeeDuNiveau(*reglagesDuNiveau(niveauJoue(std::max(niveau, 1))));
}

ReglagesRangee reglagesRangeeDesParametres(const Parametres& p) {
    // Read in the record's order, so that the first entry that is no number is the one named.
    ReglagesRangee r{};
    r.typeSuite = sensDeLaLettre(p[Entree::sens]);
    r.ecart = enEntier(p[Entree::ecart]);
    r.nbCases = enEntier(p[Entree::nbCases]);
    r.pourcentVides = enEntier(p[Entree::pourcentVides]);
    r.minimum = enEntier(p[Entree::borneBasse]);
    r.maximum = enEntier(p[Entree::borneHaute]);
    return r;
}

long long plageDepart(const ReglagesRangee& r) {
    // Level 1 gives 99 - 5 * 1 = 94, so starts run from 0 to 93. The casts come before the
    // product, which could overflow an int.
    return static_cast<long long>(r.maximum) - static_cast<long long>(r.nbCases) * r.ecart;
}

std::optional<QString> defautDesReglages(const ReglagesRangee& r) {
    if (r.nbCases < 0)
        return QStringLiteral("Le nombre de cases (%1) ne peut pas être négatif.").arg(r.nbCases);
    if (r.nbCases > nbCasesMax)
        return QStringLiteral("Le nombre de cases (%1) dépasse le maximum de %2.")
            .arg(r.nbCases)
            .arg(nbCasesMax);
    // At 0 % nbVisiblesPour would ask for every box, one more than choisirCasesDonnees can give;
    // from 1 % on it leaves at least one box empty.
    if (r.pourcentVides < 1 || r.pourcentVides > 100)
        return QStringLiteral("Le pourcentage de cases vides (%1 %) doit être compris entre 1 et "
                              "100.")
            .arg(r.pourcentVides);
    if (r.minimum < 0)
        return QStringLiteral("La borne inférieure (%1) ne peut pas être négative.").arg(r.minimum);
    const long long plage = plageDepart(r);
    // departAdmis refuses at most 12 values at or above the minimum: three equal to older starts
    // and nine around the latest. A 13th guarantees that one is left.
    if (plage - r.minimum < 13)
        return QStringLiteral("La borne supérieure (%1) est trop petite : avec la borne "
                              "inférieure %2, l'écart %3 et %4 cases, elle doit valoir au moins "
                              "%5.")
            .arg(r.maximum)
            .arg(r.minimum)
            .arg(r.ecart)
            .arg(r.nbCases)
            .arg(static_cast<long long>(r.minimum) + static_cast<long long>(r.nbCases) * r.ecart +
                 13);
    // Distance from the start to the far end of the row, negative when the step is. At level 1 it
    // is 4, so the greatest number is 93 + 4 = 97.
    const long long etendue = static_cast<long long>(r.nbCases > 0 ? r.nbCases - 1 : 0) * r.ecart;
    const long long plusPetit = r.minimum + std::min(0LL, etendue);
    const long long plusGrand = plage - 1 + std::max(0LL, etendue);
    if (plage > entierMax || plusPetit < entierMin || plusGrand > entierMax)
        return QStringLiteral("Les nombres de la suite (écart %1, %2 cases, borne supérieure %3) "
                              "sont trop grands pour le programme.")
            .arg(r.ecart)
            .arg(r.nbCases)
            .arg(r.maximum);
    return std::nullopt;
}

bool dansLarray(int valeur, const QVector<int>& liste) {
    for (int entree : liste) {
        // The value is compared before the 0 test, so looking for 0 itself succeeds at the first
        // unfilled entry.
        if (entree == valeur)
            return true;
        if (entree == 0)
            return false;
    }
    return false;
}

bool departAdmis(int candidat, const TableauDepuis1<int, 4>& historique, int minimum) {
    if (candidat == historique[1] || candidat == historique[2] || candidat == historique[3])
        return false;
    // After a latest start of 20, the values 16 to 24 are refused. The subtraction is done in long
    // long so that distant values cannot overflow.
    if (std::abs(static_cast<long long>(candidat) - historique[4]) < 5)
        return false;
    return candidat >= minimum;
}

int choisirDepart(const TableauDepuis1<int, 4>& historique, const ReglagesRangee& r,
                  Generateur& hasard) {
    const long long plage = plageDepart(r);
    int candidat = 0;
    if (plage < 1)
        return candidat; // nothing can be drawn; callers refuse such settings first
    // The cap makes the narrowing to int lossless even when the range is wider than an int.
    const int n = static_cast<int>(std::min(plage, entierMax));
    for (int essai = 0; essai < tiragesMax && !departAdmis(candidat, historique, r.minimum);
         ++essai)
        candidat = hasard.tirer(n);
    // Values below the minimum are all refused: the scan starts at the minimum at the lowest,
    // and wraps back to it. Only 4 more values are refused, so it ends within a few steps.
    const int plusPetit = std::clamp(r.minimum, 0, n - 1);
    candidat = std::max(candidat, plusPetit);
    // At most n steps, enough to visit each value once; if none is admitted, the last one reached
    // is returned all the same.
    for (int pas = 0; pas < n && !departAdmis(candidat, historique, r.minimum); ++pas)
        candidat = candidat + 1 < n ? candidat + 1 : plusPetit;
    return candidat;
}

void decalerHistorique(TableauDepuis1<int, 4>& historique, int depart) {
    // The oldest entry is overwritten first; in the reverse order the new start would spread to
    // all four.
    historique[1] = historique[2];
    historique[2] = historique[3];
    historique[3] = historique[4];
    historique[4] = depart;
}

QVector<int> valeursDeLaSuite(int depart, int ecart, int nbCases, Sens typeSuite) {
    QVector<int> suite(std::max(nbCases, 0));
    for (int k = 1; k <= nbCases; ++k) {
        // Start 3, step 5 and 4 boxes give 3, 8, 13, 18, or 18, 13, 8, 3 when filled from the end.
        // The int arithmetic relies on the limits checked by defautDesReglages.
        const int v = depart + (k - 1) * ecart;
        if (typeSuite == Sens::croissant)
            suite[k - 1] = v;
        else
            suite[nbCases - k] = v;
    }
    return suite;
}

QVector<int> choisirCasesDonnees(int nbVisibles, int nbCases, Generateur& hasard) {
    // The zeros mark the places still to fill: dansLarray stops at the first, so each candidate is
    // compared only with boxes already chosen.
    QVector<int> positions(std::max(nbVisibles, 0), 0);
    if (nbCases < 2)
        return {}; // no box but the last: nothing can be given
    for (int i = 1; i <= nbVisibles; ++i) {
        int p = 0;
        auto libre = [&](int q) { return q != 0 && !dansLarray(q, positions); };
        // Draws stay below nbCases, which keeps the last box out, and 0 is refused because boxes
        // count from 1. The positions stay in the order drawn, not sorted.
        for (int essai = 0; essai < tiragesMax && !libre(p); ++essai)
            p = hasard.tirer(nbCases);
        for (int pas = 0; pas < nbCases && !libre(p); ++pas)
            p = (p + 1) % nbCases;
        positions[i - 1] = p;
    }
    return positions;
}

QString libelleEcartPour(Sens typeSuite, int ecart) {
    return typeSuite == Sens::croissant ? QStringLiteral(" (+%1) ").arg(ecart)
                                        : QStringLiteral(" (- %1) ").arg(ecart);
}

QString libelleOperateur(Sens typeSuite, int ecart) {
    return (typeSuite == Sens::croissant ? QStringLiteral("+ ") : QStringLiteral("- ")) +
           QString::number(ecart);
}

QString libelleDuType(Sens typeSuite) {
    return typeSuite != Sens::croissant ? QStringLiteral(" Suites décroissantes ")
                                        : QStringLiteral(" Suites croissantes ");
}
