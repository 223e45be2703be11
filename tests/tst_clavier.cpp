// The pupil's keyboard and the teacher's panel: where the focus goes, a game from the keyboard
// alone, what pasting and dropping may put into a field, one point per row, the entry panel in
// front, labels that show their whole caption.
#include "Outils.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QSlider>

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

QWidget* focus(Fenetre& f) {
    return f->focusWidget();
}

QList<QLineEdit*> casesASaisir(Fenetre& f) {
    QList<QLineEdit*> liste;
    for (QLineEdit* boite : f->casesDeLaRangee())
        if (!boite->isReadOnly())
            liste << boite;
    return liste;
}

void touche(Fenetre& f, Qt::Key t, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(focus(f), t, m);
}

} // namespace

class TestClavier : public QObject {
    Q_OBJECT

private slots:
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }

    void focusSurLaPremiereCaseVide();
    void focusSurLaPremiereCaseRouge();
    void partieAuClavierSeul();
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
#include "tst_clavier.moc"
