// What a school does to the files and the window: unreadable and hand-edited files, names that
// no pupil has, failed saves followed by every command, links, odd entries, hostile numbers.
// Nothing may be lost, written where it does not belong, or freeze the window.
#include "LimiteDeTaille.h"
#include "Outils.h"

#include "Erreurs.h"
#include "FichierEleve.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDirIterator>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>
#include <sys/stat.h>

namespace {

const QString fichierAna = QStringLiteral("Eleves/KORALI/Ana");
const QString fichierBob = QStringLiteral("Eleves/KORALI/Bob");
const QString parametresBob = QStringLiteral("Eleves/KORALI/Param/Bob.param");
const QByteArray parametresNeufs = "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n";

QByteArray bobIllisible() {
    QByteArray octets = "*_*\r\nquatre\r\nTes résultats :\r\n";
    for (int i = 1; i <= 50; ++i)
        octets += "Niveau 4 : " + QByteArray::number(i % 9) + " point(s).\r\n";
    return octets;
}

// A row solved, so that the game has a point to record.
void resoudreUneRangee(Fenetre& f) {
    repondreJuste(f);
    f.ui().BitBtn6->click();
}

bool fermer(Fenetre& f) {
    QCloseEvent evenement;
    QCoreApplication::sendEvent(f.f.get(), &evenement);
    return evenement.isAccepted();
}

void taperDansLaListe(Fenetre& f, const QString& texte) {
    QLineEdit* saisie = f.ui().ComboBox1->lineEdit();
    saisie->clear();
    for (QChar c : texte) {
        saisie->setText(saisie->text() + c);
        emit saisie->textEdited(saisie->text());
    }
}

using Chemin = std::function<void(Fenetre&)>;

} // namespace

class TestDonnees : public QObject {
    Q_OBJECT

private slots:
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }

    void fichierIllisibleJamaisEcrase_data();
    void fichierIllisibleJamaisEcrase();
    void nomSansEleve();
    void historiqueOctetPourOctet_data();
    void historiqueOctetPourOctet();
    void ligneModifieeDansLaVue();
    void sauvegardeRateeGardee_data();
    void sauvegardeRateeGardee();
    void resultatGardeAuProchainLancement();
    void parametresRatesGardentLaMemoire();
    void nomsALaLimite();
    void liensDansLesDossiers_data();
    void liensDansLesDossiers();
    void restesDeSauvegardeCaches();
    void elevesAuxNomsDuProgramme();
    void dossiersDUneVersionPrecedente();
    void panneauApresUnEnregistrementEchoue();
    void parametresReparesDansLePanneau();
    void destructionSansGestionnaire();
    void casesInnombrables();
    void ligneDeNiveauEnorme();
    void historiqueSansEspaces();
    void bornesPresDeLaLimite();
    void partieEnCoursPasAuSuivant();
    void pauseArreteeAvecLaRangee();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestDonnees::fichierIllisibleJamaisEcrase_data() {
    QTest::addColumn<Chemin>("chemin");
    auto commencerEtResoudre = [](Fenetre& f) {
        f.ui().BitBtn8->click();
        if (f->caseNumero(1))
            resoudreUneRangee(f);
        f.ui().MenuItem6->trigger();
    };
    QTest::newRow("Différencier avec ces paramètres") << Chemin([=](Fenetre& f) {
        f.ui().MenuItem8->trigger();
        f.ui().BitBtn10->click(); // even with the panel hidden
        commencerEtResoudre(f);
    });
    QTest::newRow("Ne pas différencier") << Chemin([=](Fenetre& f) {
        f.ui().MenuItem8->trigger();
        f.ui().BitBtn5->click();
        commencerEtResoudre(f);
    });
    QTest::newRow("Niveau précédent") << Chemin([=](Fenetre& f) {
        f.ui().MenuItem5->trigger();
        commencerEtResoudre(f);
    });
    QTest::newRow("Jouer") << Chemin([=](Fenetre& f) {
        f.ui().BitBtn1->setEnabled(true);
        f.ui().BitBtn1->click();
        commencerEtResoudre(f);
    });
    QTest::newRow("Continuer du panneau de fin") << Chemin([=](Fenetre& f) {
        f.ui().BitBtn2->click();
        commencerEtResoudre(f);
    });
    QTest::newRow("Fermer la fenêtre") << Chemin([=](Fenetre& f) {
        // No game can start for Bob: the points are forced, to show the guard at closing.
        f->partie.score = 4;
        f->partie.resultatEnregistre = 0;
        fermer(f);
    });
}

