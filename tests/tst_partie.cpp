// The game in the window: levels applied, sequences drawn, rows checked, whole timed games
// driven tick by tick, and the level rule with the result lines.
#include "Outils.h"

#include "Cases.h"

#include <QComboBox>
#include <QImage>

namespace {

// Relative path, so it names the file in whatever directory is current when it is read, and that
// directory changes from one test to the next.
const QString fichierLea = QStringLiteral("Eleves/KORALI/Léa");

// A pupil chosen and a game set up, not started.
void preparerPartie(Fenetre& f, const QByteArray& fichier = "*_*\r\n1\r\nTes résultats :\r\n",
                    const QByteArray& parametres = {}) {
    // The file and its settings must be on disk before the set-up click. In these records, line
    // two of the pupil's file is the level, and a settings file starting with "oui" replaces the
    // level's own settings.
    inscrireEtChoisir(f, "Léa", fichier, parametres);
    // This click lays the row out but starts no clock. Tests that need a drawn sequence go on to
    // click BitBtn8.
    f.ui().BitBtn1->click();
}

// Goes by nbCases, not by the boxes present: caseNumero gives null for a box that does not exist,
// so the list can hold nulls. Its size alone does not prove that a row was laid out, and callers
// that dereference the entries need a successful set-up first.
QList<QLineEdit*> cases(Fenetre& f) {
    QList<QLineEdit*> liste;
    for (int k = 1; k <= f->partie.nbCases; ++k)
        liste << f->caseNumero(k);
    return liste;
}

} // namespace

// Each test builds its own window and drives it through clicks and hand-fired timer ticks, so no
// test waits for real time. Expected values come from two places: the state in partie and the
// files written to disk.
class TestPartie : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function, and around each row of a
    // data-driven one, so no row sees the files of the row before.
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    // Destroyed here rather than by the next assignment: make_unique would build the new folder
    // object first and only then destroy the old one, and the two lifetimes would overlap.
    void cleanup() { dossier_.reset(); }

    void niveauApplique();
    void niveauHorsTable();
    void differenciationArreteeALEntreeFautive();
    void sequenceProposee();
    void sequenceDecroissante();
    void operateurCache();
    void verificationEtPoint();
    void verificationPartielle();
    void unPointParRangee();
    void pauseSansCases();
    void partieEntiere();
    void jaugeDessinee();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row.
    // Renaming one without the other breaks the link.
    void regleDuNiveau_data();
    void regleDuNiveau();
    void regleAvecParametres_data();
    void regleAvecParametres();
    void niveau52();
    void reglagesRefuses_data();
    void reglagesRefuses();
    void douzeCases();
    void finDePartieEnregistreeUneFois();
    void journalDUnePartie();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

namespace {

// Léa, whose file says this level (a hand-edited one too), chosen again and set up by « Jouer »
// in the same window, as a teacher's edit and a new choice would.
void jouerAuNiveau(Fenetre& f, int niveau) {
    // Only the pupil's file is rewritten, and the number goes in unchecked, so levels such as 0 or
    // 54 reach the program as they stand. Choosing the pupil again comes after the write, so that
    // the new level is read.
    ecrireOctets("Eleves/KORALI/Léa",
                 "*_*\r\n" + QByteArray::number(niveau) + "\r\nTes résultats :\r\n");
    choisir(f, "Léa");
    f.ui().BitBtn1->click();
}

} // namespace

void TestPartie::niveauApplique() {
    Fenetre f;
    // Level 41 comes first so that the later checks on level 1 mean something: the maximum has to
    // come back from 999 to 99 and the interval from 3400 to 3000, in the same window.
    jouerAuNiveau(f, 41);
    QCOMPARE(f->partie.maximum, 999);
    QCOMPARE(f->Timer2->interval(), 3400);
    jouerAuNiveau(f, 1);
    QCOMPARE(f->partie.nbCases, 5);
    QCOMPARE(f->partie.ecart, 1);
    QCOMPARE(f->partie.pourcentVides, 40);
    QCOMPARE(f->partie.typeSuite, Sens::croissant);
    QCOMPARE(f->partie.maximum, 99);
    QCOMPARE(f->partie.minimum, 0);
    QCOMPARE(f->Timer2->interval(), 3000);
    QVERIFY(!f->Timer2->isActive());
    QCOMPARE(cases(f).size(), 5);
    // The size check just above counts nbCases, so this one makes sure that the fifth box really
    // exists.
    QVERIFY(f->caseNumero(5));
    jouerAuNiveau(f, 30);
    QCOMPARE(f->Timer2->interval(), 3200);
    QCOMPARE(f->partie.typeSuite, Sens::decroissant);
}

