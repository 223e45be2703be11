// The teacher's class overview as a window: printing, the window opened from the menu, its
// scale, the kinds of mistakes it shows. Its rules are tested in tst_classe.
#include "Outils.h"

#include "FenetreSuivi.h"
#include "SuiviClasse.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>

class TestSuivi : public QObject {
    Q_OBJECT

private slots:
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }

    void pdf();
    void erreursDansLeSuivi();
    void echelle_data();
    void echelle();
    void fenetre();
    void ordreFrancais();

private:
    void classeDExemple();
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestSuivi::classeDExemple() {
    inscrireEleve("Zoé",
                  "*_*\r\n7\r\nTes résultats :\r\nNiveau 5 : 11 point(s).\r\nune remarque\r\n"
                  "d -> Niveau 7 ->  Suites croissantes -> (+2)  de 0 à 99 : 4 point(s).\r\n",
                  "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
    inscrireEleve("=1+1", "*_*\r\n2\r\nTes résultats :\r\n",
                  "oui\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
    inscrireEleve("Abîmé", "*_*\r\ndeux\r\n");
    QVERIFY(QFile::link(QDir::current().filePath("Eleves/KORALI/Zoé"), "Eleves/KORALI/Lien"));
}

void TestSuivi::pdf() {
    classeDExemple();
    FenetreSuivi fenetre("Eleves/KORALI/", "Eleves/KORALI/Param/");
    fenetre.imprimerPdf("suivi.pdf");
    QVERIFY(lireOctets("suivi.pdf").startsWith("%PDF"));
    QVERIFY(tableauHtml(fenetre.classe()).contains("Fichier illisible"));
    QVERIFY(tableauHtml(fenetre.classe()).contains("=1+1"));
}

void TestSuivi::fenetre() {
    classeDExemple();
    Fenetre f;
    f.ui().MenuItem9->trigger();
    auto* suivi = f->findChild<FenetreSuivi*>();
    QVERIFY(suivi);
    QVERIFY(suivi->isVisible());
    QVERIFY(!suivi->isModal());
    QVERIFY(suivi->isWindow());
    auto* tableau = suivi->findChild<QTableWidget*>("tableauClasse");
    QCOMPARE(tableau->rowCount(), 3);
    // Sorted by level, highest first: Zoé, then "=1+1"; the unreadable file sorts as text.
    tableau->sortItems(2, Qt::DescendingOrder);
    QCOMPARE(tableau->item(0, 0)->text(), QStringLiteral("Zoé"));
    tableau->selectRow(0);
    QCOMPARE(suivi->findChild<GraphiquePoints*>()->parties().size(), 2);
    QVERIFY(suivi->findChild<QPlainTextEdit*>("historiqueSuivi")
                ->toPlainText()
                .contains("une remarque"));
    // The chart draws the chosen pupil's two games as bars.
    const QImage graphique = suivi->findChild<GraphiquePoints*>()->grab().toImage();
    int pointsDeBarre = 0;
    for (int y = 0; y < graphique.height(); ++y)
        for (int x = 0; x < graphique.width(); ++x)
            pointsDeBarre += graphique.pixelColor(x, y) == QColor(0x2F, 0x6F, 0xD6);
    QVERIFY(pointsDeBarre > 100);
    suivi->exporter("classe.csv");
    QVERIFY(lireOctets("classe.csv").startsWith("\xEF\xBB\xBFNom;"));
    // Opened again, it is the same window, read anew.
    inscrireEleve("Tom");
    f.ui().MenuItem9->trigger();
    QCOMPARE(f->findChildren<FenetreSuivi*>().size(), 1);
    QCOMPARE(tableau->rowCount(), 4);
}

void TestSuivi::ordreFrancais() {
    // The overview sorts names as "Qui joue ?" does, in French order, whichever way it is
    // sorted by the teacher.
    for (const char* nom : {"Zoé", "Éléonore", "Chloé", "emma", "Célia", "Élodie", "Eva"})
        inscrireEleve(QString::fromUtf8(nom));
    const QStringList attendu{"Célia", "Chloé", "Éléonore", "Élodie", "emma", "Eva", "Zoé"};
    FenetreSuivi fenetre("Eleves/KORALI/", "Eleves/KORALI/Param/");
    auto* tableau = fenetre.findChild<QTableWidget*>("tableauClasse");
    auto noms = [tableau] {
        QStringList n;
        for (int i = 0; i < tableau->rowCount(); ++i)
            n << tableau->item(i, 0)->text();
        return n;
    };
    QCOMPARE(noms(), attendu);
    tableau->sortItems(0, Qt::DescendingOrder);
    QStringList envers = attendu;
    std::reverse(envers.begin(), envers.end());
    QCOMPARE(noms(), envers);
    QCOMPARE(tableau->item(0, 5)->text(), QStringLiteral("non")); // no parameter file
}

void TestSuivi::echelle_data() {
    QTest::addColumn<QVector<int>>("points");
    QTest::addColumn<int>("haut");
    QTest::newRow("aucune partie") << QVector<int>{} << 10;
    QTest::newRow("petits points") << QVector<int>{0, 3, 7} << 10;
    QTest::newRow("dix") << QVector<int>{10} << 10;
    QTest::newRow("quatorze") << QVector<int>{2, 14, 5} << 14;
}

void TestSuivi::echelle() {
    QFETCH(QVector<int>, points);
    QVector<ResultatPartie> parties;
    for (int p : points)
        parties.append({p, std::nullopt});
    QFETCH(int, haut);
    QCOMPARE(echelleDesPoints(parties), haut);
    // The best game fills the chart; the others in proportion; none goes past it.
    for (int p : points) {
        const int hauteur = hauteurDeBarre(p, echelleDesPoints(parties), 200);
        QVERIFY(hauteur >= 0 && hauteur <= 200);
        QCOMPARE(hauteur, p * 200 / haut);
    }
}

void TestSuivi::erreursDansLeSuivi() {
    // Zoé swaps digits, Tom leaves boxes empty; the overview says so, with Zoé's own example.
    inscrireEleve("Zoé", "*_*\r\n5\r\nTes résultats :\r\n");
    inscrireEleve("Tom", "*_*\r\n5\r\nTes résultats :\r\n");
    inscrireEleve("Max", "*_*\r\n5\r\nTes résultats :\r\n"); // no journal yet
    const QByteArray entete = "\xEF\xBB\xBF"
                              "date;niveau;sens;\xC3\xA9"
                              "cart;nombres;donn\xC3\xA9"
                              "es;r\xC3\xA9ponses;justes\r\n";
    ecrireOctets(
        "Eleves/Journal/Zoé.csv",
        entete +
            "2026-12-15T09:30:05;5;croissante;1;45 46 47 48 49;1 0 0 1 0;= 46 74 = 49;= 1 0 = 1\r\n"
            "2026-12-15T09:31:05;5;croissante;1;45 46 47 48 49;1 0 0 1 0;= 46 47 = 49;= 1 1 = "
            "1\r\n");
    ecrireOctets(
        "Eleves/Journal/Tom.csv",
        entete + "2026-12-15T09:30:05;5;croissante;1;1 2 3 4 5;0 1 0 1 0;_ = _ = 5;0 = 0 = 1\r\n");
    const QVector<SuiviEleve> classe = suivreClasse("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QCOMPARE(classe.size(), 3);
    const SuiviEleve& max = classe[0];
    const SuiviEleve& tom = classe[1];
    const SuiviEleve& zoe = classe[2];
    // Zoé's row checked again after her correction counts once, as first checked: 1 of 3.
    QCOMPARE(pourcentFaux(zoe), 33);
    QCOMPARE(pourcentFaux(tom), 67); // 2 of 3, rounded
    QVERIFY2(detailDesErreurs(zoe).startsWith("1 rangée vérifiée ; 1 case fausse sur 3"),
             qPrintable(detailDesErreurs(zoe)));
    QCOMPARE(pourcentFaux(max), std::nullopt);
    QCOMPARE(zoe.erreurMarquante, QStringLiteral("chiffres inversés"));
    QCOMPARE(tom.erreurMarquante, QStringLiteral("case laissée vide"));
    QVERIFY(detailDesErreurs(zoe).contains("45, 46, __, 48, 49 : a écrit 74 au lieu de 47"));
    QVERIFY(detailDesErreurs(zoe).contains("décembre 2026 : 1 nombre aux chiffres inversés"));
    QVERIFY(detailDesErreurs(tom).contains("décembre 2026 : 2 cases laissées vides"));
    // Exported and printed with the overview; shown for the chosen pupil.
    const QString csv = QString::fromUtf8(exporterCsv(classe));
    QVERIFY2(csv.contains(";non;non;non;33;chiffres inversés;\r\n"), qPrintable(csv));
    QVERIFY(tableauHtml(classe).contains("case laissée vide"));
    FenetreSuivi fenetre("Eleves/KORALI/", "Eleves/KORALI/Param/");
    auto* tableau = fenetre.findChild<QTableWidget*>("tableauClasse");
    // Opened sorted by name, A to Z.
    QCOMPARE(tableau->item(0, 0)->text(), QStringLiteral("Max"));
    QCOMPARE(tableau->item(2, 0)->text(), QStringLiteral("Zoé"));
    tableau->sortItems(8, Qt::DescendingOrder);
    QCOMPARE(tableau->item(0, 0)->text(), QStringLiteral("Tom"));
    tableau->selectRow(1);
    QVERIFY(
        fenetre.findChild<QPlainTextEdit*>("erreursSuivi")->toPlainText().contains("a écrit 74"));
}

QTEST_MAIN(TestSuivi)
#include "tst_suivi.moc"