void TestDonnees::fichierIllisibleJamaisEcrase() {
    QFETCH(Chemin, chemin);
    Fenetre f;
    FermeBoites boites;
    const QByteArray ana = "*_*\r\n9\r\nTes résultats :\r\n";
    inscrireEleve("Ana", ana, parametresNeufs);
    inscrireEleve("Bob", bobIllisible(), parametresNeufs);
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    choisir(f, "Ana");
    choisir(f, "Bob");
    QCOMPARE(boites.textes.size(), 1); // the unreadable level
    QVERIFY(!f.ui().BitBtn1->isEnabled());
    chemin(f);
    QCOMPARE(lireOctets(fichierBob), bobIllisible());
    QCOMPARE(lireOctets(parametresBob), parametresNeufs);
    QCOMPARE(lireOctets(fichierAna), ana);
    QCOMPARE(QDir("Eleves/KORALI").entryList(QDir::Files), (QStringList{"Ana", "Bob"}));
}

void TestDonnees::nomSansEleve() {
    Fenetre f;
    FermeBoites boites;
    const QByteArray ana = "*_*\r\n9\r\nTes résultats :\r\n";
    inscrireEtChoisir(f, "Ana", ana, parametresNeufs);
    taperDansLaListe(f, "Zo");
    QCOMPARE(f->session.joueur, QStringLiteral("Zo"));
    f.ui().MenuItem5->trigger();
    f.ui().BitBtn8->click();
    if (f->caseNumero(1))
        resoudreUneRangee(f);
    f.ui().MenuItem6->trigger();
    QVERIFY(fermer(f));
    QCOMPARE(QDir("Eleves/KORALI").entryList(QDir::Files), QStringList{"Ana"});
    QCOMPARE(lireOctets(fichierAna), ana);
    // Typed back letter by letter, Ana is loaded again and plays as before.
    taperDansLaListe(f, "Ana");
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    resoudreUneRangee(f);
    f.ui().MenuItem6->trigger();
    QCOMPARE(lignesDuFichier(fichierAna).size(), 4);
}

void TestDonnees::historiqueOctetPourOctet_data() {
    QTest::addColumn<QByteArray>("historique");
    QTest::newRow("Latin-1 d'un vieil éditeur") << QByteArray("Tr\xE8s bien, \xE9l\xE8ve\r\n");
    QTest::newRow("espace insécable") << QByteArray("Bravo\xC2\xA0!\r\n");
    QTest::newRow("U+2028") << QByteArray("un\xE2\x80\xA8"
                                          "deux\r\n");
    QTest::newRow("U+2029") << QByteArray("un\xE2\x80\xA9"
                                          "deux\r\n");
    QTest::newRow("U+FDD0") << QByteArray("un\xEF\xB7\x90"
                                          "deux\r\n");
    QTest::newRow("seule ligne vide") << QByteArray("\r\n");
    QTest::newRow("octet nul") << QByteArray("a\0b\r\n", 5);
}

void TestDonnees::historiqueOctetPourOctet() {
    QFETCH(QByteArray, historique);
    Fenetre f;
    inscrireEtChoisir(f, "Ana", "*_*\r\n3\r\n" + historique, parametresNeufs);
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    resoudreUneRangee(f);
    f.ui().MenuItem6->trigger();
    const QByteArray ecrit = lireOctets(fichierAna);
    QVERIFY2(ecrit.startsWith("*_*\r\n3\r\n" + historique), ecrit.toPercentEncoding().constData());
    QCOMPARE(ecrit.count("\r\n"), 2 + historique.count("\r\n") + 1);
}