void TestPartie::niveauHorsTable() {
    Fenetre f;
    // A level above the table is brought down to 52 at set-up, and the row takes the settings of
    // 52. These are also the values the second half of the test expects to find untouched.
    jouerAuNiveau(f, 54);
    QCOMPARE(f->partie.niveau, 52);
    QCOMPARE(f->partie.nbCases, 9);
    QCOMPARE(f->partie.pourcentVides, 60);
    // Below 1: bounds, direction and pace of level 1, the rest as it was.
    jouerAuNiveau(f, 0);
    // Zero is kept as the level and not raised to 1. The 9 boxes and the step of 4 are left over
    // from the game at 52 just set up, where level 1 would give 5 and 1, so this part depends on
    // the call before it.
    QCOMPARE(f->partie.niveau, 0);
    QCOMPARE(f->partie.nbCases, 9);
    QCOMPARE(f->partie.ecart, 4);
    QCOMPARE(f->partie.typeSuite, Sens::croissant);
    QCOMPARE(f->partie.maximum, 99);
    QCOMPARE(f->Timer2->interval(), 3000);
    QCOMPARE(cases(f).size(), 9);
}

void TestPartie::differenciationArreteeALEntreeFautive() {
    // A teacher's hand-edited record with the empty-box share left blank: "Jouer" stops with
    // the reason, before the game takes anything of the record or lays a box out.
    Fenetre f;
    // Read before the click, since these two are compared with the window's own starting values
    // and not with fixed numbers.
    const int videsAvant = f->partie.pourcentVides;
    const int casesAvant = f->partie.nbCases;
    FermeBoites boites;
    // The third to sixth lines are direction, step, number of boxes and share of empty boxes, the
    // last one blank here. D, 3 and 7 all differ from the values expected below, so a record
    // applied line by line up to the bad entry would show in the checks.
    preparerPartie(f, "*_*\r\n1\r\nTes résultats :\r\n",
                   "oui\r\n1\r\nD\r\n3\r\n7\r\n\r\n0\r\n99\r\nnon\r\n");
    QCOMPARE(boites.textes, QStringList{"«  » n'est pas un nombre entier valide."});
    QVERIFY(f->caseNumero(1) == nullptr);
    // Nothing of a record that cannot be read is applied: a row in place keeps its settings.
    QCOMPARE(f->partie.typeSuite, Sens::croissant);
    // A partly applied record would give 7 boxes here and a step of 3 on the next line.
    QCOMPARE(f->partie.nbCases, casesAvant);
    QCOMPARE(f->partie.ecart, 1);
    QCOMPARE(f->partie.pourcentVides, videsAvant);
    QCOMPARE(f->partie.afficherOperateur, QStringLiteral("oui"));
}

