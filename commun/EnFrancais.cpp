/*
 * Words counts and months in French, choosing the plural only beyond 1 or below -1.
 */
#include "EnFrancais.h"

#include <QDate>
#include <QLocale>

QString compte(long long n, const QString& singulier, const QString& pluriel) {
    return QString::number(n) + u' ' + (n > 1 || n < -1 ? pluriel : singulier);
}

QString moisEnClair(const QString& anneeMois) {
    // A first day is added because QDate needs a full date.
    const QDate jour = QDate::fromString(anneeMois + QStringLiteral("-01"), Qt::ISODate);
    if (!jour.isValid())
        return anneeMois;
    return QLocale(QLocale::French, QLocale::France).toString(jour, QStringLiteral("MMMM yyyy"));
}
