// The window at start-up, its widths on wide screens, the row of boxes and the error box.
#include "Outils.h"

#include "Cases.h"

#include <QComboBox>
#include <QCompleter>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>

class TestFenetre : public QObject {
    Q_OBJECT

private slots:
    void tailleParLongueur_data();
    void tailleParLongueur();
    void filtreDesTouches();
    void boiteDErreurAvecSesLignes();
    void demarrage();
    void couleursEtPolices();
    void menus();
    void listeDesEleves();
    void premierEcranDAbord();
    void premierGestionnaire();
    void premiereToucheDansQuiJoue_data();
    void premiereToucheDansQuiJoue();
    void ecranDeJeuHabilleAvantSaRangee();
    void largeurs_data();
    void largeurs();
    void policeDesCases();

    void rangee();
    void filtreDesCases_data();
    void filtreDesCases();
    void doubleClic();
    void effacerDeuxFois();
    void reconstruireSousLesMemesNoms();

    void boiteDErreur();
    void boiteDErreurQuitter();
    void premierePause();
    void aPropos();
};

void TestFenetre::demarrage() {
    DossierDeTravail dossier;
    Fenetre f;
    auto& ui = f.ui();
    QCOMPARE(f->windowTitle(), QStringLiteral("Compléter des suites numériques."));
    QVERIFY(!ui.Entree->isHidden());
    QVERIFY(ui.Param->isHidden());
    QVERIFY(ui.Fini->isHidden());
    QVERIFY(!ui.BitBtn8->isHidden());
    QVERIFY(ui.BitBtn6->isHidden());
    QVERIFY(!ui.BitBtn1->isEnabled());
    QCOMPARE(ui.Edit2->text(), QStringLiteral("Inscrire nouveau joueur ici."));
    QCOMPARE(ui.Memo1->toPlainText(), QString());
    QCOMPARE(ui.ComboBox5->currentText(), QStringLiteral("Arial"));
    QCOMPARE(ui.ComboBox5->currentIndex(), -1);
    QVERIFY(ui.ComboBox5->count() > 0);
    QCOMPARE(f->session.joueur, QStringLiteral("null"));
    QCOMPARE(f->partie.minimum, 0);
    QCOMPARE(f->partie.maximum, 99);
    QCOMPARE(f->partie.nbCases, 0);
    QCOMPARE(f->etat.police, QStringLiteral("Arial"));
    QCOMPARE(f->partie.parametres[1], QStringLiteral("non"));
    QCOMPARE(f->partie.parametres[6], QStringLiteral("60"));
    auto* timer2 = f->findChild<QTimer*>("Timer2");
    auto* timer4 = f->findChild<QTimer*>("Timer4");
    QVERIFY(timer2 && timer4);
    QCOMPARE(timer2->interval(), 3000);
    QVERIFY(!timer2->isActive());
    QCOMPARE(timer4->interval(), 300);
    QVERIFY(timer4->isActive());
    QVERIFY(QDir("Eleves/KORALI").exists());
    QVERIFY(!QDir("Eleves/KORALI/Param").exists());
    // The entry panel lies above every other control.
    QCOMPARE(ui.centralwidget->children().constLast(), ui.Entree);
}

