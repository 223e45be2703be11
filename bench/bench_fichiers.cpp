// How fast the window loads and saves a long history and lists a large class.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_fichiers
#include "ClasseDeBanc.h"
#include "Outils.h"

#include "FenetreSuivi.h"
#include "InscriptionClasse.h"

#include "FichierEleve.h"
#include "JournalEleve.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <sys/resource.h>

class BenchFichiers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void chargerCentMilleLignes();
    void sauverCentMilleLignes();
    void listerDixMilleEleves();
    void apercuDeDixMilleNoms();
    void suivreQuaranteEleves();
    // Hand-edited files that once froze the window: each click stays well under a second.
    void choisirUnMillionDeLignes();
    void ligneSansEspaces();
    void ligneDeNiveauEnorme();
    void rangeesPresDeLaLimite();
    // A class of 30 with a school year of journals (16 000 checked rows each), next to the
    // same class without journals.
    void suivreTrenteElevesAvecJournaux();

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
    QCOMPARE(f.ui().Memo1->blockCount(), lignesVueMax + 1); // and the line of those left out
}

void BenchFichiers::sauverCentMilleLignes() {
    Fenetre f;
    f->chargeinfos("Léa");
    // Each save writes the whole history back, then reloads it, as the program does.
    QBENCHMARK {
        f->partie.score = 3;
        f->partie.resultatEnregistre = 0;
        f->enregistrer("Léa", "Niveau 12 : 3 point(s).");
    }
    QVERIFY(lignesDuFichier("Eleves/KORALI/Léa").size() > 100003);
}

void BenchFichiers::listerDixMilleEleves() {
    Fenetre f;
    QBENCHMARK {
        f->Toutdebut();
    }
    QCOMPARE(f.ui().ComboBox1->count(), 10001);
}

void BenchFichiers::apercuDeDixMilleNoms() {
    // The class import's preview of 10 000 pasted names, many sharing a first name, against the
    // 10 001 pupils of the class: the whole dialog's preview, table included, in well under
    // half a second.
    QString colles;
    for (int i = 0; i < 10000; ++i)
        colles += QStringLiteral("Prénom%1 Nom%2\n").arg(i % 700).arg(i);
    InscriptionClasse dialogue("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QBENCHMARK {
        dialogue.prendreTexte(colles);
    }
    QCOMPARE(dialogue.apercu().size(), 10000);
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

namespace {

long pointeMemoireKo() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Chooses the pupil as a user would and says how long it took.
qint64 choisirChronometre(Fenetre& f, const QString& nom) {
    QElapsedTimer chrono;
    chrono.start();
    choisir(f, nom);
    return chrono.elapsed();
}

} // namespace

void BenchFichiers::choisirUnMillionDeLignes() {
    DossierDeTravail dossier;
    // Written a line at a time, so that the measure starts from a small memory.
    QDir().mkpath("Eleves/KORALI");
    {
        QFile sortie("Eleves/KORALI/Max");
        QVERIFY(sortie.open(QIODevice::WriteOnly));
        sortie.write("*_*\r\n12\r\nTes résultats :\r\n");
        for (int i = 0; i < 1'000'000; ++i)
            sortie.write("15/12/2026 09:30:05 -> Niveau 12 ->  Suites décroissantes -> (- 10)  de "
                         "0 à 99 : 7 point(s).\r\n");
    }
    const qint64 taille = QFileInfo("Eleves/KORALI/Max").size();
    Fenetre f;
    const long avant = pointeMemoireKo();
    const qint64 ms = choisirChronometre(f, "Max");
    const long apres = pointeMemoireKo();
    QElapsedTimer chrono;
    chrono.start();
    f->partie.score = 3;
    f->partie.resultatEnregistre = 0;
    f->enregistrer("Max", "Niveau 12 : 3 point(s).");
    const qint64 msSauvegarde = chrono.elapsed();
    const long apresSauvegarde = pointeMemoireKo();
    qInfo("1 000 000 lignes (%lld Mo) : choisi en %lld ms, pointe de mémoire +%.1f fois le "
          "fichier ; sauvegardé et relu en %lld ms, pointe +%.1f fois le fichier",
          static_cast<long long>(taille >> 20), static_cast<long long>(ms),
          (apres - avant) * 1024.0 / static_cast<double>(taille),
          static_cast<long long>(msSauvegarde),
          (apresSauvegarde - avant) * 1024.0 / static_cast<double>(taille));
    QVERIFY(ms < 1000);
    QVERIFY((apresSauvegarde - avant) * 1024 < 4 * taille);
}

void BenchFichiers::ligneSansEspaces() {
    DossierDeTravail dossier;
    inscrireEleve("Max", "*_*\r\n12\r\nTes résultats :\r\n" + QByteArray(512 * 1024, 'x') + "\r\n");
    Fenetre f;
    const qint64 ms = choisirChronometre(f, "Max");
    qInfo("ligne de 512 Ko sans espace : choisie en %lld ms", static_cast<long long>(ms));
    QVERIFY(ms < 1000);
}

void BenchFichiers::ligneDeNiveauEnorme() {
    DossierDeTravail dossier;
    inscrireEleve("Max", "*_*\r\n" + QByteArray(4 << 20, '7') + "x\r\n");
    Fenetre f;
    FermeBoites boites;
    const qint64 ms = choisirChronometre(f, "Max");
    qInfo("ligne de niveau de 4 Mo : message montré en %lld ms", static_cast<long long>(ms));
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY(ms < 1000);
}

void BenchFichiers::rangeesPresDeLaLimite() {
    DossierDeTravail dossier;
    Fenetre f;
    inscrireEtChoisir(f, "Max", "*_*\r\n5\r\n",
                      "oui\r\n1\r\nC\r\n1\r\n5\r\n60\r\n2147483600\r\n2147483647\r\noui\r\n");
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    QBENCHMARK {
        f->proposer1();
    }
    QVERIFY(f->partie.suite[0] >= 2147483600);
}

void BenchFichiers::suivreTrenteElevesAvecJournaux() {
    DossierDeTravail classe;
    banc::creerLaClasse("Eleves/KORALI/", 0);
    auto mediane = []() -> qint64 {
        QVector<qint64> temps;
        for (int tour = 0; tour < 5; ++tour) {
            QElapsedTimer chrono;
            chrono.start();
            FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
            temps << chrono.elapsed();
            if (suivi.classe().size() != 30)
                return -1;
        }
        std::sort(temps.begin(), temps.end());
        return temps[2];
    };
    const qint64 sansJournaux = mediane();
    QVERIFY(sansJournaux >= 0);
    // The journals, generated: rows of 9 boxes, some wrong in the ways pupils go wrong.
    const qint64 octets = banc::creerLaClasse("Eleves/KORALI/");
    const qint64 avecJournaux = mediane();
    qInfo("suivi de 30 élèves : %lld ms sans journal, %lld ms avec une année de journaux "
          "(30 × 16 000 rangées, %lld Mo)",
          static_cast<long long>(sansJournaux), static_cast<long long>(avecJournaux),
          static_cast<long long>(octets >> 20));
    QVERIFY(avecJournaux < 500);
}

QTEST_MAIN(BenchFichiers)
#include "bench_fichiers.moc"
