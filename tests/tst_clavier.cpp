// The pupil's keyboard and the teacher's panel: where the focus goes, a game from the keyboard
// alone, what pasting and dropping may put into a field, one point per row, the entry panel in
// front, labels that show their whole caption.
#include "Outils.h"

#include <QCheckBox>

#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QSlider>
#include <functional>

namespace {

const QByteArray parametresNeufs = "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n";

// A game set up and started in a window that has the keyboard.
void commencer(Fenetre& f, const QByteArray& parametres = parametresNeufs) {
    inscrireEtChoisir(f, "Léa", "*_*\r\n1\r\nTes résultats :\r\n", parametres);
    f->show();
    QApplication::setActiveWindow(f.f.get());
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
}

} // namespace

Q_DECLARE_METATYPE(std::function<QPushButton*(Fenetre&)>)
Q_DECLARE_METATYPE(std::function<bool(Fenetre&)>)

class TestClavier : public QObject {
    Q_OBJECT

private slots:
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }
    void cadreDuBoutonChoisi();

    void focusSurLaPremiereCaseVide();
    void focusSurLaPremiereCaseRouge();
    void partieAuClavierSeul();
    void entreeApresChaqueNombre();
    void corrigerEnTapantPardessus();
    void entreeSurLesBoutons_data();
    void entreeSurLesBoutons();
    void deLAccueilALaFinAuClavier();
    void ordreDeTabALAccueil();
    void pauseFinieSousLePanneau();
    void collerEtDeposer_data();
    void collerEtDeposer();
    void texteDuProgrammeEntier();
    void entreeDevantLePanneau();
    void etiquettesALaLegende();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestClavier::focusSurLaPremiereCaseVide() {
    Fenetre f;
    commencer(f);
    QCOMPARE(focus(f), casesASaisir(f).first());
    QCOMPARE(casesASaisir(f).first()->text(), QString());
    // After a solved row and its pause, the new row has the focus too.
    repondreJuste(f);
    f.ui().BitBtn6->click();
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    QCOMPARE(focus(f), casesASaisir(f).first());
}

void TestClavier::focusSurLaPremiereCaseRouge() {
    Fenetre f;
    commencer(f);
    repondreJuste(f);
    const QList<QLineEdit*> aSaisir = casesASaisir(f);
    QVERIFY(aSaisir.size() >= 2);
    aSaisir.last()->setText("999");
    aSaisir.first()->setFocus();
    f.ui().BitBtn6->click();
    QCOMPARE(focus(f), aSaisir.last());
    QCOMPARE(f->couleurCase(aSaisir.last()), clFaux);
}

void TestClavier::partieAuClavierSeul() {
    Fenetre f;
    commencer(f);
    const QList<QLineEdit*> aSaisir = casesASaisir(f);
    // Tab goes round the boxes to type into and "Vérifier", skipping the given boxes.
    for (int i = 0; i < aSaisir.size(); ++i) {
        QCOMPARE(focus(f), aSaisir[i]);
        touche(f, Qt::Key_Tab);
    }
    QCOMPARE(focus(f), f.ui().BitBtn6);
    touche(f, Qt::Key_Tab);
    QCOMPARE(focus(f), aSaisir.first());
    touche(f, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focus(f), f.ui().BitBtn6);
    touche(f, Qt::Key_Tab);
    // The numbers typed key by key, the last one wrong; Enter checks the row.
    for (QLineEdit* boite : aSaisir) {
        const int k = boite->objectName().mid(6).toInt();
        const QString nombre = boite == aSaisir.last() ? QStringLiteral("999")
                                                       : QString::number(f->partie.suite[k - 1]);
        QTest::keyClicks(focus(f), nombre);
        touche(f, Qt::Key_Tab);
    }
    touche(f, Qt::Key_Tab); // back from "Vérifier" to the first box
    touche(f, Qt::Key_Return);
    QCOMPARE(f->partie.score, 0);
    QCOMPARE(focus(f), aSaisir.last());
    // Corrected from the keyboard: Backspace, the right number, Enter.
    for (int i = 0; i < 3; ++i)
        touche(f, Qt::Key_Backspace);
    const int k = aSaisir.last()->objectName().mid(6).toInt();
    QTest::keyClicks(focus(f), QString::number(f->partie.suite[k - 1]));
    touche(f, Qt::Key_Enter);
    QCOMPARE(f->partie.score, 1);
    touche(f, Qt::Key_Return); // during the pause: nothing more
    QCOMPARE(f->partie.score, 1);
    // Letters are still refused by the key filter.
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    QTest::keyClicks(focus(f), "a-b");
    QCOMPARE(casesASaisir(f).first()->text(), QString());
}