void TestDonnees::ligneModifieeDansLaVue() {
    Fenetre f;
    const QByteArray vieux = "Tr\xE8s bien\r\nNiveau 2 : 3 point(s).\r\nBravo\xC2\xA0!\r\n";
    inscrireEtChoisir(f, "Ana", "*_*\r\n3\r\nTes r\xC3\xA9sultats :\r\n" + vieux, parametresNeufs);
    // The teacher corrects one line in the view.
    QTextCursor curseur(f.ui().Memo1->document()->findBlockByNumber(2));
    curseur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    curseur.insertText("Niveau 2 : 4 point(s).");
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    resoudreUneRangee(f);
    f.ui().MenuItem6->trigger();
    const QByteArray ecrit = lireOctets(fichierAna);
    QVERIFY(ecrit.startsWith("*_*\r\n3\r\nTes r\xC3\xA9sultats :\r\nTr\xE8s bien\r\n"
                             "Niveau 2 : 4 point(s).\r\nBravo\xC2\xA0!\r\n"));
}

void TestDonnees::sauvegardeRateeGardee_data() {
    QTest::addColumn<Chemin>("commande");
    QTest::newRow("Continuer") << Chemin([](Fenetre& f) { f.ui().BitBtn2->click(); });
    QTest::newRow("Autre joueur") << Chemin([](Fenetre& f) { f.ui().BitBtn3->click(); });
    QTest::newRow("Quitter") << Chemin([](Fenetre& f) { f.ui().BitBtn4->click(); });
    QTest::newRow("Changer de joueur") << Chemin([](Fenetre& f) { f.ui().MenuItem6->trigger(); });
    QTest::newRow("Niveau précédent") << Chemin([](Fenetre& f) { f.ui().MenuItem5->trigger(); });
    QTest::newRow("Paramètres individuels")
        << Chemin([](Fenetre& f) { f.ui().MenuItem8->trigger(); });
    QTest::newRow("choisir un autre élève") << Chemin([](Fenetre& f) { choisir(f, "Bob"); });
    QTest::newRow("fermer") << Chemin([](Fenetre& f) { fermer(f); });
}

void TestDonnees::sauvegardeRateeGardee() {
    QFETCH(Chemin, commande);
    Fenetre f;
    const QByteArray ana = "*_*\r\n5\r\nTes résultats :\r\n";
    const QByteArray bob = "*_*\r\n2\r\nTes résultats :\r\n";
    inscrireEleve("Bob", bob, parametresNeufs);
    inscrireEtChoisir(f, "Ana", ana, parametresNeufs);
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    marquerDesPoints(f, 8);
    {
        FermeBoites boites;
        LimiteDeTaille limite(20);
        avancerJusquAvantLaFin(f);
        tic(f->Timer2);
        QVERIFY(boites.textes.last().contains("« Ana »"));
        QVERIFY(boites.textes.last().contains("Niveau 5 : 8 point(s)."));
        QVERIFY(boites.textes.last().contains("Préviens ton enseignant"));
        // The level the game earned is the pupil's at once.
        QCOMPARE(f->partie.niveau, 6);
        // Every command tries again and goes on; only ending the program says it again, and
        // waits for the choice of the box.
        const qsizetype dits = boites.textes.size();
        commande(f);
        const bool fin = QTest::currentDataTag() == QByteArray("Quitter") ||
                         QTest::currentDataTag() == QByteArray("fermer");
        if (fin)
            QVERIFY(boites.textes.last().contains("« Ana »"));
        else
            QVERIFY2(boites.textes.mid(dits).filter("« Ana »").isEmpty(),
                     qPrintable(boites.textes.join(" | ")));
    }
    QCOMPARE(lireOctets(fichierAna), ana);
    QCOMPARE(f->session.resultatsEnAttente.size(), 1);
    QCOMPARE(f->session.resultatsEnAttente[0].niveau, 6);
    QCOMPARE(f.finDemandee, 0);
    // Once the disk takes it, the game is written once, with the level it gave.
    FermeBoites boites;
    commande(f);
    QCOMPARE(lignesDuFichier(fichierAna),
             (QStringList{"*_*", "6", "Tes résultats :", "Niveau 5 : 8 point(s)."}));
    QCOMPARE(lireOctets(fichierBob), bob);
    QVERIFY(f->session.resultatsEnAttente.isEmpty());
}

