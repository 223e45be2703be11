// The program on a class folder served over SMB: registration, a game, its save, the lock and
// the kept replaced version, all through the share, the files compared byte for byte on the
// server's disk. Run by tests/partage/serveur.sh, which sets PARTAGE and SERVEUR.
#include "Outils.h"

#include <QDirIterator>

namespace {

const QByteArray nouveau = "*_*\r\n1\r\nTes r\xC3\xA9sultats :\r\n";
const QByteArray parametresNeufs = "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n";

QString partage() {
    return qEnvironmentVariable("PARTAGE");
}
QString serveur() {
    return qEnvironmentVariable("SERVEUR");
}

} // namespace

class TestPartage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (partage().isEmpty())
            QSKIP("pas de partage (lancé hors de tests/partage/serveur.sh)");
    }
    void init() {
        // A fresh class folder on the share for each test.
        ++numero_;
        dossier_ = QStringLiteral("essai%1").arg(numero_);
        QVERIFY(QDir(partage()).mkpath(dossier_));
        precedent_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(partage() + "/" + dossier_));
    }
    void cleanup() { QDir::setCurrent(precedent_); }

    void inscriptionEtPartie();
    void unEleveUnOrdinateur();
    void fichierChangeSurLePartage();

private:
    QByteArray surLeServeur(const QString& chemin) const {
        return lireOctets(serveur() + "/" + dossier_ + "/" + chemin);
    }
    int numero_ = 0;
    QString dossier_;
    QString precedent_;
};

void TestPartage::inscriptionEtPartie() {
    Fenetre f;
    FermeBoites boites;
    f.ui().Edit2->setText("Léa");
    f.ui().Button5->click();
    QCOMPARE(surLeServeur("Eleves/KORALI/Léa"), nouveau);
    QCOMPARE(surLeServeur("Eleves/KORALI/Param/Léa.param"), parametresNeufs);
    choisir(f, "Léa");
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    repondreJuste(f);
    f.ui().BitBtn6->click();
    f.ui().MenuItem6->trigger();
    QCOMPARE(boites.textes, QStringList{});
    const QByteArray ecrit = surLeServeur("Eleves/KORALI/Léa");
    QVERIFY(ecrit.startsWith(nouveau));
    QVERIFY(ecrit.endsWith("point(s).\r\n"));
    QCOMPARE(ecrit.count("\r\n"), 4);
    // No temporary file of the saves is left on the share, and none is listed.
    QStringList fichiers =
        QDir(serveur() + "/" + dossier_ + "/Eleves/KORALI").entryList(QDir::Files);
    QCOMPARE(fichiers, QStringList{"Léa"});
    f->Toutdebut();
    QCOMPARE(f.ui().ComboBox1->count(), 1);
}

void TestPartage::unEleveUnOrdinateur() {
    inscrireEleve("Léa", nouveau, parametresNeufs);
    Fenetre a;
    Fenetre b;
    choisir(a, "Léa");
    QCOMPARE(a->session.eleveCharge, QStringLiteral("Léa"));
    QVERIFY(QFile::exists(serveur() + "/" + dossier_ + "/Eleves/Verrous/Léa.lock"));
    {
        FermeBoites boites;
        choisir(b, "Léa");
        QCOMPARE(boites.textes.size(), 1);
    }
    QVERIFY(b->session.eleveCharge.isEmpty());
    a.f.reset(); // the first window ends: Léa is free
    choisir(b, "Léa");
    QCOMPARE(b->session.eleveCharge, QStringLiteral("Léa"));
}

void TestPartage::fichierChangeSurLePartage() {
    inscrireEleve("Léa", nouveau, parametresNeufs);
    Fenetre f;
    choisir(f, "Léa");
    f.ui().BitBtn1->click();
    // Another program edits the file through the share while Léa plays. (An edit made on the
    // server itself reaches this computer's mount only once the mount's cache of the file's size
    // expires, about a second later.)
    const QByteArray modifie = nouveau + "Remarque\r\n";
    {
        QFile fichier(partage() + "/" + dossier_ + "/Eleves/KORALI/Léa");
        QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(modifie);
        fichier.setFileTime(QDateTime::currentDateTime().addSecs(10),
                            QFileDevice::FileModificationTime);
    }
    f.ui().BitBtn8->click();
    repondreJuste(f);
    f.ui().BitBtn6->click();
    FermeBoites boites;
    f.ui().MenuItem6->trigger();
    // The game's line is added to the file as the share now holds it: the remark stays.
    QCOMPARE(boites.textes, QStringList{});
    const QByteArray ecrit = surLeServeur("Eleves/KORALI/Léa");
    QVERIFY2(ecrit.startsWith(modifie), ecrit.constData());
    QCOMPARE(ecrit.count("\r\n"), modifie.count("\r\n") + 1);
    QVERIFY(!QFileInfo::exists(serveur() + "/" + dossier_ + "/Eleves/Remplaces"));
}

QTEST_MAIN(TestPartage)
#include "tst_partage.moc"