void TestPartie::sequenceProposee() {
    Fenetre f;
    preparerPartie(f);
    auto& ui = f.ui();
    QVERIFY(ui.Entree->isHidden());
    QVERIFY(!ui.BitBtn8->isHidden());
    QVERIFY(!ui.BitBtn1->isEnabled());
    QVERIFY(ui.Panel1->isHidden());
    ui.BitBtn8->click();
    QVERIFY(ui.BitBtn8->isHidden());
    QVERIFY(!ui.BitBtn6->isHidden());
    QVERIFY(!ui.Panel1->isHidden());
    QVERIFY(f->Timer2->isActive());
    QCOMPARE(
        f->windowTitle(),
        QStringLiteral(" Compléter des suites de nombres. Tu es Léa et tu joues au niveau 1."));
    // The start is drawn at random, so the expected row is built from the start actually drawn.
    // The newest start sits at index 4 of the history.
    const int depart = f->partie.depart;
    QCOMPARE(f->partie.historiqueDeparts[4], depart);
    QCOMPARE(f->partie.suite,
             (QVector<int>{depart, depart + 1, depart + 2, depart + 3, depart + 4}));
    // The row is five numbers one apart, so with the maximum at 99 this bounds the start at 93.
    QVERIFY(f->partie.suite.last() <= 97);
    int donnees = 0;
    for (int k = 1; k <= 5; ++k) {
        QLineEdit* boite = f->caseNumero(k);
        // Read-only marks a given box and editable one to fill in; the other tests tell them apart
        // the same way.
        if (boite->isReadOnly()) {
            ++donnees;
            QCOMPARE(f->couleurCase(boite), clDonnee);
            QCOMPARE(boite->text(), QString::number(f->partie.suite[k - 1]));
            // The last box is left for the pupil in every draw, which other tests rely on when
            // they type into it.
            QVERIFY(k != 5);
        } else {
            QCOMPARE(f->couleurCase(boite), clBlanc);
            QCOMPARE(boite->text(), QString());
        }
    }
    // 40 % of 5 boxes is 2 to fill in, which leaves 3 given.
    QCOMPARE(donnees, 3);
    QVERIFY(f->partie.positionsVisibles.isEmpty());
    QCOMPARE(ui.Label2->text(), QStringLiteral("+ 1"));
    QCOMPARE(f->partie.libelleEcart, QStringLiteral(" (+1) "));
    QCOMPARE(f->partie.libelleType, QStringLiteral(" Suites croissantes "));
}

void TestPartie::sequenceDecroissante() {
    Fenetre f;
    preparerPartie(f, "*_*\r\n12\r\nTes résultats :\r\n");
    f.ui().BitBtn8->click();
    QCOMPARE(f->partie.nbCases, 6);
    // The sequence is stored in display order, left to right, and the start is its smallest
    // number. With 6 boxes and a step of 10, the first box is 5 steps above it: start + 50.
    QCOMPARE(f->partie.suite.last(), f->partie.depart); // the last box holds the start
    QCOMPARE(f->partie.suite.first(), f->partie.depart + 50);
    QVERIFY(!f->caseNumero(6)->isReadOnly());
    QCOMPARE(f.ui().Label2->text(), QStringLiteral("- 10"));
    QCOMPARE(f->partie.libelleEcart, QStringLiteral(" (- 10) "));
    QCOMPARE(f->partie.libelleType, QStringLiteral(" Suites décroissantes "));
}

void TestPartie::operateurCache() {
    Fenetre f;
    // These settings override level 1: decreasing by 10, 9 boxes, 70 % empty, from 0 to 999, and
    // "non" on the last line hides the operator.
    preparerPartie(f, "*_*\r\n1\r\n", "oui\r\n1\r\nD\r\n10\r\n9\r\n70\r\n0\r\n999\r\nnon\r\n");
    f.ui().BitBtn8->click();
    QVERIFY(f.ui().Label2->isHidden());
    // Hiding the operator affects only the screen: the label kept in partie is still filled in.
    QCOMPARE(f->partie.libelleEcart, QStringLiteral(" (- 10) "));
    QCOMPARE(f->windowTitle(),
             QStringLiteral(
                 " Compléter des suites de nombres. Tu es Léa et tu joues avec tes paramètres."));
    int donnees = 0;
    for (QLineEdit* boite : cases(f))
        donnees += boite->isReadOnly();
    // 30 % of 9 is 2.7 given boxes and 2 are expected, so the fraction goes to the empty side: 7
    // to fill in.
    QCOMPARE(donnees, 2);
}

