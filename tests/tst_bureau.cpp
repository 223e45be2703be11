// The teacher's desk in the class overview: who needs help, and pupils taken out of the class
// at the end of a year and brought back, their files kept byte for byte.
#include "Outils.h"

#include "BureauEnseignant.h"
#include "FenetreSuivi.h"
#include "FicheExercices.h"
#include "ImportClasse.h"
#include "InscriptionClasse.h"
#include "ParametresGroupe.h"

#include "TableNiveaux.h"
#include "VerrouEleve.h"
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <QImage>
#include <QProcess>
#include <QTableWidget>

namespace {

QVector<ResultatPartie> parties(const QVector<QPair<int, int>>& pointsEtNiveaux) {
    QVector<ResultatPartie> liste;
    for (const auto& [points, niveau] : pointsEtNiveaux)
        liste.append({points, niveau > 0 ? std::optional<int>(niveau) : std::nullopt});
    return liste;
}

const QByteArray lea = "*_*\r\n12\r\nTes r\xC3\xA9sultats :\r\nNiveau 12 : 3 point(s).\r\n";
const QByteArray parametresLea = "oui\r\n7\r\nD\r\n3\r\n6\r\n60\r\n0\r\n99\r\nnon\r\n";

} // namespace

class TestBureau : public QObject {
    Q_OBJECT

private slots:
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }

    void aide_data();
    void aide();
    void anneeScolaire_data();
    void anneeScolaire();
    void aideDansLeSuivi();
    void retirerEtRemettre();
    void remettreSansEcraser();
    void retirerUnEleveQuiJoue();
    void rangeesDeLaFiche_data();
    void rangeesDeLaFiche();
    void fichesDeTroisEleves();
    void nomsImportes_data();
    void nomsImportes();
    void apercuDeLImport();
    void importCommeInscrire();
    void groupeCommeLePanneau();
    void ficheCiblee_data();
    void ficheCiblee();
    void ficheCibleeDUnEleve();
    void ficheCibleeDecroissante();
    void uneRangeeDemandeCeQueLeSuiviClasse_data();
    void uneRangeeDemandeCeQueLeSuiviClasse();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

using Parties = QVector<QPair<int, int>>;

void TestBureau::aide_data() {
    QTest::addColumn<Parties>("jeu");
    QTest::addColumn<QString>("raison");
    QTest::newRow("5 parties au même niveau")
        << Parties{{3, 11}, {4, 12}, {5, 12}, {3, 12}, {5, 12}, {4, 12}}
        << "5 parties au niveau 12 sans monter";
    QTest::newRow("4 seulement") << Parties{{3, 11}, {4, 12}, {5, 12}, {3, 12}, {5, 12}} << "";
    QTest::newRow("monte") << Parties{{3, 11}, {8, 11}, {5, 12}, {3, 12}, {5, 12}, {4, 13}} << "";
    QTest::newRow("points qui baissent")
        << Parties{{9, 0}, {6, 0}, {3, 0}} << "les points baissent : 9, 6, 3";
    QTest::newRow("points égaux") << Parties{{6, 0}, {6, 0}, {3, 0}} << "";
    QTest::newRow("paramètres sans niveau")
        << Parties{{3, 0}, {4, 0}, {5, 0}, {3, 0}, {5, 0}} << "";
    QTest::newRow("aucune partie") << Parties{} << "";
}

void TestBureau::aide() {
    QFETCH(Parties, jeu);
    QFETCH(QString, raison);
    QCOMPARE(besoinDAide(parties(jeu)).value_or(QString()), raison);
}

void TestBureau::anneeScolaire_data() {
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QString>("annee");
    QTest::newRow("rentrée") << QDate(2026, 9, 1) << "2026-2027";
    QTest::newRow("décembre") << QDate(2026, 12, 15) << "2026-2027";
    QTest::newRow("fin d'août") << QDate(2027, 8, 31) << "2026-2027";
}

void TestBureau::anneeScolaire() {
    QFETCH(QDate, jour);
    QTEST(::anneeScolaire(jour), "annee");
}

void TestBureau::aideDansLeSuivi() {
    QByteArray fichier = "*_*\r\n12\r\nTes résultats :\r\n";
    for (int i = 0; i < 6; ++i)
        fichier += "Niveau 12 : 4 point(s).\r\n";
    inscrireEleve("Léa", fichier);
    inscrireEleve("Tom");
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    auto* tableau = suivi.findChild<QTableWidget*>("tableauClasse");
    tableau->sortItems(8, Qt::DescendingOrder);
    QCOMPARE(tableau->item(0, 0)->text(), QStringLiteral("Léa"));
    QCOMPARE(tableau->item(0, 8)->text(), QStringLiteral("6 parties au niveau 12 sans monter"));
}

