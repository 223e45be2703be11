// Whole games played through the game class alone: no window, no widget.
#include "Erreurs.h"
#include "Generateur.h"
#include "GenresErreurs.h"
#include "JournalEleve.h"
#include "OutilsFichiers.h"
#include "Partie.h"
#include "Verification.h"

#include <QTest>

Q_DECLARE_METATYPE(Sens)

namespace {

const QString date = QStringLiteral("15/12/2026 09:30:05");

// A generator with a fixed seed, as a test wants it.
struct Graine {
    Graine() {
        hasard.changerSource([] { return 20261215u; });
        hasard.resemer();
    }
    Generateur hasard;
};

// The right answer in each box the pupil can fill; given boxes show their number.
QVector<QString> reponsesJustes(const Partie& p) {
    QVector<QString> r;
    for (int k = 1; k <= p.nbCases; ++k)
        r << QString::number(p.suite[k - 1]);
    return r;
}

// Plays a game to its end: points rows solved, the others left, 100 ticks of the clock.
void jouerJusquAuBout(Partie& p, int points) {
    p.preparer();
    p.commencer();
    QVERIFY(p.proposer1());
    int faits = 0;
    for (int tic = 1; tic <= ticsParPartie; ++tic) {
        if (faits < points && !p.rangeeComptee) {
            QVERIFY(p.verifier(reponsesJustes(p)).point);
            ++faits;
            while (!p.ticPause()) {
            }
            QVERIFY(p.proposer1());
        }
        QCOMPARE(p.tic(), tic == ticsParPartie);
    }
    QCOMPARE(p.score, points);
}

} // namespace

class TestJeu : public QObject {
    Q_OBJECT

private slots:
    void rangeeDansLesDeuxSens_data();
    void rangeeDansLesDeuxSens();
    void uneRangeeFausseSeCorrige();
    void pauseApresUneRangeeJuste();
    void partiesALaTable_data();
    void partiesALaTable();
    void partieAvecParametres_data();
    void partieAvecParametres();
    void resultatUneSeuleFois();
    void niveauSousLaTable_data();
    void niveauSousLaTable();
    void parametresIllisiblesNAppliquentRien();
    void zeroDevantEstFauxPartout_data();
    void zeroDevantEstFauxPartout();
};

void TestJeu::rangeeDansLesDeuxSens_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<Sens>("sens");
    QTest::newRow("niveau 3, croissante") << 3 << Sens::croissant;
    QTest::newRow("niveau 4, décroissante") << 4 << Sens::decroissant;
    QTest::newRow("niveau 52, décroissante") << 52 << Sens::decroissant;
}

void TestJeu::rangeeDansLesDeuxSens() {
    QFETCH(int, niveau);
    QFETCH(Sens, sens);
    Graine g;
    Partie p(g.hasard);
    p.niveau = niveau;
    p.preparer();
    p.commencer();
    QVERIFY(p.proposer1());
    QCOMPARE(p.typeSuite, sens);
    QCOMPARE(p.suite.size(), p.nbCases);
    const int pas = sens == Sens::croissant ? p.ecart : -p.ecart;
    for (int k = 1; k < p.nbCases; ++k)
        QCOMPARE(p.suite[k] - p.suite[k - 1], pas);
    QCOMPARE(*std::min_element(p.suite.cbegin(), p.suite.cend()), p.depart);
    QVERIFY(!p.estDonnee(p.nbCases));
    int donnees = 0;
    for (int k = 1; k <= p.nbCases; ++k) {
        donnees += p.estDonnee(k);
        QCOMPARE(p.texteDeLaCase(k), p.estDonnee(k) ? QString::number(p.suite[k - 1]) : "");
    }
    QCOMPARE(donnees, nbVisiblesPour(p.pourcentVides, p.nbCases));
    QCOMPARE(p.libelleEcart, libelleEcartPour(sens, p.ecart));
    QCOMPARE(p.libelleType, libelleDuType(sens));
}