void TestPartie::verificationEtPoint() {
    Fenetre f;
    preparerPartie(f);
    f.ui().BitBtn8->click();
    // A copy, because partie.suite is overwritten when the pause ends and the next row is drawn.
    const QVector<int> premiere = f->partie.suite;
    repondreJuste(f);
    f.ui().BitBtn6->click();
    QCOMPARE(f->partie.score, 1);
    for (QLineEdit* boite : cases(f))
        QCOMPARE(f->couleurCase(boite), boite->isReadOnly() ? clDonnee : clJuste);
    QVERIFY(f->Timer4->isActive());
    // attente counts the ticks of the pause. Two ticks leave the row in place, and the third stops
    // Timer4 and draws the next one.
    QCOMPARE(f->partie.attente, 0);
    tic(f->Timer4);
    tic(f->Timer4);
    QCOMPARE(f->partie.suite, premiere); // the row stays green during the pause
    tic(f->Timer4);
    QVERIFY(!f->Timer4->isActive());
    // At a fixed level the start alone decides the row, so this holds only as long as a draw does
    // not repeat the start just used.
    QVERIFY(f->partie.suite != premiere);
    for (QLineEdit* boite : cases(f))
        QVERIFY(f->couleurCase(boite) == clBlanc || f->couleurCase(boite) == clDonnee);
}

void TestPartie::verificationPartielle() {
    Fenetre f;
    preparerPartie(f);
    f.ui().BitBtn8->click();
    QList<QLineEdit*> libres;
    for (QLineEdit* boite : cases(f))
        if (!boite->isReadOnly())
            libres << boite;
    QCOMPARE(libres.size(), 2);
    // The box number follows a six-character prefix in the object name. Boxes count from 1 and
    // suite from 0, hence the k1 - 1 when the right answer is looked up.
    const int k1 = libres[0]->objectName().mid(6).toInt();
    libres[0]->setText("0" + QString::number(f->partie.suite[k1 - 1])); // "07" for 7: wrong
    const int k2 = libres[1]->objectName().mid(6).toInt();
    libres[1]->setText(QString::number(f->partie.suite[k2 - 1]));
    f.ui().BitBtn6->click();
    QCOMPARE(f->couleurCase(libres[0]), clFaux);
    QCOMPARE(f->couleurCase(libres[1]), clJuste);
    // One wrong box is enough to withhold the point, and no pause starts, so the same row stays up
    // to be corrected.
    QCOMPARE(f->partie.score, 0);
    QVERIFY(!f->Timer4->isActive());
    // Corrected, the red box stays red until the next check.
    libres[0]->setText(QString::number(f->partie.suite[k1 - 1]));
    QCOMPARE(f->couleurCase(libres[0]), clFaux);
    f.ui().BitBtn6->click();
    QCOMPARE(f->couleurCase(libres[0]), clJuste);
    QCOMPARE(f->partie.score, 1);
}

void TestPartie::unPointParRangee() {
    Fenetre f;
    preparerPartie(f);
    f.ui().BitBtn8->click();
    repondreJuste(f);
    f.ui().BitBtn6->click();
    // Two of the three pause ticks are used up, so one more would bring the next row. The presses
    // that follow must put attente back to 0, and three full ticks are then needed again.
    tic(f->Timer4);
    tic(f->Timer4);
    // Presses during the pause add no point; a row still right starts its pause again.
    for (int i = 0; i < 5; ++i)
        f.ui().BitBtn6->click();
    QCOMPARE(f->partie.score, 1);
    QCOMPARE(f->partie.attente, 0);
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    QVERIFY(!f->Timer4->isActive());
    // The next row scores its own point.
    repondreJuste(f);
    // The second press falls in the new row's pause: the score goes from 1 to 2, not to 3.
    f.ui().BitBtn6->click();
    f.ui().BitBtn6->click();
    QCOMPARE(f->partie.score, 2);
}

void TestPartie::pauseSansCases() {
    Fenetre f;
    preparerPartie(f);
    f.ui().BitBtn8->click();
    // Copies taken while the row still exists. A new draw would change both the history and the
    // sequence, so comparing them afterwards shows whether one took place.
    const auto historique = f->partie.historiqueDeparts;
    const auto suite = f->partie.suite;
    // The row is gone while the state says it exists: the end of the pause changes nothing.
    for (int k = 1; k <= f->partie.nbCases; ++k)
        delete f->caseNumero(k);
    // The handler is called directly because no pause is running. Three calls cover a whole pause,
    // so the third is the one that would draw the next row.
    for (int i = 0; i < 3; ++i)
        QVERIFY(f->protege([&] { f->Timer4Timer(); }));
    QCOMPARE(f->partie.historiqueDeparts, historique);
    QCOMPARE(f->partie.suite, suite);
    // Checking with the boxes gone must neither fail nor count the missing boxes as right answers.
    QVERIFY(f->protege([&] { f->verifier(); }));
    QCOMPARE(f->partie.score, 0);
}

