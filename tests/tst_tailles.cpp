// Every window and box on a school's screen of 1024 × 768: nothing cut, what cannot fit scrolls.
#include "Outils.h"

#include "DossierClasse.h"
#include "FenetreSuivi.h"
#include "InscriptionClasse.h"
#include "NomEleve.h"
#include "ParametresGroupe.h"

#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>

namespace {

// What a window can take of a 1024 × 768 screen: its frame, a title bar and a taskbar aside.
const QSize ecranDEcole(1024 - 2 * 8, 768 - 40 - 31 - 8);

QString tailles(const QWidget* w) {
    return QStringLiteral("%1 : %2×%3, au moins %4×%5")
        .arg(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName())
        .arg(w->width())
        .arg(w->height())
        .arg(w->minimumSizeHint().width())
        .arg(w->minimumSizeHint().height());
}

// Every button shows its caption whole and lies inside the window, or inside what scrolls.
void boutonsEntiers(QWidget* w) {
    if (w->layout())
        w->layout()->activate();
    for (const QPushButton* bouton : w->findChildren<QPushButton*>()) {
        if (!bouton->isVisibleTo(w))
            continue;
        QWidget* cadre = w;
        for (QWidget* p = bouton->parentWidget(); p != w; p = p->parentWidget())
            if (auto* defilement = qobject_cast<QScrollArea*>(p))
                cadre = defilement->widget();
        const QRect place(bouton->mapTo(cadre, QPoint(0, 0)), bouton->size());
        QVERIFY2(cadre->rect().contains(place) && bouton->width() >= bouton->sizeHint().width(),
                 qPrintable(bouton->text() + QStringLiteral(" dans ") + tailles(w)));
    }
}

// The window fits at its opening size and, on a school's screen, at its smallest; its buttons
// whole at both.
void tientDansLEcran(QWidget* w) {
    w->show();
    if (w->layout())
        w->layout()->activate();
    const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize());
    QVERIFY2(minimum.width() <= ecranDEcole.width() && minimum.height() <= ecranDEcole.height(),
             qPrintable(tailles(w)));
    // It opens within the screen it is on (never smaller than a school's), frame and bars aside.
    const QSize ecran = w->screen()->availableGeometry().size().expandedTo(QSize(1024, 768));
    const QSize place = ecran - (QSize(1024, 768) - ecranDEcole);
    QVERIFY2(w->width() <= place.width() && w->height() <= place.height(), qPrintable(tailles(w)));
    boutonsEntiers(w);
    // A window laid out by hand keeps its size; the others can be made as small as they allow.
    if (!qobject_cast<QMainWindow*>(w)) {
        w->resize(minimum);
        boutonsEntiers(w);
    }
}

// A class of 28, names as long as a school's.
QStringList classeDe28() {
    QStringList noms;
    for (int i = 0; i < 28; ++i) {
        const QString nom = QStringLiteral("Marie-Amélie Lefèvre-Dubois %1").arg(i + 1);
        inscrireEleve(nom, "*_*\r\n12\r\nTes résultats :\r\nNiveau 12 : 3 point(s).\r\n");
        noms << nom;
    }
    return noms;
}

} // namespace

class TestTailles : public QObject {
    Q_OBJECT

private slots:
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }

    void fenetreDuJeu();
    void suiviDeLaClasse();
    void inscriptionDUneClasse();
    void parametresDuGroupe();
    void choixDeLaClasse();
    void boitesDUneGrandeClasse();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestTailles::fenetreDuJeu() {
    Fenetre f;
    tientDansLEcran(f.f.get());
}

void TestTailles::suiviDeLaClasse() {
    classeDe28();
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    auto* tableau = suivi.findChild<QTableWidget*>("tableauClasse");
    tableau->selectRow(0);
    tientDansLEcran(&suivi);
}

void TestTailles::inscriptionDUneClasse() {
    InscriptionClasse dialogue("Eleves/KORALI/", "Eleves/KORALI/Param/");
    tientDansLEcran(&dialogue);
}

void TestTailles::parametresDuGroupe() {
    ParametresGroupe groupe("Eleves/KORALI/", "Eleves/KORALI/Param/", classeDe28());
    tientDansLEcran(&groupe);
}

void TestTailles::choixDeLaClasse() {
    QList<Classe> classes;
    for (int i = 0; i < 14; ++i)
        classes.append({QStringLiteral("CM1 de Mme Marie-Amélie Lefèvre-Dubois %1").arg(i),
                        QStringLiteral("/srv/classe%1").arg(i)});
    ChoixDeClasse choix(classes);
    tientDansLEcran(&choix);
}

void TestTailles::boitesDUneGrandeClasse() {
    // Sixty pupils taken out of the class at once: the question and the report fit the screen,
    // every name in the details, which scroll.
    QStringList noms;
    for (int i = 0; i < 60; ++i) {
        noms << QStringLiteral("Marie-Amélie Lefèvre-Dubois %1").arg(i + 1);
        inscrireEleve(noms.last());
    }
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    suivi.show();
    suivi.findChild<QTableWidget*>("tableauClasse")->selectAll();
    QStringList vues;
    QTimer fermer;
    fermer.setInterval(0);
    connect(&fermer, &QTimer::timeout, this, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        boite->layout()->activate();
        const QSize taille = boite->sizeHint().expandedTo(boite->size());
        QVERIFY2(taille.width() <= ecranDEcole.width() && taille.height() <= ecranDEcole.height(),
                 qPrintable(QStringLiteral("%1×%2 : %3")
                                .arg(taille.width())
                                .arg(taille.height())
                                .arg(boite->text())));
        vues << boite->detailedText();
        boite
            ->button(boite->buttons().contains(boite->button(QMessageBox::Yes)) ? QMessageBox::Yes
                                                                                : QMessageBox::Ok)
            ->click();
    });
    fermer.start();
    suivi.findChild<QPushButton*>("boutonRetirer")->click();
    QCOMPARE(vues.size(), 2);
    QCOMPARE(vues.first().split(u'\n'), elevesParmi(noms));
    QCOMPARE(vues.last().split(u'\n').size(), 60);
    QVERIFY(!QFile::exists("Eleves/KORALI/" + noms.first()));
}

QTEST_MAIN(TestTailles)
#include "tst_tailles.moc"
