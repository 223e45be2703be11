// How soon the voice starts after a row appears, next to the row's own appearance, and the
// praise against the pause that follows a point: twenty rows in the program's window with the
// computer's voice. Needs the speech service and an audio output; run:
//     bash tests/voix/parole_reelle.sh build/bench/bench_voix
#include "Outils.h"
#include "TableNiveaux.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <algorithm>

namespace {

// Waits for the voice to start (true) or stop (false) speaking; the time it came, in ms.
double attendre(QSignalSpy& parle, bool voulu, const QElapsedTimer& chrono) {
    for (;;) {
        while (!parle.isEmpty())
            if (parle.takeFirst().at(0).toBool() == voulu)
                return chrono.nsecsElapsed() / 1e6;
        if (!parle.wait(30000))
            return -1;
    }
}

QString medianeEtPire(QVector<double> mesures, const char* unite) {
    std::sort(mesures.begin(), mesures.end());
    return QStringLiteral("médiane %1 %3, pire %2 %3")
        .arg(mesures[mesures.size() / 2], 0, 'f', 1)
        .arg(mesures.last(), 0, 'f', 1)
        .arg(QString::fromUtf8(unite));
}

} // namespace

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
    QVector<double> apparitions, departs, louanges, attentes;
    const double pause = f->Timer4->interval() * ticsDePause;
    for (int rangee = 0; rangee < 20; ++rangee) {
        // The row said again with nothing else being said: from the click to the first word.
        attendre(parle, false, QElapsedTimer());
        QTest::qWait(200);
        parle.clear();
        QElapsedTimer chrono;
        chrono.start();
        f->BoutonEcouter->click();
        departs << attendre(parle, true, chrono);
        // The row solved: the praise, the pause, the next row on screen at once, said once the
        // praise has ended.
        repondreJuste(f);
        parle.clear();
        chrono.restart();
        f.ui().BitBtn6->click();
        const double debutLouange = attendre(parle, true, chrono);
        tic(f->Timer4);
        tic(f->Timer4);
        QElapsedTimer ecran;
        ecran.start();
        tic(f->Timer4); // the row appears here
        apparitions << ecran.nsecsElapsed() / 1e6;
        const double finLouange = attendre(parle, false, chrono);
        louanges << (finLouange - debutLouange) / 1000.0;
        attentes << attendre(parle, true, chrono) - finLouange;
    }
    qInfo("Rangée à l'écran : %s", qPrintable(medianeEtPire(apparitions, "ms")));
    qInfo("Début de la parole après « Écouter » : %s", qPrintable(medianeEtPire(departs, "ms")));
    std::sort(louanges.begin(), louanges.end());
    qInfo("Louange entendue : médiane %.2f s, la plus courte %.2f s (pause de %.1f s : la rangée "
          "est dite après la louange)",
          louanges[louanges.size() / 2], louanges.first(), pause / 1000.0);
    qInfo("Rangée dite après la fin de la louange : %s", qPrintable(medianeEtPire(attentes, "ms")));
}

QTEST_MAIN(BenchVoix)
#include "bench_voix.moc"