void TestPartie::partieEntiere() {
    Fenetre f;
    preparerPartie(f);
    auto& ui = f.ui();
    ui.BitBtn8->click();
    for (int point = 0; point < 7; ++point) {
        repondreJuste(f);
        ui.BitBtn6->click();
        for (int i = 0; i < 3; ++i)
            tic(f->Timer4);
        // One clock tick per point: after the loop 7 of the game's 100 ticks are gone, and the
        // helper below covers the rest up to the last but one.
        tic(f->Timer2);
    }
    avancerJusquAvantLaFin(f);
    QVERIFY(!ui.BitBtn6->isHidden());
    // In place before the final tick, because the end of the game opens a message box from inside
    // that tick. It stays in scope for the second game's end further down.
    FermeBoites boites;
    tic(f->Timer2);
    QCOMPARE(boites.textes, QStringList{"C'est fini pour cette fois."});
    QCOMPARE(f->partie.progression, 100);
    QVERIFY(!f->Timer2->isActive());
    QVERIFY(!f->caseNumero(1));
    QVERIFY(ui.BitBtn6->isHidden());
    QVERIFY(!ui.Fini->isHidden());
    QCOMPARE(f->partie.resultatEnregistre, 1);
    // The result line names the level that was played, 1, while line two already holds the level
    // earned, 2. The window's own level and title follow the file.
    QCOMPARE(lignesDuFichier(fichierLea),
             (QStringList{"*_*", "2", "Tes résultats :", "Niveau 1 : 7 point(s)."}));
    QCOMPARE(f->partie.niveau, 2);
    QCOMPARE(
        f->windowTitle(),
        QStringLiteral(" Compléter des suites de nombres. Tu es Léa et tu joues au niveau 2."));
    QCOMPARE(ui.Memo1->toPlainText(), QStringLiteral("Tes résultats :\nNiveau 1 : 7 point(s)."));
    // "Continuer" sets the next game up at the level now held.
    ui.BitBtn2->click();
    QVERIFY(ui.Fini->isHidden());
    QVERIFY(!ui.BitBtn8->isHidden());
    // Level 2 is decreasing and level 1 increasing, so the direction shows that the new level was
    // applied and not just stored.
    QCOMPARE(f->partie.typeSuite, Sens::decroissant);
    QCOMPARE(f->partie.score, 0);
    // "Autre joueur" after a game; "Quitter" ends the program without a word.
    ui.BitBtn8->click();
    for (int i = 0; i < 99; ++i)
        tic(f->Timer2);
    // The hundredth tick ends this second game, with no point scored.
    tic(f->Timer2);
    ui.BitBtn3->click();
    QVERIFY(!ui.Entree->isHidden());
    QVERIFY(ui.Fini->isHidden());
    ui.BitBtn4->click();
    QCOMPARE(f.finDemandee, 1);
}

