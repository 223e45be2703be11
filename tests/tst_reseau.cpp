// One pupil on one computer at a time, and nothing overwritten unseen: two windows, a program
// killed while it held a pupil, a lock left by another computer, files changed between a load
// and a save.
#include "Outils.h"

#include "Systeme.h"
#include "VerrouEleve.h"

#include <QDirIterator>
#include <QProcess>
#include <sys/stat.h>

namespace {

const QByteArray lea = "*_*\r\n3\r\nTes résultats :\r\n";
const QByteArray parametresNeufs = "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n";
const QString verrouLea = QStringLiteral("Eleves/Verrous/Léa.lock");

bool estCharge(Fenetre& f, const QString& nom) {
    return f->session.eleveCharge == nom && f.ui().BitBtn1->isEnabled();
}

// A lock as another computer's program leaves it.
void verrouDUnAutreOrdinateur(const QDateTime& depuis) {
    ecrireOctets(verrouLea, "4242\nsuites-numeriques\nposte-12\n");
    ecrireOctets("Eleves/Verrous/Léa.qui", "eleve7\r\n");
    QFile f(verrouLea);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(depuis, QFileDevice::FileModificationTime));
}

// A file rewritten by another program (an editor, another computer), dated a moment later.
void modifierAilleurs(const QString& chemin, const QByteArray& octets) {
    ecrireOctets(chemin, octets);
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadWrite));
    QVERIFY(fichier.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                QFileDevice::FileModificationTime));
}

QStringList copiesGardees() {
    QStringList copies;
    QDirIterator it("Eleves/Remplaces", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        copies << it.next();
    return copies;
}

void jouerUneRangee(Fenetre& f) {
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    repondreJuste(f);
    f.ui().BitBtn6->click();
}

} // namespace

class TestReseau : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dossier_ = std::make_unique<DossierDeTravail>();
        inscrireEleve("Léa", lea, parametresNeufs);
        inscrireEleve("Tom", lea, parametresNeufs);
    }
    void cleanup() { dossier_.reset(); }

    void deuxFenetresUnEleve();
    void unSeulMessageParChoix();
    void programmeTueSurCetOrdinateur();
    void autreOrdinateur();
    void autreOrdinateurDansLeFutur();
    void notesHostiles_data();
    void notesHostiles();
    void verrouQuiNEstPasUnFichier();
    void autreOrdinateurRepris();
    void autreOrdinateurApresUneJournee();
    void repriseApresDouzeHeures_data();
    void repriseApresDouzeHeures();
    void fichierChangeEntreChargementEtSauvegarde();
    void fichierChangeAvantDeJouer();
    void parametresChangesEntreChargementEtSauvegarde();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestReseau::deuxFenetresUnEleve() {
    Fenetre a;
    Fenetre b;
    choisir(a, "Léa");
    QVERIFY(estCharge(a, "Léa"));
    {
        FermeBoites boites;
        choisir(b, "Léa");
        QCOMPARE(boites.textes.size(), 1);
        QVERIFY2(boites.textes[0].contains(systeme::nomDeCetOrdinateur()),
                 qPrintable(boites.textes[0]));
        QVERIFY(boites.textes[0].contains("« Léa » joue déjà"));
    }
    QVERIFY(!estCharge(b, "Léa"));
    QCOMPARE(b.ui().Memo1->toPlainText(), QString());
    // Once the first window chooses another pupil, the second can take Léa.
    choisir(a, "Tom");
    choisir(b, "Léa");
    QVERIFY(estCharge(b, "Léa"));
    // And once the window that holds her is gone, too.
    b.f.reset();
    choisir(a, "Léa");
    QVERIFY(estCharge(a, "Léa"));
}

void TestReseau::unSeulMessageParChoix() {
    // The message takes the focus from the list, which reports "Léa" as chosen again (as a
    // real list box does when it loses the focus): still one message, not a second over it.
    Fenetre a;
    Fenetre b;
    choisir(a, "Léa");
    int boites = 0;
    QTimer fermeur;
    fermeur.setInterval(0);
    QObject::connect(&fermeur, &QTimer::timeout, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        if (++boites == 1)
            emit b.ui().ComboBox1->textActivated("Léa");
        boite->defaultButton() ? boite->defaultButton()->click() : boite->buttons()[0]->click();
    });
    fermeur.start();
    choisir(b, "Léa");
    fermeur.stop();
    QCOMPARE(boites, 1);
}

