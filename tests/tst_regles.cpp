// The rules without a window: conversion, level table, drawing a sequence, result lines,
// font sizes, the key filter, the range rule and the name rule.
#include "Conversion.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "Generateur.h"
#include "LignesResultat.h"
#include "NomEleve.h"
#include "RegleBornes.h"
#include "Suite.h"
#include "Systeme.h"
#include "TableNiveaux.h"
#include "Verification.h"

#include <QCollator>
#include <QLocale>
#include <QTest>
#include <algorithm>
#include <random>
#include <set>

// Checks the calculation and text rules one by one, with Qt Test as the driver. Where a rule has
// many cases, a function ending in _data fills a table of named rows, and its partner runs once
// per row and fetches the columns by name. Tests that need draws give the generator a source that
// returns a constant. The ordering tests at the end compare the program's name order with a
// reference built on Qt's French collator, fed with names from a seeded random maker. A failed
// check leaves the current function at once, so later lines may rely on what earlier ones
// verified.
Q_DECLARE_METATYPE(Sens)

class TestRegles : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the tests through the private slots and runs them in the order declared here.
    // A slot whose name ends in _data is not a test: it is called first to fill the rows of the
    // slot with the same name, so the two names must match to the letter.
    void conversion_data();
    void conversion();
    void conversionRefuseeNommeLeTexte();

    void tableParPaires();
    void tableGardeAssezDeDeparts();
    void lignesDeLaTable_data();
    void lignesDeLaTable();
    void horsDeLaTable();

    void dansLarrayParcourtJusquAuPremierZero();
    void zeroEssayeEnPremier();
    void departsRefuses();
    void departJamaisProcheDesRecents();
    void suiteDansLesDeuxSens();
    void derniereCaseJamaisDonnee();
    void reglages_data();
    void reglages();
    void reglagesImpossiblesNeBouclentPas();
    void libelles();

    void lignesDeResultat();
    void heureSansFuseau_data();
    void heureSansFuseau();
    void dateHeureRegionale();

    void caseJugee_data();
    void caseJugee();

    void regleDesBornes_data();
    void regleDesBornes();
    void messageDeLaBorne();

    void tableEntiere_data();
    void tableEntiere();
    void regleSurToutLaTable_data();
    void regleSurToutLaTable();
    void lignesRelues_data();
    void lignesRelues();
    void departPresDeLaLimite();
    void texteCiteBorne();
    void regleDeNiveau_data();
    void regleDeNiveau();
    void nomsRefuses_data();
    void nomsRefuses();
    void nomsHorsWindows_data();
    void nomsHorsWindows();
    void memeFichierSousWindows_data();
    void memeFichierSousWindows();
    void ordreDesNoms_data();
    void ordreDesNoms();
    void ordreCommeLaCollation();
    void ordreStrictDesListesMelees();
};

// The accepted range is that of a 32-bit int: 2147483647 passes and 2147483648, one more, is
// refused instead of wrapping round. A leading sign or leading zeros are accepted, while a space,
// a point or a letter refuses the whole text.
void TestRegles::conversion_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("valide");
    QTest::addColumn<int>("valeur");
    QTest::newRow("simple") << "42" << true << 42;
    QTest::newRow("zéro") << "0" << true << 0;
    QTest::newRow("zéros devant") << "007" << true << 7;
    QTest::newRow("plus") << "+5" << true << 5;
    QTest::newRow("moins") << "-12" << true << -12;
    QTest::newRow("limite haute") << "2147483647" << true << 2147483647;
    // 2147483648 does not fit an int, so the literal is written as a long long and then converted.
    // The conversion back to int is also needed because a value must have exactly the type of its
    // column.
    QTest::newRow("limite basse") << "-2147483648" << true << int(-2147483648LL);
    // In the refused rows the last 0 only fills the column: conversion() never compares it.
    QTest::newRow("vide") << "" << false << 0;
    QTest::newRow("signe seul") << "-" << false << 0;
    QTest::newRow("point") << "." << false << 0;
    QTest::newRow("décimal") << "7." << false << 0;
    QTest::newRow("espace") << " 7" << false << 0;
    QTest::newRow("lettres") << "12a" << false << 0;
    QTest::newRow("trop grand") << "2147483648" << false << 0;
    QTest::newRow("très long") << "99999999999999999999999" << false << 0;
    // The character is a digit for Unicode but not one of 0 to 9, and must be refused.
    QTest::newRow("chiffres arabes") << QString::fromUtf8("٣") << false << 0;
}

void TestRegles::conversion() {
    QFETCH(QString, texte);
    QFETCH(bool, valide);
    QFETCH(int, valeur);
    // A refused text has to raise ErreurConversion itself; returning 0 or raising another type
    // fails the row.
    if (valide)
        QCOMPARE(enEntier(texte), valeur);
    else
        QVERIFY_THROWS_EXCEPTION(ErreurConversion, enEntier(texte));
}

void TestRegles::conversionRefuseeNommeLeTexte() {
    try {
        // QFAIL leaves the function if enEntier returns normally, so the test cannot pass without
        // entering the catch block, where the exact wording is compared.
        enEntier("1a");
        QFAIL("aucune erreur");
    } catch (const ErreurConversion& e) {
        QCOMPARE(e.texte(), QStringLiteral("« 1a » n'est pas un nombre entier valide."));
    }
}

void TestRegles::tableParPaires() {
    // n takes the odd levels 1, 3, 5 up to 51, and n + 1 the even level paired with it. This
    // relies on niveauMax being even: with an odd value the last n + 1 would lie past the table,
    // and its empty result would be dereferenced.
    for (int n = 1; n <= niveauMax; n += 2) {
        const auto impair = *reglagesDuNiveau(n);
        const auto pair = *reglagesDuNiveau(n + 1);
        QCOMPARE(impair.typeSuite, Sens::croissant);
        QCOMPARE(pair.typeSuite, Sens::decroissant);
        QCOMPARE(pair.nbCases, impair.nbCases);
        QCOMPARE(pair.ecart, impair.ecart);
        QCOMPARE(pair.maximum, impair.maximum);
        // The three exceptions the table keeps on purpose.
        if (n == 29) {
            QCOMPARE(impair.intervalle, 3400);
            QCOMPARE(pair.intervalle, 3200);
        } else {
            QCOMPARE(pair.intervalle, impair.intervalle);
        }
        // With nine boxes the difference shows on screen as one more given number: 70 % empty
        // leaves 2 given, 60 % leaves 3, as the rows 49 and 50 of lignesDeLaTable_data() state.
        if (n == 49 || n == 51) {
            QCOMPARE(impair.pourcentVides, 70);
            QCOMPARE(pair.pourcentVides, 60);
        } else {
            QCOMPARE(pair.pourcentVides, impair.pourcentVides);
        }
    }
}

void TestRegles::tableGardeAssezDeDeparts() {
    for (int n = 1; n <= niveauMax; ++n) {
        const auto r = *reglagesDuNiveau(n);
        // The subtraction gives the number of starts available from 0. The tightest levels are 15
        // and 16, with 99 - 8 * 10 = 19; defautDesReglages() accepts as few as 13, so a new level
        // that fails here may still be playable but has less variety than the rest.
        QVERIFY2(r.maximum - r.nbCases * r.ecart >= 19, qPrintable(QString::number(n)));
        // This is the largest number a sequence can show. At level 41 the highest start is 999 - 9
        // * 1 - 1 = 989, and the ninth box adds 8 steps of 1, which gives 997, the same as 999 - 1
        // - 1.
        QVERIFY(r.maximum - r.ecart - 1 <= 999); // three characters at most
        // The table holds no lower bound, so 0 is put in its place. The values are matched by
        // position: boxes, step, percentage, direction, minimum, maximum.
        const ReglagesRangee rangee{r.nbCases, r.ecart, r.pourcentVides, r.typeSuite, 0, r.maximum};
        QVERIFY(!defautDesReglages(rangee));
    }
}

