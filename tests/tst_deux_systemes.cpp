// One pupil played the same way on Debian and on Windows, with the keyboard alone: register
// "Zoé", choose her, a row checked wrong then right, the game to its end, quit. The files the
// program writes are compared byte for byte between the two builds by
// tests/windows/deux_systemes.sh; here, each build checks what it wrote.
// SUITES_DOSSIER_PARCOURS names the folder to play in and keep; else a temporary one.
// SUITES_DOSSIER_REPRISE names a folder the other build wrote so: Zoé is taken up there.
#include "Outils.h"

#include "NomEleve.h"
#include "Systeme.h"

#include <QDirIterator>
#include <QPlainTextEdit>
#include <optional>

namespace {

// Types each box's number, the first one off by one, and goes on with Tab.
void remplirAuClavier(Fenetre& f, bool premiereFausse) {
    bool premiere = true;
    for (QLineEdit* boite : casesASaisir(f)) {
        QCOMPARE(focus(f), boite);
        boite->selectAll();
        int nombre = f->partie.suite[boite->objectName().mid(6).toInt() - 1];
        if (premiere && premiereFausse)
            nombre += 1;
        premiere = false;
        QTest::keyClicks(boite, QString::number(nombre));
        touche(f, Qt::Key_Tab);
    }
}

} // namespace

class TestDeuxSystemes : public QObject {
    Q_OBJECT

private slots:
    void parcoursAuClavier();
    void repriseDuDossier();
    void nomsInscrits_data();
    void nomsInscrits();
};

void TestDeuxSystemes::parcoursAuClavier() {
    const QString garde = qEnvironmentVariable("SUITES_DOSSIER_PARCOURS");
    std::optional<DossierDeTravail> temporaire;
    const QString precedent = QDir::currentPath();
    if (garde.isEmpty()) {
        temporaire.emplace();
    } else {
        QVERIFY(QDir().mkpath(garde));
        QVERIFY(QDir(garde).isEmpty());
        QVERIFY(QDir::setCurrent(garde));
    }
    {
        Fenetre f;
        for (int i = 0; i < 3; ++i)
            tic(f->Timer4);
        f->show();
        QApplication::setActiveWindow(f.f.get());
        f.ui().Edit2->setFocus(Qt::OtherFocusReason);
        f.ui().Edit2->selectAll();
        taper(focus(f), QStringLiteral("Zoé"));
        touche(f, Qt::Key_Return);
        QVERIFY(QFile::exists(QStringLiteral("Eleves/KORALI/Zoé")));
        f.ui().ComboBox1->setFocus(Qt::OtherFocusReason);
        touche(f, Qt::Key_Down);
        QCOMPARE(f->session.eleveCharge, QStringLiteral("Zoé"));
        f.ui().BitBtn1->setFocus(Qt::OtherFocusReason);
        touche(f, Qt::Key_Return);
        QCOMPARE(focus(f), f.ui().BitBtn8);
        touche(f, Qt::Key_Return);
        QVERIFY(f->Timer2->isActive());
        // Wrong, then corrected over the red box.
        remplirAuClavier(f, true);
        touche(f, Qt::Key_Return);
        QCOMPARE(f->partie.score, 0);
        remplirAuClavier(f, false);
        touche(f, Qt::Key_Return);
        QCOMPARE(f->partie.score, 1);
        avancerJusquAvantLaFin(f);
        QStringList dits;
        {
            FermeBoites boites;
            tic(f->Timer2);
            dits = boites.textes;
        }
        QVERIFY2(lignesDuFichier(QStringLiteral("Eleves/KORALI/Zoé")).last() ==
                     QStringLiteral("Niveau 1 : 1 point(s)."),
                 qPrintable(dits.join(u'\n')));
        f->close();
    }
    // Nothing is left behind but the pupil's files: no lock, no file half written.
    QStringList fichiers;
    QDirIterator parcours(QStringLiteral("."), QDir::Files | QDir::Hidden,
                          QDirIterator::Subdirectories);
    while (parcours.hasNext())
        fichiers << parcours.next();
    fichiers.sort();
    for (const QString& fichier : fichiers)
        QVERIFY2(!fichier.contains(QStringLiteral(".verrou")) &&
                     !fichier.endsWith(QStringLiteral(".nouveau")),
                 qPrintable(fichier));
    QVERIFY(fichiers.contains(QStringLiteral("./Eleves/KORALI/Zoé")));
    QDir::setCurrent(precedent);
}