void TestBureau::retirerEtRemettre() {
    inscrireEleve("Léa", lea, parametresLea);
    ecrireOctets("Eleves/Journal/Léa.csv", "date;...\r\n");
    inscrireEleve("Tom");
    Fenetre f;
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    const QStringList rapport = suivi.retirerDeLaClasse({"Léa"}, "2026-2027");
    QCOMPARE(rapport.size(), 1);
    QCOMPARE(lireOctets("Eleves/Archives/2026-2027/Léa"), lea);
    QCOMPARE(lireOctets("Eleves/Archives/2026-2027/Param/Léa.param"), parametresLea);
    QCOMPARE(lireOctets("Eleves/Archives/2026-2027/Journal/Léa.csv"), QByteArray("date;...\r\n"));
    QVERIFY(!QFile::exists("Eleves/KORALI/Léa"));
    QCOMPARE(suivi.classe().size(), 1);
    // "Qui joue ?" no longer shows her.
    f->Toutdebut();
    QCOMPARE(f.ui().ComboBox1->count(), 1);
    QCOMPARE(elevesArchives("Eleves/KORALI/"), (QVector<EleveArchive>{{"Léa", "2026-2027"}}));
    remettreDansLaClasse("Eleves/KORALI/", {"Léa", "2026-2027"});
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), lea);
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Léa.param"), parametresLea);
    QVERIFY(elevesArchives("Eleves/KORALI/").isEmpty());
}

void TestBureau::remettreSansEcraser() {
    inscrireEleve("Léa", lea, parametresLea);
    retirerDeLaClasse("Eleves/KORALI/", "Léa", "2025-2026");
    inscrireEleve("Léa"); // a new Léa this year
    QVERIFY_THROWS_EXCEPTION(ErreurFichier,
                             remettreDansLaClasse("Eleves/KORALI/", {"Léa", "2025-2026"}));
    QCOMPARE(lireOctets("Eleves/Archives/2025-2026/Léa"), lea);
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), QByteArray("*_*\r\n1\r\nTes résultats :\r\n"));
    // Archived twice the same year: the second is refused, the first kept.
    QVERIFY_THROWS_EXCEPTION(ErreurFichier,
                             retirerDeLaClasse("Eleves/KORALI/", "Léa", "2025-2026"));
    QVERIFY(QFile::exists("Eleves/KORALI/Léa"));
}

void TestBureau::retirerUnEleveQuiJoue() {
    inscrireEleve("Léa", lea, parametresLea);
    VerrouEleve ailleurs("Eleves/KORALI/");
    QCOMPARE(ailleurs.prendre("Léa"), std::nullopt);
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    const QStringList rapport = suivi.retirerDeLaClasse({"Léa"}, "2026-2027");
    QVERIFY(rapport[0].contains("joue déjà"));
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), lea);
}

void TestBureau::rangeesDeLaFiche_data() {
    QTest::addColumn<int>("niveau");
    for (int n : {1, 2, 12, 29, 38, 50, 52, 54})
        QTest::newRow(QByteArray::number(n)) << n;
}

void TestBureau::rangeesDeLaFiche() {
    // The sheet's rows obey the level's rules as the game's rows do.
    QFETCH(int, niveau);
    const ReglagesFiche r = reglagesDuNiveauPourFiche(niveau);
    const ReglagesNiveau attendu = *reglagesDuNiveau(std::min(niveau, niveauMax));
    Generateur g;
    g.changerSource([] { return 7u; });
    g.resemer();
    const QVector<RangeeFiche> rangees = tirerRangees(r.rangee, rangeesParFiche, g);
    QCOMPARE(rangees.size(), rangeesParFiche);
    for (const RangeeFiche& rangee : rangees) {
        QCOMPARE(rangee.nombres.size(), attendu.nbCases);
        QCOMPARE(int(rangee.donnees.count(true)),
                 nbVisiblesPour(attendu.pourcentVides, attendu.nbCases));
        QVERIFY(!rangee.donnees.last()); // the last box is never given
        for (qsizetype k = 1; k < rangee.nombres.size(); ++k)
            QCOMPARE(rangee.nombres[k] - rangee.nombres[k - 1],
                     attendu.typeSuite == Sens::croissant ? attendu.ecart : -attendu.ecart);
        for (int n : rangee.nombres)
            QVERIFY(n >= 0 && n < attendu.maximum + attendu.ecart * attendu.nbCases);
    }
}

