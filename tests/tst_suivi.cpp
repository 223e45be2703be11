// The teacher's class overview: reading result lines, a fixture class, the CSV file, printing,
// and the window opened from the menu.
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

    void lignes_data();
    void lignes();
    void classe();
    void csv();
    void cellules_data();
    void cellules();
    void pdf();
    void erreursDansLeSuivi();
    void echelle_data();
    void echelle();
    void fenetre();

private:
    void classeDExemple();
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestSuivi::lignes_data() {
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("points"); // -1: not a result line
    QTest::addColumn<int>("niveau"); // 0: none named
    QTest::newRow("courte") << "Niveau 3 : 7 point(s)." << 7 << 3;
    QTest::newRow("niveau") << "15/12/2026 09:30:05 -> Niveau 12 ->  Suites décroissantes -> "
                               "(- 10)  de 0 à 99 : 11 point(s)."
                            << 11 << 12;
    QTest::newRow("paramètres") << "15/12/2026 09:30:05 ->  Suites croissantes -> (+5)  de 10 à "
                                   "150 : 8 point(s)."
                                << 8 << 0;
    QTest::newRow("date anglaise") << "12/15/26 9:30:05 AM -> Niveau 2 ->  Suites croissantes -> "
                                      "(+1)  de 0 à 99 : 0 point(s)."
                                   << 0 << 2;
    QTest::newRow("bornes vides") << "d ->  Suites croissantes -> (+1)  de  à  : 4 point(s)." << 4
                                  << 0;
    QTest::newRow("entête") << "Tes résultats :" << -1 << 0;
    QTest::newRow("vide") << "" << -1 << 0;
    QTest::newRow("mot de l'enseignant") << "Bravo, 3 point(s)." << -1 << 0;
    QTest::newRow("points manquants") << "Niveau 3 :  point(s)." << -1 << 0;
    QTest::newRow("points démesurés") << "Niveau 3 : 99999999999 point(s)." << -1 << 0;
    QTest::newRow("espace en trop") << "Niveau 3 : 7 point(s). " << -1 << 0;
}

void TestSuivi::lignes() {
    QFETCH(QString, ligne);
    QFETCH(int, points);
    QFETCH(int, niveau);
    const auto r = lireLigneResultat(ligne);
    if (points < 0) {
        QVERIFY(!r);
        return;
    }
    QVERIFY(r);
    QCOMPARE(r->points, points);
    QCOMPARE(r->niveau.value_or(0), niveau);
}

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

void TestSuivi::classe() {
    classeDExemple();
    const QByteArray avant = lireOctets("Eleves/KORALI/Zoé");
    const auto classe = suivreClasse("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QCOMPARE(classe.size(), 3);
    QCOMPARE(classe[0].nom, QStringLiteral("=1+1"));
    QCOMPARE(classe[0].parties.size(), 0);
    QVERIFY(!classe[0].derniersPoints());
    QCOMPARE(classe[0].parametres, QStringLiteral("oui"));
    QCOMPARE(classe[1].nom, QStringLiteral("Abîmé"));
    QVERIFY(!classe[1].lisible());
    QVERIFY(classe[1].erreur.contains("deux"));
    QCOMPARE(classe[1].parametres, QString());
    const SuiviEleve& zoe = classe[2];
    QCOMPARE(zoe.niveau, 7);
    QCOMPARE(zoe.parties, (QVector<ResultatPartie>{{11, 5}, {4, 7}}));
    QCOMPARE(zoe.derniersPoints().value(), 4);
    QCOMPARE(zoe.meilleursPoints().value(), 11);
    QCOMPARE(zoe.historique.size(), 4);
    QCOMPARE(zoe.parametres, QStringLiteral("non"));
    QCOMPARE(lireOctets("Eleves/KORALI/Zoé"), avant); // read, never written
}

void TestSuivi::csv() {
    classeDExemple();
    const QByteArray octets = exporterCsv(suivreClasse("Eleves/KORALI/", "Eleves/KORALI/Param/"));
    QCOMPARE(octets, QByteArray("\xEF\xBB\xBF"
                                "Nom;Niveau;Parties;Derniers points;Meilleurs points;"
                                "Param\xC3\xA8tres individuels;Cases fausses (%);Erreur marquante;"
                                "Besoin d'aide\r\n"
                                "\"'=1+1\";2;0;;;oui;;;\r\n"
                                "Ab\xC3\xAEm\xC3\xA9;Fichier illisible;;;;aucun;;;\r\n"
                                "Zo\xC3\xA9;7;2;4;11;non;;;\r\n"));
}

void TestSuivi::cellules_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("cellule");
    QTest::newRow("simple") << "Léa"
                            << "Léa";
    QTest::newRow("égal") << "=SOMME(A1)"
                          << "\"'=SOMME(A1)\"";
    QTest::newRow("plus") << "+33"
                          << "\"'+33\"";
    QTest::newRow("moins") << "-2"
                           << "\"'-2\"";
    QTest::newRow("arobase") << "@x"
                             << "\"'@x\"";
    QTest::newRow("point-virgule") << "a;b"
                                   << "\"a;b\"";
    QTest::newRow("guillemets") << "le \"chef\""
                                << "\"le \"\"chef\"\"\"";
    QTest::newRow("espaces") << "  "
                             << "  ";
    QTest::newRow("tabulation") << "\t=1"
                                << "\"'\t=1\"";
    QTest::newRow("retour chariot") << "\r=1"
                                    << "\"'\r=1\"";
}

void TestSuivi::cellules() {
    QFETCH(QString, texte);
    QTEST(celluleCsv(texte), "cellule");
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
    QCOMPARE(pourcentFaux(zoe), 16); // 1 wrong box of 6
    QCOMPARE(pourcentFaux(tom), 66);
    QCOMPARE(pourcentFaux(max), std::nullopt);
    QCOMPARE(zoe.erreurMarquante, QStringLiteral("chiffres inversés"));
    QCOMPARE(tom.erreurMarquante, QStringLiteral("case laissée vide"));
    QVERIFY(detailDesErreurs(zoe).contains("45, 46, __, 48, 49 : a écrit 74 au lieu de 47"));
    QVERIFY(detailDesErreurs(zoe).contains("2026-12 : "));
    // Exported and printed with the overview; shown for the chosen pupil.
    const QString csv = QString::fromUtf8(exporterCsv(classe));
    QVERIFY(csv.contains(";16;chiffres inversés;\r\n"));
    QVERIFY(tableauHtml(classe).contains("case laissée vide"));
    FenetreSuivi fenetre("Eleves/KORALI/", "Eleves/KORALI/Param/");
    auto* tableau = fenetre.findChild<QTableWidget*>("tableauClasse");
    // Opened sorted by name, A to Z.
    QCOMPARE(tableau->item(0, 0)->text(), QStringLiteral("Max"));
    QCOMPARE(tableau->item(2, 0)->text(), QStringLiteral("Zoé"));
    tableau->sortItems(6, Qt::DescendingOrder);
    QCOMPARE(tableau->item(0, 0)->text(), QStringLiteral("Tom"));
    tableau->selectRow(1);
    QVERIFY(
        fenetre.findChild<QPlainTextEdit*>("erreursSuivi")->toPlainText().contains("a écrit 74"));
}

QTEST_MAIN(TestSuivi)
#include "tst_suivi.moc"
