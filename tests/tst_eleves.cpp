// Pupils in the window: registration, choosing, loading and saving their files.
#include "LimiteDeTaille.h"
#include "Outils.h"

#include <QComboBox>
#include <QDirIterator>
#include <QPlainTextEdit>

namespace {

const QString nouveau = QStringLiteral("*_*\r\n1\r\nTes résultats :\r\n");

void inscrire(Fenetre& f, const QString& nom) {
    f.ui().Edit2->setText(nom);
    f.ui().Button5->click();
}

QStringList elevesListes(Fenetre& f) {
    QStringList noms;
    for (int i = 0; i < f.ui().ComboBox1->count(); ++i)
        noms << f.ui().ComboBox1->itemText(i);
    return noms;
}

// A game of the current pupil, started and left with these points.
void jouerAvec(Fenetre& f, int points) {
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    marquerDesPoints(f, points);
}

} // namespace

class TestEleves : public QObject {
    Q_OBJECT

private slots:
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }

    void inscription();
    void inscriptionsRefusees_data();
    void inscriptionsRefusees();
    void nomTropLong();
    void nomsQueWindowsRefuse_data();
    void nomsQueWindowsRefuse();
    void inscriptionParam();
    void choixParLaListe();
    void frappeLettreParLettre();
    void lectureFinsDeLigne_data();
    void lectureFinsDeLigne();
    void niveauIllisible();
    void sauvegardes_data();
    void sauvegardes();
    void sauvegardeAvecParametres();
    void joueurNull();
    void sauvegardeRateeGardeLAncien();
    void niveauGagneApresLePanneau();
    void deuxPartiesGardeesPuisEcrites();
    void rechargeLeJoueurQuiAJoue();
    void lienSymbolique();
    void dossierDesElevesParUnLien_data();
    void dossierDesElevesParUnLien();
    void dossierDeClasseParUnLien();
    void histoireLongueRecopiee();
    void parametresCharges();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestEleves::inscription() {
    Fenetre f;
    inscrireEleve("Zoé", nouveau.toUtf8());
    choisir(f, "Zoé");
    inscrire(f, "Léa");
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), nouveau.toUtf8());
    QCOMPARE(lireOctets("Eleves/KORALI/Léa").size(), 26);
    const QByteArray parametres = lireOctets("Eleves/KORALI/Param/Léa.param");
    QCOMPARE(parametres, QByteArray("non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n"));
    QCOMPARE(parametres.size(), 33);
    QCOMPARE(elevesListes(f), (QStringList{"Léa", "Zoé"}));
    // The box still names the pupil in play: the new one is chosen in the list.
    QCOMPARE(f.ui().ComboBox1->currentText(), QStringLiteral("Zoé"));
    QCOMPARE(f.ui().Edit2->text(), QStringLiteral("Léa"));
    // The pupil chosen before stays current; the record in memory is untouched.
    QCOMPARE(f->session.joueur, QStringLiteral("Zoé"));
    QVERIFY(f.ui().BitBtn1->isEnabled());
    QCOMPARE(f->partie.parametres[6], QStringLiteral("60"));
    // Two spaces make a name, which a Windows computer could not take (said).
    FermeBoites boites;
    inscrire(f, "  ");
    QVERIFY(QFile::exists("Eleves/KORALI/  "));
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY(boites.textes[0].contains("l'espace à la fin"));
    // Double-clicking the name field empties it.
    f->show();
    QTest::mouseDClick(f.ui().Edit2, Qt::LeftButton);
    QCOMPARE(f.ui().Edit2->text(), QString());
}

void TestEleves::inscriptionsRefusees_data() {
    QTest::addColumn<QString>("nom");
    QTest::newRow("invitation") << "Inscrire nouveau joueur ici.";
    QTest::newRow("vide") << "";
    QTest::newRow("un espace") << " ";
    QTest::newRow("déjà inscrit") << "Zoé";
    QTest::newRow("barre") << "a/b";
    QTest::newRow("contre-barre") << "a\\b";
    QTest::newRow("point") << ".";
    QTest::newRow("deux points") << "..";
    QTest::newRow("remontée") << "../x";
}

