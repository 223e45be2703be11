// One account's turn on a class folder shared by the accounts of a group: each test function is
// one step, run in the class folder by e2e/deux_comptes.sh as one account or the other. Every
// step goes through the program's own window and desk, and no error box may appear.
#include "BureauEnseignant.h"
#include "FenetreSuivi.h"
#include "JournalEleve.h"
#include "Outils.h"

#include <QTest>

class TestComptes : public QObject {
    Q_OBJECT

private slots:
    void inscrire();
    void jouer();
    void retirer();
    void remettre();
    void rienParUnLien();
};

void TestComptes::inscrire() {
    Fenetre f;
    FermeBoites boites;
    for (const QString nom : {"Léa", "Tom"}) {
        f.ui().Edit2->setText(nom);
        f.ui().Button5->click();
        QVERIFY2(QFile::exists("Eleves/KORALI/" + nom), qPrintable(nom));
    }
    QCOMPARE(boites.textes, QStringList{});
}

void TestComptes::jouer() {
    // Léa plays one row right and the game to its end: her lock, her journal, her file.
    const QString journal = cheminDuJournal("Eleves/KORALI/", "Léa");
    const qint64 avant = QFileInfo(journal).size();
    const int lignes = int(lignesDuFichier("Eleves/KORALI/Léa").size());
    Fenetre f;
    FermeBoites boites;
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    choisir(f, "Léa");
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    repondreJuste(f);
    f.ui().BitBtn6->click();
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    avancerJusquAvantLaFin(f);
    tic(f->Timer2);
    QCOMPARE(boites.textes, QStringList{"C'est fini pour cette fois."});
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Léa").size(), lignes + 1);
    QVERIFY(QFileInfo(journal).size() > avant);
}

void TestComptes::retirer() {
    Fenetre f; // the desk opens from the program's window, started in the class folder
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    const QStringList rapport = suivi.retirerDeLaClasse({"Tom"}, "2026-2027");
    QCOMPARE(rapport.size(), 1);
    QVERIFY2(rapport[0].contains("archives"), qPrintable(rapport[0]));
    QVERIFY(!QFile::exists("Eleves/KORALI/Tom"));
}

void TestComptes::remettre() {
    Fenetre f;
    remettreDansLaClasse("Eleves/KORALI/", {"Tom", "2026-2027"});
    QVERIFY(QFile::exists("Eleves/KORALI/Tom"));
}

void TestComptes::rienParUnLien() {
    // Another account of the class put a link in the place of a folder of the class: the start
    // says so, lists nobody, and neither the group-rights pass nor a registration goes where the
    // link leads.
    Fenetre f(Fenetre::Demarrage::commeLeProgramme);
    FermeBoites boites;
    f->terminerLeDemarrage();
    QCoreApplication::processEvents();
    QCOMPARE(f.ui().ComboBox1->count(), 0);
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY2(boites.textes[0].contains("est un lien symbolique"), qPrintable(boites.textes[0]));
    f.ui().Edit2->setText("Noé");
    f.ui().Button5->click();
    QCOMPARE(f.ui().ComboBox1->count(), 0);
}

QTEST_MAIN(TestComptes)
#include "tst_comptes.moc"