void TestJeu::uneRangeeFausseSeCorrige() {
    Graine g;
    Partie p(g.hasard);
    p.niveau = 5;
    p.preparer();
    p.commencer();
    p.proposer1();
    QVector<QString> reponses = reponsesJustes(p);
    const int derniere = p.nbCases;
    reponses[derniere - 1] = QStringLiteral("0") + reponses[derniere - 1];
    const Verdict faux = p.verifier(reponses);
    QVERIFY(!faux.point);
    QCOMPARE(p.score, 0);
    QCOMPARE(p.couleurs[derniere - 1], clFaux);
    for (int k = 1; k < derniere; ++k)
        QCOMPARE(p.couleurs[k - 1], p.estDonnee(k) ? clDonnee : clJuste);
    // The journal gets the row as judged: the wrong box is wrong there too.
    QVERIFY(faux.aNoter);
    QVERIFY(!caseJusteDans(*faux.aNoter, derniere - 1));
    QVERIFY(!genresDeLaCase(*faux.aNoter, derniere - 1).isEmpty());
    // A double click makes the box white; the corrected row scores.
    p.effacerCase(derniere);
    QCOMPARE(p.couleurs[derniere - 1], clBlanc);
    const Verdict juste = p.verifier(reponsesJustes(p));
    QVERIFY(juste.point);
    QCOMPARE(p.score, 1);
    QCOMPARE(p.couleurs[derniere - 1], clJuste);
}

void TestJeu::pauseApresUneRangeeJuste() {
    Graine g;
    Partie p(g.hasard);
    p.preparer();
    p.commencer();
    p.proposer1();
    const QVector<int> avant = p.suite;
    QVERIFY(p.verifier(reponsesJustes(p)).point);
    QVERIFY(!p.ticPause());
    // A box changed during the pause turns red at the next press; no second point, no record.
    QVector<QString> change = reponsesJustes(p);
    change[p.nbCases - 1] = QStringLiteral("5.");
    const Verdict pendant = p.verifier(change);
    QVERIFY(!pendant.point && !pendant.aNoter);
    QCOMPARE(p.couleurs[p.nbCases - 1], clFaux);
    QCOMPARE(p.score, 1);
    QVERIFY(!p.ticPause());
    QVERIFY(p.ticPause());
    QVERIFY(p.proposer1());
    QVERIFY(p.suite != avant || p.historiqueDeparts[3] != p.historiqueDeparts[4]);
    // The row removed: no sequence, and "Vérifier" does nothing.
    p.effacerCases();
    QVERIFY(!p.proposer1());
    QVERIFY(!p.verifier(reponsesJustes(p)).aNoter);
}

void TestJeu::partiesALaTable_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("niveauEcrit");
    QTest::newRow("5 points") << 7 << 5 << 7;
    QTest::newRow("6 points") << 7 << 6 << 8;
    QTest::newRow("10 points") << 7 << 10 << 8;
    QTest::newRow("11 points") << 7 << 11 << 9;
    QTest::newRow("11 points au niveau 52") << 52 << 11 << 54;
    QTest::newRow("0 point") << 3 << 0 << 3;
}

void TestJeu::partiesALaTable() {
    QFETCH(int, niveau);
    QFETCH(int, points);
    QFETCH(int, niveauEcrit);
    Graine g;
    Partie p(g.hasard);
    p.niveau = niveau;
    jouerJusquAuBout(p, points);
    const ResultatAEcrire r = p.resultatDeFin(date);
    QCOMPARE(r.ligne, ligneCourte(niveau, points));
    QCOMPARE(r.niveau, niveauEcrit);
    QCOMPARE(p.resultatAEnregistrer(), points > 0);
    QVERIFY(!p.resultatAEnregistrer());
    // The level held comes back into the table at the next game.
    p.niveau = r.niveau;
    p.preparer();
    QCOMPARE(p.niveau, std::min(niveauEcrit, niveauMax));
}

void TestJeu::partieAvecParametres_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("ligneDeParametres");
    QTest::newRow("3 points : la ligne courte") << 3 << false;
    QTest::newRow("8 points : la ligne des paramètres") << 8 << true;
}

void TestJeu::partieAvecParametres() {
    QFETCH(int, points);
    QFETCH(bool, ligneDeParametres);
    Graine g;
    Partie p(g.hasard);
    p.niveau = 12;
    p.parametres = {"oui", "1", "D", "3", "7", "60", "10", "60", "non"};
    jouerJusquAuBout(p, points);
    QCOMPARE(p.nbCases, 7);
    QCOMPARE(p.typeSuite, Sens::decroissant);
    QCOMPARE(p.afficherOperateur, QStringLiteral("non"));
    for (int v : p.suite)
        QVERIFY(v >= 10 && v < 60 - 3);
    const ResultatAEcrire r = p.resultatDeFin(date);
    QCOMPARE(r.niveau, 12);
    QCOMPARE(r.ligne, ligneDeParametres
                          ? date + " ->  Suites décroissantes -> (- 3)  de 10 à 60 : 8 point(s)."
                          : ligneCourte(12, 3));
    QCOMPARE(p.modeDeJeu(), QStringLiteral("paramètres"));
}