void TestEleves::inscriptionsRefusees() {
    QFETCH(QString, nom);
    Fenetre f;
    inscrireEleve("Zoé", "*_*\r\n4\r\n");
    f->Toutdebut();
    FermeBoites boites;
    inscrire(f, nom);
    QCOMPARE(boites.textes, QStringList{});
    QCOMPARE(QDir("Eleves/KORALI").entryList(QDir::Files), QStringList{"Zoé"});
    QCOMPARE(QDir("Eleves/KORALI/Param").entryList(QDir::Files), QStringList{});
    QCOMPARE(lireOctets("Eleves/KORALI/Zoé"), QByteArray("*_*\r\n4\r\n"));
    QVERIFY(!QFile::exists("Eleves/x"));
}

void TestEleves::nomTropLong() {
    Fenetre f;
    FermeBoites boites;
    inscrire(f, QString(243, u'a'));
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY(boites.textes[0].contains("trop long"));
    QCOMPARE(QDir("Eleves/KORALI").entryList(QDir::Files), QStringList{});
    inscrire(f, QString(242, u'a'));
    QCOMPARE(QDir("Eleves/KORALI").entryList(QDir::Files).size(), 1);
    QCOMPARE(QDir("Eleves/KORALI/Param").entryList(QDir::Files).size(), 1);
}

void TestEleves::nomsQueWindowsRefuse_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("dit"); // in the box after the registration
    QTest::newRow("un périphérique") << "Con.txt"
                                     << "pour un périphérique";
    QTest::newRow("un point à la fin") << "Zoé."
                                       << "le point à la fin";
    QTest::newRow("un caractère") << "Léo?"
                                  << "« ? »";
    QTest::newRow("la casse d'un autre") << "zoé"
                                         << "le même fichier que « Zoé »";
}

// On Debian the name is taken, as the file system takes it, and the teacher told that it
// cannot go to a Windows computer.
void TestEleves::nomsQueWindowsRefuse() {
    QFETCH(QString, nom);
    QFETCH(QString, dit);
    Fenetre f;
    inscrireEleve("Zoé", nouveau.toUtf8());
    f->Toutdebut();
    FermeBoites boites;
    inscrire(f, nom);
    QCOMPARE(lireOctets("Eleves/KORALI/" + nom), nouveau.toUtf8());
    QVERIFY(QFile::exists("Eleves/KORALI/Param/" + nom + ".param"));
    QVERIFY(elevesListes(f).contains(nom));
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY2(boites.textes[0].contains("ne pourra pas aller sur un ordinateur Windows"),
             qPrintable(boites.textes[0]));
    QVERIFY2(boites.textes[0].contains(dit), qPrintable(boites.textes[0]));
    // A name Windows takes says nothing.
    inscrire(f, "Tom");
    QCOMPARE(boites.textes.size(), 1);
}