void TestBureau::fichesDeTroisEleves() {
    inscrireEleve("Léa", lea, parametresLea); // her parameters: descending, step 3, 6 boxes
    inscrireEleve("Tom", "*_*\r\n7\r\n", "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
    inscrireEleve("Zoé", "*_*\r\ncinq\r\n"); // unreadable: named in the report
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QStringList rapport;
    const QVector<Fiche> fiches = suivi.fichesPour({"Léa", "Tom", "Zoé"}, 1, rapport);
    QCOMPARE(fiches.size(), 2);
    QCOMPARE(rapport.size(), 1);
    QVERIFY(rapport[0].contains("Zoé"));
    QCOMPARE(fiches[0].reglages.rangee.nbCases, 6);
    QCOMPARE(fiches[0].rangees[0].nombres[0] - fiches[0].rangees[0].nombres[1], 3);
    QCOMPARE(fiches[1].reglages.rangee.nbCases, reglagesDuNiveau(7)->nbCases);
    ecrireFichesPdf("fiches.pdf", fiches, QDate(2026, 12, 15));
    // One page a pupil and the answers: three pages, none blank.
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {"fiches.pdf"});
    if (!pdfinfo.waitForFinished(20000) || pdfinfo.exitCode() != 0)
        QSKIP("pdfinfo (poppler-utils) absent");
    QVERIFY(QString::fromUtf8(pdfinfo.readAll()).contains(QRegularExpression("Pages:\\s+3\\b")));
    for (int page = 1; page <= 3; ++page) {
        QVERIFY(QProcess::execute("pdftoppm", {"-png", "-r", "30", "-f", QString::number(page),
                                               "-l", QString::number(page), "-singlefile",
                                               "fiches.pdf", "page"}) == 0);
        const QImage image("page.png");
        QVERIFY(!image.isNull());
        int sombres = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sombres += qGray(image.pixel(x, y)) < 128;
        QVERIFY2(sombres > 50, qPrintable(QStringLiteral("page %1 : %2").arg(page).arg(sombres)));
    }
}

Q_DECLARE_METATYPE(FormeDuNom)

void TestBureau::nomsImportes_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<FormeDuNom>("forme");
    QTest::addColumn<QStringList>("noms");
    QTest::newRow("collés") << QByteArray("Léa\n  Tom   Petit \n\nZoé\n") << FormeDuNom::Prenom
                            << QStringList{"Léa", "Tom Petit", "Zoé"};
    QTest::newRow("base élèves, UTF-8, points-virgules")
        << QByteArray("\xEF\xBB\xBFNom;Pr\xC3\xA9nom;Date de naissance\r\nMARTIN;L\xC3\xA9"
                      "a;01/02/2017\r\n"
                      "PETIT;Tom;03/04/2017\r\n")
        << FormeDuNom::PrenomNom << QStringList{"Léa MARTIN", "Tom PETIT"};
    QTest::newRow("Windows-1252, virgules, colonnes dans l'autre ordre")
        << QByteArray("Prénom,Nom d'usage\r\nL\xE9"
                      "a,Martin\r\n\xC9lo\xEF"
                      "se,\"Dupont, de\"\r\n")
               .replace("Prénom", "Pr\xE9nom")
        << FormeDuNom::PrenomInitiale << QStringList{"Léa M.", "Éloïse D."};
    QTest::newRow("prénom seul") << QByteArray("NOM;PRENOM\nMARTIN;Léa\nPETIT;Tom\n")
                                 << FormeDuNom::Prenom << QStringList{"Léa", "Tom"};
}

void TestBureau::nomsImportes() {
    QFETCH(QByteArray, octets);
    QFETCH(FormeDuNom, forme);
    QTEST(::nomsImportes(decoderTexteImporte(octets), forme), "noms");
}