void TestClavier::entreeApresChaqueNombre() {
    // A child taught to press Enter after each number: the focus goes on to the next empty
    // box, nothing is checked, nothing is written to the journal until the row is full.
    Fenetre f;
    commencer(f);
    const QList<QLineEdit*> aSaisir = casesASaisir(f);
    QVERIFY(aSaisir.size() >= 2);
    const QString journal = cheminDuJournal("Eleves/KORALI/", "Léa");
    // Enter in an empty box: on to the next one, round the row.
    touche(f, Qt::Key_Return);
    QCOMPARE(focus(f), aSaisir[1]);
    for (QLineEdit* boite : aSaisir) {
        boite->setFocus(Qt::TabFocusReason);
        const int k = boite->objectName().mid(6).toInt();
        const QString nombre = boite == aSaisir.first() ? QStringLiteral("999")
                                                        : QString::number(f->partie.suite[k - 1]);
        QTest::keyClicks(boite, nombre);
        touche(f, Qt::Key_Return);
        if (boite != aSaisir.last()) {
            QCOMPARE(focus(f), aSaisir[aSaisir.indexOf(boite) + 1]);
            QVERIFY(!QFile::exists(journal));
            for (QLineEdit* autre : aSaisir)
                QVERIFY(f->couleurCase(autre) != clFaux);
        }
    }
    // Full: Enter checked it, only the wrong box is red, the journal has its one row.
    QCOMPARE(f->partie.score, 0);
    QCOMPARE(focus(f), aSaisir.first());
    QCOMPARE(f->couleurCase(aSaisir.first()), clFaux);
    QCOMPARE(f->couleurCase(aSaisir.last()), clJuste);
    QVERIFY(!QString::fromUtf8(lireOctets(journal)).contains("vide"));
    // A box emptied again: Enter goes to it; "Vérifier" still checks at any time.
    aSaisir.last()->clear();
    aSaisir.first()->setFocus(Qt::TabFocusReason);
    touche(f, Qt::Key_Return);
    QCOMPARE(focus(f), aSaisir.last());
    f.ui().BitBtn6->click();
    QCOMPARE(f->couleurCase(aSaisir.last()), clFaux);
}

void TestClavier::corrigerEnTapantPardessus() {
    // The focus comes back to the first red box with its text selected: the correction typed
    // replaces the wrong answer.
    Fenetre f;
    commencer(f);
    QLineEdit* premiere = casesASaisir(f).first();
    const int k = premiere->objectName().mid(6).toInt();
    const QString juste = QString::number(f->partie.suite[k - 1]);
    QString faux = juste;
    std::reverse(faux.begin(), faux.end());
    faux = faux == juste ? juste + "1" : faux;
    repondreJuste(f);
    premiere->setFocus(Qt::TabFocusReason);
    premiere->clear();
    QTest::keyClicks(premiere, faux);
    touche(f, Qt::Key_Return);
    QCOMPARE(focus(f), premiere);
    QCOMPARE(premiere->selectedText(), faux);
    QTest::keyClicks(premiere, juste);
    QCOMPARE(premiere->text(), juste);
}

using Appui = std::function<QPushButton*(Fenetre&)>;