void TestEleves::inscriptionParam() {
    Fenetre f;
    inscrire(f, "Léa");
    FermeBoites boites;
    inscrire(f, "Param");
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY(boites.textes[0].contains("Param"));
    QVERIFY(!QFile::exists("Eleves/KORALI/Param/Param.param"));
    QCOMPARE(elevesListes(f), QStringList{"Léa"});
    // Nor the folder where saves prepare a file when the program's own cannot serve.
    inscrire(f, ".temporaires");
    QCOMPARE(boites.textes.size(), 2);
    QVERIFY2(boites.textes[1].contains("dossier du programme"), qPrintable(boites.textes[1]));
    QVERIFY(!QFileInfo::exists("Eleves/KORALI/.temporaires"));
    QCOMPARE(elevesListes(f), QStringList{"Léa"});
    // A parameter file that cannot be created (a folder in its place, a link to nowhere) stops
    // the registration, and leaves no pupil half registered.
    QFile::remove("Eleves/KORALI/Param/Léa.param");
    QDir().mkpath("Eleves/KORALI/Param/Tom.param");
    inscrire(f, "Tom");
    QCOMPARE(boites.textes.size(), 3);
    QVERIFY(!QFileInfo::exists("Eleves/KORALI/Tom"));
    QCOMPARE(elevesListes(f), QStringList{"Léa"});
    QVERIFY(QFile::link("Eleves/nulle-part.param", "Eleves/KORALI/Param/Zoé.param"));
    inscrire(f, "Zoé");
    QCOMPARE(boites.textes.size(), 4);
    QVERIFY(!QFileInfo::exists("Eleves/KORALI/Zoé"));
    QVERIFY(!QFileInfo::exists("Eleves/nulle-part.param"));
    QCOMPARE(elevesListes(f), QStringList{"Léa"});
}

void TestEleves::choixParLaListe() {
    Fenetre f;
    inscrireEleve("Léa", "*_*\r\n7\r\nTes résultats :\r\nNiveau 6 : 8 point(s).\r\n");
    choisir(f, "Léa");
    QCOMPARE(f->session.joueur, QStringLiteral("Léa"));
    QCOMPARE(f->partie.niveau, 7);
    QCOMPARE(f.ui().Memo1->toPlainText(),
             QStringLiteral("Tes résultats :\nNiveau 6 : 8 point(s)."));
    QVERIFY(f.ui().BitBtn1->isEnabled());
    QCOMPARE(
        f->windowTitle(),
        QStringLiteral(" Compléter des suites de nombres. Tu es Léa et tu joues au niveau 7."));
    QCOMPARE(f->session.ligne, QStringLiteral("Niveau 6 : 8 point(s)."));
    // A name that is not a file leaves level, title and "Jouer" as they were.
    f.ui().ComboBox1->setEditText("Personne");
    emit f.ui().ComboBox1->textActivated("Personne");
    QCOMPARE(f->session.joueur, QStringLiteral("Personne"));
    QCOMPARE(f.ui().Memo1->toPlainText(), QString());
    QCOMPARE(f->partie.niveau, 7);
    QVERIFY(f.ui().BitBtn1->isEnabled());
    f.ui().BitBtn1->click(); // nothing to play
    QVERIFY(!f.ui().Entree->isHidden());
}

void TestEleves::frappeLettreParLettre() {
    Fenetre f;
    inscrireEleve("Al", "*_*\r\n3\r\nTes résultats :\r\n");
    inscrireEleve("Alice", "*_*\r\n9\r\nTes résultats :\r\n");
    f->Toutdebut();
    QLineEdit* saisie = f.ui().ComboBox1->lineEdit();
    saisie->clear();
    taper(saisie, "Al");
    QCOMPARE(f->session.joueur, QStringLiteral("Al"));
    QCOMPARE(f->partie.niveau, 3);
    taper(saisie, "i");
    QCOMPARE(f->session.joueur, QStringLiteral("Ali"));
    QCOMPARE(f.ui().Memo1->toPlainText(), QString());
    QVERIFY(f.ui().BitBtn1->isEnabled());
    taper(saisie, "ce");
    QCOMPARE(f->partie.niveau, 9);
}

void TestEleves::lectureFinsDeLigne_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("CR LF") << QByteArray("*_*\r\n4\r\nTes résultats :\r\nune\r\ndeux\r\n");
    QTest::newRow("LF") << QByteArray("*_*\n4\nTes résultats :\nune\ndeux\n");
    QTest::newRow("CR") << QByteArray("*_*\r4\rTes résultats :\rune\rdeux\r");
    QTest::newRow("sans fin") << QByteArray("x\r\n4\r\nTes résultats :\r\nune\r\ndeux");
}