void TestBureau::apercuDeLImport() {
    const QVector<LigneImport> lignes = preparerImport(
        {"Léa M.", "Tom", "Tom", "a/b", "Léa P.", QString(243, u'x'), "Zoé"}, {"Zoé", "Léa"});
    QCOMPARE(lignes.size(), 7);
    QCOMPARE(lignes[0].issue, LigneImport::Inscrit);
    QCOMPARE(lignes[1].issue, LigneImport::Inscrit);
    QCOMPARE(lignes[2].issue, LigneImport::DejaInscrit);
    QCOMPARE(lignes[2].raison, QStringLiteral("deux fois dans la liste"));
    QCOMPARE(lignes[3].issue, LigneImport::Refuse);
    QCOMPARE(lignes[5].issue, LigneImport::Refuse);
    QVERIFY(lignes[5].raison.contains("trop long"));
    QCOMPARE(lignes[6].raison, QStringLiteral("déjà inscrit"));
    // Twins: "Léa" is already in the class, and two more come.
    QVERIFY(lignes[0].jumeau && lignes[4].jumeau);
    QVERIFY(!lignes[1].jumeau);
    QCOMPARE(jumeaux(lignes).size(), 1);
}

void TestBureau::importCommeInscrire() {
    // One pupil registered with "Inscrire", the others imported: the same bytes.
    Fenetre f;
    f.ui().Edit2->setText("Témoin");
    f.ui().Button5->click();
    InscriptionClasse dialogue("Eleves/KORALI/", "Eleves/KORALI/Param/");
    ecrireOctets("base.csv", "Nom;Pr\xE9nom\r\nMARTIN;L\xE9"
                             "a\r\nPETIT;Tom\r\n");
    dialogue.prendreFichier("base.csv");
    dialogue.choisirForme(FormeDuNom::PrenomInitiale);
    QCOMPARE(dialogue.apercu().size(), 2);
    QCOMPARE(dialogue.inscrire(), QStringList{});
    for (const QString nom : {"Léa M.", "Tom P."}) {
        QCOMPARE(lireOctets("Eleves/KORALI/" + nom), lireOctets("Eleves/KORALI/Témoin"));
        QCOMPARE(lireOctets("Eleves/KORALI/Param/" + nom + ".param"),
                 lireOctets("Eleves/KORALI/Param/Témoin.param"));
    }
    // Imported again: already registered, nothing written twice.
    QCOMPARE(dialogue.apercu()[0].issue, LigneImport::DejaInscrit);
}

void TestBureau::groupeCommeLePanneau() {
    const QByteArray neufs = "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n";
    for (const char* nom : {"Ana", "Bob", "Cléo", "Dan"})
        inscrireEleve(QString::fromUtf8(nom), "*_*\r\n4\r\n", neufs);
    // Dan's parameter file cannot be written: a folder stands in its place.
    QVERIFY(QFile::remove("Eleves/KORALI/Param/Dan.param"));
    QVERIFY(QDir().mkdir("Eleves/KORALI/Param/Dan.param"));
    // Ana through the parameter panel of the window.
    Fenetre f;
    FermeBoites boites;
    choisir(f, "Ana");
    f.ui().MenuItem8->trigger();
    f.ui().ComboBox3->setCurrentIndex(1);
    f.ui().ComboBox2->setEditText("3");
    f.ui().TrackBar1->setValue(7);
    f.ui().TrackBar2->setValue(6);
    f.ui().Edit3->setText("10");
    f.ui().Edit4->setText("99");
    f.ui().ComboBox4->setEditText("non");
    f.ui().BitBtn10->click();
    // Bob, Cléo and Dan as a group, with the same values.
    ParametresGroupe groupe("Eleves/KORALI/", "Eleves/KORALI/Param/", {"Bob", "Cléo", "Dan"});
    groupe.sens->setCurrentIndex(1);
    groupe.ecart->setEditText("3");
    groupe.cases->setValue(7);
    groupe.vides->setValue(6);
    groupe.borneBasse->setText("10");
    groupe.borneHaute->setText("99");
    groupe.operateur->setCurrentIndex(1);
    const QStringList rapport = groupe.appliquer(true);
    QCOMPARE(rapport.size(), 1);
    QVERIFY(rapport[0].contains("« Dan »"));
    const QByteArray ana = lireOctets("Eleves/KORALI/Param/Ana.param");
    QCOMPARE(ana, QByteArray("oui\r\n1\r\nD\r\n3\r\n7\r\n60\r\n10\r\n99\r\nnon\r\n"));
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Bob.param"), ana);
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Cléo.param"), ana);
    // The range rule of the panel: a bound too small is raised, with the panel's message.
    groupe.borneHaute->setText("20");
    groupe.appliquer(true);
    QVERIFY(boites.textes.last().startsWith("Le nombre choisit est trop petit."));
    QCOMPARE(groupe.borneHaute->text(), QStringLiteral("46"));
    // Back on the level table: entry 1 alone changes.
    groupe.appliquer(false);
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Bob.param"),
             QByteArray("non\r\n1\r\nD\r\n3\r\n7\r\n60\r\n10\r\n46\r\nnon\r\n"));
}