void TestDonnees::resultatGardeAuProchainLancement() {
    // The class folder refuses Ana's game and the program is ended: the game is kept on the
    // computer, as both boxes say, and the next start writes it into her file.
    const QByteArray ana = "*_*\r\n5\r\nTes résultats :\r\n";
    {
        Fenetre f;
        inscrireEtChoisir(f, "Ana", ana, parametresNeufs);
        f.ui().BitBtn1->click();
        f.ui().BitBtn8->click();
        marquerDesPoints(f, 8);
        // A folder in the place of her file: the class folder refuses, the account does not.
        QVERIFY(QFile::rename(fichierAna, "Ana.de-cote"));
        QVERIFY(QDir().mkdir(fichierAna));
        FermeBoites boites;
        avancerJusquAvantLaFin(f);
        tic(f->Timer2);
        QVERIFY(boites.textes.last().contains("il le garde aussi sur cet ordinateur"));
        f.ui().BitBtn4->click();
        QVERIFY2(boites.textes.last().contains("Cet ordinateur les garde"),
                 qPrintable(boites.textes.last()));
    } // ended there, by whichever way
    QVERIFY(QDir().rmdir(fichierAna));
    QVERIFY(QFile::rename("Ana.de-cote", fichierAna));
    Fenetre suivante(Fenetre::Demarrage::commeLeProgramme);
    FermeBoites boites;
    suivante->terminerLeDemarrage();
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY(boites.textes[0].contains("maintenant enregistrés"));
    QCOMPARE(lignesDuFichier(fichierAna),
             (QStringList{"*_*", "6", "Tes résultats :", "Niveau 5 : 8 point(s)."}));
    QCOMPARE(QDir("compte/Resultats-en-attente").entryList(QDir::Files), QStringList{});
}

void TestDonnees::parametresRatesGardentLaMemoire() {
    Fenetre f;
    inscrireEtChoisir(f, "Ana", "*_*\r\n5\r\nTes résultats :\r\n", parametresNeufs);
    f.ui().MenuItem8->trigger();
    {
        FermeBoites boites;
        LimiteDeTaille limite(10);
        f.ui().BitBtn10->click();
        QCOMPARE(boites.textes.size(), 1);
    }
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Ana.param"), parametresNeufs);
    QCOMPARE(f->partie.parametres[1], QStringLiteral("non"));
}

void TestDonnees::nomsALaLimite() {
    // 242 bytes of accented letters: registered, played, saved, given parameters.
    Fenetre f;
    FermeBoites boites;
    const QString nom = QString(120, u'é') + "ab";
    QCOMPARE(nom.toUtf8().size(), 242);
    f.ui().Edit2->setText(nom);
    f.ui().Button5->click();
    QVERIFY(QFile::exists("Eleves/KORALI/" + nom));
    choisir(f, nom);
    f.ui().MenuItem8->trigger();
    f.ui().BitBtn10->click();
    f.ui().BitBtn8->click();
    resoudreUneRangee(f);
    f.ui().MenuItem6->trigger();
    QCOMPARE(boites.textes, QStringList{});
    QCOMPARE(lignesDuFichier("Eleves/KORALI/" + nom).size(), 4);
    QVERIFY(lireOctets("Eleves/KORALI/Param/" + nom + ".param").startsWith("oui\r\n"));
    // One byte more is refused with a message, and nothing is created.
    f.ui().Edit2->setText(nom + "c");
    f.ui().Button5->click();
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY(boites.textes[0].contains("trop long"));
    QVERIFY(!QFile::exists("Eleves/KORALI/" + nom + "c"));
}