void TestEleves::lectureFinsDeLigne() {
    QFETCH(QByteArray, octets);
    Fenetre f;
    inscrireEleve("Léa", octets);
    choisir(f, "Léa");
    QCOMPARE(f->partie.niveau, 4);
    QCOMPARE(f.ui().Memo1->toPlainText(), QStringLiteral("Tes résultats :\nune\ndeux"));
    // The next save writes CR LF everywhere.
    jouerAvec(f, 2);
    f.ui().MenuItem6->trigger();
    const QStringList lignes = QString::fromUtf8(lireOctets("Eleves/KORALI/Léa")).split("\r\n");
    QCOMPARE(lignes.size(), 7);
    QCOMPARE(lignes.mid(0, 5), (QStringList{"*_*", "4", "Tes résultats :", "une", "deux"}));
    QVERIFY(
        lignes[5].endsWith("Niveau 4 ->  Suites décroissantes -> (- 2)  de 0 à 99 : 2 point(s)."));
    QCOMPARE(lignes[6], QString());
}

void TestEleves::niveauIllisible() {
    Fenetre f;
    inscrireEleve("Bon", "*_*\r\n6\r\nTes résultats :\r\n",
                  "non\r\n1\r\nD\r\n2\r\n6\r\n50\r\n0\r\n99\r\noui\r\n");
    inscrireEleve("Abîmé", "*_*\r\nsix\r\nTes résultats :\r\nune\r\n",
                  "oui\r\n1\r\nC\r\n9\r\n9\r\n70\r\n0\r\n999\r\noui\r\n");
    choisir(f, "Bon");
    FermeBoites boites;
    choisir(f, "Abîmé");
    QCOMPARE(boites.textes, QStringList{"« six » n'est pas un nombre entier valide."});
    QCOMPARE(f->session.joueur, QStringLiteral("Abîmé"));
    QCOMPARE(f->partie.niveau, 6);
    QCOMPARE(f.ui().Memo1->toPlainText(), QString());
    QVERIFY(f->windowTitle().contains("Tu es Bon"));
    QCOMPARE(f->partie.parametres[3], QStringLiteral("D")); // the parameters were not loaded
    // An unreadable file is never played, so never overwritten.
    QVERIFY(!f.ui().BitBtn1->isEnabled());
}

void TestEleves::sauvegardes_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("niveauFichier");
    QTest::newRow("4 points") << 4 << "7";
    QTest::newRow("12 points") << 12 << "8";
}

void TestEleves::sauvegardes() {
    QFETCH(int, points);
    QFETCH(QString, niveauFichier);
    Fenetre f;
    inscrireEleve("Léa", "*_*\r\n7\r\nTes résultats :\r\n");
    choisir(f, "Léa");
    jouerAvec(f, points);
    f.ui().MenuItem6->trigger();
    const QStringList lignes = lignesDuFichier("Eleves/KORALI/Léa");
    QCOMPARE(lignes.value(1), niveauFichier);
    const QString date = dateHeure(f->maintenant(), regionalDesDates(QLocale::system()));
    QCOMPARE(
        lignes.value(3),
        QStringLiteral("%1 -> Niveau 7 ->  Suites croissantes -> (+2)  de 0 à 99 : %2 point(s).")
            .arg(date)
            .arg(points));
    QCOMPARE(f->partie.niveau, niveauFichier.toInt());
    QVERIFY(!f.ui().Entree->isHidden());
    QCOMPARE(f->partie.resultatEnregistre, 1);
}

void TestEleves::sauvegardeAvecParametres() {
    Fenetre f;
    inscrireEleve("Léa", "*_*\r\n7\r\nTes résultats :\r\n",
                  "oui\r\n1\r\nC\r\n5\r\n6\r\n50\r\n10\r\n150\r\nnon\r\n");
    choisir(f, "Léa");
    jouerAvec(f, 12);
    f.ui().MenuItem6->trigger();
    const QStringList lignes = lignesDuFichier("Eleves/KORALI/Léa");
    QCOMPARE(lignes.value(1), QStringLiteral("7"));
    QVERIFY(
        lignes.value(3).endsWith(" ->  Suites croissantes -> (+5)  de 10 à 150 : 12 point(s)."));
    QVERIFY(!lignes.value(3).contains("Niveau"));
}

