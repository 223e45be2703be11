// Said in French: every file error names what failed, the whole folder and why, with what to
// do; Qt's own texts are French; the overview's error box can end the program.
#include "LimiteDeTaille.h"
#include "Outils.h"

#include "FenetreSuivi.h"
#include "FichierTexte.h"
#include "Francais.h"

#include <cerrno>

namespace {

// The first entry is "non", so these pupils play by level and not by their own parameters.
const QByteArray parametresNeufs = "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n";

// Words of the system's English messages that must never reach a pupil or a teacher.
void sansAnglais(const QString& texte) {
    // The search respects case: "Permission" catches the system's message at the start of a
    // sentence, while the French word "permission" inside one passes.
    for (const char* mot :
         {"denied", "Unknown", "error", "No space", "directory", "refers", "Permission", "No such"})
        QVERIFY2(!texte.contains(QLatin1String(mot)), qPrintable(texte));
}

} // namespace

class TestMessages : public QObject {
    Q_OBJECT

private slots:
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }

    void insecables_data();
    void insecables();
    void raisons_data();
    void raisons();
    void disquePlein();
    void dossierALaPlace();
    void dossierIntrouvable();
    void qtEnFrancais();
    void dossierDesElevesImpossible();
    void suiviPeutQuitter();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

// Each row pairs an errno value with a fragment of the expected sentence, so the rest of the
// wording can change without breaking the test.
void TestMessages::raisons_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("mots");
    QTest::newRow("disque plein") << ENOSPC << "disque est plein";
    QTest::newRow("quota") << EDQUOT << "quota";
    QTest::newRow("taille maximale") << EFBIG << "taille maximale";
    QTest::newRow("accès refusé") << EACCES << "accès refusé";
    QTest::newRow("lecture seule") << EROFS << "lecture";
    QTest::newRow("introuvable") << ENOENT << "introuvable";
    QTest::newRow("dossier") << EISDIR << "c'est un dossier";
    QTest::newRow("nom trop long") << ENAMETOOLONG << "trop long";
    QTest::newRow("réseau") << EIO << "réseau";
    // EXDEV stands for the errors without a sentence of their own: the text must then mention the
    // code.
    QTest::newRow("autre") << EXDEV << "code";
}

void TestMessages::raisons() {
    QFETCH(int, code);
    QFETCH(QString, mots);
    // The code is passed in directly, since a full disk, a quota or a network failure is hard to
    // bring about in a test.
    const QString raison = raisonDeLEchec(code);
    QVERIFY2(raison.contains(mots), qPrintable(raison));
    sansAnglais(raison);
}

void TestMessages::disquePlein() {
    Fenetre f;
    inscrireEtChoisir(f, "Léa", "*_*\r\n1\r\nTes résultats :\r\n", parametresNeufs);
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    marquerDesPoints(f, 3);
    FermeBoites boites;
    {
        // The three opening lines of the record already exceed 20 bytes, so the save made on
        // changing player cannot fit.
        LimiteDeTaille limite(20);
        f.ui().MenuItem6->trigger();
    }
    QCOMPARE(boites.textes.size(), 1);
    const QString texte = boites.textes[0];
    QVERIFY2(texte.contains("disque est plein ou la taille maximale"), qPrintable(texte));
    // The message must give the full path, in the platform's own separators, because a relative
    // one would not tell the reader where to look.
    QVERIFY(texte.contains(QDir::toNativeSeparators(QDir::current().filePath("Eleves/KORALI"))));
    QVERIFY(texte.contains("« Léa »"));
    sansAnglais(texte);
}

void TestMessages::dossierALaPlace() {
    Fenetre f;
    inscrireEtChoisir(f, "Léa", "*_*\r\n1\r\nTes résultats :\r\n", parametresNeufs);
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    marquerDesPoints(f, 3);
    // Someone replaced the pupil's file by a folder of the same name.
    QVERIFY(QFile::remove("Eleves/KORALI/Léa"));
    QVERIFY(QDir().mkdir("Eleves/KORALI/Léa"));
    FermeBoites boites;
    f.ui().MenuItem6->trigger();
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY2(boites.textes[0].contains("c'est un dossier"), qPrintable(boites.textes[0]));
    sansAnglais(boites.textes[0]);
}

