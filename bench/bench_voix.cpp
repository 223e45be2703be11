// How soon the voice starts after a row appears, next to the row's own appearance: twenty rows
// in the program's window with the computer's voice. Needs the speech service and an audio
// output; run: bash tests/voix/parole_reelle.sh build/bench/bench_voix
#include "Outils.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <algorithm>

class BenchVoix : public QObject {
    Q_OBJECT

private slots:
    void delaiDeLaParole();
};

void BenchVoix::delaiDeLaParole() {
    DossierDeTravail dossier;
    Fenetre f;
    f->parole.reset(); // the computer's voice
    ecrireOctets("Eleves/Voix/Léa.txt", "oui\r\n");
    inscrireEtChoisir(f, "Léa", "*_*\r\n1\r\nTes résultats :\r\n", {});
    QSignalSpy connu(f->parole.get(), &Parole::etatConnu);
    QVERIFY(f->parole->etat() != Parole::Etat::Recherche || connu.wait(30000));
    QVERIFY2(f->parole->etat() == Parole::Etat::Disponible, qPrintable(f->parole->raison()));
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    QSignalSpy parle(f->parole.get(), &Parole::parle);
    QVector<double> apparitions, departs;
    for (int rangee = 0; rangee < 20; ++rangee) {
        // The row solved, the pause over: the next row appears, and is said.
        repondreJuste(f);
        f.ui().BitBtn6->click();
        tic(f->Timer4);
        tic(f->Timer4);
        parle.clear();
        QElapsedTimer chrono;
        chrono.start();
        tic(f->Timer4); // the row appears here
        apparitions << chrono.nsecsElapsed() / 1e6;
        while (parle.isEmpty() || !parle.last().at(0).toBool())
            QVERIFY(parle.wait(10000));
        departs << chrono.nsecsElapsed() / 1e6;
    }
    std::sort(apparitions.begin(), apparitions.end());
    std::sort(departs.begin(), departs.end());
    qInfo("Rangée à l'écran : médiane %.2f ms, pire %.2f ms", apparitions[10], apparitions.last());
    qInfo("Début de la parole après l'apparition : médiane %.1f ms, pire %.1f ms", departs[10],
          departs.last());
}

QTEST_MAIN(BenchVoix)
#include "bench_voix.moc"