void TestEleves::joueurNull() {
    Fenetre f;
    inscrireEleve("null");
    choisir(f, "null");
    jouerAvec(f, 9);
    f.ui().MenuItem6->trigger();
    QCOMPARE(lireOctets("Eleves/KORALI/null"), nouveau.toUtf8());
    QCOMPARE(f->partie.resultatEnregistre, 1);
}

void TestEleves::sauvegardeRateeGardeLAncien() {
    Fenetre f;
    const QByteArray ancien = "*_*\r\n7\r\nTes résultats :\r\nNiveau 6 : 8 point(s).\r\n";
    inscrireEleve("Léa", ancien);
    choisir(f, "Léa");
    jouerAvec(f, 12);
    {
        FermeBoites boites;
        {
            LimiteDeTaille limite(40);
            f.ui().MenuItem6->trigger();
        }
        QCOMPARE(boites.textes.size(), 1);
        QVERIFY(boites.textes[0].contains("Impossible d'enregistrer"));
    }
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), ancien);
    // The game is kept until its file holds it, and the level it gave is the pupil's at once.
    QCOMPARE(f->partie.niveau, 8);
    QCOMPARE(f->session.resultatsEnAttente.size(), 1);
    QCOMPARE(f->session.resultatsEnAttente[0].niveau, 8);
    QVERIFY(!f.ui().Entree->isHidden()); // the command went where it leads
    // Tried again, the game is written once, promoted once.
    choisir(f, "Léa");
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Léa").value(1), QStringLiteral("8"));
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Léa").size(), 5);
    QCOMPARE(f.ui().Memo1->toPlainText().count('\n'), 2);
}

void TestEleves::niveauGagneApresLePanneau() {
    // The teacher opens the panel during the game (the game so far is recorded) and changes
    // nothing: the level the game earns at its end is kept, in the title and in the file.
    Fenetre f;
    inscrireEleve("Léa", "*_*\r\n3\r\nTes résultats :\r\n");
    choisir(f, "Léa");
    jouerAvec(f, 4);
    f.ui().MenuItem8->trigger();
    QVERIFY(!f.ui().Param->isHidden());
    f.ui().BitBtn7->click();
    QVERIFY(f->Timer2->isActive());
    marquerDesPoints(f, 4); // eight in all
    avancerJusquAvantLaFin(f);
    {
        FermeBoites boites;
        tic(f->Timer2);
    }
    QCOMPARE(f->partie.niveau, 4);
    QVERIFY(f->windowTitle().endsWith(" et tu joues au niveau 4."));
    const QStringList lignes = lignesDuFichier("Eleves/KORALI/Léa");
    QCOMPARE(lignes.size(), 4);
    QCOMPARE(lignes[1], QStringLiteral("4"));
    QVERIFY(lignes[3].endsWith(" : 4 point(s)."));
    f.ui().BitBtn2->click();
    QCOMPARE(f->partie.niveauDeLaPartie, 4);
}