// The class folder the other system wrote: Zoé is chosen, her history read as it was written,
// a game played to its end; her file and her journal keep every byte and gain the game's lines.
void TestDeuxSystemes::repriseDuDossier() {
    const QString dossier = qEnvironmentVariable("SUITES_DOSSIER_REPRISE");
    if (dossier.isEmpty())
        QSKIP("aucun dossier écrit par l'autre système");
    const QString precedent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dossier));
    const QString fichier = QStringLiteral("Eleves/KORALI/Zoé");
    const QString journal = QStringLiteral("Eleves/Journal/Zoé.csv");
    const QByteArray avant = lireOctets(fichier);
    const QByteArray journalAvant = lireOctets(journal);
    QVERIFY(!journalAvant.isEmpty());
    {
        Fenetre f;
        for (int i = 0; i < 3; ++i)
            tic(f->Timer4);
        choisir(f, QStringLiteral("Zoé"));
        QCOMPARE(f->session.eleveCharge, QStringLiteral("Zoé"));
        QVERIFY(f.ui().Memo1->toPlainText().contains(QStringLiteral("Niveau 1 : 1 point(s).")));
        QVERIFY(f.ui().BitBtn1->isEnabled());
        f.ui().BitBtn1->click();
        f.ui().BitBtn8->click();
        marquerDesPoints(f, 2);
        avancerJusquAvantLaFin(f);
        {
            FermeBoites boites;
            tic(f->Timer2);
        }
        f->close();
    }
    const QByteArray apres = lireOctets(fichier);
    QVERIFY(apres.startsWith(avant));
    QVERIFY(apres.endsWith("Niveau 1 : 2 point(s).\r\n"));
    const QByteArray journalApres = lireOctets(journal);
    QVERIFY(journalApres.startsWith(journalAvant));
    QVERIFY(journalApres.size() > journalAvant.size());
    QDir::setCurrent(precedent);
}

void TestDeuxSystemes::nomsInscrits_data() {
    // « Léa » is registered first. What Windows cannot hold as a pupil's file of its own is
    // refused there with a message (or, for « léa », found registered: one file), and registered
    // on Debian with a word that it cannot go to a Windows computer.
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("sousWindows"); // the message's words; empty: refused silently
    QTest::addColumn<QString>("sousDebian");  // the note's words
    QTest::newRow("périphérique") << "NUL"
                                  << "périphérique"
                                  << "périphérique";
    QTest::newRow("périphérique et extension") << "com1.txt"
                                               << "périphérique"
                                               << "périphérique";
    QTest::newRow("point final") << "Léa M."
                                 << "point"
                                 << "point";
    QTest::newRow("espace final") << "Tom "
                                  << "espace"
                                  << "espace";
    QTest::newRow("deux-points") << "Léa:2"
                                 << "« : »"
                                 << "« : »";
    QTest::newRow("point d'interrogation") << "Noé?"
                                           << "« ? »"
                                           << "« ? »";
    QTest::newRow("casse") << "léa"
                           << ""
                           << "même fichier que « Léa »";
}

void TestDeuxSystemes::nomsInscrits() {
    QFETCH(QString, nom);
    QFETCH(QString, sousWindows);
    QFETCH(QString, sousDebian);
    DossierDeTravail dossier;
    Fenetre f;
    f.ui().Edit2->setText(QStringLiteral("Léa"));
    f.ui().Button5->click();
    const QByteArray lea = lireOctets(QStringLiteral("Eleves/KORALI/Léa"));
    QVERIFY(!lea.isEmpty());
    QStringList dits;
    {
        FermeBoites boites;
        f.ui().Edit2->setText(nom);
        f.ui().Button5->click();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), nullptr, 1000);
        dits = boites.textes;
    }
    const QStringList eleves = listerEleves(QStringLiteral("Eleves/KORALI/"));
    if (systeme::nomsDeWindowsSeulement()) {
        QCOMPARE(eleves, QStringList{QStringLiteral("Léa")});
        QCOMPARE(dits.size(), sousWindows.isEmpty() ? 0 : 1);
        if (!sousWindows.isEmpty())
            QVERIFY2(dits[0].contains(sousWindows) && dits[0].contains("sous Windows"),
                     qPrintable(dits[0]));
    } else {
        QVERIFY2(eleves.contains(nom), qPrintable(eleves.join(", ")));
        QCOMPARE(dits.size(), 1);
        QVERIFY2(dits[0].contains(sousDebian) &&
                     dits[0].contains("ne pourra pas aller sur un ordinateur Windows"),
                 qPrintable(dits[0]));
    }
    // Léa's file is hers still, whatever the other name became.
    QCOMPARE(lireOctets(QStringLiteral("Eleves/KORALI/Léa")), lea);
}

QTEST_MAIN(TestDeuxSystemes)
#include "tst_deux_systemes.moc"