void TestRegles::lignesDeLaTable_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("cases");
    QTest::addColumn<int>("ecart");
    QTest::addColumn<int>("vides");
    QTest::addColumn<Sens>("sens");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("intervalle");
    // This column is not in the level table: it is what nbVisiblesPour() must derive from the
    // percentage and the number of boxes. The fraction is dropped: 7 boxes with 60 % empty leave
    // 2.8, so 2 numbers are given, and 8 boxes leave 3.2, so 3.
    QTest::addColumn<int>("donnees");
    QTest::newRow("1") << 1 << 5 << 1 << 40 << Sens::croissant << 99 << 3000 << 3;
    QTest::newRow("2") << 2 << 5 << 1 << 40 << Sens::decroissant << 99 << 3000 << 3;
    QTest::newRow("5") << 5 << 7 << 1 << 60 << Sens::croissant << 99 << 3000 << 2;
    QTest::newRow("12") << 12 << 6 << 10 << 50 << Sens::decroissant << 99 << 3200 << 3;
    QTest::newRow("16") << 16 << 8 << 10 << 60 << Sens::decroissant << 99 << 3400 << 3;
    QTest::newRow("21") << 21 << 8 << 6 << 60 << Sens::croissant << 99 << 3600 << 3;
    QTest::newRow("29") << 29 << 9 << 1 << 60 << Sens::croissant << 199 << 3400 << 3;
    QTest::newRow("30") << 30 << 9 << 1 << 60 << Sens::decroissant << 199 << 3200 << 3;
    QTest::newRow("41") << 41 << 9 << 1 << 70 << Sens::croissant << 999 << 3400 << 2;
    QTest::newRow("49") << 49 << 9 << 3 << 70 << Sens::croissant << 999 << 3800 << 2;
    QTest::newRow("50") << 50 << 9 << 3 << 60 << Sens::decroissant << 999 << 3800 << 3;
    QTest::newRow("52") << 52 << 9 << 4 << 60 << Sens::decroissant << 999 << 3800 << 3;
}

void TestRegles::lignesDeLaTable() {
    QFETCH(int, niveau);
    const auto r = reglagesDuNiveau(niveau);
    // An unknown level gives an empty result; this check leaves the function before the lines
    // below dereference it.
    QVERIFY(r);
    QTEST(r->nbCases, "cases");
    QTEST(r->ecart, "ecart");
    QTEST(r->pourcentVides, "vides");
    QTEST(r->typeSuite, "sens");
    QTEST(r->maximum, "maximum");
    QTEST(r->intervalle, "intervalle");
    QTEST(nbVisiblesPour(r->pourcentVides, r->nbCases), "donnees");
}

void TestRegles::horsDeLaTable() {
    // Levels run from 1 to 52. Outside them the lookup gives nothing and does not fall back to the
    // nearest level; bringing a level back into the table is the work of niveauJoue().
    QVERIFY(!reglagesDuNiveau(0));
    QVERIFY(!reglagesDuNiveau(-3));
    QVERIFY(!reglagesDuNiveau(53));
}

void TestRegles::dansLarrayParcourtJusquAuPremierZero() {
    QVERIFY(dansLarray(3, {2, 3, 0}));
    QVERIFY(!dansLarray(4, {2, 3, 0}));
    QVERIFY(!dansLarray(5, {2, 0, 5})); // the scan stops at the first unfilled entry
    QVERIFY(!dansLarray(1, {}));
}

namespace {

// The level 1 settings with a lower bound of 0, written out here so that the draw tests do not go
// through reglagesDuNiveau().
ReglagesRangee niveau1() {
    return {5, 1, 40, Sens::croissant, 0, 99};
}

// The source answers with the same number at each call. graine is captured by value because the
// lambda can still be called after this function has returned, when a reference to the parameter
// would dangle.
Generateur generateurFixe(std::uint32_t graine) {
    Generateur g;
    g.changerSource([graine] { return graine; });
    return g;
}

} // namespace

void TestRegles::zeroEssayeEnPremier() {
    Generateur g = generateurFixe(1);
    // No 0 among the three older starts and a last start of 5 or more: 0 without a draw.
    QCOMPARE(choisirDepart({7, 20, 33, 50}, niveau1(), g), 0);
    // The same with a lower bound above 0: 0 is refused.
    ReglagesRangee r = niveau1();
    r.minimum = 10;
    // The start now comes from a draw, so a single call would prove little; the bound of 10 is
    // checked over many calls.
    for (int essai = 0; essai < 200; ++essai)
        QVERIFY(choisirDepart({7, 20, 33, 50}, r, g) >= 10);
}

void TestRegles::departsRefuses() {
    Generateur g = generateurFixe(2);
    // From the start of a run (history 0, 0, 0, 0) a start lies from 5 to 93 at level 1.
    std::set<int> vus;
    // 2000 draws over 89 possible values make about 22 per value on average, enough for the count
    // after the loop to expect every value. Far fewer turns would let that check fail by chance.
    for (int essai = 0; essai < 2000; ++essai) {
        const int d = choisirDepart({0, 0, 0, 0}, niveau1(), g);
        QVERIFY2(d >= 5 && d <= 93, qPrintable(QString::number(d)));
        vus.insert(d);
    }
    // From 5 to 93 there are 93 - 5 + 1 = 89 integers. As the loop has already refused anything
    // outside that range, 89 distinct values mean that none was missed.
    QCOMPARE(int(vus.size()), 89); // every admissible value is reached
}

void TestRegles::departJamaisProcheDesRecents() {
    Generateur g = generateurFixe(3);
    // The indexes start at 1. Entries 1 to 3 are the older starts, which may not be repeated, and
    // entry 4 is the latest, from which a new start must also keep its distance.
    TableauDepuis1<int, 4> historique{0, 0, 0, 0};
    int zeros = 0;
    for (int partie = 0; partie < 3000; ++partie) {
        const int d = choisirDepart(historique, niveau1(), g);
        QVERIFY(d != historique[1] && d != historique[2] && d != historique[3]);
        // The latest start excludes its neighbours too: after 50, the starts 46 to 54 are refused,
        // while 45 and 55 are allowed.
        QVERIFY(std::abs(d - historique[4]) >= 5);
        // 94 is 99 - 5 * 1, the first start for which the level has no room.
        QVERIFY(d >= 0 && d < 94);
        zeros += d == 0;
        // The shift must come after the checks, because they compare d with the history that
        // choisirDepart() was given. Done earlier, d would be compared with a history that already
        // includes it.
        decalerHistorique(historique, d);
    }
    QVERIFY(zeros > 0); // 0 comes back once it has left the history
}

void TestRegles::suiteDansLesDeuxSens() {
    QCOMPARE(valeursDeLaSuite(12, 5, 5, Sens::croissant), (QVector<int>{12, 17, 22, 27, 32}));
    // The first argument is the smallest number in both directions. A descending sequence holds
    // the same numbers in reverse, so the start 12 ends up in the last box instead of the first.
    QCOMPARE(valeursDeLaSuite(12, 5, 5, Sens::decroissant), (QVector<int>{32, 27, 22, 17, 12}));
    // With zero boxes the result is an empty list, whatever the start and the step.
    QCOMPARE(valeursDeLaSuite(3, 1, 0, Sens::croissant), QVector<int>{});
}