void TestEleves::deuxPartiesGardeesPuisEcrites() {
    // The disk refuses every save: "Continuer" still sets the next game up, and a second game is
    // played; the disk freed, both games are written once, in order, with the levels they gave.
    Fenetre f;
    inscrireEleve("Léa", "*_*\r\n3\r\nTes résultats :\r\n");
    choisir(f, "Léa");
    {
        FermeBoites boites;
        LimiteDeTaille limite(20);
        jouerAvec(f, 8);
        avancerJusquAvantLaFin(f);
        tic(f->Timer2);
        f.ui().BitBtn2->click();
        QVERIFY(f.ui().Fini->isHidden());
        QVERIFY(!f.ui().BitBtn8->isHidden());
        QVERIFY(f->windowTitle().endsWith(" et tu joues au niveau 4."));
        f.ui().BitBtn8->click();
        marquerDesPoints(f, 6);
        avancerJusquAvantLaFin(f);
        tic(f->Timer2);
        QCOMPARE(boites.textes.filter("« Léa »").size(), 2);
    }
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Léa").size(), 3);
    QCOMPARE(f->partie.niveau, 5);
    FermeBoites boites;
    f.ui().BitBtn2->click();
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Léa"),
             (QStringList{"*_*", "5", "Tes résultats :", "Niveau 3 : 8 point(s).",
                          "Niveau 4 : 6 point(s)."}));
    QCOMPARE(f.ui().Memo1->toPlainText().count('\n'), 2);
    QCOMPARE(f->partie.niveauDeLaPartie, 5);
    f.ui().MenuItem6->trigger();
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Léa").size(), 5);
}

void TestEleves::rechargeLeJoueurQuiAJoue() {
    Fenetre f;
    inscrireEleve("Léa");
    choisir(f, "Léa");
    jouerAvec(f, 3);
    // A registration puts "Qui joue ?" back in the list while Léa plays on.
    inscrire(f, "Tom");
    f.ui().MenuItem6->trigger();
    QCOMPARE(f->session.joueur, QStringLiteral("Léa"));
    QCOMPARE(lignesDuFichier("Eleves/KORALI/Léa").size(), 4);
    QVERIFY(!QFile::exists("Eleves/KORALI/Qui joue ?"));
    QVERIFY(f.ui().BitBtn1->isEnabled());
    QCOMPARE(lireOctets("Eleves/KORALI/Tom"), nouveau.toUtf8());
}

void TestEleves::lienSymbolique() {
    Fenetre f;
    ecrireOctets("ailleurs", "*_*\r\n3\r\nTes résultats :\r\n");
    QVERIFY(QFile::link(QDir::current().filePath("ailleurs"), "Eleves/KORALI/Lien"));
    f->Toutdebut();
    QCOMPARE(elevesListes(f), QStringList{});
    f.ui().ComboBox1->setEditText("Lien");
    emit f.ui().ComboBox1->textActivated("Lien");
    QCOMPARE(f.ui().Memo1->toPlainText(), QString());
    QVERIFY(!f.ui().BitBtn1->isEnabled());
    FermeBoites boites;
    // No game can start for a link: the points are forced, to show the guard of the writer.
    f->partie.score = 5;
    f->partie.resultatEnregistre = 0;
    // Never loaded, so never written.
    QVERIFY(f->protege([&] { f->enregistrer("Lien", "ligne"); }));
    f.ui().Edit2->setText("Lien");
    f.ui().Button5->click(); // already taken: refused without a word
    QCOMPARE(boites.textes.size(), 0);
    QCOMPARE(lireOctets("ailleurs"), QByteArray("*_*\r\n3\r\nTes résultats :\r\n"));
}

void TestEleves::dossierDesElevesParUnLien_data() {
    QTest::addColumn<QString>("lien"); // the folder an account of the class replaced with a link
    QTest::newRow("Eleves") << "Eleves";
    QTest::newRow("Eleves/KORALI") << "Eleves/KORALI";
}