void TestPartie::jaugeDessinee() {
    Fenetre f;
    preparerPartie(f);
    f.ui().BitBtn8->click();
    // Positions are given in widget units and scaled, since on a high-density screen the pixmap
    // holds more pixels than the widget is wide. The pixmap is fetched again on each call because
    // the gauge is redrawn as the game goes on.
    auto pixel = [&](int x, int y) {
        const QPixmap image = f.ui().gauge->pixmap();
        const qreal r = image.devicePixelRatio();
        return image.toImage().pixelColor(int(x * r), int(y * r)).name();
    };
    const int w = f.ui().gauge->width();
    const int h = f.ui().gauge->height();
    // The constant in the comment is in blue, green, red order, so $FFFF00 reads as #00ffff in Qt.
    QCOMPARE(pixel(0, 0), QStringLiteral("#00ffff"));      // frame, $FFFF00
    QCOMPARE(pixel(w / 4, 10), QStringLiteral("#aa10aa")); // background: no time gone
    for (int i = 0; i < 50; ++i)
        tic(f->Timer2);
    // 50 ticks out of 100 fill half the width: w / 4 lies inside the bar, and w / 2 + 10 lies
    // beyond its end with some margin for rounding.
    QCOMPARE(pixel(w / 4, 10), QStringLiteral("#00ff00")); // the bar
    QCOMPARE(pixel(w / 2 + 10, 10), QStringLiteral("#aa10aa"));
    QCOMPARE(pixel(w - 1, h - 1), QStringLiteral("#00ffff"));
    // The score is drawn at once, in black, in the middle.
    repondreJuste(f);
    f.ui().BitBtn6->click();
    // Scanned in the image's own pixels, so no scaling is needed. Frame, bar and background are
    // not black, so one black pixel on the middle line is enough to show the score.
    const QImage image = f.ui().gauge->pixmap().toImage();
    int noirs = 0;
    for (int x = 0; x < image.width(); ++x)
        noirs += image.pixelColor(x, image.height() / 2).name() == "#000000";
    QVERIFY(noirs > 0);
}

void TestPartie::regleDuNiveau_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<int>("niveau");
    // The rows sit on both sides of each step of the rule: up to 5 points the level stays, from 6
    // to 10 it rises by one, from 11 by two. With 0 points no result line is written at all.
    const QString ligne = "Niveau 5 : %1 point(s).";
    QTest::newRow("0") << 0 << QStringList{"*_*", "5", "Tes résultats :"} << 5;
    QTest::newRow("5") << 5 << QStringList{"*_*", "5", "Tes résultats :", ligne.arg(5)} << 5;
    QTest::newRow("6") << 6 << QStringList{"*_*", "6", "Tes résultats :", ligne.arg(6)} << 6;
    QTest::newRow("8") << 8 << QStringList{"*_*", "6", "Tes résultats :", ligne.arg(8)} << 6;
    QTest::newRow("10") << 10 << QStringList{"*_*", "6", "Tes résultats :", ligne.arg(10)} << 6;
    QTest::newRow("11") << 11 << QStringList{"*_*", "7", "Tes résultats :", ligne.arg(11)} << 7;
}

void TestPartie::regleDuNiveau() {
    QFETCH(int, points);
    Fenetre f;
    preparerPartie(f, "*_*\r\n5\r\nTes résultats :\r\n");
    f.ui().BitBtn8->click();
    // The clock is left one tick short before the points are scored, so the single Timer2 tick
    // below ends the game with exactly that score.
    avancerJusquAvantLaFin(f);
    marquerDesPoints(f, points);
    FermeBoites boites;
    tic(f->Timer2);
    QTEST(lignesDuFichier(fichierLea), "fichier");
    QTEST(f->partie.niveau, "niveau");
    QVERIFY(!f.ui().Fini->isHidden());
}

void TestPartie::regleAvecParametres_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("3") << 3 << "Niveau 5 : 3 point(s).";
    // The two inner double spaces match the labels, which carry their own space at each end, as in
    // " Suites décroissantes ".
    QTest::newRow("8") << 8 << "%1 ->  Suites décroissantes -> (- 3)  de 0 à 99 : 8 point(s).";
    QTest::newRow("11") << 11 << "%1 ->  Suites décroissantes -> (- 3)  de 0 à 99 : 11 point(s).";
}

void TestPartie::regleAvecParametres() {
    QFETCH(int, points);
    QFETCH(QString, ligne);
    Fenetre f;
    // The pupil's own settings are on, so the game runs decreasing by 3 although the file says
    // level 5.
    preparerPartie(f, "*_*\r\n5\r\nTes résultats :\r\n",
                   "oui\r\n1\r\nD\r\n3\r\n7\r\n60\r\n0\r\n99\r\noui\r\n");
    f.ui().BitBtn8->click();
    avancerJusquAvantLaFin(f);
    marquerDesPoints(f, points);
    FermeBoites boites;
    tic(f->Timer2);
    // The date is built from the window's own clock and the system's regional format, so the test
    // does not depend on the machine's language.
    const QString date = dateHeure(f->maintenant(), regionalDesDates(QLocale::system()));
    // The row for 3 points has no %1, and arg then returns the text unchanged. value(3) gives an
    // empty string when the line is missing, so the test fails cleanly instead of reading past the
    // end.
    QCOMPARE(lignesDuFichier(fichierLea).value(3), ligne.arg(date));
    // Even 11 points leave the level at 5 when the pupil plays with personal settings.
    QCOMPARE(lignesDuFichier(fichierLea).value(1), QStringLiteral("5"));
    QCOMPARE(f->partie.niveau, 5);
}