void TestDonnees::liensDansLesDossiers_data() {
    QTest::addColumn<QString>("dossierLie");
    // A link inside the pupils' folder is never followed (one at or above it is the
    // administrator's, and is: TestEleves::dossierDesElevesParUnLien).
    QTest::newRow("Param") << "Eleves/KORALI/Param";
}

void TestDonnees::liensDansLesDossiers() {
    QFETCH(QString, dossierLie);
    const QByteArray ana = "*_*\r\n5\r\nTes résultats :\r\n";
    inscrireEleve("Ana", ana, parametresNeufs);
    // The folder is moved elsewhere and a link put in its place.
    QVERIFY(QDir().rename(dossierLie, "ailleurs"));
    QVERIFY(QFile::link(QDir::current().filePath("ailleurs"), dossierLie));
    const auto contenuDAilleurs = [] {
        QStringList contenu;
        QDirIterator it("ailleurs", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            contenu << it.next() + "=" + lireOctets(it.filePath()).toHex();
        return contenu;
    };
    const QStringList avant = contenuDAilleurs();
    Fenetre f;
    FermeBoites boites;
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    f->Toutdebut();
    if (f.ui().ComboBox1->findText("Ana") >= 0) {
        choisir(f, "Ana");
        f.ui().MenuItem8->trigger();
        f.ui().BitBtn10->click();
        f.ui().BitBtn5->click();
    }
    f.ui().Edit2->setText("Zoé");
    f.ui().Button5->click();
    QCOMPARE(contenuDAilleurs(), avant);
}

void TestDonnees::restesDeSauvegardeCaches() {
    // Every file of the pupils' folder is a pupil: names that look like a save's leftover are
    // listed, registered and never moved, however old.
    Fenetre f;
    inscrireEleve("Jean");
    inscrireEleve("Jean.Martin");
    inscrireEleve("Léa");
    QVERIFY(mkfifo("Eleves/KORALI/tube", 0600) == 0);
    const QDateTime ilYADeuxJours = QDateTime::currentDateTime().addDays(-2);
    for (const char* nom : {"Jean", "Jean.Martin"}) {
        QFile vieux("Eleves/KORALI/" + QString::fromUtf8(nom));
        QVERIFY(vieux.open(QIODevice::ReadWrite));
        QVERIFY(vieux.setFileTime(ilYADeuxJours, QFileDevice::FileModificationTime));
    }
    FermeBoites boites;
    f.ui().Edit2->setText("Léa.Martin");
    f.ui().Button5->click();
    QCOMPARE(boites.textes, QStringList{});
    QStringList noms;
    for (int i = 0; i < f.ui().ComboBox1->count(); ++i)
        noms << f.ui().ComboBox1->itemText(i);
    QCOMPARE(noms, (QStringList{"Jean", "Jean.Martin", "Léa", "Léa.Martin"}));
    QVERIFY(QFile::exists("Eleves/KORALI/Jean.Martin"));
    QVERIFY(!QDir("Eleves/Temporaires").exists() || QDir("Eleves/Temporaires").isEmpty());
}

void TestDonnees::elevesAuxNomsDuProgramme() {
    // Pupils named like the program's folders are pupils like any other, and the others still
    // play, are locked and have their journal.
    const QStringList noms{"Journal", "Verrous", "Archives", "Remplaces", "Temporaires"};
    Fenetre f;
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    FermeBoites boites;
    for (const QString& nom : noms) {
        f.ui().Edit2->setText(nom);
        f.ui().Button5->click();
        QVERIFY2(QFileInfo("Eleves/KORALI/" + nom).isFile(), qPrintable(nom));
    }
    inscrireEleve("Léa");
    choisir(f, "Léa");
    QCOMPARE(boites.textes, QStringList{});
    QVERIFY(QFile::exists("Eleves/Verrous/Léa.lock"));
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    resoudreUneRangee(f);
    QVERIFY(QFile::exists("Eleves/Journal/Léa.csv"));
    f.ui().MenuItem6->trigger();
    QVERIFY(lireOctets("Eleves/KORALI/Léa").endsWith(" : 1 point(s).\r\n"));
    choisir(f, "Journal");
    QCOMPARE(boites.textes, QStringList{});
    QVERIFY(f.ui().BitBtn1->isEnabled());
    QCOMPARE(lireOctets("Eleves/KORALI/Journal"), QByteArray("*_*\r\n1\r\nTes résultats :\r\n"));
}

void TestDonnees::dossiersDUneVersionPrecedente() {
    // What an earlier version kept in the pupils' folder moves beside it on the first start;
    // a file already at its new place is never replaced, and stays where it was.
    ecrireOctets("Eleves/KORALI/Journal/Léa.csv", "ancien journal de Léa\r\n");
    ecrireOctets("Eleves/KORALI/Journal/Tom.csv", "ancien journal de Tom\r\n");
    ecrireOctets("Eleves/Journal/Tom.csv", "journal récent de Tom\r\n");
    ecrireOctets("Eleves/KORALI/Archives/2025-2026/Zoé", "*_*\r\n4\r\n");
    ecrireOctets("Eleves/KORALI/Archives/2025-2026/Journal/Zoé.csv", "journal de Zoé\r\n");
    ecrireOctets("Eleves/KORALI/Remplaces/2026-12-01 10-00-00/Léa", "*_*\r\n2\r\n");
    ecrireOctets("Eleves/KORALI/Temporaires/Léa.a1B2c3", "*_*\r\n");
    QVERIFY(QDir().mkpath("Eleves/KORALI/Verrous"));
    inscrireEleve("Léa");
    Fenetre f;
    QCOMPARE(lireOctets("Eleves/Journal/Léa.csv"), QByteArray("ancien journal de Léa\r\n"));
    QCOMPARE(lireOctets("Eleves/Journal/Tom.csv"), QByteArray("journal récent de Tom\r\n"));
    QCOMPARE(lireOctets("Eleves/KORALI/Journal/Tom.csv"), QByteArray("ancien journal de Tom\r\n"));
    QCOMPARE(lireOctets("Eleves/Archives/2025-2026/Zoé"), QByteArray("*_*\r\n4\r\n"));
    QCOMPARE(lireOctets("Eleves/Archives/2025-2026/Journal/Zoé.csv"),
             QByteArray("journal de Zoé\r\n"));
    QCOMPARE(lireOctets("Eleves/Remplaces/2026-12-01 10-00-00/Léa"), QByteArray("*_*\r\n2\r\n"));
    QVERIFY(QFile::exists("Eleves/Temporaires/Léa.a1B2c3"));
    for (const char* parti : {"Archives", "Remplaces", "Temporaires", "Verrous"})
        QVERIFY2(!QFileInfo::exists(QStringLiteral("Eleves/KORALI/") + parti), parti);
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), QByteArray("*_*\r\n1\r\nTes résultats :\r\n"));
    QCOMPARE(f.ui().ComboBox1->count(), 1);
}

