/*
 * Writes the result lines of a game, formats their dates, and reads the points and level back from
 * such lines. Writer and reader share no definition of the layout: the patterns repeat the
 * writers' words, arrows and spaces, so a change to one must be made in the other, and lines
 * already recorded must still match.
 */
#include "LignesResultat.h"

#include "Conversion.h"
#include "Erreurs.h"

#include <QRegularExpression>

QString ligneCourte(int niveau, int score) {
    return QStringLiteral("Niveau %1 : %2 point(s).").arg(niveau).arg(score);
}

namespace {

// The labels bring their own spaces, which is why two spaces stand before "Suites" and before "de"
// in the finished line; the detailed pattern expects exactly those.
QString suiteDetaillee(const DetailPartie& d, int score) {
    return d.libelleType + "->" + d.libelleEcart + " de " + d.borneBasse + " à " + d.borneHaute +
           " : " + QString::number(score) + " point(s).";
}

} // namespace

QString ligneParametres(const QString& date, const DetailPartie& detail, int score) {
    return date + " -> " + suiteDetaillee(detail, score);
}

QString ligneNiveau(const QString& date, int niveau, const DetailPartie& detail, int score) {
    return date + " -> " + "Niveau " + QString::number(niveau) + " -> " +
           suiteDetaillee(detail, score);
}

QString formatHeureSansFuseau(const QString& format) {
    // Drop every unquoted run of 't' with the spaces before it; quoted text stays as it is.
    QString resultat;
    // A doubled quote flips this twice and so leaves the state unchanged.
    bool entreGuillemets = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            entreGuillemets = !entreGuillemets;
        if (!entreGuillemets && c == u't') {
            // The first t of a run removes the spaces before it, and the others find none:
            // "HH:mm:ss tttt" becomes "HH:mm:ss".
            while (resultat.endsWith(u' '))
                resultat.chop(1);
            continue;
        }
        resultat += c;
    }
    // Trimming matters when the zone came first, as the space after it was kept.
    return resultat.trimmed();
}

QLocale regionalDesDates(const QLocale& systeme) {
    return systeme.language() == QLocale::C ? QLocale(QLocale::French, QLocale::France) : systeme;
}

QString dateHeure(const QDateTime& moment, const QLocale& regional) {
    const QString heure = formatHeureSansFuseau(regional.timeFormat(QLocale::LongFormat));
    return regional.toString(moment.date(), QLocale::ShortFormat) + " " +
           regional.toString(moment.time(), heure);
}

namespace {

// "Niveau 3 : 7 point(s)."
const QRegularExpression formeCourte(QStringLiteral(R"(^Niveau (-?\d+) : (\d+) point\(s\)\.$)"));
// "<date> -> [Niveau 3 -> ] Suites croissantes -> (+2)  de 0 à 99 : 7 point(s)."
const QRegularExpression formeDetaillee(QStringLiteral(
    R"(^.+? -> (?:Niveau (-?\d+) -> )? Suites (?:croissantes|décroissantes) -> \((?:\+|- )-?\d+\)  de .* à .* : (\d+) point\(s\)\.$)"));

// Turns the conversion's exception into an empty optional, so that a number enEntier refuses makes
// a line unreadable without stopping the caller.
std::optional<int> entier(const QString& texte) {
    try {
        return enEntier(texte);
    } catch (const ErreurConversion&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<ResultatPartie> lireLigneResultat(const QString& ligne) {
    if (const auto m = formeCourte.match(ligne); m.hasMatch()) {
        const auto niveau = entier(m.captured(1));
        const auto points = entier(m.captured(2));
        // The short line needs both numbers; if one fails, the detailed form is not tried.
        if (niveau && points)
            return ResultatPartie{*points, niveau};
        return std::nullopt;
    }
    if (const auto m = formeDetaillee.match(ligne); m.hasMatch()) {
        const auto points = entier(m.captured(2));
        if (!points)
            return std::nullopt;
        ResultatPartie r{*points, std::nullopt};
        // Group 1 takes part only in a level line. "D -> Niveau 3 ->  Suites croissantes -> (+2)
        // de 0 à 99 : 7 point(s)." gives 7 points and level 3; without the level part, niveau
        // stays empty. A level that cannot be converted also leaves it empty, but the points are
        // kept.
        if (m.hasCaptured(1))
            r.niveau = entier(m.captured(1));
        return r;
    }
    return std::nullopt;
}