void TestRegles::derniereCaseJamaisDonnee() {
    Generateur g = generateurFixe(4);
    // The loop begins at 2 because a single box is also the last one, and then no position may be
    // given at all.
    for (int cases = 2; cases <= 12; ++cases) {
        for (int vides : {1, 40, 60, 70, 100}) {
            const int visibles = nbVisiblesPour(vides, cases);
            for (int essai = 0; essai < 50; ++essai) {
                const QVector<int> donnees = choisirCasesDonnees(visibles, cases, g);
                // With the checks below, this also limits nbVisiblesPour(): distinct positions
                // between 1 and cases - 1 can number at most cases - 1, so 12 boxes may have 11
                // given numbers at most, even when only 1 % should be empty.
                QCOMPARE(donnees.size(), visibles);
                // A set keeps each position once, so a smaller size than the list would reveal a
                // box given twice.
                const std::set<int> distinctes(donnees.begin(), donnees.end());
                QCOMPARE(int(distinctes.size()), visibles);
                for (int p : donnees)
                    QVERIFY(p >= 1 && p <= cases - 1);
            }
        }
    }
}

// The limit on starts is met from both sides: 18 - 5 * 1 leaves 13 starts and is accepted, 17 - 5
// * 1 leaves 12 and is refused with a message about the upper bound. No boxes at all is accepted,
// a negative number of them is not.
void TestRegles::reglages_data() {
    QTest::addColumn<int>("cases");
    QTest::addColumn<int>("ecart");
    QTest::addColumn<int>("vides");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("motif"); // a word of the message, or empty when sound
    QTest::newRow("niveau 1") << 5 << 1 << 40 << 0 << 99 << "";
    QTest::newRow("13 départs tout juste") << 5 << 1 << 60 << 0 << 18 << "";
    QTest::newRow("12 départs") << 5 << 1 << 60 << 0 << 17 << "borne supérieure";
    QTest::newRow("12 cases") << 12 << 1 << 60 << 0 << 99 << "";
    QTest::newRow("aucune case") << 0 << 1 << 60 << 0 << 99 << "";
    QTest::newRow("cases négatives") << -3 << 1 << 60 << 0 << 99 << "négatif";
    // With a step of 0 the product 5000 * 0 takes nothing from the range, so the test on the
    // number of starts would let this through. Only a limit on the number of boxes can refuse it.
    QTest::newRow("cases sans fin") << 5000 << 0 << 60 << 0 << 99 << "maximum";
    QTest::newRow("aucune case vide") << 5 << 1 << 0 << 0 << 99 << "pourcentage";
    QTest::newRow("plus de 100 % vides") << 5 << 1 << 101 << 0 << 99 << "pourcentage";
    QTest::newRow("borne basse négative") << 5 << 1 << 60 << -4 << 99 << "négative";
    QTest::newRow("bornes croisées") << 5 << 1 << 60 << 200 << 99 << "borne supérieure";
    // 9 * -300000000 is -2700000000, below the smallest 32-bit int, so the check has to notice
    // sizes that an int product cannot hold.
    QTest::newRow("nombres démesurés") << 9 << -300000000 << 60 << 0 << 99 << "trop grands";
}

void TestRegles::reglages() {
    QFETCH(int, cases);
    QFETCH(int, ecart);
    QFETCH(int, vides);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, motif);
    const auto defaut = defautDesReglages({cases, ecart, vides, Sens::croissant, minimum, maximum});
    // An empty motif means that the settings must be accepted; if they are not, the message
    // received is shown as the reason of the failure. Otherwise one word of the message is enough,
    // which leaves its wording free to change.
    if (motif.isEmpty())
        QVERIFY2(!defaut, qPrintable(defaut.value_or(QString())));
    else
        QVERIFY2(defaut && defaut->contains(motif), qPrintable(defaut.value_or("(accepté)")));
}

void TestRegles::reglagesImpossiblesNeBouclentPas() {
    // Even when called with settings that admit no start or no given box, the draws end.
    Generateur g = generateurFixe(5);
    // The range has 10 - 5 * 1 = 5 starts, 0 to 4. The older starts exclude 0, 1 and 2, and the
    // latest one, 3, excludes whatever lies less than 5 away, so nothing is left. The draw must
    // still return a number inside the range.
    const ReglagesRangee serre{5, 1, 60, Sens::croissant, 0, 10};
    const int depart = choisirDepart({0, 1, 2, 3}, serre, g);
    QVERIFY2(depart >= 0 && depart < plageDepart(serre), qPrintable(QString::number(depart)));
    // Five positions are asked for where the usual rule allows only 1 to 4. The call has to return
    // five all the same, so the rule about the last box is not checked here.
    QCOMPARE(choisirCasesDonnees(5, 5, g).size(), 5);
    // A single box leaves no position to give, and the request for three comes back empty.
    QCOMPARE(choisirCasesDonnees(3, 1, g).size(), 0);
}

void TestRegles::libelles() {
    // The spaces inside the quotes belong to the label: one on each side, and one after the minus
    // sign but not after the plus sign. The result lines are built from these texts as they are.
    QCOMPARE(libelleEcartPour(Sens::croissant, 5), QStringLiteral(" (+5) "));
    QCOMPARE(libelleEcartPour(Sens::decroissant, 5), QStringLiteral(" (- 5) "));
    QCOMPARE(libelleEcartPour(Sens::decroissant, 10), QStringLiteral(" (- 10) "));
    QCOMPARE(libelleOperateur(Sens::croissant, 1), QStringLiteral("+ 1"));
    QCOMPARE(libelleOperateur(Sens::decroissant, 10), QStringLiteral("- 10"));
    // The letter X must lead to the descending form, with its minus sign.
    QCOMPARE(libelleOperateur(sensDeLaLettre("X"), 3), QStringLiteral("- 3"));
}

void TestRegles::lignesDeResultat() {
    // The labels carry their own spaces, which explains the doubled spaces in the expected lines:
    // they come from joining the pieces and are part of the format. The bounds are texts, not
    // numbers.
    const DetailPartie detail{" Suites croissantes ", " (+2) ", "0", "99"};
    QCOMPARE(ligneCourte(3, 7), QStringLiteral("Niveau 3 : 7 point(s)."));
    QCOMPARE(
        ligneNiveau("D", 3, detail, 7),
        QStringLiteral("D -> Niveau 3 ->  Suites croissantes -> (+2)  de 0 à 99 : 7 point(s)."));
    // A game with chosen settings has no level number in its line, so lireLigneResultat() later
    // gives its points with an empty level.
    QCOMPARE(ligneParametres("D", {" Suites décroissantes ", " (- 5) ", "10", "150"}, 8),
             QStringLiteral("D ->  Suites décroissantes -> (- 5)  de 10 à 150 : 8 point(s)."));
}

// The zone mark t must go together with the space that joined it to the time, whether it stands at
// the end or at the front. A format without it stays unchanged.
void TestRegles::heureSansFuseau_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("français") << "HH:mm:ss t"
                              << "HH:mm:ss";
    QTest::newRow("anglais") << "h:mm:ss AP t"
                             << "h:mm:ss AP";
    QTest::newRow("sans fuseau") << "HH:mm:ss"
                                 << "HH:mm:ss";
    QTest::newRow("fuseau devant") << "t HH:mm"
                                   << "HH:mm";
    // Quoted text is literal in a date format: the t of 'temps' stays, and only the t outside the
    // quotes is removed.
    QTest::newRow("texte cité") << "HH 'h' mm 'temps' t"
                                << "HH 'h' mm 'temps'";
}

void TestRegles::heureSansFuseau() {
    QFETCH(QString, format);
    QTEST(formatHeureSansFuseau(format), "attendu");
}

void TestRegles::dateHeureRegionale() {
    // Day and month differ and every part has one digit, so the expected texts show both the order
    // and the padding: 04/03 and 08 in French, 3/4 and 8 in American English.
    const QDateTime moment(QDate(2026, 3, 4), QTime(8, 5, 9));
    const QString fr = dateHeure(moment, QLocale(QLocale::French, QLocale::France));
    QCOMPARE(fr, QStringLiteral("04/03/2026 08:05:09"));
    const QString en = dateHeure(moment, QLocale(QLocale::English, QLocale::UnitedStates));
    // Only the beginning is compared, because the kind of space before AM depends on the version
    // of the locale data.
    QVERIFY2(en.startsWith("3/4/26 8:05:09"), qPrintable(en));
    QVERIFY(!en.contains("UTC") && !en.endsWith(' '));
    // A computer with no locale set writes its dates in French; one set to a locale keeps it.
    QCOMPARE(dateHeure(moment, regionalDesDates(QLocale::c())), fr);
    QCOMPARE(regionalDesDates(QLocale(QLocale::English, QLocale::UnitedStates)),
             QLocale(QLocale::English, QLocale::UnitedStates));
}