void TestMessages::dossierIntrouvable() {
    Fenetre f;
    // No parameter folder yet: a write there says so in French.
    QVERIFY(!QDir("Eleves/KORALI/Param").exists());
    try {
        ecrireFichier("Eleves/KORALI/Param/Léa.param", "non\r\n");
        // Reached only if no error was thrown; QFAIL leaves the whole test, so the reading part
        // below is not tried.
        QFAIL("écrit");
    } catch (const ErreurFichier& e) {
        QVERIFY2(e.texte().contains("dossier introuvable"), qPrintable(e.texte()));
        sansAnglais(e.texte());
    }
    try {
        // A missing file must be reported as an error, not read as an empty one.
        lireFichier("Eleves/KORALI/absent");
        QFAIL("lu");
    } catch (const ErreurFichier& e) {
        QVERIFY2(e.texte().startsWith("Impossible de lire"), qPrintable(e.texte()));
        sansAnglais(e.texte());
    }
}

void TestMessages::dossierDesElevesImpossible() {
    // A file where the players' folder should be: said at start-up, with the whole folder.
    ecrireOctets("Eleves", "pas un dossier");
    // Must exist before the window, whose start-up brings up the message.
    FermeBoites boites;
    Fenetre f;
    QCoreApplication::processEvents();
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY2(boites.textes[0].contains(
                 QDir::toNativeSeparators(QDir::current().filePath("Eleves/KORALI"))),
             qPrintable(boites.textes[0]));
    QVERIFY(boites.textes[0].contains("un fichier porte le nom"));
    sansAnglais(boites.textes[0]);
    // And again at the next try, a registration.
    f.ui().Edit2->setText("Léa");
    f.ui().Button5->click();
    QCoreApplication::processEvents();
    // At least two, because the test asks for a new message and does not fix how many the
    // registration may show.
    QVERIFY(boites.textes.size() >= 2);
}

void TestMessages::qtEnFrancais() {
    QVERIFY(installerQtEnFrancais(*QCoreApplication::instance()));
    const QString coller = QCoreApplication::translate("QLineEdit", "&Paste");
    // translate() returns the source text when no translation is found, so an unchanged "&Paste"
    // means that Qt's French texts were not loaded.
    QVERIFY2(coller != "&Paste", qPrintable(coller));
}

void TestMessages::suiviPeutQuitter() {
    Fenetre f;
    f.ui().MenuItem9->trigger();
    auto* suivi = f->findChild<FenetreSuivi*>();
    QVERIFY(suivi);
    // Names the button to press in the error box, so that the test takes the way out of the
    // program.
    FermeBoites boites("Quitter le programme");
    // protege must catch the error and show its text; an exception that escaped would fail the
    // test here.
    suivi->protege([] { throw ErreurFichier("panne"); });
    QCOMPARE(boites.textes, QStringList{"panne"});
    QCOMPARE(f.finDemandee, 1);
    suivi->close();
}

void TestMessages::insecables_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("compose");
    // Built from its code, since in the source a no-break space looks just like an ordinary one.
    const QString nbsp(QChar(0x00A0));
    // Just the spaces inside the guillemets change; those around them stay ordinary, so the line
    // can still wrap there.
    QTest::newRow("guillemets") << "colonnes « Nom » et « Prénom »."
                                << "colonnes «" + nbsp + "Nom" + nbsp + "» et «" + nbsp + "Prénom" +
                                       nbsp + "».";
    QTest::newRow("ponctuation double")
        << "ici : oui ; non ? si !"
        << "ici" + nbsp + ": oui" + nbsp + "; non" + nbsp + "? si" + nbsp + "!";
    QTest::newRow("rien à faire") << "Choisissez un joueur SVP."
                                  << "Choisissez un joueur SVP.";
    // The space before « stays breakable and the one after it does not, so « moves to the next
    // line together with its word.
    QTest::newRow("espace avant «, coupable") << " « "
                                              << " «" + nbsp;
}

void TestMessages::insecables() {
    // A caption that wraps never leaves « alone at a line's end, nor » or : at a line's start.
    QFETCH(QString, texte);
    QFETCH(QString, compose);
    QCOMPARE(insecable(texte), compose);
}

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
