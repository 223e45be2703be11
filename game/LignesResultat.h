#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// What the detailed result lines quote besides the date, the level and the score.
struct DetailPartie {
    QString libelleType;  // " Suites croissantes " or " Suites décroissantes "
    QString libelleEcart; // " (+5) " or " (- 5) "
    QString borneBasse;   // entry 7 of the parameter record
    QString borneHaute;   // entry 8 of the parameter record
};

// "Niveau 3 : 7 point(s)."
QString ligneCourte(int niveau, int score);
// D -> type-> step de low à high : S point(s).
QString ligneParametres(const QString& date, const DetailPartie& detail, int score);
// D -> Niveau N -> type-> step de low à high : S point(s).
QString ligneNiveau(const QString& date, int niveau, const DetailPartie& detail, int score);

// The date in the locale's short format, a space, the time in its long format without the
// time zone that Qt's long format ends with.
QString dateHeure(const QDateTime& moment, const QLocale& regional);
// The regional settings the dates are written in: the computer's, or French where the computer
// names none (no locale set: a fresh server, a school image), as the program speaks French.
QLocale regionalDesDates(const QLocale& systeme);
// The long time format of the locale without its time zone fields.
QString formatHeureSansFuseau(const QString& format);

// One recorded game, as a result line tells it.
struct ResultatPartie {
    int points = 0;
    std::optional<int> niveau; // the level played, where the line names it
    bool operator==(const ResultatPartie&) const = default;
};

// The points (and level) of a result line: the short line, the level line or the parameter
// line. None for any other line (the heading, a line a teacher typed).
std::optional<ResultatPartie> lireLigneResultat(const QString& ligne);