void TestDonnees::parametresReparesDansLePanneau() {
    // Entries 5 and 7 of Ana's record are no numbers: the panel opens with each at its default
    // and every other entry as read, says which lines were wrong, and, once they are mended,
    // writes back what was there; the game keeps the record as it was until then.
    Fenetre f;
    const QString chemin = QStringLiteral("Eleves/KORALI/Param/Ana.param");
    inscrireEtChoisir(f, "Ana", "*_*\r\n3\r\nTes résultats :\r\n",
                      "non\r\n1\r\nD\r\n3\r\nx\r\n60\r\ndix\r\n90\r\nnon\r\n");
    FermeBoites boites;
    f.ui().MenuItem8->trigger();
    QVERIFY(!f.ui().Param->isHidden());
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY2(boites.textes[0].contains("la ligne 5 (le nombre de cases) : « x »") &&
                 boites.textes[0].contains("la ligne 7 (le premier nombre) : « dix »") &&
                 boites.textes[0].contains("ces lignes ne sont pas un nombre") &&
                 boites.textes[0].contains("\n"),
             qPrintable(boites.textes[0]));
    QCOMPARE(f.ui().ComboBox3->currentText(), QStringLiteral("Décroissante"));
    QCOMPARE(f.ui().ComboBox2->currentText(), QStringLiteral("3"));
    QCOMPARE(f.ui().TrackBar1->value(), 5);
    QCOMPARE(f.ui().TrackBar2->value(), 6);
    QCOMPARE(f.ui().Label6->text().trimmed(), QStringLiteral("60 %"));
    QCOMPARE(f.ui().Edit3->text(), QStringLiteral("0"));
    QCOMPARE(f.ui().Edit4->text(), QStringLiteral("90"));
    QCOMPARE(f.ui().ComboBox4->currentText(), QStringLiteral("non"));
    QCOMPARE(f->partie.parametres[5], QStringLiteral("x"));
    // The teacher mends the two lines as they were meant.
    f.ui().TrackBar1->setValue(7);
    f.ui().Edit3->setText("10");
    f.ui().BitBtn10->click();
    QVERIFY(f.ui().Param->isHidden());
    QCOMPARE(lireOctets(chemin),
             QByteArray("oui\r\n1\r\nD\r\n3\r\n7\r\n60\r\n10\r\n90\r\nnon\r\n"));
    QCOMPARE(f->partie.nbCases, 7);
    QVERIFY(!f.ui().BitBtn8->isHidden());
}