void TestClavier::entreeSurLesBoutons_data() {
    QTest::addColumn<Appui>("preparer"); // sets up the screen, gives the button to press
    QTest::addColumn<int>("touche");
    QTest::addColumn<std::function<bool(Fenetre&)>>("fait");
    auto enFin = [](Fenetre& f) {
        commencer(f);
        avancerJusquAvantLaFin(f);
        FermeBoites boites;
        tic(f->Timer2);
        QTRY_VERIFY(!f.ui().Fini->isHidden());
    };
    for (int t : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        const QByteArray nom = t == Qt::Key_Return ? " (Entrée)" : " (pavé numérique)";
        QTest::newRow("Vérifier" + nom) << Appui([](Fenetre& f) {
            commencer(f);
            repondreJuste(f);
            return f.ui().BitBtn6;
        }) << t << std::function<bool(Fenetre&)>([](Fenetre& f) { return f->partie.score == 1; });
        QTest::newRow("Commencer" + nom) << Appui([](Fenetre& f) {
            inscrireEtChoisir(f, "Léa", "*_*\r\n1\r\n", parametresNeufs);
            f->show();
            QApplication::setActiveWindow(f.f.get());
            f.ui().BitBtn1->click();
            return f.ui().BitBtn8;
        }) << t << std::function<bool(Fenetre&)>([](Fenetre& f) { return f->Timer2->isActive(); });
        QTest::newRow("Continuer" + nom) << Appui([=](Fenetre& f) {
            enFin(f);
            return f.ui().BitBtn2;
        }) << t << std::function<bool(Fenetre&)>([](Fenetre& f) {
            return f.ui().Fini->isHidden() && !f.ui().BitBtn8->isHidden();
        });
        QTest::newRow("Autre joueur" + nom) << Appui([=](Fenetre& f) {
            enFin(f);
            return f.ui().BitBtn3;
        }) << t << std::function<bool(Fenetre&)>([](Fenetre& f) {
            return !f.ui().Entree->isHidden();
        });
        QTest::newRow("Quitter" + nom) << Appui([=](Fenetre& f) {
            enFin(f);
            return f.ui().BitBtn4;
        }) << t << std::function<bool(Fenetre&)>([](Fenetre& f) { return f.finDemandee == 1; });
    }
}