void TestPartie::niveau52() {
    Fenetre f;
    preparerPartie(f, "*_*\r\n52\r\nTes résultats :\r\n");
    f.ui().BitBtn8->click();
    avancerJusquAvantLaFin(f);
    marquerDesPoints(f, 11);
    FermeBoites boites;
    tic(f->Timer2);
    // 52 + 2 is written as 54, past the end of the table. The limit applies when the next game is
    // set up, which is why the title says 54 until then and 52 afterwards.
    QCOMPARE(lignesDuFichier(fichierLea).value(1), QStringLiteral("54"));
    QCOMPARE(lignesDuFichier(fichierLea).value(3), QStringLiteral("Niveau 52 : 11 point(s)."));
    QVERIFY(f->windowTitle().endsWith("au niveau 54."));
    f.ui().BitBtn2->click();
    QCOMPARE(f->partie.niveau, 52);
    f.ui().BitBtn8->click();
    QVERIFY(f->windowTitle().endsWith("au niveau 52."));
}

void TestPartie::reglagesRefuses_data() {
    QTest::addColumn<QByteArray>("parametres");
    QTest::addColumn<QString>("motif");
    // Each row upsets one setting of an otherwise ordinary record, and the second column is a
    // fragment of the expected message, so the rest of the wording can change freely.
    QTest::newRow("bornes trop serrées")
        << QByteArray("oui\r\n1\r\nC\r\n1\r\n5\r\n60\r\n0\r\n17\r\noui\r\n") << "borne supérieure";
    QTest::newRow("aucune case vide")
        << QByteArray("oui\r\n1\r\nC\r\n1\r\n5\r\n0\r\n0\r\n99\r\noui\r\n") << "pourcentage";
    QTest::newRow("cases négatives")
        << QByteArray("oui\r\n1\r\nC\r\n1\r\n-2\r\n60\r\n0\r\n99\r\noui\r\n") << "négatif";
    // With a step of 0 the numbers do not spread at all, so it is the count of 100000 boxes that
    // is put to the test here.
    QTest::newRow("cases innombrables")
        << QByteArray("oui\r\n1\r\nC\r\n0\r\n100000\r\n60\r\n0\r\n99\r\noui\r\n") << "dépasse";
}

void TestPartie::reglagesRefuses() {
    QFETCH(QByteArray, parametres);
    QFETCH(QString, motif);
    Fenetre f;
    FermeBoites boites;
    preparerPartie(f, "*_*\r\n1\r\nTes résultats :\r\n", parametres);
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY2(boites.textes[0].contains(motif), qPrintable(boites.textes[0]));
    // The refusal has to come before any box is created, even for the records that ask for a huge
    // or negative number of them.
    QVERIFY(f.ui().Panel1->findChildren<QLineEdit*>().isEmpty());
    QVERIFY(!f.ui().Entree->isHidden()); // no game was set up
    // "Commencer" and the pause on such settings set nothing up and fail nothing.
    f->BitBtn8Click();
    QVERIFY(f->protege([&] { f->proposer1(); }));
    // Still the one message from the set-up: the two calls above must return without opening
    // another.
    QCOMPARE(boites.textes.size(), 1);
}

void TestPartie::douzeCases() {
    Fenetre f;
    preparerPartie(f, "*_*\r\n1\r\n", "oui\r\n1\r\nC\r\n2\r\n12\r\n50\r\n0\r\n99\r\noui\r\n");
    f.ui().BitBtn8->click();
    QCOMPARE(cases(f).size(), 12);
    QCOMPARE(f->partie.suite.size(), 12);
    int donnees = 0;
    for (QLineEdit* boite : cases(f))
        donnees += boite->isReadOnly();
    // 50 % of 12 is 6 to fill in and 6 given, and the last box is again among those to fill in.
    QCOMPARE(donnees, 6);
    QVERIFY(!f->caseNumero(12)->isReadOnly());
}

