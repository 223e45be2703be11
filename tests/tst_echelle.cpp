// On a screen scaled by 2 the pictures, the gauge and the boxes are drawn with twice the
// pixels, at the size of the layout.
#include "Outils.h"

class TestEchelle : public QObject {
    Q_OBJECT

private slots:
    void imagesNettes();
};

void TestEchelle::imagesNettes() {
    DossierDeTravail dossier;
    Fenetre f;
    auto& ui = f.ui();
    QCOMPARE(f->devicePixelRatioF(), 2.0);
    for (QLabel* image : {ui.Image1, ui.Image2}) {
        const QPixmap p = image->pixmap();
        QCOMPARE(p.devicePixelRatio(), 2.0);
        QCOMPARE(p.deviceIndependentSize().toSize(),
                 image == ui.Image1 ? QSize(126, 126) : QSize(160, 80));
    }
    rangeeEnPlace(f, 5);
    f->reinitialiser();
    const QPixmap jauge = ui.gauge->pixmap();
    QCOMPARE(jauge.devicePixelRatio(), 2.0);
    QCOMPARE(jauge.size(), ui.gauge->size() * 2);
    QCOMPARE(ui.gauge->size(), QSize(326, 100));
    // The pictures of the row and the panels are drawn, not stretched: a grab holds twice the
    // pixels of the layout.
    f->show();
    QCOMPARE(ui.Shape3->grab().size(), QSize(210, 130));
}

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestEchelle test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_echelle.moc"