void TestReseau::programmeTueSurCetOrdinateur() {
    QProcess autre;
    autre.start(QCoreApplication::applicationDirPath() + "/tenir_verrou",
                {"Eleves/KORALI/", "Léa"});
    QVERIFY(autre.waitForReadyRead(10000));
    QCOMPARE(autre.readAll(), QByteArray("pris\n"));
    Fenetre f;
    {
        FermeBoites boites;
        choisir(f, "Léa");
        QCOMPARE(boites.textes.size(), 1);
    }
    QVERIFY(!estCharge(f, "Léa"));
    // Killed while it held her: the pupil is taken over at once.
    autre.kill();
    QVERIFY(autre.waitForFinished(10000));
    FermeBoites boites;
    choisir(f, "Léa");
    QCOMPARE(boites.textes, QStringList{});
    QVERIFY(estCharge(f, "Léa"));
}

void TestReseau::autreOrdinateur() {
    verrouDUnAutreOrdinateur(QDateTime::currentDateTime().addSecs(-600));
    Fenetre f;
    FermeBoites boites; // "Annuler", the default
    choisir(f, "Léa");
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY(boites.textes[0].contains("« poste-12 »"));
    QVERIFY(boites.textes[0].contains("« eleve7 »"));
    QVERIFY(boites.textes[0].contains("depuis le"));
    QVERIFY(!estCharge(f, "Léa"));
    QCOMPARE(lireOctets(verrouLea), QByteArray("4242\nsuites-numeriques\nposte-12\n"));
}

void TestReseau::autreOrdinateurDansLeFutur() {
    // Dated far ahead (a clock that is off): never taken for an old lock; the message says it.
    verrouDUnAutreOrdinateur(QDateTime::currentDateTime().addSecs(13 * 3600));
    Fenetre f;
    FermeBoites boites;
    choisir(f, "Léa");
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY2(boites.textes[0].contains("horloge"), qPrintable(boites.textes[0]));
    QVERIFY(!estCharge(f, "Léa"));
    QCOMPARE(lireOctets(verrouLea), QByteArray("4242\nsuites-numeriques\nposte-12\n"));
}

void TestReseau::notesHostiles_data() {
    QTest::addColumn<QByteArray>("note"); // empty: a FIFO
    QTest::addColumn<QString>("compte");  // what the message names, empty for nothing
    QTest::newRow("tube") << QByteArray() << QString();
    QTest::newRow("énorme") << QByteArray(3 * 1024 * 1024, 'x') << QString();
    QTest::newRow("caractères de contrôle")
        << QByteArray("el\xE2\x80\xAEve\x1B[31m7\r\n") << QStringLiteral("el\uFFFDve\uFFFD[31m7");
}

void TestReseau::notesHostiles() {
    // The note beside a lock: never a hang, never megabytes in a message, nothing that acts on
    // the text.
    QFETCH(QByteArray, note);
    QFETCH(QString, compte);
    verrouDUnAutreOrdinateur(QDateTime::currentDateTime().addSecs(-600));
    QVERIFY(QFile::remove("Eleves/Verrous/Léa.qui"));
    if (note.isEmpty())
        QVERIFY(mkfifo("Eleves/Verrous/Léa.qui", 0600) == 0);
    else
        ecrireOctets("Eleves/Verrous/Léa.qui", note);
    Fenetre f;
    FermeBoites boites;
    choisir(f, "Léa");
    QCOMPARE(boites.textes.size(), 1);
    const QString texte = boites.textes[0];
    QVERIFY(texte.size() < 600);
    QVERIFY(!texte.contains(QChar(0x202E)) && !texte.contains(QChar(0x1B)));
    if (!compte.isEmpty())
        QVERIFY2(texte.contains("« " + compte + "…»") || texte.contains("« " + compte + " »"),
                 qPrintable(texte));
}

void TestReseau::verrouQuiNEstPasUnFichier() {
    QVERIFY(QDir().mkpath("Eleves/Verrous"));
    QVERIFY(mkfifo(QFile::encodeName(verrouLea).constData(), 0600) == 0);
    Fenetre f;
    FermeBoites boites;
    choisir(f, "Léa");
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY2(boites.textes[0].contains("n'est pas un fichier de réservation"),
             qPrintable(boites.textes[0]));
    QVERIFY(!estCharge(f, "Léa"));
}

void TestReseau::autreOrdinateurRepris() {
    verrouDUnAutreOrdinateur(QDateTime::currentDateTime().addSecs(-600));
    Fenetre f;
    FermeBoites boites("Reprendre cet élève ici");
    choisir(f, "Léa");
    QVERIFY(estCharge(f, "Léa"));
    QVERIFY(lireOctets(verrouLea).contains(systeme::nomDeCetOrdinateur().toUtf8()));
}