Q_DECLARE_METATYPE(GenreErreur)
Q_DECLARE_METATYPE(Sens)

void TestBureau::ficheCiblee_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<GenreErreur>("genre");
    QTest::addColumn<int>("auMoins"); // rows of 10 that ask for the kind
    QTest::newRow("dizaine, niveau 1") << 1 << GenreErreur::PassageDizaine << 10;
    QTest::newRow("dizaine, niveau 2") << 2 << GenreErreur::PassageDizaine << 10;
    // Near a hundred, starts must stay 5 apart from row to row: a few rows only can cross it.
    QTest::newRow("centaine, niveau 29") << 29 << GenreErreur::PassageCentaine << 2;
    QTest::newRow("chiffres inversés") << 5 << GenreErreur::ChiffresInverses << 10;
    QTest::newRow("première case") << 13 << GenreErreur::PremiereCase << 10;
}

void TestBureau::ficheCiblee() {
    // Rows aimed at a kind of mistake still obey the level's rules, and ask for that kind.
    QFETCH(int, niveau);
    QFETCH(GenreErreur, genre);
    QFETCH(int, auMoins);
    const ReglagesFiche r = reglagesDuNiveauPourFiche(niveau);
    Generateur g;
    g.changerSource([] { return 11u; });
    g.resemer();
    const QVector<RangeeFiche> rangees = tirerRangeesVisant(r.rangee, rangeesParFiche, genre, g);
    g.resemer();
    int vises = 0, visesSansCibler = 0;
    for (const RangeeFiche& rangee : tirerRangees(r.rangee, rangeesParFiche, g))
        visesSansCibler += rangeeVise(rangee, r.rangee, genre);
    QCOMPARE(rangees.size(), rangeesParFiche);
    const ReglagesNiveau n = *reglagesDuNiveau(niveau);
    for (const RangeeFiche& rangee : rangees) {
        QCOMPARE(rangee.nombres.size(), n.nbCases);
        QVERIFY(!rangee.donnees.last());
        QCOMPARE(int(rangee.donnees.count(true)), nbVisiblesPour(n.pourcentVides, n.nbCases));
        vises += rangeeVise(rangee, r.rangee, genre);
    }
    QVERIFY2(vises >= auMoins, qPrintable(QString::number(vises)));
    QVERIFY(vises >= visesSansCibler);
}

void TestBureau::ficheCibleeDUnEleve() {
    inscrireEleve("Léa", "*_*\r\n1\r\n");
    ecrireOctets(
        "Eleves/Journal/Léa.csv",
        "date;niveau;sens;\xC3\xA9"
        "cart;nombres;donn\xC3\xA9"
        "es;r\xC3\xA9ponses;justes\r\n"
        "2026-12-15T09:30:05;1;croissante;1;38 39 40 41 42;1 1 0 0 1;= = 30 31 =;= = 0 0 =\r\n");
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QStringList rapport;
    const QVector<Fiche> fiches = suivi.fichesPour({"Léa"}, 1, rapport, true);
    QCOMPARE(fiches.size(), 1);
    QVERIFY2(fiches[0].reglages.description.contains("passage de la dizaine"),
             qPrintable(fiches[0].reglages.description));
    for (const RangeeFiche& rangee : fiches[0].rangees)
        QVERIFY(rangeeVise(rangee, fiches[0].reglages.rangee, GenreErreur::PassageDizaine));
}

void TestBureau::ficheCibleeDecroissante() {
    // A pupil at an ascending level whose mistakes all lie in descending rows practises
    // descending rows: the sheet says so and every row goes down.
    inscrireEleve("Léa", "*_*\r\n1\r\n");
    QByteArray journal = "date;niveau;sens;\xC3\xA9"
                         "cart;nombres;donn\xC3\xA9"
                         "es;r\xC3\xA9ponses;justes\r\n";
    for (int i = 0; i < 4; ++i)
        journal += "2026-12-15T09:30:05;2;d\xC3\xA9"
                   "croissante;1;15 14 13 12 11;1 0 1 0 0;= 99 = 99 11;= 0 = 0 1\r\n";
    ecrireOctets("Eleves/Journal/Léa.csv", journal);
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QStringList rapport;
    const QVector<Fiche> fiches = suivi.fichesPour({"Léa"}, 1, rapport, true);
    QCOMPARE(fiches.size(), 1);
    QVERIFY2(fiches[0].reglages.description.contains("suites décroissantes") &&
                 fiches[0].reglages.description.contains("suite décroissante"),
             qPrintable(fiches[0].reglages.description));
    for (const RangeeFiche& rangee : fiches[0].rangees) {
        QVERIFY(rangee.nombres.first() > rangee.nombres.last());
        QVERIFY(rangeeVise(rangee, fiches[0].reglages.rangee, GenreErreur::SuiteDecroissante));
    }
}