void TestJeu::resultatUneSeuleFois() {
    // A game set up after one with points starts with none: they are never recorded again.
    Graine g;
    Partie p(g.hasard);
    jouerJusquAuBout(p, 4);
    QVERIFY(p.resultatAEnregistrer());
    p.preparer();
    QCOMPARE(p.score, 0);
    QVERIFY(!p.resultatAEnregistrer());
    // A game left before its end: the level line, one level more from 11 points only.
    p.commencer();
    p.score = 11;
    QCOMPARE(p.niveauAEcrire(false), p.niveau + 1);
    QVERIFY(p.ligneDetaillee(date).contains(" -> Niveau 1 -> "));
}

void TestJeu::niveauSousLaTable_data() {
    QTest::addColumn<int>("niveauAvant"); // the level of the game before, 0 for none
    QTest::addColumn<int>("cases");
    QTest::newRow("rien avant : le niveau 1") << 0 << 5;
    QTest::newRow("après le niveau 3 : sa rangée") << 3 << 5;
    QTest::newRow("après le niveau 35 : le niveau 1") << 35 << 5;
    QTest::newRow("après le niveau 19 : sa rangée") << 19 << 7;
}

void TestJeu::niveauSousLaTable() {
    // A hand-edited level of 0 or below plays, on bounds 0 and 99, whatever came before.
    QFETCH(int, niveauAvant);
    QFETCH(int, cases);
    Graine g;
    Partie p(g.hasard);
    if (niveauAvant > 0) {
        p.niveau = niveauAvant;
        p.preparer();
    }
    p.niveau = 0;
    p.preparer();
    QCOMPARE(p.niveau, 0);
    QCOMPARE(p.nbCases, cases);
    QCOMPARE(p.maximum, 99);
    QCOMPARE(p.typeSuite, Sens::croissant);
    p.commencer();
    QVERIFY(p.proposer1());
    QCOMPARE(p.resultatDeFin(date).ligne, ligneCourte(0, 0));
}

void TestJeu::parametresIllisiblesNAppliquentRien() {
    Graine g;
    Partie p(g.hasard);
    p.niveau = 19;
    p.preparer();
    p.parametres = {"oui", "1", "D", "3", "9", "x", "0", "99", "non"};
    QVERIFY_THROWS_EXCEPTION(ErreurConversion, p.preparer());
    QCOMPARE(p.nbCases, 7);
    QCOMPARE(p.typeSuite, Sens::croissant);
    QCOMPARE(p.afficherOperateur, QStringLiteral("oui"));
    // Settings that cannot give a sequence set no row up.
    p.parametres = {"oui", "1", "C", "10", "9", "60", "0", "50", "oui"};
    QVERIFY_THROWS_EXCEPTION(ErreurReglages, p.preparer());
    QCOMPARE(p.nbCases, 0);
    QVERIFY(!p.proposer1());
}

void TestJeu::zeroDevantEstFauxPartout_data() {
    QTest::addColumn<QString>("tape");
    QTest::newRow("07") << "07";
    QTest::newRow("007") << "007";
}

void TestJeu::zeroDevantEstFauxPartout() {
    // "07" where 7 is expected: red in the row, wrong in the journal, counted by the overview.
    QFETCH(QString, tape);
    DossierDeTravail dossier;
    Generateur hasard;
    Partie p(hasard);
    p.preparer();
    p.commencer();
    p.proposer1();
    p.suite = {3, 4, 5, 6, 7};
    QVector<QString> reponses{"3", "4", "5", "6", tape};
    const Verdict v = p.verifier(reponses);
    QVERIFY(!v.point);
    QCOMPARE(p.couleurs[4], clFaux);
    ajouterAuJournal("Journal/Léa.csv",
                     {QDateTime(QDate(2026, 12, 15), QTime(9, 30)), p.modeDeJeu(), *v.aNoter});
    const QByteArray ligne = lireOctets("Journal/Léa.csv").split('\n').value(1);
    QVERIFY2(ligne.endsWith(" 0\r"), ligne.constData());
    const BilanErreurs bilan = lireBilanDuJournal("Journal/Léa.csv");
    QCOMPARE(bilan.casesFausses, 1);
    QVERIFY(bilan.parGenre[int(GenreErreur::DerniereCase)] == 1);
}

QTEST_GUILESS_MAIN(TestJeu)
#include "tst_jeu.moc"