// A box is right only when the number is written in its plain form. 007 is wrong here, although
// enEntier() reads it as 7; the same goes for a sign, a point or a second zero. A number too long
// for an int must be wrong as well, not wrap round to some other value.
void TestRegles::caseJugee_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("attendu");
    QTest::addColumn<bool>("juste");
    QTest::newRow("juste") << "7" << 7 << true;
    QTest::newRow("faux") << "8" << 7 << false;
    QTest::newRow("vide") << "" << 7 << false;
    QTest::newRow("zéro devant") << "07" << 7 << false;
    QTest::newRow("deux zéros devant") << "007" << 7 << false;
    QTest::newRow("point") << "7." << 7 << false;
    QTest::newRow("signe") << "+7" << 7 << false;
    QTest::newRow("zéro") << "0" << 0 << true;
    QTest::newRow("deux zéros") << "00" << 0 << false;
    QTest::newRow("moins zéro") << "-0" << 0 << false;
    QTest::newRow("sans son zéro") << "12" << 120 << false;
    QTest::newRow("démesuré") << "99999999999" << 7 << false;
}

void TestRegles::caseJugee() {
    // One judgement, on a box's text and on the bytes of the journal alike.
    QFETCH(QString, texte);
    QFETCH(int, attendu);
    QFETCH(bool, juste);
    QCOMPARE(caseJuste(texte, attendu), juste);
    // The texts of the rows hold only ASCII characters, so the conversion to Latin-1 loses nothing
    // and both checks judge the same content.
    const QByteArray octets = texte.toLatin1();
    QCOMPARE(nombreDeLaCase(QByteArrayView(octets)) == attendu, juste);
}

// The advice in these rows equals the left number plus boxes times step plus 15. From 0 with 5
// boxes and a step of 1 that is 20, so 19 is too small and 20 is enough; from 50 it is 50 + 5 + 15
// = 70.
void TestRegles::regleDesBornes_data() {
    QTest::addColumn<int>("de");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("ecart");
    QTest::addColumn<int>("cases");
    // The type is long long because the advice can exceed an int, as in the last row, and the
    // values therefore need the LL suffix to match the column.
    QTest::addColumn<long long>("conseil"); // 0: nothing to change
    QTest::newRow("19 trop petit") << 0 << 19 << 1 << 5 << 20LL;
    QTest::newRow("20 suffit") << 0 << 20 << 1 << 5 << 0LL;
    QTest::newRow("écart 10, 9 cases") << 0 << 99 << 10 << 9 << 105LL;
    QTest::newRow("quatre chiffres") << 999 << 99 << 10 << 9 << 1104LL;
    QTest::newRow("de au-dessus de à") << 50 << 40 << 1 << 5 << 70LL;
    // 2147483647 + 9 * 2147483647 + 15 = 21474836485, about ten times the largest int. The
    // calculation must be widened before the multiplication, not after it.
    QTest::newRow("sans débordement") << 2147483647 << 0 << 2147483647 << 9 << 21474836485LL;
}

void TestRegles::regleDesBornes() {
    QFETCH(int, de);
    QFETCH(int, a);
    QFETCH(int, ecart);
    QFETCH(int, cases);
    QFETCH(long long, conseil);
    // An empty result means that the right number is large enough; it is turned into 0 to be
    // compared with the column.
    QCOMPARE(minimumConseille(de, a, ecart, cases).value_or(0), conseil);
}

void TestRegles::messageDeLaBorne() {
    // The numbers are those of the first row of regleDesBornes_data(): 19 was entered and 20 is
    // the advice. The line breaks are part of the text compared.
    QCOMPARE(messageBorneTropPetite("19", 20),
             QStringLiteral("Le nombre choisit est trop petit.\nIl faut réduire le nombre de "
                            "gauche\nou choisir un nombre supérieur à 19.\nJe conseille un "
                            "minimum de 20."));
}

// Lets a whole set of level settings travel as one column of a test table.
Q_DECLARE_METATYPE(ReglagesNiveau)

