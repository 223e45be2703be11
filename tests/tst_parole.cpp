// The real voice, with the computer's speech service and a silent audio output
// (voix/parole_reelle.sh starts them): the French voice is found, a row appearing in the window
// is spoken and the engine comes back to ready, a new sentence interrupts the one before, and
// what espeak-ng's French voice makes of the sentences is speech of a sensible length.
#include "Lecture.h"
#include "Outils.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtEndian>
#include <cmath>
#include <csignal>

namespace {

constexpr int attenteMax = 30000; // ms: the service starts, then speaks a sentence

// Waits for the voice to start speaking, then to stop; false if either does not come.
bool parleEtSeTait(QSignalSpy& parle) {
    auto attendre = [&parle](bool voulu) {
        for (;;) {
            while (!parle.isEmpty())
                if (parle.takeFirst().at(0).toBool() == voulu)
                    return true;
            if (!parle.wait(attenteMax))
                return false;
        }
    };
    return attendre(true) && attendre(false);
}

// Léa, who hears the game, chosen in the program's window with the computer's voice in place of
// the test's; true once the voice was found, or found missing.
bool choisirLeaAvecLaVraieVoix(Fenetre& f) {
    f->parole.reset();
    ecrireOctets("Eleves/Voix/Léa.txt", "oui\r\n");
    inscrireEtChoisir(f, "Léa", "*_*\r\n1\r\nTes résultats :\r\n", {});
    if (!f->parole)
        return false;
    QSignalSpy connu(f->parole.get(), &Parole::etatConnu);
    return f->parole->etat() != Parole::Etat::Recherche || connu.wait(attenteMax);
}

// Waits until the voice has gone quiet and stays so (a sentence cut by the next one starts it
// again at once); false if it never does.
bool attendreLeSilence(QSignalSpy& parle) {
    for (int tour = 0; tour < 100; ++tour) {
        if (!parle.isEmpty() && !parle.last().at(0).toBool()) {
            if (!parle.wait(1500))
                return true;
        } else if (!parle.wait(attenteMax)) {
            return false;
        }
    }
    return false;
}

struct Son {
    double secondes = 0;
    double rms = 0;
    double partSilencieuse = 1; // share of 20 ms windows below a whisper
};

// A 16-bit PCM WAV file as espeak-ng writes it.
Son lireWav(const QByteArray& octets) {
    Son son;
    if (octets.size() < 44 || !octets.startsWith("RIFF") || octets.mid(8, 4) != "WAVE")
        return son;
    int frequence = 0, canaux = 1;
    for (qsizetype i = 12; i + 8 <= octets.size();) {
        const QByteArray id = octets.mid(i, 4);
        const qsizetype taille = qFromLittleEndian<quint32>(octets.constData() + i + 4);
        const char* corps = octets.constData() + i + 8;
        if (id == "fmt ") {
            canaux = qFromLittleEndian<quint16>(corps + 2);
            frequence = int(qFromLittleEndian<quint32>(corps + 4));
        } else if (id == "data" && frequence > 0) {
            const qsizetype n = std::min<qsizetype>(taille, octets.size() - i - 8) / 2;
            double somme = 0;
            const qsizetype fenetre = frequence / 50;
            qsizetype fenetres = 0, silencieuses = 0;
            double sommeFenetre = 0;
            for (qsizetype k = 0; k < n; ++k) {
                const double v = qFromLittleEndian<qint16>(corps + 2 * k);
                somme += v * v;
                sommeFenetre += v * v;
                if ((k + 1) % fenetre == 0) {
                    ++fenetres;
                    silencieuses += std::sqrt(sommeFenetre / fenetre) < 200;
                    sommeFenetre = 0;
                }
            }
            son.secondes = double(n) / canaux / frequence;
            son.rms = n > 0 ? std::sqrt(somme / n) : 0;
            son.partSilencieuse = fenetres > 0 ? double(silencieuses) / fenetres : 1;
            return son;
        }
        i += 8 + taille + (taille & 1);
    }
    return son;
}

// The speech service's processes of this test's account that are still running.
QStringList servicesRestants() {
    QStringList restants;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs))
        if (QFile ligne(QStringLiteral("/proc/%1/cmdline").arg(pid));
            ligne.open(QIODevice::ReadOnly)) {
            const QByteArray commande = ligne.readAll();
            if (commande.contains("speech-dispatcher") && commande.contains(runtime))
                restants << pid;
        }
    return restants;
}

