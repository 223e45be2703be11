// The sentences said aloud for a pupil who cannot read yet: exact French, no widget.
#include "Lecture.h"

#include <QRegularExpression>
#include <QTest>

// Pins down the exact French sentences built by the functions of Lecture.h, with no window or
// speech engine involved. Tests with many cases come as a pair: a _data slot fills a table of
// inputs and expected text, then the slot of the same name runs once per row, fetches the inputs
// and compares the result with the expected column. The other tests hold their cases inline. Sens
// is declared as a metatype so that it can serve as a column type in those tables.
Q_DECLARE_METATYPE(Sens)

class TestLecture : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name alone: renaming rangee without rangee_data would leave
    // QFETCH with no row to read.
    void rangee_data();
    void rangee();
    void verdict_data();
    void verdict();
    void caseEtBornes();
    void rangs_data();
    void rangs();
    void commandes();
};

void TestLecture::rangee_data() {
    QTest::addColumn<QVector<int>>("nombres");
    QTest::addColumn<QVector<bool>>("donnees");
    QTest::addColumn<int>("ecart");
    QTest::addColumn<Sens>("sens");
    QTest::addColumn<QString>("phrase");
    // Values are streamed in the order of the addColumn calls and must match their types; a plain
    // string literal is stored as a QString, so it fits the phrase column.
    QTest::newRow("5 cases, de 2 en 2")
        << QVector<int>{59, 61, 63, 65, 67} << QVector<bool>{true, true, true, false, false} << 2
        << Sens::croissant
        << "Complète la suite : 59, 61, 63, case vide, case vide. On avance de 2 en 2.";
    // The step stays positive when the row goes down: 5 with decroissant gives "On recule de 5 en
    // 5". This row also hides both its first and last box, so the sentence must cope with "case
    // vide" at either end.
    QTest::newRow("décroissante, de 5 en 5")
        << QVector<int>{45, 40, 35, 30, 25, 20}
        << QVector<bool>{false, true, false, true, true, false} << 5 << Sens::decroissant
        << "Complète la suite : case vide, 40, case vide, 30, 25, case vide. On recule de 5 en 5.";
    QTest::newRow("9 cases, de 1 en 1")
        << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}
        << QVector<bool>{true, false, false, true, false, false, true, false, false} << 1
        << Sens::croissant
        << "Complète la suite : 0, case vide, case vide, 3, case vide, case vide, 6, case vide, "
           "case vide. On avance de 1 en 1.";
    QTest::newRow("centaines, de 10 en 10")
        << QVector<int>{990, 980, 970, 960, 950, 940, 930}
        << QVector<bool>{true, true, false, false, true, false, false} << 10 << Sens::decroissant
        << "Complète la suite : 990, 980, case vide, case vide, 950, case vide, case vide. On "
           "recule de 10 en 10.";
}

void TestLecture::rangee() {
    QFETCH(QVector<int>, nombres);
    QFETCH(QVector<bool>, donnees);
    QFETCH(int, ecart);
    QFETCH(Sens, sens);
    QTEST(phraseDeLaRangee(nombres, donnees, ecart, sens), "phrase");
}

void TestLecture::verdict_data() {
    QTest::addColumn<QVector<bool>>("justes");
    QTest::addColumn<QVector<bool>>("donnees");
    QTest::addColumn<QString>("phrase");
    // Two boxes are given, which leaves three to fill: that is why the rows sharing this vector
    // say "sur 3".
    const QVector<bool> donnees{true, true, false, false, false};
    QTest::newRow("tout juste") << QVector<bool>{true, true, true, true, true} << donnees
                                << "Bravo, toutes les cases sont justes !";
    // Of the boxes to fill, indexes 2 and 3 are right and 4 is wrong, hence 2 out of 3; the place
    // said aloud counts from one, so index 4 is "cinquième".
    QTest::newRow("la dernière fausse") << QVector<bool>{true, true, true, true, false} << donnees
                                        << "2 cases justes sur 3. Regarde la cinquième case.";
    QTest::newRow("une juste") << QVector<bool>{true, true, false, true, false} << donnees
                               << "Une case juste sur 3. Regarde la troisième case.";
    // Counts agree with "case" when said: "une case", "sur une".
    QTest::newRow("une juste sur deux")
        << QVector<bool>{true, false, true} << QVector<bool>{true, false, false}
        << "Une case juste sur 2. Regarde la deuxième case.";
    QTest::newRow("aucune sur une") << QVector<bool>{true, false} << QVector<bool>{true, false}
                                    << "Aucune case juste sur une. Regarde la deuxième case.";
    QVector<bool> douze(12, false), vingtEtUne(22, false), donneesVingtDeux(22, false);
    douze[11] = true;
    donneesVingtDeux[0] = true;
    // Index 0 stays false although it is a given box, so the row also proves that given boxes are
    // skipped whatever their flag. Of the 21 others only index 20 is wrong: 20 right, and the box
    // to look at is the 21st.
    for (int k = 1; k < 22; ++k)
        vingtEtUne[k] = k != 20;
    QTest::newRow("la onzième de douze")
        << douze << QVector<bool>(12, false) << "Une case juste sur 12. Regarde la première case.";
    QTest::newRow("sur vingt et une")
        << vingtEtUne << donneesVingtDeux
        << "20 cases justes sur vingt et une. Regarde la vingt et unième case.";
    // With several wrong boxes, only the first one is pointed out: indexes 2, 3 and 4 are wrong,
    // and the sentence names the third case.
    QTest::newRow("aucune juste") << QVector<bool>{true, true, false, false, false} << donnees
                                  << "Aucune case juste sur 3. Regarde la troisième case.";
    // A given box is right but never counted, nor pointed at.
    QTest::newRow("première donnée") << QVector<bool>{true, false, true, true, true, true, true}
                                     << QVector<bool>{true, false, true, false, false, true, false}
                                     << "3 cases justes sur 4. Regarde la deuxième case.";
}