void TestEleves::dossierDesElevesParUnLien() {
    // The class folder is the group's: a pupil's account can put a link in the place of its
    // folders, towards another class it can read. The teacher's program then lists nobody
    // there, says which link blocks, and writes, makes and removes nothing where it leads.
    QFETCH(QString, lien);
    const QString autre = QDir::current().absoluteFilePath("autre-classe/Eleves");
    ecrireOctets(autre + "/KORALI/Zoé", nouveau.toUtf8());
    ecrireOctets(autre + "/KORALI/Param/Zoé.param", "1\r\n");
    const auto contenu = [&] {
        QStringList tout;
        QDirIterator it(QFileInfo(autre).path(),
                        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            tout << it.next() + "=" + lireOctets(it.filePath()).toHex();
        tout.sort();
        return tout;
    };
    const QStringList avant = contenu();
    if (lien == "Eleves") {
        QVERIFY(QFile::link(autre, "Eleves"));
    } else {
        QVERIFY(QDir().mkpath("Eleves"));
        QVERIFY(QFile::link(autre + "/KORALI", "Eleves/KORALI"));
    }
    {
        Fenetre f(Fenetre::Demarrage::commeLeProgramme);
        FermeBoites boites;
        f->terminerLeDemarrage();
        QCoreApplication::processEvents();
        QCOMPARE(elevesListes(f), QStringList{});
        QCOMPARE(boites.textes.size(), 1);
        QVERIFY2(boites.textes[0].contains(QDir::current().absoluteFilePath(lien) +
                                           " » est un lien symbolique"),
                 qPrintable(boites.textes[0]));
        inscrire(f, "Léa");
        QCOMPARE(elevesListes(f), QStringList{});
    }
    QCOMPARE(contenu(), avant);
    QVERIFY(QFileInfo(lien).isSymLink());
}

void TestEleves::dossierDeClasseParUnLien() {
    // The class folder itself reached through a link (the administrator's path to a share or a
    // bigger disk): followed, the class works there.
    QVERIFY(QDir().mkpath("grand-disque/ce1"));
    QVERIFY(QFile::link(QDir::current().absoluteFilePath("grand-disque/ce1"), "ce1"));
    const QString precedent = QDir::currentPath();
    QVERIFY(QDir::setCurrent("ce1"));
    const auto retour = qScopeGuard([&] { QDir::setCurrent(precedent); });
    inscrireEleve("Léa");
    Fenetre f;
    FermeBoites boites;
    choisir(f, "Léa");
    QVERIFY(f->eleveEnJeu());
    jouerAvec(f, 3);
    f.ui().MenuItem6->trigger();
    QCOMPARE(boites.textes, QStringList{});
    QCOMPARE(lignesDuFichier(precedent + "/grand-disque/ce1/Eleves/KORALI/Léa").size(), 4);
}

void TestEleves::histoireLongueRecopiee() {
    Fenetre f;
    QByteArray fichier = "*_*\r\n2\r\nTes résultats :\r\n";
    QString longue(400, u'x');
    fichier += longue.toUtf8() + "\r\n";
    for (int i = 0; i < 50; ++i)
        fichier += "Niveau 1 : " + QByteArray::number(i + 1) + " point(s).\r\n";
    inscrireEleve("Léa", fichier);
    choisir(f, "Léa");
    jouerAvec(f, 1);
    f.ui().MenuItem6->trigger();
    const QByteArray apres = lireOctets("Eleves/KORALI/Léa");
    QVERIFY(apres.startsWith(fichier.replace("\r\n2\r\n", "\r\n2\r\n")));
    QCOMPARE(apres.count("\r\n"), 3 + 1 + 50 + 1);
}

void TestEleves::parametresCharges() {
    Fenetre f;
    inscrireEleve("Léa", nouveau.toUtf8(), "oui\n7\nD\n4\n8\n70\n5\n150\nnon\n");
    inscrireEleve("Tom");
    choisir(f, "Léa");
    QCOMPARE(f->partie.parametres[2], QStringLiteral("7"));
    QCOMPARE(f->partie.parametres[8], QStringLiteral("150"));
    // A pupil without a parameter file keeps the record of the pupil before.
    choisir(f, "Tom");
    QCOMPARE(f->partie.parametres[1], QStringLiteral("oui"));
    QCOMPARE(f->partie.parametres[3], QStringLiteral("D"));
}

QTEST_MAIN(TestEleves)
#include "tst_eleves.moc"