void TestClavier::entreeSurLesBoutons() {
    QFETCH(Appui, preparer);
    QFETCH(int, touche);
    QFETCH(std::function<bool(Fenetre&)>, fait);
    Fenetre f;
    QPushButton* bouton = preparer(f);
    bouton->setFocus();
    QVERIFY(!fait(f));
    QTest::keyClick(bouton, Qt::Key(touche),
                    touche == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(fait(f));
}

void TestClavier::deLAccueilALaFinAuClavier() {
    // A child of seven with the keyboard alone: register, choose, play, correct, go on.
    Fenetre f;
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    f->show();
    QApplication::setActiveWindow(f.f.get());
    f.ui().ComboBox1->setFocus(Qt::OtherFocusReason);
    // Tab leaves the history view, whatever it holds, and reaches the registration field.
    touche(f, Qt::Key_Tab);
    QCOMPARE(focus(f), f.ui().Memo1);
    touche(f, Qt::Key_Tab);
    QCOMPARE(focus(f), f.ui().Edit2);
    QVERIFY(!f.ui().Memo1->toPlainText().contains(u'\t'));
    QCOMPARE(f.ui().Edit2->selectedText(), QStringLiteral("Inscrire nouveau joueur ici."));
    QTest::keyClicks(focus(f), "Tom");
    touche(f, Qt::Key_Return);
    QVERIFY(QFile::exists("Eleves/KORALI/Tom"));
    // Back to the list, an arrow picks the pupil; Tab goes on to "Jouer".
    touche(f, Qt::Key_Backtab, Qt::ShiftModifier);
    touche(f, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focus(f), f.ui().ComboBox1);
    touche(f, Qt::Key_Down);
    QCOMPARE(f->session.eleveCharge, QStringLiteral("Tom"));
    touche(f, Qt::Key_Tab);
    touche(f, Qt::Key_Tab);
    QCOMPARE(focus(f), f.ui().BitBtn1);
    touche(f, Qt::Key_Return);
    QCOMPARE(focus(f), f.ui().BitBtn8);
    touche(f, Qt::Key_Return);
    QVERIFY(f->Timer2->isActive());
    for (QLineEdit* boite : casesASaisir(f)) {
        QCOMPARE(focus(f), boite);
        QTest::keyClicks(boite,
                         QString::number(f->partie.suite[boite->objectName().mid(6).toInt() - 1]));
        touche(f, Qt::Key_Tab);
    }
    touche(f, Qt::Key_Return);
    QCOMPARE(f->partie.score, 1);
    avancerJusquAvantLaFin(f);
    {
        FermeBoites boites;
        tic(f->Timer2);
    }
    QCOMPARE(focus(f), f.ui().BitBtn2);
    touche(f, Qt::Key_Return);
    QCOMPARE(focus(f), f.ui().BitBtn8);
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Tom").last(), QStringLiteral("Niveau 1 : 1 point(s)."));
}

void TestClavier::ordreDeTabALAccueil() {
    // The order the README gives: the list, the history, "Jouer" and "Lire à voix haute" once a
    // pupil is chosen, the name field, "Inscrire", and round again: never a control the entry
    // panel covers.
    Fenetre f;
    inscrireEleve("Tom");
    f->Toutdebut();
    f->show();
    QApplication::setActiveWindow(f.f.get());
    const auto parcours = [&] {
        QList<QWidget*> vus;
        f.ui().ComboBox1->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < 7; ++i) {
            vus << focus(f);
            touche(f, Qt::Key_Tab);
        }
        return vus;
    };
    QCOMPARE(parcours(),
             (QList<QWidget*>{f.ui().ComboBox1, f.ui().Memo1, f.ui().Edit2, f.ui().Button5,
                              f.ui().ComboBox1, f.ui().Memo1, f.ui().Edit2}));
    choisir(f, "Tom");
    QCOMPARE(parcours(), (QList<QWidget*>{f.ui().ComboBox1, f.ui().Memo1, f.ui().BitBtn1,
                                          static_cast<QWidget*>(f->CheckLireAVoixHaute),
                                          f.ui().Edit2, f.ui().Button5, f.ui().ComboBox1}));
}

void TestClavier::pauseFinieSousLePanneau() {
    // The pause of a solved row ends while the teacher types in the panel: the typing stays
    // in the panel.
    Fenetre f;
    commencer(f);
    repondreJuste(f);
    f.ui().BitBtn6->click();
    f.ui().MenuItem8->trigger();
    f.ui().Edit3->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    QCOMPARE(focus(f), f.ui().Edit3);
    f.ui().Edit3->clear();
    QTest::keyClicks(focus(f), "55");
    QCOMPARE(f.ui().Edit3->text(), QStringLiteral("55"));
    for (QLineEdit* boite : casesASaisir(f))
        QCOMPARE(boite->text(), QString());
    // "Ne rien changer": back to the row, in its first empty box.
    f.ui().BitBtn7->click();
    QCOMPARE(focus(f), casesASaisir(f).first());
}

void TestClavier::collerEtDeposer_data() {
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("admis");
    for (const QString champ : {"case", "Edit3", "Edit4"}) {
        const QByteArray c = champ.toUtf8();
        QTest::newRow(c + " 98765") << champ << "98765" << false;
        QTest::newRow(c + " ab-1234") << champ << "ab-1234" << false;
        QTest::newRow(c + " -5") << champ << "-5" << false;
        QTest::newRow(c + " 12") << champ << "12" << true;
        QTest::newRow(c + " 1.5") << champ << "1.5" << true;
    }
}

