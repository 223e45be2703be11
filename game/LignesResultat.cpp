#include "LignesResultat.h"

QString ligneCourte(int niveau, int score) {
    return QStringLiteral("Niveau %1 : %2 point(s).").arg(niveau).arg(score);
}

namespace {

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
    bool entreGuillemets = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            entreGuillemets = !entreGuillemets;
        if (!entreGuillemets && c == u't') {
            while (resultat.endsWith(u' '))
                resultat.chop(1);
            continue;
        }
        resultat += c;
    }
    return resultat.trimmed();
}

QString dateHeure(const QDateTime& moment, const QLocale& regional) {
    const QString heure = formatHeureSansFuseau(regional.timeFormat(QLocale::LongFormat));
    return regional.toString(moment.date(), QLocale::ShortFormat) + " " +
           regional.toString(moment.time(), heure);
}