void TestBureau::uneRangeeDemandeCeQueLeSuiviClasse_data() {
    QTest::addColumn<QVector<int>>("nombres");
    QTest::addColumn<QVector<bool>>("donnees");
    QTest::addColumn<int>("ecart");
    QTest::addColumn<Sens>("sens");
    QTest::addColumn<GenreErreur>("genre");
    QTest::addColumn<bool>("demande");
    using G = GenreErreur;
    const QVector<bool> milieu{true, false, true, true, false};
    QTest::newRow("121 ne s'inverse pas")
        << QVector<int>{119, 120, 121, 122, 123} << QVector<bool>{true, true, false, true, true}
        << 1 << Sens::croissant << G::ChiffresInverses << false;
    QTest::newRow("100 s'inverse en 1")
        << QVector<int>{98, 99, 100, 101, 102} << QVector<bool>{true, true, false, true, true} << 1
        << Sens::croissant << G::ChiffresInverses << true;
    QTest::newRow("montante : pas décroissante")
        << QVector<int>{1, 2, 3, 4, 5} << milieu << 1 << Sens::croissant << G::SuiteDecroissante
        << false;
    QTest::newRow("descendante : décroissante")
        << QVector<int>{5, 4, 3, 2, 1} << milieu << 1 << Sens::decroissant << G::SuiteDecroissante
        << true;
    QTest::newRow("écart 4 : pas grand") << QVector<int>{1, 5, 9, 13, 17} << milieu << 4
                                         << Sens::croissant << G::GrandEcart << false;
    QTest::newRow("écart 5 : grand") << QVector<int>{1, 6, 11, 16, 21} << milieu << 5
                                     << Sens::croissant << G::GrandEcart << true;
    QTest::newRow("première case donnée") << QVector<int>{1, 2, 3, 4, 5} << milieu << 1
                                          << Sens::croissant << G::PremiereCase << false;
    QTest::newRow("dizaine franchie en case 2")
        << QVector<int>{9, 10, 11, 12, 13} << QVector<bool>{true, false, true, true, false} << 1
        << Sens::croissant << G::PassageDizaine << true;
    QTest::newRow("aucune dizaine franchie") << QVector<int>{1, 2, 3, 4, 5} << milieu << 1
                                             << Sens::croissant << G::PassageDizaine << false;
}

void TestBureau::uneRangeeDemandeCeQueLeSuiviClasse() {
    // A worksheet row asks for a kind exactly when a mistake on it is classed so by the
    // overview's classifier: here, one of the mistakes tried, judged by that classifier.
    QFETCH(QVector<int>, nombres);
    QFETCH(QVector<bool>, donnees);
    QFETCH(int, ecart);
    QFETCH(Sens, sens);
    QFETCH(GenreErreur, genre);
    QFETCH(bool, demande);
    const ReglagesRangee r{int(nombres.size()), ecart, 60, sens, 0, 999};
    QCOMPARE(rangeeVise({nombres, donnees}, r, genre), demande);
    bool classee = false;
    for (int k = 0; k < nombres.size(); ++k) {
        if (donnees[k])
            continue;
        for (const QString& tape :
             {QString(), QString::number(nombres[k] + ecart), QString::number(nombres[k] - ecart),
              QString::number(nombres[k]).rightJustified(3, u'0')}) {
            RangeeVerifiee v{nombres, donnees, {}, ecart, sens};
            for (int j = 0; j < nombres.size(); ++j)
                v.reponses << (j == k ? tape : QString::number(nombres[j]));
            classee = classee || genresDeLaCase(v, k).contains(genre);
        }
    }
    if (genre != GenreErreur::ChiffresInverses)
        QCOMPARE(classee, demande);
}

QTEST_MAIN(TestBureau)
#include "tst_bureau.moc"