void TestRegles::tableEntiere_data() {
    QTest::addColumn<int>("niveau");
    // The values in braces are matched by position: boxes, step, percentage of empty boxes,
    // direction, maximum, interval. Most of them are plain integers, so two swapped values would
    // compile without a word.
    QTest::addColumn<ReglagesNiveau>("attendu");
    QTest::newRow("niveau 1") << 1 << ReglagesNiveau{5, 1, 40, Sens::croissant, 99, 3000};
    QTest::newRow("niveau 2") << 2 << ReglagesNiveau{5, 1, 40, Sens::decroissant, 99, 3000};
    QTest::newRow("niveau 3") << 3 << ReglagesNiveau{5, 2, 40, Sens::croissant, 99, 3000};
    QTest::newRow("niveau 4") << 4 << ReglagesNiveau{5, 2, 40, Sens::decroissant, 99, 3000};
    QTest::newRow("niveau 5") << 5 << ReglagesNiveau{7, 1, 60, Sens::croissant, 99, 3000};
    QTest::newRow("niveau 6") << 6 << ReglagesNiveau{7, 1, 60, Sens::decroissant, 99, 3000};
    QTest::newRow("niveau 7") << 7 << ReglagesNiveau{7, 2, 60, Sens::croissant, 99, 3000};
    QTest::newRow("niveau 8") << 8 << ReglagesNiveau{7, 2, 60, Sens::decroissant, 99, 3000};
    QTest::newRow("niveau 9") << 9 << ReglagesNiveau{6, 5, 50, Sens::croissant, 99, 3200};
    QTest::newRow("niveau 10") << 10 << ReglagesNiveau{6, 5, 50, Sens::decroissant, 99, 3200};
    QTest::newRow("niveau 11") << 11 << ReglagesNiveau{6, 10, 50, Sens::croissant, 99, 3200};
    QTest::newRow("niveau 12") << 12 << ReglagesNiveau{6, 10, 50, Sens::decroissant, 99, 3200};
    QTest::newRow("niveau 13") << 13 << ReglagesNiveau{8, 5, 60, Sens::croissant, 99, 3400};
    QTest::newRow("niveau 14") << 14 << ReglagesNiveau{8, 5, 60, Sens::decroissant, 99, 3400};
    QTest::newRow("niveau 15") << 15 << ReglagesNiveau{8, 10, 60, Sens::croissant, 99, 3400};
    QTest::newRow("niveau 16") << 16 << ReglagesNiveau{8, 10, 60, Sens::decroissant, 99, 3400};
    QTest::newRow("niveau 17") << 17 << ReglagesNiveau{7, 3, 60, Sens::croissant, 99, 3200};
    QTest::newRow("niveau 18") << 18 << ReglagesNiveau{7, 3, 60, Sens::decroissant, 99, 3200};
    QTest::newRow("niveau 19") << 19 << ReglagesNiveau{7, 4, 60, Sens::croissant, 99, 3200};
    QTest::newRow("niveau 20") << 20 << ReglagesNiveau{7, 4, 60, Sens::decroissant, 99, 3200};
    QTest::newRow("niveau 21") << 21 << ReglagesNiveau{8, 6, 60, Sens::croissant, 99, 3600};
    QTest::newRow("niveau 22") << 22 << ReglagesNiveau{8, 6, 60, Sens::decroissant, 99, 3600};
    QTest::newRow("niveau 23") << 23 << ReglagesNiveau{8, 7, 60, Sens::croissant, 99, 3600};
    QTest::newRow("niveau 24") << 24 << ReglagesNiveau{8, 7, 60, Sens::decroissant, 99, 3600};
    QTest::newRow("niveau 25") << 25 << ReglagesNiveau{8, 8, 60, Sens::croissant, 99, 3600};
    QTest::newRow("niveau 26") << 26 << ReglagesNiveau{8, 8, 60, Sens::decroissant, 99, 3600};
    QTest::newRow("niveau 27") << 27 << ReglagesNiveau{8, 9, 60, Sens::croissant, 99, 3600};
    QTest::newRow("niveau 28") << 28 << ReglagesNiveau{8, 9, 60, Sens::decroissant, 99, 3600};
    QTest::newRow("niveau 29") << 29 << ReglagesNiveau{9, 1, 60, Sens::croissant, 199, 3400};
    QTest::newRow("niveau 30") << 30 << ReglagesNiveau{9, 1, 60, Sens::decroissant, 199, 3200};
    QTest::newRow("niveau 31") << 31 << ReglagesNiveau{9, 2, 60, Sens::croissant, 199, 3200};
    QTest::newRow("niveau 32") << 32 << ReglagesNiveau{9, 2, 60, Sens::decroissant, 199, 3200};
    QTest::newRow("niveau 33") << 33 << ReglagesNiveau{9, 5, 60, Sens::croissant, 199, 3400};
    QTest::newRow("niveau 34") << 34 << ReglagesNiveau{9, 5, 60, Sens::decroissant, 199, 3400};
    QTest::newRow("niveau 35") << 35 << ReglagesNiveau{9, 10, 60, Sens::croissant, 199, 3200};
    QTest::newRow("niveau 36") << 36 << ReglagesNiveau{9, 10, 60, Sens::decroissant, 199, 3200};
    QTest::newRow("niveau 37") << 37 << ReglagesNiveau{9, 3, 60, Sens::croissant, 199, 3400};
    QTest::newRow("niveau 38") << 38 << ReglagesNiveau{9, 3, 60, Sens::decroissant, 199, 3400};
    QTest::newRow("niveau 39") << 39 << ReglagesNiveau{9, 4, 60, Sens::croissant, 199, 3400};
    QTest::newRow("niveau 40") << 40 << ReglagesNiveau{9, 4, 60, Sens::decroissant, 199, 3400};
    QTest::newRow("niveau 41") << 41 << ReglagesNiveau{9, 1, 70, Sens::croissant, 999, 3400};
    QTest::newRow("niveau 42") << 42 << ReglagesNiveau{9, 1, 70, Sens::decroissant, 999, 3400};
    QTest::newRow("niveau 43") << 43 << ReglagesNiveau{9, 2, 70, Sens::croissant, 999, 3400};
    QTest::newRow("niveau 44") << 44 << ReglagesNiveau{9, 2, 70, Sens::decroissant, 999, 3400};
    QTest::newRow("niveau 45") << 45 << ReglagesNiveau{9, 5, 70, Sens::croissant, 999, 3600};
    QTest::newRow("niveau 46") << 46 << ReglagesNiveau{9, 5, 70, Sens::decroissant, 999, 3600};
    QTest::newRow("niveau 47") << 47 << ReglagesNiveau{9, 10, 70, Sens::croissant, 999, 3600};
    QTest::newRow("niveau 48") << 48 << ReglagesNiveau{9, 10, 70, Sens::decroissant, 999, 3600};
    QTest::newRow("niveau 49") << 49 << ReglagesNiveau{9, 3, 70, Sens::croissant, 999, 3800};
    QTest::newRow("niveau 50") << 50 << ReglagesNiveau{9, 3, 60, Sens::decroissant, 999, 3800};
    QTest::newRow("niveau 51") << 51 << ReglagesNiveau{9, 4, 70, Sens::croissant, 999, 3800};
    QTest::newRow("niveau 52") << 52 << ReglagesNiveau{9, 4, 60, Sens::decroissant, 999, 3800};
}

void TestRegles::tableEntiere() {
    QFETCH(int, niveau);
    QFETCH(ReglagesNiveau, attendu);
    const auto r = reglagesDuNiveau(niveau);
    QVERIFY(r);
    // Comparing field by field makes a failure name the setting that differs, and needs no
    // comparison operator on the type.
    QCOMPARE(r->nbCases, attendu.nbCases);
    QCOMPARE(r->ecart, attendu.ecart);
    QCOMPARE(r->pourcentVides, attendu.pourcentVides);
    QCOMPARE(r->typeSuite, attendu.typeSuite);
    QCOMPARE(r->maximum, attendu.maximum);
    QCOMPARE(r->intervalle, attendu.intervalle);
}

void TestRegles::regleSurToutLaTable_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("finie");   // the level after a game played to its end
    QTest::addColumn<int>("quittee"); // after a game left before its end
    // The four scores sit on both sides of the two thresholds: 5 and 6 for the first, 10 and 11
    // for the second. A finished game gains nothing, one level or two; a game left early gains one
    // level, and only from 11 points.
    for (int n = 1; n <= niveauMax; ++n) {
        const QByteArray nom = "niveau " + QByteArray::number(n);
        QTest::newRow(nom + ", 5 points") << n << 5 << n << n;
        QTest::newRow(nom + ", 6 points") << n << 6 << n + 1 << n;
        QTest::newRow(nom + ", 10 points") << n << 10 << n + 1 << n;
        QTest::newRow(nom + ", 11 points") << n << 11 << n + 2 << n + 1;
    }
}

void TestRegles::regleSurToutLaTable() {
    QFETCH(int, niveau);
    QFETCH(int, points);
    QTEST(niveauApresPartie(niveau, points, true, true), "finie");
    QTEST(niveauApresPartie(niveau, points, true, false), "quittee");
    // When the third argument is false the level must not move, even with 11 points.
    QCOMPARE(niveauApresPartie(niveau, points, false, true), niveau);
    // A level written above the table is played as its last level.
    QCOMPARE(niveauJoue(niveauApresPartie(niveau, points, true, true)),
             std::min(niveauApresPartie(niveau, points, true, true), niveauMax));
}

void TestRegles::lignesRelues_data() {
    QTest::addColumn<QLocale>("regional");
    // These regional settings differ in the order of the date, its separators and its AM or PM
    // marks, and some may use other digits. The reader has to find level and points whatever comes
    // before them.
    for (const char* nom : {"fr_FR", "en_US", "de_DE", "ja_JP", "ar_EG", "C"})
        QTest::newRow(nom) << QLocale(QString::fromLatin1(nom));
}

void TestRegles::lignesRelues() {
    // Every kind of line the game writes is read back by the class overview, whatever the
    // computer's regional settings made of its date.
    QFETCH(QLocale, regional);
    const QString date = dateHeure(QDateTime(QDate(2026, 12, 15), QTime(9, 30, 5)), regional);
    const DetailPartie croissante{libelleDuType(Sens::croissant),
                                  libelleEcartPour(Sens::croissant, 5), "0", "99"};
    const DetailPartie decroissante{libelleDuType(Sens::decroissant),
                                    libelleEcartPour(Sens::decroissant, 10), "20", "199"};
    // Mind the order: ligneCourte() takes the level and then the points, while ResultatPartie
    // holds the points first. Level 7 with 9 points therefore comes back as {9, 7}.
    QCOMPARE(lireLigneResultat(ligneCourte(7, 9)), (ResultatPartie{9, 7}));
    QCOMPARE(lireLigneResultat(ligneNiveau(date, 12, croissante, 3)), (ResultatPartie{3, 12}));
    // 54 is a level that can really be written, since two levels are gained from 52 without a cap.
    QCOMPARE(lireLigneResultat(ligneNiveau(date, 54, decroissante, 0)), (ResultatPartie{0, 54}));
    // A level a teacher typed below the table is read as it was played.
    QCOMPARE(lireLigneResultat(ligneCourte(-3, 2)), (ResultatPartie{2, -3}));
    QCOMPARE(lireLigneResultat(ligneNiveau(date, -3, croissante, 5)), (ResultatPartie{5, -3}));
    // These lines carry no level, which is reported as an empty value and not as 0 or as one of
    // the bounds.
    QCOMPARE(lireLigneResultat(ligneParametres(date, decroissante, 11)),
             (ResultatPartie{11, std::nullopt}));
    QCOMPARE(lireLigneResultat(ligneParametres(date, croissante, 4)),
             (ResultatPartie{4, std::nullopt}));
    // And what the game does not write is not read as a game.
    QCOMPARE(lireLigneResultat(enteteHistorique), std::nullopt);
    // A date alone is full of numbers but must not be taken for a result.
    QCOMPARE(lireLigneResultat(date), std::nullopt);
}