void TestPartie::finDePartieEnregistreeUneFois() {
    Fenetre f;
    preparerPartie(f);
    f.ui().BitBtn8->click();
    avancerJusquAvantLaFin(f);
    marquerDesPoints(f, 4);
    FermeBoites boites;
    tic(f->Timer2);
    // Three heading lines and one result line. The later checks look for the same 4, so a second
    // save would show as 5.
    QCOMPARE(lignesDuFichier(fichierLea).size(), 4);
    // Closing or changing pupil afterwards writes nothing more.
    f.ui().MenuItem6->trigger();
    f->FormClose();
    QCOMPARE(lignesDuFichier(fichierLea).size(), 4);
    // "Continuer" then a command before "Commencer": the old points are not written again.
    f.ui().BitBtn1->setEnabled(true);
    // Enabled by hand just above because click() does nothing on a disabled button, and set-up
    // leaves this one disabled.
    f.ui().BitBtn1->click();
    f.ui().MenuItem6->trigger();
    QCOMPARE(lignesDuFichier(fichierLea).size(), 4);
}

void TestPartie::journalDUnePartie() {
    Fenetre f;
    // The settings file starts with "non", so its values are ignored and the game is played at
    // level 3.
    preparerPartie(f, "*_*\r\n3\r\nTes résultats :\r\n",
                   "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
    f.ui().BitBtn8->click();
    // A wrong last box, then the row put right: two records; presses during the pause, none.
    repondreJuste(f);
    // The last box is always one to fill in, so the wrong 999 is certain to be among the pupil's
    // answers.
    QLineEdit* derniere = f->caseNumero(f->partie.nbCases);
    derniere->setText("999");
    f.ui().BitBtn6->click();
    repondreJuste(f);
    f.ui().BitBtn6->click();
    f.ui().BitBtn6->click();
    const QStringList lignes =
        QString::fromUtf8(lireOctets("Eleves/Journal/Léa.csv")).split("\r\n", Qt::SkipEmptyParts);
    // The heading and two checks. The third press came during the pause and adds no record.
    QCOMPARE(lignes.size(), 3);
    QVERIFY(lignes[0].startsWith(QString::fromUtf8("\xEF\xBB\xBF") + "date;niveau;sens;"));
    QStringList nombres;
    // No pause tick has been fired, so partie still holds the row that both records describe.
    for (int n : f->partie.suite)
        nombres << QString::number(n);
    for (int i : {1, 2}) {
        const QStringList champs = lignes[i].split(u';');
        QCOMPARE(champs.size(), 10);
        QCOMPARE(champs[8], QString());                             // drawn as usual, for no cause
        QCOMPARE(champs[9], QStringLiteral("2026-12-15T09:30:05")); // its game's start
        QCOMPARE(champs[0], QStringLiteral("2026-12-15T09:30:05"));
        QCOMPARE(champs[1], QStringLiteral("3"));
        QCOMPARE(champs[2], QStringLiteral("croissante")); // level 3 goes up
        QCOMPARE(champs[4], nombres.join(u' '));
    }
    // Field 6 holds the answers and field 7 a 1 or 0 for each, in the same order: the 999 in the
    // last box pairs with the final 0. In the corrected record no 0 is left.
    QVERIFY(lignes[1].split(u';')[6].endsWith(" 999"));
    QVERIFY(lignes[1].split(u';')[7].endsWith(" 0"));
    QVERIFY(lignes[2].split(u';')[7].endsWith(" 1"));
    QVERIFY(!lignes[2].split(u';')[7].contains(u'0'));
    // Nothing of this in the pupil's own file.
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Léa").size(), 3);
}

// The .moc include has to stay last: the Q_OBJECT class is defined in this .cpp file, and the
// generated code needs its full definition above it.
QTEST_MAIN(TestPartie)
#include "tst_partie.moc"