void TestFenetre::couleursEtPolices() {
    DossierDeTravail dossier;
    Fenetre f;
    auto& ui = f.ui();
    f->ensurePolished();
    for (QWidget* w : f->findChildren<QWidget*>())
        w->ensurePolished();
    auto fond = [](QWidget* w) { return w->palette().color(w->backgroundRole()).name(); };
    QCOMPARE(fond(ui.Entree), QStringLiteral("#ddddff"));        // $00FFDDDD
    QCOMPARE(fond(ui.Param), QStringLiteral("#8324f7"));         // $00F72483
    QCOMPARE(fond(ui.Fini), QStringLiteral("#30aa00"));          // $0000AA30
    QCOMPARE(fond(ui.Panel1), QStringLiteral("#000037"));        // $00370000
    QCOMPARE(fond(ui.gauge), QStringLiteral("#aa10aa"));         // $00AA10AA
    QCOMPARE(fond(ui.centralwidget), QStringLiteral("#f9aeff")); // $00FFAEF9
    QCOMPARE(ui.Memo1->palette().color(QPalette::Base).name(), QStringLiteral("#d0ffcf"));
    QCOMPARE(ui.Edit4->palette().color(QPalette::Base).name(), QStringLiteral("#ddffff"));
    QCOMPARE(ui.ComboBox1->palette().color(QPalette::Text).name(), QStringLiteral("#800080"));
    QCOMPARE(ui.BitBtn10->palette().color(QPalette::ButtonText).name(), QStringLiteral("#800000"));
    QCOMPARE(ui.ComboBox3->palette().color(QPalette::Text).name(), QStringLiteral("#0000ff"));
    QCOMPARE(ui.BitBtn1->font().pixelSize(), 48);
    QVERIFY(ui.BitBtn1->font().bold());
    QCOMPARE(ui.Label1->font().pixelSize(), 32);
    QCOMPARE(ui.Label1->font().family(), QStringLiteral("Times New Roman"));
    QVERIFY(ui.BitBtn4->font().italic());
    QCOMPARE(ui.BitBtn4->font().pixelSize(), 19);
    QCOMPARE(ui.Edit3->alignment(), Qt::AlignCenter);
    QCOMPARE(ui.Label11->text().size(), 26 + 25 + 1 + 62 + 22);
    QCOMPARE(ui.Param->geometry(), QRect(11, 11, ui.Param->width(), 401));
    QCOMPARE(ui.BitBtn8->geometry(), QRect(362, 309, 272, 100));
    QCOMPARE(ui.TrackBar1->tickPosition(), QSlider::TicksBothSides);
    QCOMPARE(ui.TrackBar1->pageStep(), 1);
    QCOMPARE(ui.TrackBar2->value(), 6);
    for (QComboBox* c : f->findChildren<QComboBox*>()) {
        QVERIFY(c->isEditable());
        QVERIFY(!c->completer());
        QCOMPARE(c->insertPolicy(), QComboBox::NoInsert);
    }
}

void TestFenetre::menus() {
    DossierDeTravail dossier;
    Fenetre f;
    auto& ui = f.ui();
    QCOMPARE(ui.MenuItem3->title(), QStringLiteral("Fichier"));
    QCOMPARE(ui.MenuItem3->actions(), (QList<QAction*>{ui.MenuItem5, ui.MenuItem6, ui.MenuItem4}));
    QCOMPARE(ui.MenuItem7->actions(), QList<QAction*>{ui.MenuItem8});
    QCOMPARE(ui.MenuItem1->actions(), (QList<QAction*>{ui.MenuItem2, ui.MenuItem9}));
    QCOMPARE(ui.MenuItem9->text(), QStringLiteral("Suivi de la classe"));
    QCOMPARE(ui.MenuItem5->text(), QStringLiteral("Niveau précédent"));
    QCOMPARE(ui.MenuItem8->text(), QStringLiteral("Paramètres individuels"));
    QVERIFY(!ui.MenuItem2->icon().isNull());
    for (QAction* a : {ui.MenuItem2, ui.MenuItem4, ui.MenuItem5, ui.MenuItem6, ui.MenuItem8}) {
        QVERIFY(a->isEnabled());
        QVERIFY(a->shortcut().isEmpty());
    }
}