double secondesDeParole(const QString& phrase) {
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-v"), QStringLiteral("fr"), QStringLiteral("--stdout"), phrase});
    espeak.waitForFinished(attenteMax);
    return lireWav(espeak.readAllStandardOutput()).secondes;
}

} // namespace

class TestParole : public QObject {
    Q_OBJECT

private slots:
    void init() {
        if (qEnvironmentVariableIsSet("PAROLE_SANS_SON") !=
            (QTest::currentTestFunction() == QByteArray("sansSortieDeSon") ||
             QTest::currentTestFunction() == QByteArray("sansSonApresLeDelaiDuService")))
            QSKIP("pas pour cette sortie son");
        dossier_ = std::make_unique<DossierDeTravail>();
    }
    void cleanup() { dossier_.reset(); }

    void uneRangeeEstDite();
    void uneNouvellePhraseInterrompt();
    void louangeEntendueEntiere_data();
    void louangeEntendueEntiere();
    void sansSortieDeSon();
    void sansSonApresLeDelaiDuService();
    void serviceArreteAvecLeProgramme();
    void serviceDUnAutreProgrammeGarde();
    void phrasesEnFrancais_data();
    void phrasesEnFrancais();
    void nombresEnMots_data();
    void nombresEnMots();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestParole::uneRangeeEstDite() {
    // The program's own window with the computer's voice in place of the test's.
    Fenetre f;
    QVERIFY(choisirLeaAvecLaVraieVoix(f));
    QVERIFY2(f->parole->etat() == Parole::Etat::Disponible, qPrintable(f->parole->raison()));
    QVERIFY(f->CheckLireAVoixHaute->isEnabled() && f->CheckLireAVoixHaute->isChecked());
    QSignalSpy parle(f->parole.get(), &Parole::parle);
    f.ui().BitBtn1->click(); // "Tu es Léa et tu joues au niveau 1."
    QVERIFY(parleEtSeTait(parle));
    parle.clear();
    // The row appears at once, whatever the voice is doing, and is then spoken to its end.
    QElapsedTimer chrono;
    chrono.start();
    f.ui().BitBtn8->click();
    QVERIFY(f->caseNumero(1) && !f.ui().Panel1->isHidden());
    QVERIFY2(chrono.elapsed() < 1000, qPrintable(QString::number(chrono.elapsed())));
    QVERIFY(parleEtSeTait(parle));
}

void TestParole::uneNouvellePhraseInterrompt() {
    ParoleQt voix;
    QSignalSpy connu(&voix, &Parole::etatConnu);
    QVERIFY(connu.wait(attenteMax));
    QVERIFY2(voix.etat() == Parole::Etat::Disponible, qPrintable(voix.raison()));
    QSignalSpy parle(&voix, &Parole::parle);
    QString longue;
    for (int i = 1; i <= 12; ++i)
        longue += phraseDeLaRangee({i, i + 1, i + 2, i + 3, i + 4},
                                   {true, false, true, false, false}, 1, Sens::croissant) +
                  u' ';
    voix.dire(longue); // about a minute of speech
    QVERIFY(parle.wait(attenteMax));
    QElapsedTimer chrono;
    chrono.start();
    voix.dire(QStringLiteral("Bravo, toutes les cases sont justes !"));
    // The long sentence stops: the short one is said and the voice is quiet well before the
    // long one could have ended.
    for (;;) {
        if (!parle.isEmpty() && !parle.last().at(0).toBool() && chrono.elapsed() > 0 &&
            parle.count() >= 3)
            break;
        QVERIFY2(parle.wait(attenteMax), "la voix ne se tait pas");
    }
    QVERIFY2(chrono.elapsed() < 20000, qPrintable(QString::number(chrono.elapsed())));
}

void TestParole::louangeEntendueEntiere_data() {
    QTest::addColumn<bool>("auClavier");
    QTest::newRow("Vérifier à la souris") << false;
    // Digits and Enter: the focus goes through the boxes and "Vérifier" as the row changes.
    QTest::newRow("au clavier") << true;
}

void TestParole::louangeEntendueEntiere() {
    // The row after a point appears at once; its sentence waits for the praise to end.
    QFETCH(bool, auClavier);
    Fenetre f;
    QVERIFY(choisirLeaAvecLaVraieVoix(f));
    QVERIFY2(f->parole->etat() == Parole::Etat::Disponible, qPrintable(f->parole->raison()));
    f->show();
    QApplication::setActiveWindow(f.f.get());
    QSignalSpy parle(f->parole.get(), &Parole::parle);
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    QVERIFY(attendreLeSilence(parle)); // the start, cut by the row, then the row
    parle.clear();
    if (auClavier) {
        int derniere = f->partie.nbCases;
        while (f->partie.estDonnee(derniere))
            --derniere;
        bool placeDite = false;
        for (int k = 1; k <= derniere; ++k) {
            if (f->partie.estDonnee(k))
                continue;
            QWidget* boite = QApplication::focusWidget();
            QCOMPARE(boite, f->caseNumero(k));
            QTest::keyClicks(boite, QString::number(f->partie.suite[k - 1]));
            if (k == derniere) { // the places said on the way are over: the praise comes next
                QVERIFY(!placeDite || attendreLeSilence(parle));
                parle.clear();
            }
            QTest::keyClick(boite, Qt::Key_Return); // the next empty box, or the row checked
            placeDite = true;
        }
        QCOMPARE(f->partie.score, 1);
    } else {
        repondreJuste(f);
        f.ui().BitBtn6->click(); // the praise
    }
    QVERIFY(parle.wait(attenteMax) && parle.first().at(0).toBool());
    QElapsedTimer louange;
    louange.start();
    const QVector<int> avant = f->partie.suite;
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    QVERIFY(f->partie.suite != avant); // on screen at once
    while (parle.size() < 2)
        QVERIFY(parle.wait(attenteMax));
    const double entendue = louange.elapsed() / 1000.0;
    QVERIFY(!parle.at(1).at(0).toBool());
    const double entiere =
        secondesDeParole(QStringLiteral("Bravo, toutes les cases sont justes !"));
    QVERIFY2(
        entendue >= 0.8 * entiere,
        qPrintable(QStringLiteral("louange entendue %1 s sur %2 s").arg(entendue).arg(entiere)));
    // Then the row is said.
    while (parle.size() < 3)
        QVERIFY(parle.wait(attenteMax));
    QVERIFY(parle.at(2).at(0).toBool());
}

void TestParole::sansSortieDeSon() {
    // No audio output: the choice is greyed with the reason, and no speech service started
    // by the program is left once it has ended.
    QVERIFY(servicesRestants().isEmpty());
    {
        Fenetre f;
        QVERIFY(choisirLeaAvecLaVraieVoix(f));
        QCOMPARE(f->parole->etat(), Parole::Etat::Indisponible);
        QCOMPARE(f->parole->raison(), ParoleQt::raisonSansSon);
        QVERIFY(!f->CheckLireAVoixHaute->isEnabled());
        QVERIFY(f->LabelRaisonVoix->text().contains(ParoleQt::raisonSansSon));
        // The game goes on, silently.
        f.ui().BitBtn1->click();
        f.ui().BitBtn8->click();
        QVERIFY(f->caseNumero(1));
    }
    QTRY_VERIFY_WITH_TIMEOUT(servicesRestants().isEmpty(), 5000);
}

void TestParole::sansSonApresLeDelaiDuService() {
    // The service starts so slowly that its time runs out before its silent sentence is out:
    // the reason shown is still the true one, and the service, stuck, does not outlive the
    // program.
    QVERIFY(servicesRestants().isEmpty());
    {
        ParoleQt voix({.service = 1, .son = ParoleQt::Delais{}.son});
        QTRY_COMPARE_WITH_TIMEOUT(voix.raison(), ParoleQt::raisonSansSon, attenteMax);
        QCOMPARE(voix.etat(), Parole::Etat::Indisponible);
    }
    QTRY_VERIFY_WITH_TIMEOUT(servicesRestants().isEmpty(), 5000);
}

void TestParole::serviceArreteAvecLeProgramme() {
    // A service that answers after its time ran out is used from then on; the one the program
    // started ends with it.
    QVERIFY(servicesRestants().isEmpty());
    {
        ParoleQt voix({.service = 1, .son = ParoleQt::Delais{}.son});
        QTRY_COMPARE_WITH_TIMEOUT(voix.etat(), Parole::Etat::Disponible, attenteMax);
        QVERIFY(!servicesRestants().isEmpty());
    }
    QTRY_VERIFY_WITH_TIMEOUT(servicesRestants().isEmpty(), 5000);
}

void TestParole::serviceDUnAutreProgrammeGarde() {
    // A service another program started (a screen reader's) is used and left running.
    QVERIFY(servicesRestants().isEmpty());
    QProcess autre;
    autre.start(QStringLiteral("spd-say"), {QStringLiteral("-w"), QStringLiteral(".")});
    QVERIFY(autre.waitForFinished(attenteMax));
    const QStringList avant = servicesRestants();
    QCOMPARE(avant.size(), 1);
    {
        ParoleQt voix;
        QTRY_COMPARE_WITH_TIMEOUT(voix.etat(), Parole::Etat::Disponible, attenteMax);
    }
    QCOMPARE(servicesRestants(), avant);
    ::kill(avant.first().toInt(), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(servicesRestants().isEmpty(), 5000);
}

void TestParole::phrasesEnFrancais_data() {
    QTest::addColumn<QString>("phrase");
    QTest::newRow("rangée") << phraseDeLaRangee(
        {59, 61, 63, 65, 67}, {true, true, true, false, false}, 2, Sens::croissant);
    QTest::newRow("verdict") << phraseDuVerdict({true, true, true, true, false},
                                                {true, true, false, false, false});
    QTest::newRow("fin") << phraseDeLaFin(QStringLiteral("C'est fini pour cette fois."), 7);
}

void TestParole::phrasesEnFrancais() {
    // Rendered by espeak-ng's French voice: speech, not silence, and about as long as a voice
    // takes to say the words (numbers as words: "cinquante-neuf", not "cinq, neuf").
    QFETCH(QString, phrase);
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-v"), QStringLiteral("fr"), QStringLiteral("--stdout"), phrase});
    QVERIFY(espeak.waitForFinished(attenteMax));
    QCOMPARE(espeak.exitCode(), 0);
    const Son son = lireWav(espeak.readAllStandardOutput());
    const double parCaractere = son.secondes / phrase.size();
    QVERIFY2(
        parCaractere > 0.03 && parCaractere < 0.15,
        qPrintable(QStringLiteral("%1 s pour %2 caractères").arg(son.secondes).arg(phrase.size())));
    QVERIFY2(son.rms > 500, qPrintable(QString::number(son.rms)));
    QVERIFY2(son.partSilencieuse < 0.6, qPrintable(QString::number(son.partSilencieuse)));
}

void TestParole::nombresEnMots_data() {
    QTest::addColumn<QString>("chiffres");
    QTest::addColumn<QString>("mots");
    QTest::newRow("59") << "59"
                        << "cinquante-neuf";
    QTest::newRow("61") << "61"
                        << "soixante et un";
    QTest::newRow("990") << "990"
                         << "neuf cent quatre-vingt-dix";
    // The verdict with one right box, and the place of box 11.
    QTest::newRow("une case juste") << phraseDuVerdict({true, false, true}, {true, false, false})
                                    << "Une case juste sur deux. Regarde la deuxième case.";
    QTest::newRow("sur une") << phraseDuVerdict({true, false}, {true, false})
                             << "Aucune case juste sur une. Regarde la deuxième case.";
    QTest::newRow("onzième") << phraseDeLaCase(11, false, 0, QString())
                             << "Onzième case, à remplir.";
}

void TestParole::nombresEnMots() {
    // The voice says a number of the row as the French number, not digit by digit: the same
    // sounds as the words (stresses, pauses and silent e aside).
    QFETCH(QString, chiffres);
    QFETCH(QString, mots);
    auto sons = [](const QString& texte) {
        QProcess espeak;
        espeak.start(QStringLiteral("espeak-ng"),
                     {QStringLiteral("-v"), QStringLiteral("fr"), QStringLiteral("-q"),
                      QStringLiteral("-x"), texte});
        espeak.waitForFinished(attenteMax);
        QString phonemes = QString::fromUtf8(espeak.readAllStandardOutput());
        phonemes.remove(QRegularExpression(QStringLiteral("[\\s',@]")));
        return phonemes;
    };
    const QString dit = sons(chiffres);
    QVERIFY(!dit.isEmpty());
    QCOMPARE(dit, sons(mots));
    QVERIFY(dit != sons(QStringList(chiffres.split(QString(), Qt::SkipEmptyParts)).join(u' ')));
}

QTEST_MAIN(TestParole)
#include "tst_parole.moc"