void TestDonnees::panneauApresUnEnregistrementEchoue() {
    // Bo's record was on the panel; Ana's game cannot be saved when the panel is asked for: the
    // game is held, the panel opens on Ana's record, and nothing of Bo's ever reaches Ana's file.
    const QByteArray parametresBo = "oui\r\n1\r\nD\r\n10\r\n9\r\n60\r\n10\r\n200\r\nnon\r\n";
    const QByteArray parametresAna = "non\r\n1\r\nC\r\n2\r\n5\r\n40\r\n0\r\n99\r\noui\r\n";
    inscrireEleve("Bo", "*_*\r\n1\r\nTes résultats :\r\n", parametresBo);
    inscrireEleve("Ana", "*_*\r\n1\r\nTes résultats :\r\n", parametresAna);
    Fenetre f;
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    FermeBoites boites;
    choisir(f, "Bo");
    f.ui().MenuItem8->trigger();
    f.ui().BitBtn7->click();
    choisir(f, "Ana");
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    marquerDesPoints(f, 1);
    {
        LimiteDeTaille limite(20);
        f.ui().MenuItem8->trigger();
    }
    QCOMPARE(f->session.resultatsEnAttente.size(), 1);
    QVERIFY(boites.textes.last().contains("« Ana »"));
    QVERIFY(!f.ui().Param->isHidden());
    f.ui().BitBtn7->click();
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Ana.param"), parametresAna);
    // Opened again, the panel shows Ana's record, and writes it; the game held is written.
    f.ui().MenuItem8->trigger();
    QVERIFY(f->session.resultatsEnAttente.isEmpty());
    QVERIFY(!f.ui().Param->isHidden());
    QCOMPARE(f.ui().TrackBar1->value(), 5);
    QCOMPARE(f.ui().Edit4->text(), QStringLiteral("99"));
    f.ui().BitBtn10->click();
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Ana.param"),
             QByteArray("oui\r\n1\r\nC\r\n2\r\n5\r\n50\r\n0\r\n99\r\noui\r\n"));
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Bo.param"), parametresBo);
}

