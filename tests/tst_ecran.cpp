// The pupil's screen: the pupil the game is written for, something to click after a failed
// save, a level a teacher typed below the table.
#include "LimiteDeTaille.h"
#include "Outils.h"

#include <functional>

namespace {

const QByteArray nouveau = "*_*\r\n1\r\nTes résultats :\r\n";

bool charge(Fenetre& f, const QString& nom) {
    return f->eleveEnJeu() && f->session.eleveCharge == nom;
}

// Plays until the last tick with one point, then ends the game.
void finirAvecUnPoint(Fenetre& f) {
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    repondreJuste(f);
    f.ui().BitBtn6->click();
    avancerJusquAvantLaFin(f);
    tic(f->Timer2);
}

using Bouton = std::function<void(Fenetre&)>;

} // namespace

Q_DECLARE_METATYPE(Bouton)

class TestEcran : public QObject {
    Q_OBJECT

private slots:
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }

    void laListeNommeLEleveEnJeu();
    void finNonEnregistreePuisBouton_data();
    void finNonEnregistreePuisBouton();
    void niveauZeroApresLeNiveau35();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestEcran::laListeNommeLEleveEnJeu() {
    Fenetre f;
    inscrireEleve("Ambre");
    inscrireEleve("Zoé");
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    choisir(f, "Ambre");
    // Another pupil comes back into the class: Ambre is still the one the box names.
    f->Toutdebut();
    QCOMPARE(f.ui().ComboBox1->currentText(), QStringLiteral("Ambre"));
    QVERIFY(charge(f, "Ambre"));
    QVERIFY(f.ui().BitBtn1->isEnabled());
    // Ambre's file goes (taken out of the class elsewhere): "Qui joue ?" and nobody to play.
    QVERIFY(QDir().mkpath("ailleurs"));
    QVERIFY(QFile::rename("Eleves/KORALI/Ambre", "ailleurs/Ambre"));
    f->Toutdebut();
    QCOMPARE(f.ui().ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    QVERIFY(!f->eleveEnJeu());
    QVERIFY(!f.ui().BitBtn1->isEnabled());
    QCOMPARE(f->windowTitle(), QStringLiteral("Compléter des suites numériques."));
    QVERIFY(!QFile::exists("Eleves/Verrous/Ambre.lock"));
    // Back again, she has to be chosen; a click on the disabled "Jouer" does nothing.
    QVERIFY(QFile::rename("ailleurs/Ambre", "Eleves/KORALI/Ambre"));
    f->Toutdebut();
    f->BitBtn1Click();
    QVERIFY(!f.ui().Entree->isHidden());
    QVERIFY(f.ui().BitBtn8->isHidden() || f->partie.nbCases == 0);
    f.ui().BitBtn8->click();
    QCOMPARE(f->windowTitle(), QStringLiteral("Compléter des suites numériques."));
    QCOMPARE(lireOctets("Eleves/KORALI/Ambre"), nouveau);
}

void TestEcran::finNonEnregistreePuisBouton_data() {
    QTest::addColumn<Bouton>("bouton");
    QTest::newRow("Continuer") << Bouton([](Fenetre& f) { f.ui().BitBtn2->click(); });
    QTest::newRow("Autre joueur") << Bouton([](Fenetre& f) { f.ui().BitBtn3->click(); });
    QTest::newRow("Quitter") << Bouton([](Fenetre& f) { f.ui().BitBtn4->click(); });
    QTest::newRow("Changer de joueur") << Bouton([](Fenetre& f) { f.ui().MenuItem6->trigger(); });
}

void TestEcran::finNonEnregistreePuisBouton() {
    // The end of a game whose save fails: the result is held, said once, and each button leads
    // where it leads; ending the program waits for the error box's choice.
    QFETCH(Bouton, bouton);
    Fenetre f;
    inscrireEleve("Léa");
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    choisir(f, "Léa");
    FermeBoites boites;
    const bool quitter = QTest::currentDataTag() == QByteArray("Quitter");
    {
        LimiteDeTaille limite(20);
        finirAvecUnPoint(f);
        QVERIFY(!f.ui().Fini->isHidden());
        bouton(f);
        QCOMPARE(f.finDemandee, 0);
        if (QTest::currentDataTag() == QByteArray("Continuer")) {
            QVERIFY(f.ui().Fini->isHidden());
            QVERIFY(!f.ui().BitBtn8->isHidden());
        } else if (!quitter) {
            QVERIFY(!f.ui().Entree->isHidden());
        }
    }
    // The failed save at the end; a second box only before the end of the program.
    const QStringList echecs = boites.textes.filter("« Léa »");
    QCOMPARE(echecs.size(), quitter ? 2 : 1);
    QVERIFY(boites.textes.contains("C'est fini pour cette fois."));
    QVERIFY2(echecs[0].contains("n'a pas pu être enregistré") &&
                 echecs[0].contains("Impossible d'enregistrer") && !echecs[0].contains("de lire"),
             qPrintable(echecs[0]));
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), nouveau);
    // The limit lifted, the same button writes the game once.
    bouton(f);
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Léa").last(), QStringLiteral("Niveau 1 : 1 point(s)."));
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Léa").size(), 4);
}

void TestEcran::niveauZeroApresLeNiveau35() {
    // A level a teacher typed below the table plays, at the first level's settings when the
    // row kept does not fit; its file keeps its line until a game is saved.
    Fenetre f;
    inscrireEleve("Léa", "*_*\r\n35\r\nTes résultats :\r\n");
    inscrireEleve("Tom", "*_*\r\n0\r\nTes résultats :\r\n");
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    choisir(f, "Léa");
    f.ui().BitBtn1->click();
    QCOMPARE(f->partie.nbCases, 9);
    f.ui().MenuItem6->trigger();
    FermeBoites boites;
    choisir(f, "Tom");
    f.ui().BitBtn1->click();
    QCOMPARE(boites.textes, QStringList{});
    QVERIFY(f.ui().Entree->isHidden());
    QCOMPARE(f->partie.nbCases, 5);
    f.ui().BitBtn8->click();
    QCOMPARE(f->casesDeLaRangee().size(), 5);
    f.ui().MenuItem6->trigger();
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Tom").value(1), QStringLiteral("0"));
}

QTEST_MAIN(TestEcran)
#include "tst_ecran.moc"
