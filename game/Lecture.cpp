/*
 * Builds the game's French sentences as strings, with no state kept between calls. Number words
 * come from one helper limited to 0 to 99; the ordinal and the feminine count are made by altering
 * the end of its result, so both test their range before calling it. The verdict and the box
 * sentences then insert those forms. Vectors are indexed from 0 while the spoken box numbers start
 * at 1, so the verdict adds one to an index before asking for its ordinal.
 */
#include "Lecture.h"

#include "EnFrancais.h"

#include <QStringList>

namespace {

// 0 to 99 in words, traditional spelling ("vingt et un", "quatre-vingts", "soixante-dix").
QString nombreEnLettres(int n) {
    // The index must lie between 0 and 99: nothing here checks it, and a value outside would read
    // beyond the tables.
    static const char* const unites[] = {"zéro",   "un",    "deux",     "trois",    "quatre",
                                         "cinq",   "six",   "sept",     "huit",     "neuf",
                                         "dix",    "onze",  "douze",    "treize",   "quatorze",
                                         "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
    // Entries 0 and 1 are placeholders, since numbers under 20 return before this table is read.
    // 60 and 70 share a word, as do 80 and 90.
    static const char* const dizaines[] = {
        "",          "",         "vingt",    "trente",       "quarante",
        "cinquante", "soixante", "soixante", "quatre-vingt", "quatre-vingt"};
    if (n < 20)
        return QString::fromUtf8(unites[n]);
    // For 75, d is 7 and reste is 15, which gives "soixante-quinze".
    const int d = n / 10;
    // 70 to 79 and 90 to 99 count on from 60 and 80 with 10 to 19.
    const int reste = (d == 7 || d == 9) ? n % 10 + 10 : n % 10;
    const QString dizaine = QString::fromUtf8(dizaines[d]);
    // Only the exact 80 takes the plural s: "quatre-vingts", but "quatre-vingt-trois".
    if (reste == 0)
        return d == 8 ? dizaine + u's' : dizaine;
    // "et" joins 21 to 61 and also 71 ("soixante et onze"). The test on d leaves 81 and 91 to the
    // hyphen: "quatre-vingt-un", "quatre-vingt-onze".
    if ((reste == 1 || reste == 11) && d < 8)
        return dizaine + QStringLiteral(" et ") + QString::fromUtf8(unites[reste]);
    return dizaine + u'-' + QString::fromUtf8(unites[reste]);
}

} // namespace

QString rangDeLaCase(int k) {
    if (k == 1)
        return QStringLiteral("première");
    // Keeps the word tables within bounds; box 0 is said "numéro 0".
    if (k < 1 || k > 99)
        return QStringLiteral("numéro %1").arg(k);
    QString mot = nombreEnLettres(k);
    // The endings are tested on the whole word, so compounds follow too: 25 gives
    // "vingt-cinquième" and 19 "dix-neuvième".
    if (mot.endsWith(QStringLiteral("cinq")))
        return mot + QStringLiteral("uième");
    if (mot.endsWith(QStringLiteral("neuf")))
        return mot.chopped(1) + QStringLiteral("vième");
    // 80 loses its plural s before the suffix: "quatre-vingtième".
    if (mot.endsWith(QStringLiteral("vingts")))
        mot.chop(1);
    // A mute e goes before the suffix: "quatre" gives "quatrième", "trente" gives "trentième".
    if (mot.endsWith(u'e'))
        mot.chop(1);
    return mot + QStringLiteral("ième");
}

QString nombreDeCases(int n) {
    // Zero and numbers beyond the word tables stay in digits.
    if (n < 1 || n > 99)
        return QString::number(n);
    const QString mot = nombreEnLettres(n);
    // Only a count that ends in "un" is said otherwise than by its digits.
    if (mot == QStringLiteral("un") || mot.endsWith(QStringLiteral(" un")) ||
        mot.endsWith(QStringLiteral("-un")))
        return mot + u'e';
    return QString::number(n);
}

QString phraseDeLaCommande(Commande commande) {
    // There is no default case, so a compiler can warn when a new Commande has no sentence.
    switch (commande) {
    case Commande::Jouer:
        return QStringLiteral("Jouer : appuie sur Entrée pour préparer ta partie.");
    case Commande::LireAVoixHaute:
        return QStringLiteral(
            "Lire à voix haute, coché : appuie sur Espace pour ne plus entendre le jeu.");
    case Commande::Commencer:
        return QStringLiteral("Commencer : appuie sur Entrée pour jouer.");
    case Commande::Verifier:
        return QStringLiteral("Vérifier : appuie sur Entrée pour vérifier ta suite.");
    case Commande::Ecouter:
        return QStringLiteral("Écouter la suite : appuie sur Entrée pour l'entendre encore.");
    case Commande::Continuer:
        return QStringLiteral("Continuer : appuie sur Entrée pour jouer encore.");
    case Commande::AutreJoueur:
        return QStringLiteral("Autre joueur : appuie sur Entrée pour changer de joueur.");
    case Commande::Quitter:
        return QStringLiteral("Quitter : appuie sur Entrée pour fermer le jeu.");
    }
    // Reached only with a value that is none of the enumerators; the result is then a null string.
    return QString();
}

QString phraseDesChoixDeLaFin() {
    return phraseDeLaCommande(Commande::Continuer) +
           QStringLiteral(" Avec la touche Tab, tu trouves aussi : Autre joueur, et Quitter.");
}

namespace {

QString majuscule(QString texte) {
    // Indexing the first character of an empty string is not allowed, hence the test.
    if (!texte.isEmpty())
        texte[0] = texte[0].toUpper();
    return texte;
}

} // namespace

QString phraseDeLaRangee(const QVector<int>& nombres, const QVector<bool>& donnees, int ecart,
                         Sens sens) {
    QStringList cases;
    // value() gives false past the end of donnees, so a box without an entry is said as empty
    // instead of failing.
    for (qsizetype k = 0; k < nombres.size(); ++k)
        cases << (donnees.value(k) ? QString::number(nombres[k]) : QStringLiteral("case vide"));
    return QStringLiteral("Complète la suite : %1. ").arg(cases.join(QStringLiteral(", "))) +
           phraseDuPas(ecart, sens);
}

QString phraseDuPas(int ecart, Sens sens) {
    // The one ecart argument fills both %2 places.
    return QStringLiteral("On %1 de %2 en %2.")
        .arg(sens == Sens::croissant ? QStringLiteral("avance") : QStringLiteral("recule"))
        .arg(ecart);
}

QString phraseDuVerdict(const QVector<bool>& justes, const QVector<bool>& donnees) {
    // premiereFausse holds a box number from 1, which leaves 0 free to mean that no wrong box was
    // found.
    int aRemplir = 0, bonnes = 0, premiereFausse = 0;
    for (qsizetype k = 0; k < justes.size(); ++k) {
        // Given boxes count neither as right nor as boxes to fill. With four boxes, the first
        // given and only the third wrong, aRemplir is 3, bonnes 2 and premiereFausse 3.
        if (donnees.value(k))
            continue;
        ++aRemplir;
        if (justes[k])
            ++bonnes;
        else if (premiereFausse == 0)
            premiereFausse = int(k) + 1;
    }
    // Also the answer when there was no box to fill, or no box at all.
    if (premiereFausse == 0)
        return QStringLiteral("Bravo, toutes les cases sont justes !");
    // None and one have their own singular wording; from two on the plural fits, as in "vingt et
    // une cases justes" for 21.
    const QString bienRemplies = bonnes == 0 ? QStringLiteral("Aucune case juste")
                                 : bonnes == 1
                                     ? QStringLiteral("Une case juste")
                                     : nombreDeCases(bonnes) + QStringLiteral(" cases justes");
    return QStringLiteral("%1 sur %2. Regarde la %3 case.")
        .arg(bienRemplies, nombreDeCases(aRemplir), rangDeLaCase(premiereFausse));
}

QString phraseDeLaCase(int k, bool donnee, int nombre, const QString& tape) {
    const QString rang = majuscule(rangDeLaCase(k));
    // A given box is said by its number, and tape is then ignored.
    if (donnee)
        return QStringLiteral("%1 case : %2.").arg(rang).arg(nombre);
    if (tape.isEmpty())
        return QStringLiteral("%1 case, à remplir.").arg(rang);
    // Both strings go into a single arg call, so a "%1" typed by the pupil is said as typed and
    // not replaced.
    return QStringLiteral("%1 case, tu as écrit %2.").arg(rang, tape);
}

QString phraseDuChoix(const QString& joueur) {
    return QStringLiteral("Tu es ") + joueur + QStringLiteral(". Appuie sur Entrée.");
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
    // Zero gets a negative sentence of its own instead of a count.
    const QString dit =
        points == 0 ? QStringLiteral("Tu n'as pas de point.")
                    : QStringLiteral("Tu as %1.")
                          .arg(compte(points, QStringLiteral("point"), QStringLiteral("points")));
    // message is joined, not used as a format, so a percent sign in it stays as it is.
    return message + u' ' + dit + QStringLiteral(" Appuie sur Entrée.");
}
