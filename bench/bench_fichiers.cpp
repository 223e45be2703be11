// How fast the window loads and saves a long history and lists a large class.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_fichiers
#include "Outils.h"

#include "FenetreSuivi.h"

#include <QPlainTextEdit>

class BenchFichiers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void chargerCentMilleLignes();
    void sauverCentMilleLignes();
    void listerDixMilleEleves();
    void suivreQuaranteEleves();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

void BenchFichiers::initTestCase() {
    dossier_ = std::make_unique<DossierDeTravail>();
    QByteArray fichier = "*_*\r\n12\r\nTes résultats :\r\n";
    for (int i = 0; i < 100000; ++i)
        fichier +=
            "15/12/2026 09:30:05 -> Niveau 12 ->  Suites décroissantes -> (- 10)  de 0 à 99 : " +
            QByteArray::number(i % 20) + " point(s).\r\n";
    inscrireEleve("Léa", fichier);
    for (int i = 0; i < 10000; ++i)
        ecrireOctets(QStringLiteral("Eleves/KORALI/élève %1").arg(i), "*_*\r\n1\r\n");
}

void BenchFichiers::chargerCentMilleLignes() {
    Fenetre f;
    QBENCHMARK {
        f->chargeinfos("Léa");
    }
    QCOMPARE(f.ui().Memo1->blockCount(), 100001);
}

void BenchFichiers::sauverCentMilleLignes() {
    Fenetre f;
    f->chargeinfos("Léa");
    // Each save writes the whole history back, then reloads it, as the program does.
    QBENCHMARK {
        f->etat.score = 3;
        f->etat.resultatEnregistre = 0;
        f->enregistrer("Léa", "Niveau 12 : 3 point(s).");
    }
    QVERIFY(f.ui().Memo1->blockCount() > 100001);
}

void BenchFichiers::listerDixMilleEleves() {
    Fenetre f;
    QBENCHMARK {
        f->Toutdebut();
    }
    QCOMPARE(f.ui().ComboBox1->count(), 10001);
}

void BenchFichiers::suivreQuaranteEleves() {
    // A class of 40 pupils with 1 000 games each, opened in the teacher's overview.
    DossierDeTravail classe;
    QByteArray fichier = "*_*\r\n12\r\nTes résultats :\r\n";
    for (int i = 0; i < 1000; ++i)
        fichier +=
            (i % 2 ? "Niveau 12 : " + QByteArray::number(i % 15) + " point(s).\r\n"
                   : "15/12/2026 09:30:05 -> Niveau 12 ->  Suites décroissantes -> (- 10)  de "
                     "0 à 99 : " +
                         QByteArray::number(i % 15) + " point(s).\r\n");
    for (int i = 0; i < 40; ++i)
        inscrireEleve(QStringLiteral("élève %1").arg(i), fichier,
                      "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
    QBENCHMARK {
        FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
        QCOMPARE(suivi.classe().size(), 40);
        QCOMPARE(suivi.classe()[0].parties.size(), 1000);
    }
}

QTEST_MAIN(BenchFichiers)
#include "bench_fichiers.moc"