void TestReseau::autreOrdinateurApresUneJournee() {
    verrouDUnAutreOrdinateur(
        QDateTime::currentDateTime().addSecs(-(VerrouEleve::heuresAvantReprise + 1) * 3600));
    Fenetre f;
    FermeBoites boites;
    choisir(f, "Léa");
    QCOMPARE(boites.textes, QStringList{});
    QVERIFY(estCharge(f, "Léa"));
}

void TestReseau::repriseApresDouzeHeures_data() {
    QTest::addColumn<int>("minutes"); // the lock's age
    QTest::addColumn<bool>("repris");
    QTest::newRow("11 h 59 : gardé") << 11 * 60 + 59 << false;
    QTest::newRow("12 h 01 : repris") << 12 * 60 + 1 << true;
}

void TestReseau::repriseApresDouzeHeures() {
    // Another computer's lock is taken over only after twelve hours.
    QFETCH(int, minutes);
    QFETCH(bool, repris);
    verrouDUnAutreOrdinateur(QDateTime::currentDateTime().addSecs(-60LL * minutes));
    VerrouEleve verrou("Eleves/KORALI/");
    const auto detenteur = verrou.prendre("Léa");
    QCOMPARE(!detenteur, repris);
    QCOMPARE(verrou.tenu() == "Léa", repris);
}

void TestReseau::fichierChangeEntreChargementEtSauvegarde() {
    Fenetre f;
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    choisir(f, "Léa");
    f.ui().BitBtn1->click();
    // The teacher adds a remark with an editor while Léa plays.
    const QByteArray modifie = lea + "Remarque du maître\r\n";
    modifierAilleurs("Eleves/KORALI/Léa", modifie);
    f.ui().BitBtn8->click();
    repondreJuste(f);
    f.ui().BitBtn6->click();
    FermeBoites boites;
    f.ui().MenuItem6->trigger();
    // The game's line is added to the file as it now is: the remark stays, nothing is pushed
    // out, so nothing needs keeping aside.
    const QStringList lignes = lignesDuFichier("Eleves/KORALI/Léa");
    QCOMPARE(lignes.size(), 5);
    QCOMPARE(lignes.mid(0, 4).join("\r\n").toUtf8() + "\r\n", modifie);
    QVERIFY2(lignes[4].endsWith("1 point(s)."), qPrintable(lignes[4]));
    QCOMPARE(copiesGardees(), QStringList{});
    QCOMPARE(boites.textes, QStringList{});
    jouerUneRangee(f);
    f.ui().MenuItem6->trigger();
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Léa").size(), 6);
    QCOMPARE(copiesGardees(), QStringList{});
}

void TestReseau::fichierChangeAvantDeJouer() {
    // Changed between the choice and "Jouer" (an editor, another computer): read again before
    // the game, so the change stays and nothing needs keeping aside.
    Fenetre f;
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    choisir(f, "Léa");
    const QByteArray modifie = "*_*\r\n9\r\nTes résultats :\r\nRemarque du maître\r\n";
    modifierAilleurs("Eleves/KORALI/Léa", modifie);
    jouerUneRangee(f);
    QCOMPARE(f->partie.niveau, 9);
    FermeBoites boites;
    f.ui().MenuItem6->trigger();
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Léa").value(3), QStringLiteral("Remarque du maître"));
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Léa").size(), 5);
    QCOMPARE(copiesGardees().size(), 0);
    QCOMPARE(boites.textes, QStringList{});
}

void TestReseau::parametresChangesEntreChargementEtSauvegarde() {
    Fenetre f;
    choisir(f, "Léa");
    const QByteArray modifies = "oui\r\n1\r\nD\r\n2\r\n6\r\n60\r\n0\r\n99\r\nnon\r\n";
    modifierAilleurs("Eleves/KORALI/Param/Léa.param", modifies);
    f.ui().MenuItem8->trigger();
    FermeBoites boites;
    f.ui().BitBtn10->click();
    const QStringList copies = copiesGardees();
    QCOMPARE(copies.size(), 1);
    QVERIFY(copies[0].endsWith("/Léa.param"));
    QCOMPARE(lireOctets(copies[0]), modifies);
    QVERIFY(lireOctets("Eleves/KORALI/Param/Léa.param").startsWith("oui\r\n"));
    QCOMPARE(boites.textes.size(), 1);
}

QTEST_MAIN(TestReseau)
#include "tst_reseau.moc"