// The window shows its first screen as soon as it can. Once it is painted the list gets its
// names and the window its icon; each screen the entry panel covers gets its look the first
// time it shows, and is then as if it had been built at once.
void TestFenetre::premierEcranDAbord() {
    DossierDeTravail dossier;
    ecrireOctets("Eleves/KORALI/Zoé", "*_*\r\n1\r\n");
    ecrireOctets("Eleves/KORALI/Adam", "*_*\r\n1\r\n");
    TForm1 f;
    auto& ui = f.ui();
    // The first screen as the pupil sees it, its look in place.
    QCOMPARE(ui.ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    QCOMPARE(ui.BitBtn1->font().pixelSize(), 48);
    QCOMPARE(ui.Memo1->palette().color(QPalette::Base).name(), QStringLiteral("#d0ffcf"));
    QVERIFY(!ui.Image1->pixmap().isNull());
    QVERIFY(!ui.BitBtn1->isEnabled());
    QCOMPARE(f.windowTitle(), QStringLiteral("Compléter des suites numériques."));
    QCOMPARE(ui.ComboBox1->count(), 0);
    QVERIFY(QDir("Eleves/KORALI").exists()); // made sure of at once: other computers use it
    QVERIFY(f.windowIcon().isNull());
    QVERIFY(ui.MenuItem2->icon().isNull());
    // The covered screens' lists wait too: the font list is neither editable nor filled yet.
    QVERIFY(!ui.ComboBox5->isEditable());
    QCOMPARE(ui.ComboBox5->count(), 0);

    f.show();
    for (int tour = 0; tour < 20 && ui.ComboBox1->count() == 0; ++tour)
        QCoreApplication::processEvents();
    QCOMPARE(ui.ComboBox1->count(), 2);
    QCOMPARE(ui.ComboBox1->itemText(0), QStringLiteral("Adam"));
    QCOMPARE(ui.ComboBox1->currentIndex(), -1);
    QCOMPARE(ui.ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    QVERIFY(!f.windowIcon().isNull());
    QCOMPARE(f.windowIcon().availableSizes().constLast(), QSize(128, 128));
    QCOMPARE(f.session.joueur, QStringLiteral("null"));
    QVERIFY(ui.MenuItem2->icon().isNull());
    emit ui.MenuItem1->aboutToShow();
    QVERIFY(!ui.MenuItem2->icon().isNull());
    QVERIFY(!ui.BitBtn1->isEnabled());
    // The covered screens are not dressed yet.
    QVERIFY(ui.Image2->pixmap().isNull());
    QVERIFY(ui.Label1->font().pixelSize() != 32);

    // Uncovered, each is dressed before it paints: the game screen, the parameter panel, the
    // end-of-game panel.
    ui.Entree->hide();
    QVERIFY(!ui.Image2->pixmap().isNull());
    QVERIFY(!f.BoutonEcouter->icon().isNull());
    QCOMPARE(ui.Label1->font().pixelSize(), 32);
    QCOMPARE(ui.Label1->font().family(), QStringLiteral("Times New Roman"));
    QVERIFY(ui.ComboBox2->styleSheet().isEmpty());
    ui.Param->show();
    QCOMPARE(ui.Edit4->palette().color(QPalette::Base).name(), QStringLiteral("#ddffff"));
    QVERIFY(!ui.ComboBox2->styleSheet().isEmpty());
    QVERIFY(ui.Label11->width() >= ui.Label11->sizeHint().width());
    QVERIFY(!ui.BitBtn4->font().italic());
    ui.Fini->show();
    QVERIFY(ui.BitBtn4->font().italic());
    QCOMPARE(ui.BitBtn4->font().pixelSize(), 19);
}

// A handler that comes before the first screen is painted (a timer, a key) finds the list of
// pupils filled.
void TestFenetre::premierGestionnaire() {
    DossierDeTravail dossier;
    ecrireOctets("Eleves/KORALI/Adam", "*_*\r\n1\r\n");
    // A journal where an earlier version kept it: the first screen does not wait for its move.
    ecrireOctets("Eleves/KORALI/Journal/Adam.csv", "ancien journal\r\n");
    TForm1 f;
    QVERIFY(QFile::exists("Eleves/KORALI/Journal/Adam.csv"));
    int noms = -1;
    bool journalEnPlace = false;
    f.protege([&] {
        noms = f.ui().ComboBox1->count();
        journalEnPlace = QFile::exists("Eleves/Journal/Adam.csv");
    });
    QCOMPARE(noms, 1);
    QVERIFY(journalEnPlace);
    QVERIFY(!QFileInfo::exists("Eleves/KORALI/Journal"));
    QVERIFY(!f.windowIcon().isNull());
    // Every list takes typed text as typed, the covered screens' lists too.
    auto& ui = f.ui();
    for (QComboBox* liste :
         {ui.ComboBox1, ui.ComboBox2, ui.ComboBox3, ui.ComboBox4, ui.ComboBox5}) {
        QVERIFY2(liste->isEditable(), qPrintable(liste->objectName()));
        QVERIFY(!liste->completer());
        QCOMPARE(liste->insertPolicy(), QComboBox::NoInsert);
    }
    QVERIFY(ui.ComboBox5->count() > 0);
    QCOMPARE(ui.ComboBox5->currentIndex(), -1);
    QCOMPARE(ui.ComboBox5->currentText(), QStringLiteral("Arial"));
    // Typing in the font list reaches its handler.
    ui.ComboBox5->lineEdit()->clear();
    taper(ui.ComboBox5->lineEdit(), "Serif");
    QCOMPARE(f.etat.police, QStringLiteral("Serif"));
    // Once only: the list is not built again by the next handler.
    f.ui().ComboBox1->addItem(QStringLiteral("marque"));
    f.protege([] {});
    QCOMPARE(f.ui().ComboBox1->count(), 2);
}

void TestFenetre::premiereToucheDansQuiJoue_data() {
    QTest::addColumn<bool>("avantLePremierDessin");
    QTest::addColumn<bool>("activee");
    QTest::newRow("avant le premier dessin") << true << true;
    QTest::newRow("la liste remplie") << false << true;
    // Without a window manager, keys reach the window's focused control all the same.
    QTest::newRow("fenêtre jamais activée") << true << false;
}

// A pupil types a name as soon as the window is there: it goes into "Qui joue ?", whole, and
// chooses the pupil; the font list under the entry panel is left as it was.
void TestFenetre::premiereToucheDansQuiJoue() {
    QFETCH(bool, avantLePremierDessin);
    QFETCH(bool, activee);
    DossierDeTravail dossier;
    inscrireEleve(QStringLiteral("Bob"));
    Fenetre f(avantLePremierDessin ? Fenetre::Demarrage::commeLeProgramme
                                   : Fenetre::Demarrage::fini);
    auto& ui = f.ui();
    f->show();
    if (activee)
        QApplication::setActiveWindow(f.f.get()); // no event handled yet: nothing painted
    QCOMPARE(ui.ComboBox1->count(), avantLePremierDessin ? 0 : 1);
    QWidget* clavier = f->focusWidget();
    QVERIFY(clavier == ui.ComboBox1 || clavier == ui.ComboBox1->lineEdit());
    QTest::keyClicks(clavier, QStringLiteral("Bob"));
    QCOMPARE(ui.ComboBox1->currentText(), QStringLiteral("Bob"));
    QCOMPARE(ui.ComboBox1->count(), 1);
    QCOMPARE(f->session.joueur, QStringLiteral("Bob"));
    QVERIFY(f->eleveEnJeu());
    QCOMPARE(f->etat.police, QStringLiteral("Arial"));
    QCOMPARE(ui.ComboBox5->currentText(), QStringLiteral("Arial"));
}

// Played as the program starts: the operator's caption, centred by its size on the oval, is
// centred in the game screen's own font.
void TestFenetre::ecranDeJeuHabilleAvantSaRangee() {
    DossierDeTravail dossier;
    Fenetre f(Fenetre::Demarrage::commeLeProgramme);
    auto& ui = f.ui();
    inscrireEtChoisir(f, QStringLiteral("Adam"), "*_*\r\n1\r\n", {});
    QVERIFY(ui.BitBtn1->isEnabled());
    ui.BitBtn1->click();
    QVERIFY(ui.Entree->isHidden());
    QVERIFY(ui.Label2->isVisibleTo(f.f.get()));
    QCOMPARE(ui.Label2->font().pixelSize(), 37);
    QVERIFY(ui.Label2->width() >= ui.Label2->sizeHint().width());
    QVERIFY(qAbs(ui.Label2->geometry().center().x() - ui.Shape3->geometry().center().x()) <= 1);
}

void TestFenetre::listeDesEleves() {
    DossierDeTravail dossier;
    ecrireOctets("Eleves/KORALI/Zoé", "*_*\r\n1\r\n");
    ecrireOctets("Eleves/KORALI/Adam", "*_*\r\n1\r\n");
    QDir().mkpath("Eleves/KORALI/Param");
    Fenetre f;
    QComboBox* liste = f.ui().ComboBox1;
    QCOMPARE(liste->count(), 2);
    QCOMPARE(liste->itemText(0), QStringLiteral("Adam"));
    QCOMPARE(liste->itemText(1), QStringLiteral("Zoé"));
    QCOMPARE(liste->currentIndex(), -1);
    QCOMPARE(liste->currentText(), QStringLiteral("Qui joue ?"));
    // Setting the list loads nobody.
    QCOMPARE(f->session.joueur, QStringLiteral("null"));
    QVERIFY(!f.ui().BitBtn1->isEnabled());
}

void TestFenetre::largeurs_data() {
    QTest::addColumn<int>("ecran");
    QTest::addColumn<QList<int>>(
        "attendues"); // window, Entree, Memo1, Param, GroupBox1, Panel1, gauge
    QTest::newRow("800") << 800 << QList<int>{1000, 985, 608, 980, 966, 945, 326};
    QTest::newRow("1024") << 1024 << QList<int>{1000, 985, 608, 980, 966, 945, 326};
    QTest::newRow("1025") << 1025 << QList<int>{971, 956, 579, 951, 937, 916, 297};
    QTest::newRow("1040") << 1040 << QList<int>{986, 971, 594, 966, 952, 931, 312};
    QTest::newRow("1280") << 1280 << QList<int>{1226, 1211, 834, 1206, 1192, 1171, 552};
    QTest::newRow("1920") << 1920 << QList<int>{1866, 1851, 1474, 1846, 1832, 1811, 1192};
}

void TestFenetre::largeurs() {
    QFETCH(int, ecran);
    QFETCH(QList<int>, attendues);
    DossierDeTravail dossier;
    Fenetre f;
    auto& ui = f.ui();
    f->appliquerLargeurs(ecran);
    const QList<int> obtenues{f->width(),        ui.Entree->width(),    ui.Memo1->width(),
                              ui.Param->width(), ui.GroupBox1->width(), ui.Panel1->width(),
                              ui.gauge->width()};
    QCOMPARE(obtenues, attendues);
    // Heights and positions stay as laid out.
    QCOMPARE(ui.Memo1->geometry().topLeft(), QPoint(363, 72));
    QCOMPARE(ui.gauge->height(), 100);
    f->show();
    QCOMPARE(f->centralWidget()->height(), 423);
}

void TestFenetre::policeDesCases() {
    DossierDeTravail dossier;
    Fenetre f;
    QComboBox* polices = f.ui().ComboBox5;
    // Before any game the choice is only stored; the next row takes it.
    polices->lineEdit()->selectAll();
    taper(polices->lineEdit(), "Liberation Serif");
    QCOMPARE(f->etat.police, QStringLiteral("Liberation Serif"));
    rangeeEnPlace(f, 5);
    QCOMPARE(f->caseNumero(1)->font().family(), QStringLiteral("Liberation Serif"));
    // While a row is shown every box changes at once; sizes stay.
    const int taille = f->caseNumero(3)->font().pointSize();
    polices->setCurrentIndex(-1);
    taper(polices->lineEdit(), "X");
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(f->caseNumero(k)->font().family(), QStringLiteral("X"));
    QCOMPARE(f->caseNumero(3)->font().pointSize(), taille);
    // After the row is gone a change names missing boxes and fails nothing.
    f->effacerCases(5);
    taper(polices->lineEdit(), "Y");
    QCOMPARE(f->etat.police, QStringLiteral("XY"));
}

void TestFenetre::rangee() {
    DossierDeTravail dossier;
    Fenetre f;
    auto& ui = f.ui();
    rangeeEnPlace(f, 5);
    QVERIFY(ui.Panel1->isHidden());
    QCOMPARE(f->partie.suite.size(), 5);
    for (int k = 1; k <= 5; ++k) {
        QLineEdit* boite = f->caseNumero(k);
        QVERIFY(boite);
        QCOMPARE(boite->parentWidget(), ui.Panel1);
        QCOMPARE(boite->text(), QString::number(k));
        QCOMPARE(boite->font().pointSize(), 42);
        QCOMPARE(boite->font().family(), QStringLiteral("Arial"));
        QCOMPARE(boite->alignment(), Qt::AlignCenter);
        QCOMPARE(f->couleurCase(boite), clBlanc);
    }
    QVERIFY(!f->caseNumero(6));
    // Laid out in one line filling the panel: equal widths, 4 pixels of margin and gap.
    ui.Panel1->show();
    ui.Panel1->layout()->activate();
    QCOMPARE(f->caseNumero(1)->x(), 4);
    QCOMPARE(f->caseNumero(1)->y(), 4);
    QCOMPARE(f->caseNumero(1)->height(), ui.Panel1->height() - 8);
    QVERIFY(std::abs(f->caseNumero(1)->width() - f->caseNumero(5)->width()) <= 1);
    QCOMPARE(f->caseNumero(2)->x() - f->caseNumero(1)->geometry().right(), 5);
    QCOMPARE(ui.Panel1->width() - 1 - f->caseNumero(5)->geometry().right(), 4);
    // Font size follows the length of the text.
    f->caseNumero(1)->setText("7");
    QCOMPARE(f->caseNumero(1)->font().pointSize(), 50);
    f->caseNumero(1)->setText("123");
    QCOMPARE(f->caseNumero(1)->font().pointSize(), 35);
    f->caseNumero(1)->setText("");
    QCOMPARE(f->caseNumero(1)->font().pointSize(), 35);
    QCOMPARE(f->DynEdit.data(), f->caseNumero(5));
}

void TestFenetre::filtreDesCases_data() {
    QTest::addColumn<QString>("frappe");
    QTest::addColumn<QString>("texte");
    QTest::newRow("chiffre") << "7"
                             << "7";
    QTest::newRow("point") << "."
                           << ".";
    QTest::newRow("lettre") << "a"
                            << "";
    QTest::newRow("moins") << "-"
                           << "";
    QTest::newRow("espace") << " "
                            << "";
    QTest::newRow("accent") << "é"
                            << "";
    QTest::newRow("trois au plus") << "12345"
                                   << "123";
    QTest::newRow("mélange") << "1a2-3"
                             << "123";
}

void TestFenetre::filtreDesCases() {
    QFETCH(QString, frappe);
    DossierDeTravail dossier;
    Fenetre f;
    rangeeEnPlace(f, 5);
    QLineEdit* boite = f->caseNumero(2);
    boite->clear();
    taper(boite, frappe);
    QTEST(boite->text(), "texte");
}

void TestFenetre::doubleClic() {
    DossierDeTravail dossier;
    Fenetre f;
    rangeeEnPlace(f, 5);
    f.ui().Panel1->show();
    f->show();
    QLineEdit* libre = f->caseNumero(1);
    QLineEdit* donnee = f->caseNumero(2);
    f->colorierCase(libre, clFaux);
    libre->setText("12");
    f->colorierCase(donnee, clDonnee);
    donnee->setReadOnly(true);
    QTest::mouseDClick(libre, Qt::LeftButton);
    QTest::mouseDClick(donnee, Qt::LeftButton);
    QCOMPARE(libre->text(), QString());
    QCOMPARE(f->couleurCase(libre), clBlanc);
    QCOMPARE(libre->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(donnee->text(), QStringLiteral("2"));
    QCOMPARE(f->couleurCase(donnee), clDonnee);
    // Tab still moves the focus out of a box: the filter passes keys without a character.
    libre->setFocus();
    QTest::keyClick(libre, Qt::Key_Tab);
    QVERIFY(!libre->hasFocus());
}

void TestFenetre::effacerDeuxFois() {
    DossierDeTravail dossier;
    Fenetre f;
    auto& ui = f.ui();
    rangeeEnPlace(f, 5);
    ui.BitBtn6->show();
    f->effacerCases(0);
    QVERIFY(!ui.BitBtn6->isHidden());
    f->effacerCases(5);
    QVERIFY(ui.BitBtn6->isHidden());
    QVERIFY(!f->caseNumero(1));
    f->effacerCases(5);
    f->calibrer("CaEdit");
    QVERIFY(ui.Panel1->findChildren<QLineEdit*>().isEmpty());
}

void TestFenetre::reconstruireSousLesMemesNoms() {
    DossierDeTravail dossier;
    Fenetre f;
    rangeeEnPlace(f, 7);
    f->effacerCases(7);
    rangeeEnPlace(f, 5);
    QCOMPARE(f.ui().Panel1->findChildren<QLineEdit*>().size(), 5);
    QCOMPARE(f->findChildren<QLineEdit*>(nomCase(1)).size(), 1);
    QCOMPARE(f->caseNumero(1)->font().pointSize(), 42);
    QVERIFY(!f->caseNumero(6));
}

void TestFenetre::boiteDErreur() {
    DossierDeTravail dossier;
    Fenetre f;
    FermeBoites boites("Continuer");
    int apres = 0;
    const bool fini = f->protege([&] {
        throw ErreurFichier("Impossible d'écrire le fichier « x »");
        ++apres;
    });
    QVERIFY(!fini);
    QCOMPARE(apres, 0);
    QCOMPARE(boites.textes, QStringList{"Impossible d'écrire le fichier « x »"});
    QCOMPARE(f.finDemandee, 0);
    // A handler run from a signal is guarded the same way, and the program goes on.
    inscrireEleve("Léa", "*_*\r\n1\r\n", "oui\r\n1\r\nC\r\n1\r\n\r\n");
    choisir(f, "Léa");
    f.ui().BitBtn1->click();
    QCOMPARE(boites.textes.size(), 2);
    QCOMPARE(boites.textes[1], QStringLiteral("«  » n'est pas un nombre entier valide."));
    QVERIFY(f->protege([] {}));
}

void TestFenetre::boiteDErreurQuitter() {
    DossierDeTravail dossier;
    Fenetre f;
    FermeBoites boites("Quitter le programme");
    f->protege([] { throw std::runtime_error("panne"); });
    QCOMPARE(boites.textes, QStringList{"panne"});
    QCOMPARE(f.finDemandee, 1);
}

void TestFenetre::premierePause() {
    DossierDeTravail dossier;
    Fenetre f;
    auto& ui = f.ui();
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    QVERIFY(!f->Timer4->isActive());
    QCOMPARE(f->partie.attente, 3);
    const int depart = f->partie.historiqueDeparts[4];
    QVERIFY(depart >= 5 && depart <= 98);
    QCOMPARE(f->partie.historiqueDeparts[3], 0);
    QCOMPARE(ui.Label2->text(), QStringLiteral("+ 1"));
    QVERIFY(!ui.Label2->isHidden());
    QCOMPARE(f->partie.libelleEcart, QStringLiteral(" (+1) "));
    // Centred on the ellipse.
    QCOMPARE(ui.Label2->x(), (ui.Shape3->width() - ui.Label2->width()) / 2 + ui.Shape3->x());
}

void TestFenetre::aPropos() {
    DossierDeTravail dossier;
    Fenetre f;
    FermeBoites boites;
    // No school contact: no address at all, no made-up one.
    f->fichierConfigurationEcole = "absent.conf";
    f.ui().MenuItem2->trigger();
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY(boites.textes[0].startsWith("Ce logiciel vous est proposé par "));
    QVERIFY(!boites.textes[0].contains('@'));
    QVERIFY(!boites.textes[0].contains("example"));
    // The school's, where its configuration names one.
    ecrireOctets("classes.conf", "# l'école\nCM1 = /srv/cm1\nContact: Mme Durand, directrice : "
                                 "ecole.jaures@ac-exemple.fr\n");
    f->fichierConfigurationEcole = "classes.conf";
    f.ui().MenuItem2->trigger();
    QCOMPARE(boites.textes.size(), 2);
    QVERIFY2(boites.textes[1].endsWith(
                 "\nContact de l'école : Mme Durand, directrice : ecole.jaures@ac-exemple.fr"),
             qPrintable(boites.textes[1]));
}

void TestFenetre::tailleParLongueur_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("cases");
    QTest::addColumn<int>("taille"); // 0: unchanged
    QTest::newRow("vide") << "" << 5 << 0;
    QTest::newRow("1 car., 5 cases") << "7" << 5 << 50;
    QTest::newRow("2 car., 5 cases") << "42" << 5 << 42;
    QTest::newRow("3 car., 5 cases") << "123" << 5 << 35;
    QTest::newRow("1 car., 9 cases") << "7" << 9 << 46;
    QTest::newRow("2 car., 7 cases") << "42" << 7 << 40;
    QTest::newRow("3 car., 9 cases") << "123" << 9 << 31;
    QTest::newRow("4 car.") << "1104" << 5 << 0;
}

void TestFenetre::tailleParLongueur() {
    QFETCH(QString, texte);
    QFETCH(int, cases);
    QFETCH(int, taille);
    QCOMPARE(tailleDePolice(texte, cases).value_or(0), taille);
}

void TestFenetre::filtreDesTouches() {
    for (QChar c : QStringLiteral("0123456789."))
        QVERIFY(caractereAdmis(c));
    QVERIFY(caractereAdmis(QChar(8)));
    QVERIFY(caractereAdmis(QChar(13)));
    for (QChar c : QStringLiteral("a- ,+éZ"))
        QVERIFY2(!caractereAdmis(c), qPrintable(QString(c)));
}

void TestFenetre::boiteDErreurAvecSesLignes() {
    // The error box keeps the message's line breaks; what else acts on a text shows as "�".
    Fenetre f;
    FermeBoites boites;
    QVERIFY(!f->protege([] { throw ErreurFichier(QStringLiteral("une\ndeux\u202Etrois\x1B")); }));
    QCOMPARE(boites.textes.value(0), QStringLiteral("une\ndeux\uFFFDtrois\uFFFD"));
}

QTEST_MAIN(TestFenetre)
#include "tst_fenetre.moc"