void TestRegles::departPresDeLaLimite() {
    // Bounds the program accepts, near the largest integer: a start is found at once and lies
    // within them.
    const ReglagesRangee r{5, 1, 60, Sens::croissant, 2147483600, 2147483647};
    QCOMPARE(defautDesReglages(r), std::nullopt);
    Generateur g;
    g.changerSource([] { return 7u; });
    // Called after changerSource(), so that the fixed source is already in place when it runs.
    g.resemer();
    TableauDepuis1<int, 4> historique{0, 0, 0, 0};
    for (int i = 0; i < 50; ++i) {
        const int d = choisirDepart(historique, r, g);
        QVERIFY(d >= r.minimum);
        // The start is widened so that the comparison is made in long long, whatever side of the
        // int range the limit falls on.
        QVERIFY(static_cast<long long>(d) < plageDepart(r));
        // departAdmis() has to see the history as it was before the shift, exactly as
        // choisirDepart() saw it.
        QVERIFY(departAdmis(d, historique, r.minimum));
        decalerHistorique(historique, d);
    }
}

void TestRegles::texteCiteBorne() {
    // 1 << 20 makes a text of 1048576 digits, and the x added below makes it invalid. The message
    // must quote only its beginning, staying under 120 characters, instead of repeating a megabyte
    // to the user.
    const QString enorme(1 << 20, u'7');
    try {
        enEntier(enorme + "x");
        QFAIL("accepté");
    } catch (const ErreurConversion& e) {
        QVERIFY(e.texte().size() < 120);
        QVERIFY(e.texte().startsWith("« 7777"));
    }
}

// The same rule as in regleSurToutLaTable(), with each expected level written as a plain number.
// The rows marked paramètres are games played outside the table: they leave the level at 5
// whatever the score and however the game ended.
void TestRegles::regleDeNiveau_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("surLaTable");
    QTest::addColumn<bool>("jusquALaFin");
    QTest::addColumn<int>("apres");
    QTest::newRow("fin, 5 points") << 5 << 5 << true << true << 5;
    QTest::newRow("fin, 6 points") << 5 << 6 << true << true << 6;
    QTest::newRow("fin, 10 points") << 5 << 10 << true << true << 6;
    QTest::newRow("fin, 11 points") << 5 << 11 << true << true << 7;
    QTest::newRow("fin, 52, 11 points") << 52 << 11 << true << true << 54;
    QTest::newRow("fin, paramètres") << 5 << 11 << false << true << 5;
    QTest::newRow("quittée, 10 points") << 5 << 10 << true << false << 5;
    QTest::newRow("quittée, 11 points") << 5 << 11 << true << false << 6;
    QTest::newRow("quittée, paramètres") << 5 << 11 << false << false << 5;
}

void TestRegles::regleDeNiveau() {
    QFETCH(int, niveau);
    QFETCH(int, points);
    QFETCH(bool, surLaTable);
    QFETCH(bool, jusquALaFin);
    QTEST(niveauApresPartie(niveau, points, surLaTable, jusquALaFin), "apres");
}

void TestRegles::nomsRefuses_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("deja");
    QTest::addColumn<int>("issue"); // 0 accepted, 1 refused silently, 2 refused with a message
    QTest::newRow("simple") << "Léa" << false << 0;
    // Windows drops the spaces and dots at the end: « » no file at all, « .temporaires. » the
    // program's folder. Refused there with a message.
    const int finRetiree = systeme::nomsDeWindowsSeulement() ? 2 : 0;
    QTest::newRow("deux espaces") << "  " << false << finRetiree;
    QTest::newRow("Param") << "Param" << false << 2;
    QTest::newRow(".temporaires") << ".temporaires" << false << 2;
    QTest::newRow("param") << "param" << false << 0;
    QTest::newRow(".temporaires.") << ".temporaires." << false << finRetiree;
    QTest::newRow("null") << "null" << false << 0;
    QTest::newRow("vide") << "" << false << 1;
    QTest::newRow("un espace") << " " << false << 1;
    QTest::newRow("invitation") << "Inscrire nouveau joueur ici." << false << 1;
    QTest::newRow("barre") << "a/b" << false << 1;
    QTest::newRow("contre-barre") << "a\\b" << false << 1;
    QTest::newRow("point") << "." << false << 1;
    QTest::newRow("deux points") << ".." << false << 1;
    QTest::newRow("déjà inscrit") << "Léa" << true << 1;
    // Its parameter file's temporary name, "<name>.param.XXXXXX", must fit in 255 bytes.
    QTest::newRow("242 octets") << QString(242, u'a') << false << 0;
    QTest::newRow("243 octets") << QString(243, u'a') << false << 2;
    QTest::newRow("121 é, 242 octets") << QString(121, u'é') << false << 0;
    QTest::newRow("120 é et 3 a, 243 octets") << QString(120, u'é') + "aaa" << false << 2;
    QTest::newRow("accents trop longs") << QString(125, u'é') << false << 2;
    // Real names keep their joiners and soft hyphens; what can disguise a name is refused.
    QTest::newRow("antiliant (persan)") << QStringLiteral("Mehr\u200Cnaz") << false << 0;
    QTest::newRow("liant") << QStringLiteral("\u0915\u094D\u200D\u0937") << false << 0;
    QTest::newRow("trait d'union conditionnel") << QStringLiteral("Marie\u00ADLou") << false << 0;
    QTest::newRow("inversion droite à gauche") << QStringLiteral("L\u202Eaé") << false << 2;
    QTest::newRow("isolat") << QStringLiteral("L\u2067a\u2069") << false << 2;
    QTest::newRow("marque de direction") << QStringLiteral("L\u200Fa") << false << 2;
    QTest::newRow("échappement") << QStringLiteral("L\x1B"
                                                   "a")
                                 << false << 2;
    QTest::newRow("séparateur de ligne") << QStringLiteral("L\u2028a") << false << 2;
}

void TestRegles::nomsRefuses() {
    QFETCH(QString, nom);
    QFETCH(bool, deja);
    QFETCH(int, issue);
    const auto refus = refusInscription(nom, deja);
    // Turns the answer into the number of the column: no refusal is 0, a refusal with an empty
    // message is 1, a refusal with a message to show is 2.
    QCOMPARE(!refus ? 0 : refus->message.isEmpty() ? 1 : 2, issue);
}