void TestLecture::verdict() {
    QFETCH(QVector<bool>, justes);
    QFETCH(QVector<bool>, donnees);
    QTEST(phraseDuVerdict(justes, donnees), "phrase");
}

void TestLecture::caseEtBornes() {
    QCOMPARE(phraseDeLaCase(2, true, 61, "61"), QStringLiteral("Deuxième case : 61."));
    // An empty answer means the box is still to fill, and the expected number, 65, must not be
    // said.
    QCOMPARE(phraseDeLaCase(4, false, 65, ""), QStringLiteral("Quatrième case, à remplir."));
    // What the pupil typed is read back, 56, without revealing the 65 that was passed along with
    // it.
    QCOMPARE(phraseDeLaCase(9, false, 65, "56"), QStringLiteral("Neuvième case, tu as écrit 56."));
    QCOMPARE(phraseDuDebut("Léa", true, 3), QStringLiteral("Tu es Léa et tu joues au niveau 3."));
    QCOMPARE(phraseDuDebut("Tom", false, 3),
             QStringLiteral("Tu es Tom et tu joues avec tes paramètres."));
    // A name is said as it is written, whatever it holds.
    QCOMPARE(phraseDuDebut("Zoé %2", true, 5),
             QStringLiteral("Tu es Zoé %2 et tu joues au niveau 5."));
    // The three endings cover the plural, the singular and zero, which has its own negative
    // wording instead of "0 points".
    QCOMPARE(phraseDeLaFin("C'est fini pour cette fois.", 7),
             QStringLiteral("C'est fini pour cette fois. Tu as 7 points. Appuie sur Entrée."));
    QCOMPARE(phraseDeLaFin("C'est fini pour cette fois.", 1),
             QStringLiteral("C'est fini pour cette fois. Tu as 1 point. Appuie sur Entrée."));
    QCOMPARE(
        phraseDeLaFin("C'est fini pour cette fois.", 0),
        QStringLiteral("C'est fini pour cette fois. Tu n'as pas de point. Appuie sur Entrée."));
}

void TestLecture::rangs_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("rang");
    // The ranks chosen are those where French spelling shifts: "cinquième" gains a u, "neuvième"
    // turns f into v, 71 takes "et" while 81 does not, and 80 loses the final s of
    // "quatre-vingts".
    const QList<std::pair<int, const char*>> rangs{{1, "première"},
                                                   {2, "deuxième"},
                                                   {4, "quatrième"},
                                                   {5, "cinquième"},
                                                   {9, "neuvième"},
                                                   {10, "dixième"},
                                                   {11, "onzième"},
                                                   {12, "douzième"},
                                                   {16, "seizième"},
                                                   {17, "dix-septième"},
                                                   {19, "dix-neuvième"},
                                                   {20, "vingtième"},
                                                   {21, "vingt et unième"},
                                                   {30, "trentième"},
                                                   {45, "quarante-cinquième"},
                                                   {50, "cinquantième"},
                                                   {71, "soixante et onzième"},
                                                   {77, "soixante-dix-septième"},
                                                   {80, "quatre-vingtième"},
                                                   {81, "quatre-vingt-unième"},
                                                   {99, "quatre-vingt-dix-neuvième"}};
    for (auto [k, rang] : rangs)
        QTest::addRow("%d", k) << k << QString::fromUtf8(rang);
}

void TestLecture::rangs() {
    // Every place a row of up to 50 boxes can have is said in words, never "case 11 case".
    QFETCH(int, k);
    QTEST(rangDeLaCase(k), "rang");
    // The expected text is built from rangDeLaCase itself, so this checks only that both functions
    // agree and that the first letter is raised: 21 gives "Vingt et unième case, à remplir." The
    // spelling is checked by the table.
    QCOMPARE(phraseDeLaCase(k, false, 0, ""),
             rangDeLaCase(k).left(1).toUpper() + rangDeLaCase(k).mid(1) + " case, à remplir.");
    QVERIFY(!phraseDeLaCase(k, false, 0, "").contains(QRegularExpression("[0-9]")));
}

void TestLecture::commandes() {
    // Each control says its name, then what the key does there.
    QCOMPARE(phraseDeLaCommande(Commande::Commencer),
             QStringLiteral("Commencer : appuie sur Entrée pour jouer."));
    // A new Commande must be added to this list by hand to be covered. The pattern demands a name
    // without a colon, one of the two keys, and a single full stop, at the very end.
    for (Commande c :
         {Commande::Jouer, Commande::LireAVoixHaute, Commande::Commencer, Commande::Verifier,
          Commande::Ecouter, Commande::Continuer, Commande::AutreJoueur, Commande::Quitter})
        QVERIFY(phraseDeLaCommande(c).contains(
            QRegularExpression("^[^:]+ : appuie sur (Entrée|Espace) pour [^.]+\\.$")));
    // The end screen must open with the whole Continuer sentence, whereas the other two choices
    // need only be named somewhere after it.
    QVERIFY(phraseDesChoixDeLaFin().startsWith(phraseDeLaCommande(Commande::Continuer)));
    QVERIFY(phraseDesChoixDeLaFin().contains("Autre joueur"));
    QVERIFY(phraseDesChoixDeLaFin().contains("Quitter"));
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestLecture)
#include "tst_lecture.moc"