void TestClavier::collerEtDeposer() {
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    QFETCH(bool, admis);
    Fenetre f;
    commencer(f);
    QLineEdit* cible = champ == "case"    ? casesASaisir(f).first()
                       : champ == "Edit3" ? f.ui().Edit3
                                          : f.ui().Edit4;
    cible->clear();
    // Pasted, by Ctrl+V and by Shift+Insert.
    QGuiApplication::clipboard()->setText(texte);
    cible->paste();
    QCOMPARE(cible->text(), admis ? texte : QString());
    cible->clear();
    QTest::keyClick(cible, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(cible->text(), admis ? texte : QString());
    cible->clear();
    // Dropped.
    QMimeData donnees;
    donnees.setText(texte);
    const QPointF milieu = QRectF(cible->rect()).center();
    QDragEnterEvent entree(milieu.toPoint(), Qt::CopyAction, &donnees, Qt::LeftButton,
                           Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &entree);
    QDropEvent depot(milieu, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &depot);
    QCOMPARE(cible->text(), admis ? texte : QString());
}

void TestClavier::texteDuProgrammeEntier() {
    Fenetre f;
    commencer(f);
    f.ui().MenuItem8->trigger();
    FermeBoites boites;
    f.ui().Edit3->setText("999");
    f.ui().Edit4->setText("10");
    f->Edit4Exit();
    QCOMPARE(f.ui().Edit4->text(), QStringLiteral("1019"));
    // Typing a fourth character is still refused.
    f.ui().Edit4->end(false);
    QTest::keyClicks(f.ui().Edit4, "5");
    QCOMPARE(f.ui().Edit4->text(), QStringLiteral("1019"));
}

void TestClavier::entreeDevantLePanneau() {
    Fenetre f;
    commencer(f);
    f.ui().MenuItem8->trigger();
    QVERIFY(f.ui().Param->isVisible());
    f.ui().MenuItem6->trigger();
    // The entry panel is in front: it is what a click in its middle reaches.
    QWidget* entree = f.ui().Entree;
    QVERIFY(entree->isVisible());
    QWidget* touche = f->centralWidget()->childAt(entree->geometry().center());
    QVERIFY(touche == entree || entree->isAncestorOf(touche));
    QVERIFY(f.ui().Param->isHidden());
    // "Ne rien changer" then starts no clock behind it.
    f.ui().BitBtn7->click();
    QVERIFY(!f->Timer2->isActive());
    // The end panel's "Autre joueur" also brings the entry panel in front.
    choisir(f, "Léa");
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    avancerJusquAvantLaFin(f);
    {
        FermeBoites boites;
        tic(f->Timer2);
    }
    f.ui().BitBtn3->click();
    touche = f->centralWidget()->childAt(entree->geometry().center());
    QVERIFY(touche == entree || entree->isAncestorOf(touche));
}

void TestClavier::etiquettesALaLegende() {
    Fenetre f;
    commencer(f, "oui\r\n1\r\nC\r\n1\r\n12\r\n100\r\n0\r\n999\r\noui\r\n");
    f.ui().MenuItem8->trigger();
    for (QLabel* etiquette : {f.ui().Label6, f.ui().Label7})
        QVERIFY2(etiquette->width() >= etiquette->sizeHint().width(),
                 qPrintable(etiquette->text()));
    QCOMPARE(f.ui().Label7->text(), QStringLiteral("12"));
    QCOMPARE(f.ui().Label6->text(), QStringLiteral("100 %"));
    f.ui().TrackBar1->setValue(9);
    QVERIFY(f.ui().Label7->width() >= f.ui().Label7->sizeHint().width());
}

QTEST_MAIN(TestClavier)
void TestClavier::cadreDuBoutonChoisi() {
    // The focused button wears a dark red frame on a light background, a child can see which
    // one Enter presses; the others keep their usual look.
    Fenetre f;
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.operator->()));
    QPushButton* bouton = f.ui().Button5;
    auto pixel = [&](int x, int y) { return bouton->grab().toImage().pixelColor(x, y).name(); };
    const int milieu = bouton->height() / 2;
    QVERIFY(pixel(1, milieu) != QStringLiteral("#800000"));
    bouton->setFocus();
    QTRY_VERIFY(bouton->hasFocus());
    QCOMPARE(pixel(1, milieu), QStringLiteral("#800000"));
    QCOMPARE(pixel(bouton->width() - 2, milieu), QStringLiteral("#800000"));
    QCOMPARE(pixel(6, milieu), QStringLiteral("#fff4d6"));
}

#include "tst_clavier.moc"