void TestRegles::nomsHorsWindows_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("raison"); // a word of the reason; empty: Windows takes the name
    QTest::newRow("CON") << "CON"
                         << "périphérique";
    QTest::newRow("con en minuscules") << "con"
                                       << "périphérique";
    QTest::newRow("Nul avec une extension") << "Nul.txt"
                                            << "périphérique";
    QTest::newRow("AUX et deux extensions") << "aux.tar.gz"
                                            << "périphérique";
    QTest::newRow("PRN") << "PRN"
                         << "périphérique";
    QTest::newRow("COM1") << "COM1"
                          << "périphérique";
    QTest::newRow("lpt9") << "lpt9"
                          << "périphérique";
    QTest::newRow("COM0") << "COM0"
                          << "périphérique";
    QTest::newRow("COM en exposant") << QStringLiteral("COM\u00B9") << "périphérique";
    QTest::newRow("point final") << "Léa."
                                 << "point";
    QTest::newRow("espace final") << "Léa "
                                  << "espace";
    QTest::newRow("deux-points") << "Léa:2"
                                 << "« : »";
    QTest::newRow("point d'interrogation") << "Léo?"
                                           << "« ? »";
    QTest::newRow("étoile") << "Max*"
                            << "« * »";
    QTest::newRow("chevrons") << "<Lou>"
                              << "« < »";
    QTest::newRow("guillemet") << "Lou\""
                               << "« \" »";
    QTest::newRow("barre verticale") << "Lou|Léa"
                                     << "« | »";
    // Names that only look like a device's.
    QTest::newRow("Conrad") << "Conrad"
                            << "";
    QTest::newRow("Connie") << "Connie"
                            << "";
    QTest::newRow("COM10") << "COM10"
                           << "";
    QTest::newRow("Nulle") << "Nulle"
                           << "";
    QTest::newRow("Aux-Anges") << "Aux-Anges"
                               << "";
    QTest::newRow("prénom et nom") << "Léa.Martin"
                                   << "";
    QTest::newRow("espace au début") << " Léa"
                                     << "";
    QTest::newRow("apostrophe") << "D'Almeida"
                                << "";
}

void TestRegles::nomsHorsWindows() {
    QFETCH(QString, nom);
    QFETCH(QString, raison);
    const auto dite = raisonHorsWindows(nom);
    QCOMPARE(dite.has_value(), !raison.isEmpty());
    if (dite)
        QVERIFY2(dite->contains(raison), qPrintable(*dite));
    // Refused where the files are Windows' (the same tests run under Wine), taken elsewhere.
    const auto refus = refusInscription(nom, false);
    QCOMPARE(refus.has_value(), dite.has_value() && systeme::nomsDeWindowsSeulement());
    if (refus)
        QVERIFY(refus->message.contains(*dite));
    // Elsewhere the teacher is told once the name is registered.
    const auto avis = avisPourWindows(nom, {});
    QCOMPARE(avis.has_value(), dite.has_value());
    if (avis)
        QVERIFY(avis->contains(QStringLiteral("ne pourra pas aller sur un ordinateur Windows")));
}

void TestRegles::memeFichierSousWindows_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("eleves");
    QTest::addColumn<QString>("autre"); // empty: none
    QTest::newRow("la casse") << "léa" << QStringList{"Zoé", "Léa"} << "Léa";
    QTest::newRow("les capitales") << "LÉA" << QStringList{"Léa"} << "Léa";
    QTest::newRow("le même nom") << "Léa" << QStringList{"Léa"} << "";
    QTest::newRow("sans l'accent") << "Lea" << QStringList{"Léa"} << "";
    // Windows folds each letter alone, as NTFS's table of capitals does: an accent written apart
    // and « ß » for « SS » stay other files there.
    QTest::newRow("l'accent écrit à part")
        << QStringLiteral("Le\u0301a") << QStringList{"Léa"} << "";
    QTest::newRow("ß") << QStringLiteral("Strauß") << QStringList{"STRAUSS"} << "";
    QTest::newRow("aucun") << "Tom" << QStringList{"Léa", "Zoé"} << "";
}

void TestRegles::memeFichierSousWindows() {
    QFETCH(QString, nom);
    QFETCH(QStringList, eleves);
    QFETCH(QString, autre);
    QCOMPARE(::memeFichierSousWindows(nom, eleves).value_or(QString()), autre);
    const auto avis = avisPourWindows(nom, eleves);
    QCOMPARE(avis.has_value(), !autre.isEmpty());
    if (avis)
        QVERIFY2(avis->contains(QStringLiteral("« %1 »").arg(autre)), qPrintable(*avis));
}

// Names are compared in layers: the letters without accent or case, then the accents, then the
// case, and last the characters themselves. A later layer counts only when the earlier ones find
// no difference, which is why Emma comes before émma although lower case precedes upper case.
void TestRegles::ordreDesNoms_data() {
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("apres");
    QTest::newRow("lettres d'abord") << QStringLiteral("Célia") << QStringLiteral("Chloé");
    QTest::newRow("accent ensuite") << QStringLiteral("Eva") << QStringLiteral("Éva");
    // Both words have the letters cote, so the accents decide, and the first difference from the
    // left counts: o comes before ô. Read from the right, the final é would have put coté second.
    QTest::newRow("accent de gauche à droite") << QStringLiteral("coté") << QStringLiteral("côte");
    QTest::newRow("aigu avant grave") << QStringLiteral("Méa") << QStringLiteral("Mèa");
    QTest::newRow("minuscule avant majuscule") << QStringLiteral("emma") << QStringLiteral("Emma");
    QTest::newRow("l'accent passe la casse") << QStringLiteral("Emma") << QStringLiteral("émma");
    QTest::newRow("espace avant trait d'union")
        << QStringLiteral("Jean Paul") << QStringLiteral("Jean-Paul");
    QTest::newRow("trait d'union avant lettre")
        << QStringLiteral("Jean-Paul") << QStringLiteral("Jeanne");
    QTest::newRow("apostrophes") << QStringLiteral("O'Brien") << QStringLiteral("O’Brien");
    // Digits have no value as a number here: 1 comes before 2, so Léa10 precedes Léa2.
    QTest::newRow("chiffres un à un") << QStringLiteral("Léa10") << QStringLiteral("Léa2");
    QTest::newRow("chiffre avant lettre") << QStringLiteral("Léa2") << QStringLiteral("Léaa");
    // Read as Noemie, the second name begins with the letters of Noé and is longer, so it follows.
    QTest::newRow("œ comme oe") << QStringLiteral("Noé") << QStringLiteral("Nœmie");
    QTest::newRow("œ après oe") << QStringLiteral("oeuf") << QStringLiteral("œuf");
    QTest::newRow("œ après OE") << QStringLiteral("OEuf") << QStringLiteral("œuf");
    QTest::newRow("Œ après œ") << QStringLiteral("œuf") << QStringLiteral("Œuf");
    QTest::newRow("autres lettres après") << QStringLiteral("Zoé") << QStringLiteral("Ольга");
    // The ø weighs as an o, which comes before u. Ranked after z, it would send Søren behind
    // Suzanne.
    QTest::newRow("ø comme o") << QStringLiteral("Søren") << QStringLiteral("Suzanne");
    // Ligatures weigh as their two letters, with an accent of their own that comes before every
    // other accent, and after none.
    QTest::newRow("ë avant æ") << QStringLiteral("Laëtitia") << QStringLiteral("Lætitia");
    QTest::newRow("ẹ avant æ") << QStringLiteral("Laẹtitia") << QStringLiteral("Lætitia");
    QTest::newRow("ë avant ẹ") << QStringLiteral("Laëtitia") << QStringLiteral("Laẹtitia");
    QTest::newRow("é avant œ") << QStringLiteral("Noémie") << QStringLiteral("Nœmie");
    QTest::newRow("STRAUSS avant Strauß") << QStringLiteral("STRAUSS") << QStringLiteral("Strauß");
    QTest::newRow("ß avant ẞ") << QStringLiteral("Strauß") << QStringLiteral("STRAUẞ");
    QTest::newRow("aE avant æ") << QStringLiteral("aEla") << QStringLiteral("æla");
    QTest::newRow("Æ après AE") << QStringLiteral("AEla") << QStringLiteral("Æla");
    QTest::newRow("accent décomposé") << QStringLiteral("Noe\u0301") << QStringLiteral("Noè");
    // The same name composed or not: still one order, never "neither before the other".
    QTest::newRow("composé ou non") << QStringLiteral("Noe\u0301") << QStringLiteral("Noé");
    QTest::newRow("accents dans l'autre ordre")
        << QStringLiteral("Ce\u0301\u0327") << QStringLiteral("Ce\u0327\u0301");
}