void TestDonnees::destructionSansGestionnaire() {
    // The window is destroyed while shown, with a name being typed in the list box: no handler
    // may run (one would load the unreadable file and open the error box).
    inscrireEleve("Bob", bobIllisible());
    FermeBoites boites;
    {
        Fenetre f;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.f.get()));
        f->activateWindow();
        f.ui().ComboBox1->lineEdit()->setFocus();
        f.ui().ComboBox1->lineEdit()->setText("Bob");
    }
    QCOMPARE(boites.textes, QStringList{});
}

void TestDonnees::casesInnombrables() {
    Fenetre f;
    FermeBoites boites;
    inscrireEtChoisir(f, "Ana", "*_*\r\n5\r\n",
                      "oui\r\n1\r\nC\r\n1\r\n2147483647\r\n50\r\n0\r\n99\r\noui\r\n");
    f.ui().BitBtn1->click();
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY(boites.textes[0].contains("nombre de cases"));
    // No row was built, so none is counted: removing it and every command return at once.
    QCOMPARE(f->partie.nbCases, 0);
    f->effacerCases(2147483647);
    f.ui().MenuItem6->trigger();
    f.ui().MenuItem5->trigger();
    QVERIFY(f->casesDeLaRangee().isEmpty());
}

void TestDonnees::ligneDeNiveauEnorme() {
    Fenetre f;
    FermeBoites boites;
    inscrireEtChoisir(f, "Ana", "*_*\r\n" + QByteArray(1 << 20, '7') + "x\r\n", parametresNeufs);
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY(boites.textes[0].size() < 200);
    QVERIFY(boites.textes[0].contains("n'est pas un nombre entier valide"));
}

void TestDonnees::historiqueSansEspaces() {
    Fenetre f;
    const QByteArray longue(400 * 1024, 'x');
    inscrireEtChoisir(f, "Ana", "*_*\r\n5\r\nTes résultats :\r\n" + longue + "\r\n",
                      parametresNeufs);
    // The view shows the start of the line; the file keeps it whole through a save.
    QVERIFY(f.ui().Memo1->toPlainText().size() < 3000);
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    resoudreUneRangee(f);
    f.ui().MenuItem6->trigger();
    QCOMPARE(lireFichierEleve(fichierAna).historique.ligne(1).toByteArray(), longue);
}

void TestDonnees::bornesPresDeLaLimite() {
    Fenetre f;
    inscrireEtChoisir(f, "Ana", "*_*\r\n5\r\n",
                      "oui\r\n1\r\nC\r\n1\r\n5\r\n60\r\n2147483600\r\n2147483647\r\noui\r\n");
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    for (int rangee = 0; rangee < 20; ++rangee) {
        QVERIFY(f->caseNumero(5));
        QVERIFY(f->partie.suite[0] >= 2147483600);
        resoudreUneRangee(f);
        for (int i = 0; i < 3; ++i)
            tic(f->Timer4);
    }
}

void TestDonnees::partieEnCoursPasAuSuivant() {
    // A game still unsaved when another pupil is chosen belongs to the pupil who played it:
    // it never reaches the next pupil's file.
    Fenetre f;
    const QByteArray bob = "*_*\r\n2\r\nTes résultats :\r\n";
    inscrireEleve("Bob", bob, parametresNeufs);
    inscrireEtChoisir(f, "Ana", "*_*\r\n5\r\nTes résultats :\r\n", parametresNeufs);
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    marquerDesPoints(f, 7);
    choisir(f, "Bob");
    f.ui().MenuItem6->trigger();
    QVERIFY(fermer(f));
    QCOMPARE(lireOctets(fichierBob), bob);
}

void TestDonnees::pauseArreteeAvecLaRangee() {
    // The pause after a solved row ends with its row: removing the row stops it.
    Fenetre f;
    inscrireEtChoisir(f, "Ana", "*_*\r\n5\r\nTes résultats :\r\n", parametresNeufs);
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    resoudreUneRangee(f);
    QVERIFY(f->Timer4->isActive());
    f.ui().MenuItem6->trigger();
    QVERIFY(!f->Timer4->isActive());
}

QTEST_MAIN(TestDonnees)
#include "tst_donnees.moc"
