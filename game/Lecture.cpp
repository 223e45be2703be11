#include "Lecture.h"

#include "EnFrancais.h"

#include <QStringList>

QString rangDeLaCase(int k) {
    static const char* const rangs[] = {"première",  "deuxième",  "troisième",
                                        "quatrième", "cinquième", "sixième",
                                        "septième",  "huitième",  "neuvième"};
    if (k >= 1 && k <= 9)
        return QString::fromUtf8(rangs[k - 1]);
    return QStringLiteral("case %1").arg(k);
}

namespace {

QString majuscule(QString texte) {
    if (!texte.isEmpty())
        texte[0] = texte[0].toUpper();
    return texte;
}

} // namespace

QString phraseDeLaRangee(const QVector<int>& nombres, const QVector<bool>& donnees, int ecart,
                         Sens sens) {
    QStringList cases;
    for (qsizetype k = 0; k < nombres.size(); ++k)
        cases << (donnees.value(k) ? QString::number(nombres[k]) : QStringLiteral("case vide"));
    const QString pas = QStringLiteral("%1 en %1").arg(ecart);
    return QStringLiteral("Complète la suite : %1. On %2 de %3.")
        .arg(cases.join(QStringLiteral(", ")),
             sens == Sens::croissant ? QStringLiteral("avance") : QStringLiteral("recule"), pas);
}

QString phraseDuVerdict(const QVector<bool>& justes, const QVector<bool>& donnees) {
    int aRemplir = 0, bonnes = 0, premiereFausse = 0;
    for (qsizetype k = 0; k < justes.size(); ++k) {
        if (donnees.value(k))
            continue;
        ++aRemplir;
        if (justes[k])
            ++bonnes;
        else if (premiereFausse == 0)
            premiereFausse = int(k) + 1;
    }
    if (premiereFausse == 0)
        return QStringLiteral("Bravo, toutes les cases sont justes !");
    const QString bienRemplies =
        bonnes == 0 ? QStringLiteral("Aucune case juste")
                    : compte(bonnes, QStringLiteral("case juste"), QStringLiteral("cases justes"));
    return QStringLiteral("%1 sur %2. Regarde la %3 case.")
        .arg(bienRemplies)
        .arg(aRemplir)
        .arg(rangDeLaCase(premiereFausse));
}

QString phraseDeLaCase(int k, bool donnee, int nombre, const QString& tape) {
    const QString rang = majuscule(rangDeLaCase(k));
    if (donnee)
        return QStringLiteral("%1 case : %2.").arg(rang).arg(nombre);
    if (tape.isEmpty())
        return QStringLiteral("%1 case, à remplir.").arg(rang);
    return QStringLiteral("%1 case, tu as écrit %2.").arg(rang, tape);
}

QString phraseDuDebut(const QString& joueur, bool surLaTable, int niveau) {
    // Joined, not formatted: a name may hold "%1".
    if (!surLaTable)
        return QStringLiteral("Tu es ") + joueur +
               QStringLiteral(" et tu joues avec tes paramètres.");
    return QStringLiteral("Tu es ") + joueur + QStringLiteral(" et tu joues au niveau ") +
           QString::number(niveau) + u'.';
}

QString phraseDeLaFin(const QString& message, int points) {
    const QString dit =
        points == 0 ? QStringLiteral("Tu n'as pas de point.")
                    : QStringLiteral("Tu as %1.")
                          .arg(compte(points, QStringLiteral("point"), QStringLiteral("points")));
    return message + u' ' + dit;
}