void TestRegles::ordreDesNoms() {
    QFETCH(QString, avant);
    QFETCH(QString, apres);
    QVERIFY(avantEnFrancais(avant, apres));
    // The reverse must be false too, since a comparison true in both directions would break
    // sorting.
    QVERIFY(!avantEnFrancais(apres, avant));
}

namespace {

// The order a list must have: the French collation's, and for names it holds for the same, that
// of their characters.
struct OrdreDeReference {
    QCollator collation{QLocale(QLocale::French, QLocale::France)};
    bool operator()(const QString& a, const QString& b) const {
        const int ordre = collation.compare(a, b);
        // A result of 0 does not mean identical strings: composed and decomposed spellings tie in
        // the collation. Falling back on the characters gives two different strings a definite
        // order, so that a sorted list has one possible result.
        return ordre != 0 ? ordre < 0 : a < b;
    }
};

// Random names of the letters a French class has, and of others: accents composed and
// decomposed, ligatures, letters with a stroke, punctuation, digits, other scripts.
class NomsAuHasard {
public:
    // The seed is given by the caller, so a run repeats the same names and a failure can be
    // reproduced.
    explicit NomsAuHasard(unsigned graine) : hasard_(graine) {}
    // Gives a number from 0 to n - 1. n must be above 0, since the remainder of a division by 0 is
    // undefined; callers pass the length of a text that is not empty.
    int un(int n) { return int(hasard_() % unsigned(n)); }
    QString nom() {
        QString nom;
        // One to seven pieces, so a name is never empty, as voisin() requires.
        for (int k = 1 + un(7); k > 0; --k)
            nom += morceau();
        return nom;
    }
    // The same name with one piece changed, and sometimes one letter's case.
    QString voisin(const QString& nom) {
        QString autre = nom;
        const int i = un(autre.size());
        // One character is replaced by a piece of one or two, so the name never gets shorter and
        // can still be indexed below. The new piece may equal the old one, hence a neighbour can
        // be the same name.
        autre.replace(i, 1, morceau());
        if (un(2)) {
            const int j = un(autre.size());
            const QChar c = autre.at(j);
            // The case is swapped; a character without case, such as a digit or a hyphen, stays as
            // it is.
            autre[j] = c.isUpper() ? c.toLower() : c.toUpper();
        }
        return autre;
    }

private:
    QString morceau() {
        static const QString usuels = QStringLiteral(
            "abcdeeeefilmnorsuwyzABCEILOSWZ0129 -'’‘._()"
            "éèêëàâäçîïôöùûüÿñáíóúãõåÉÈÊËÀÂÇÎÏÔÖÙÛÜŸÑāăąćčďėęěğīįķĺľļńňņőŕřśšşťţūůűųźżž"
            "ẹạọịẞœŒæÆßøØłŁđĐǽǿ");
        static const QString autres = QStringLiteral("ЛОльгаΑλέξηςðÐþıŉĳ\u00A0\u034F");
        // Out of 20 values, one gives a letter of another script or a rare sign, three a letter
        // with a separate accent, one a pair of letters, and the other fifteen a usual character.
        // Nearly all names would otherwise miss the special cases.
        const int genre = un(20);
        if (genre == 0)
            return QString(autres.at(un(autres.size())));
        // The accent is taken from U+0300 to U+0362, as 0x63 is 99 values. Many of these marks are
        // not used in French, which tests the order beyond common names.
        if (genre <= 3) // a letter, then an accent typed apart
            return QString(u"aeoucAEOUC"[un(10)]) + QChar(char16_t(0x300 + un(0x63)));
        if (genre == 4) { // the two letters of a ligature, in every case
            static const QStringList paires{"ae", "aE", "Ae", "AE", "oe", "oE",
                                            "OE", "ss", "sS", "Ss", "SS"};
            return paires.at(un(int(paires.size())));
        }
        return QString(usuels.at(un(usuels.size())));
    }
    std::mt19937 hasard_;
};

} // namespace

// Names of the usual letters are ordered without the collation tables: exactly as the collation
// orders them, on random names and on names that differ by one letter, accent or case.
void TestRegles::ordreCommeLaCollation() {
#ifdef Q_OS_WIN
    QSKIP("La référence est la collation française d'ICU, celle de Qt sous Debian ; sous "
          "Windows, Qt ordonne avec les tables de Windows.");
#else
    const OrdreDeReference reference;
    NomsAuHasard hasard(20261218);
    for (int essai = 0; essai < 60000; ++essai) {
        const QString a = hasard.nom();
        const QString b = essai % 2 ? hasard.nom() : hasard.voisin(a);
        if (a == b)
            continue;
        QVERIFY2(avantEnFrancais(a, b) == reference(a, b) &&
                     avantEnFrancais(b, a) == reference(b, a),
                 qPrintable(a + QStringLiteral(" / ") + b));
    }
    // A list with other letters too is ordered as the collation orders it.
    QStringList noms{"Zoé",     "Ольга",   "Łukasz", "Emma",  "émile", "Søren", "Αλέξης", "Ana",
                     "O’Brien", "O'Brien", "Noé",    "Nœmie", "Ђорђе", "Đorđe", "Dora"};
    QStringList attendus = noms;
    std::sort(attendus.begin(), attendus.end(), reference);
    QCOMPARE(elevesParmi(noms), attendus);
#endif
}

// Whatever names a list mixes, the order is one: the list comes out the same from any order
// of the folder, every name before those after it, and never a cycle.
void TestRegles::ordreStrictDesListesMelees() {
#ifdef Q_OS_WIN
    QSKIP("La référence est la collation française d'ICU, celle de Qt sous Debian ; sous "
          "Windows, Qt ordonne avec les tables de Windows.");
#else
    const QStringList cycle{QStringLiteral("Lætitia"), QStringLiteral("Laëtitia"),
                            QStringLiteral("Laẹtitia")};
    for (qsizetype i = 0; i < cycle.size(); ++i)
        QVERIFY(!(avantEnFrancais(cycle[i], cycle[(i + 1) % 3]) &&
                  avantEnFrancais(cycle[(i + 1) % 3], cycle[(i + 2) % 3]) &&
                  avantEnFrancais(cycle[(i + 2) % 3], cycle[i])));
    const OrdreDeReference reference;
    NomsAuHasard hasard(4242);
    for (int liste = 0; liste < 200; ++liste) {
        QStringList noms;
        const QString souche = hasard.nom();
        for (int k = 0; k < 30; ++k)
            noms.append(hasard.un(2) ? hasard.voisin(souche) : hasard.nom());
        noms.removeDuplicates();
        QStringList attendus = noms;
        std::sort(attendus.begin(), attendus.end(), reference);
        QCOMPARE(elevesParmi(noms), attendus);
        std::shuffle(noms.begin(), noms.end(), std::mt19937(unsigned(liste)));
        QCOMPARE(elevesParmi(noms), attendus);
        // Pair by pair, as a table sorted by its column compares them.
        for (qsizetype i = 0; i < attendus.size(); ++i)
            for (qsizetype j = i + 1; j < attendus.size(); ++j)
                QVERIFY2(avantEnFrancais(attendus[i], attendus[j]) &&
                             !avantEnFrancais(attendus[j], attendus[i]),
                         qPrintable(attendus[i] + QStringLiteral(" / ") + attendus[j]));
    }
#endif
}

// Creates a core application without a graphical one, so the tests run without a display. The
// include that follows is needed because the class with Q_OBJECT is defined in a source file: its
// generated code must be compiled where the class is visible.
QTEST_GUILESS_MAIN(TestRegles)
#include "tst_regles.moc"
