// A school set up once: the class folders named in the school's configuration file, the
// window where a pupil picks the class, and the French messages when a folder or the file
// cannot be used.
#include "Outils.h"

#include "CodeEnseignant.h"
#include "DossierClasse.h"
#include "FenetreSuivi.h"

#include <QScopeGuard>
#include <unistd.h>

namespace {

// Starts from an empty environment rather than the running account's, so that real variables
// cannot change a result. HOME is fixed because contactSeul and sansConfiguration expect a default
// folder beneath it.
QProcessEnvironment environnement(const QString& configuration, const QString& dossier = {}) {
    QProcessEnvironment env;
    env.insert("HOME", "/home/eleve1");
    env.insert("SUITES_NUMERIQUES_CLASSES", configuration);
    // An empty dossier leaves the variable unset instead of setting it to an empty text.
    if (!dossier.isEmpty())
        env.insert("SUITES_NUMERIQUES_DOSSIER", dossier);
    return env;
}

// "Suivi de la classe" asked with this code file, the code box answering "1234" and counting
// its questions: the texts of the boxes that opened.
QStringList ouvrirLeSuivi(Fenetre& f, const QString& fichierCode, int& demandes) {
    f->fichierCode = fichierCode;
    // Holds demandes by reference: the caller's counter must outlive any use of the window.
    f->demanderCode = [&demandes]() -> std::optional<QString> {
        ++demandes;
        return QStringLiteral("1234");
    };
    // Must exist before the trigger, to be there when a box opens. trigger() emits its signal
    // before it returns, so the texts can be read right after.
    FermeBoites boites;
    f.ui().MenuItem9->trigger();
    return boites.textes;
}

} // namespace

// Qt Test calls init() and cleanup() around each test and each data row, so rows that put a file
// or a folder under the same name do not meet. The tests write with relative names and read
// through dossier_->chemin(): both must lead to the same place while dossier_ lives.
class TestClasses : public QObject {
    Q_OBJECT

private slots:
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    // Releases the old folder before the next init(). Without this, the assignment there would
    // build the new folder first and destroy the old one afterwards.
    void cleanup() { dossier_.reset(); }
    void contactSeul();

    void lecture_data();
    void lecture();
    void uneClasse();
    void plusieursClasses();
    void sansConfiguration();
    void compteAvantEcole();
    void configurationInutilisable_data();
    void configurationInutilisable();
    void choixParUnClic();
    void dossierImpossible();
    void empreinteDuCode();
    void codeDemandeTantQueLEnseignantEstLa();
    void fichierDuCodeHostile_data();
    void fichierDuCodeHostile();
    void codeQuiNePeutEtreLu_data();
    void codeQuiNePeutEtreLu();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestClasses::lecture_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QList<Classe>>("classes");
    QTest::addColumn<int>("erreurs");
    QTest::newRow("une") << "CM1 = /srv/suites/cm1\n"
                         << QList<Classe>{{"CM1", "/srv/suites/cm1"}} << 0;
    // Windows line ends, a comment, an empty line, and spaces around the name and the path or
    // none. The last line must give exactly "CM2" and "/srv/cm2": a "\r" left at its end would
    // make another path.
    QTest::newRow("commentaires et vides")
        << "# École Jules-Ferry\r\n\r\nCE2 de Mme Léger=/srv/ce2\r\n  CM2 =  /srv/cm2  \r\n"
        << QList<Classe>{{"CE2 de Mme Léger", "/srv/ce2"}, {"CM2", "/srv/cm2"}} << 0;
    // This row and the next two each lack one part of "name = folder": the line gives one error
    // and no class.
    QTest::newRow("sans signe égal") << "CM1 /srv/cm1\n" << QList<Classe>{} << 1;
    QTest::newRow("sans dossier") << "CM1 =\n" << QList<Classe>{} << 1;
    QTest::newRow("sans nom") << "= /srv/cm1\n" << QList<Classe>{} << 1;
}

void TestClasses::lecture() {
    QFETCH(QString, texte);
    const ConfigurationEcole configuration = lireConfigurationEcole(texte);
    QTEST(configuration.classes, "classes");
    // QTEST compares values of one type, and the column was declared as int, hence the conversion
    // from the list's size type.
    QTEST(int(configuration.erreurs.size()), "erreurs");
}

void TestClasses::uneClasse() {
    ecrireOctets("classes.conf", "CM1 = /srv/suites/cm1\n");
    const ChoixDuDossier choix = choisirLeDossier(environnement(dossier_->chemin("classes.conf")));
    // With a single class there is nothing to choose: its folder is returned directly.
    QCOMPARE(choix.dossier, QStringLiteral("/srv/suites/cm1"));
    QVERIFY(choix.message.isEmpty());
}

void TestClasses::plusieursClasses() {
    ecrireOctets("classes.conf", "CM1 = /srv/cm1\nCM2 = /srv/cm2\n");
    const ChoixDuDossier choix = choisirLeDossier(environnement(dossier_->chemin("classes.conf")));
    // With two classes no folder is decided; the caller gets an empty one and the list to offer.
    QVERIFY(choix.dossier.isEmpty());
    QCOMPARE(choix.classes.size(), 2);
}

void TestClasses::contactSeul() {
    // A file that gives the school's contact and no class: each account keeps its own folder;
    // the contact line is no class.
    ecrireOctets("classes.conf", "contact: secretariat@ecole.fr\n");
    const ChoixDuDossier choix = choisirLeDossier(environnement(dossier_->chemin("classes.conf")));
    QCOMPARE(choix.dossier, QStringLiteral("/home/eleve1/.local/share/suites-numeriques"));
    QVERIFY(choix.message.isEmpty());
    // Three lines, three outcomes: CM1 is the one class, "CONTACT : x" the one error, and the last
    // line gives the contact with the spaces around it removed.
    const ConfigurationEcole c = lireConfigurationEcole("CM1 = /srv/cm1\nCONTACT : x\n"
                                                        "Contact:   M. Petit  \n");
    QCOMPARE(c.contact, QStringLiteral("M. Petit"));
    QCOMPARE(c.classes.size(), 1);
    QCOMPARE(c.erreurs.size(), 1); // "CONTACT : x" is neither form
}

// A configuration file that does not exist is no error: the account falls back on its own folder
// under HOME.
void TestClasses::sansConfiguration() {
    const ChoixDuDossier choix = choisirLeDossier(environnement(dossier_->chemin("absent.conf")));
    QCOMPARE(choix.dossier, QStringLiteral("/home/eleve1/.local/share/suites-numeriques"));
}

void TestClasses::compteAvantEcole() {
    ecrireOctets("classes.conf", "CM1 = /srv/cm1\nCM2 = /srv/cm2\n");
    const ChoixDuDossier choix =
        choisirLeDossier(environnement(dossier_->chemin("classes.conf"), "/srv/atelier"));
    // The folder set for the account wins over the file, even though the file's two classes would
    // otherwise call for a choice.
    QCOMPARE(choix.dossier, QStringLiteral("/srv/atelier"));
}

void TestClasses::configurationInutilisable_data() {
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<bool>("dossier");
    QTest::addColumn<QString>("mots");
    QTest::newRow("vide") << QByteArray("# rien\n") << false << "aucune classe";
    QTest::newRow("ligne fautive") << QByteArray("CM1 /srv/cm1\n") << false << "ligne 1";
    // The content is ignored in this row: the test makes a folder named classes.conf instead of
    // writing a file.
    QTest::newRow("un dossier à sa place") << QByteArray() << true << "c'est un dossier";
    // The literal is cut after \xE9 because the "c" that follows is a hexadecimal digit and would
    // be read as part of the escape. In UTF-8, byte E9 must be followed by continuation bytes, so
    // "c" after it is invalid.
    QTest::newRow("pas en UTF-8") << QByteArray("CM1 = /srv/\xE9"
                                                "cole/cm1\n")
                                  << false << "UTF-8";
}

void TestClasses::configurationInutilisable() {
    QFETCH(QByteArray, contenu);
    QFETCH(bool, dossier);
    QFETCH(QString, mots);
    if (dossier)
        QVERIFY(QDir().mkdir("classes.conf"));
    else
        ecrireOctets("classes.conf", contenu);
    const ChoixDuDossier choix = choisirLeDossier(environnement(dossier_->chemin("classes.conf")));
    QVERIFY(choix.dossier.isEmpty());
    QVERIFY2(choix.message.contains(mots), qPrintable(choix.message));
}

void TestClasses::choixParUnClic() {
    ChoixDeClasse choix({{"CM1", "/srv/cm1"}, {"CM2 de M. Petit", "/srv/cm2"}});
    // show() returns at once where exec() would wait for an answer, so the test can find the
    // button and click it.
    choix.show();
    QPushButton* cm2 = nullptr;
    for (QPushButton* b : choix.findChildren<QPushButton*>())
        if (b->text() == "CM2 de M. Petit")
            cm2 = b;
    // Stops here if no button bears that text, before the null pointer reaches mouseClick().
    QVERIFY(cm2);
    QTest::mouseClick(cm2, Qt::LeftButton);
    // The click on the class is enough to accept the dialog, with no second button to confirm. It
    // is checked before classeChoisie() is dereferenced.
    QCOMPARE(choix.result(), int(QDialog::Accepted));
    QCOMPARE(choix.classeChoisie()->dossier, QStringLiteral("/srv/cm2"));
}

void TestClasses::dossierImpossible() {
    ecrireOctets("fichier", "x");
    // "fichier" is a regular file, so no folder can be made beneath it, whatever the account's
    // rights.
    const QString message = entrerDansLeDossier(dossier_->chemin("fichier/classe"));
    QVERIFY2(message.contains(QDir::toNativeSeparators(dossier_->chemin("fichier/classe"))),
             qPrintable(message));
    QVERIFY(message.contains("introuvable") || message.contains("dossier"));
}

void TestClasses::empreinteDuCode() {
    // The :: is needed: inside this class the plain name means the test slot, which hides the
    // global function.
    const QByteArray une = ::empreinteDuCode("Jules-Ferry 1882");
    const QByteArray autre = ::empreinteDuCode("Jules-Ferry 1882");
    QVERIFY(une.startsWith("sha256:"));
    QVERIFY(une != autre); // salted
    QVERIFY(!une.contains("Jules") && !une.contains("1882"));
    QVERIFY(codeJuste("Jules-Ferry 1882", une));
    // Both digests accept the code though they differ, so each must carry what is needed to check
    // it.
    QVERIFY(codeJuste("Jules-Ferry 1882", autre));
    QVERIFY(!codeJuste("jules-ferry 1882", une));
    QVERIFY(!codeJuste("", une));
    QVERIFY(!codeJuste("Jules-Ferry 1882", "Jules-Ferry 1882")); // a code left in the clear
    // Zero rounds with a one-byte salt and digest is refused.
    QVERIFY(!codeJuste("x", "sha256:0:00:00"));
}

void TestClasses::codeDemandeTantQueLEnseignantEstLa() {
    // The digest is followed by a line end, as in a file written by hand; the code must still be
    // accepted.
    ecrireOctets("code", ::empreinteDuCode("1234") + "\n");
    inscrireEleve("Léa", "*_*\r\n1\r\n", "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
    Fenetre f;
    f->fichierCode = dossier_->chemin("code");
    int demandes = 0;
    QString reponse = "0000";
    // Captures by reference, so that changing reponse later changes what the next question
    // receives.
    f->demanderCode = [&]() -> std::optional<QString> {
        ++demandes;
        return reponse;
    };
    FermeBoites boites;
    f.ui().MenuItem9->trigger(); // the overview, with a wrong code
    QCOMPARE(demandes, 1);
    QCOMPARE(boites.textes, QStringList{"Ce code n'est pas le bon."});
    QVERIFY(!f->findChild<QWidget*>("FenetreSuivi"));
    reponse = "1234";
    f.ui().MenuItem9->trigger();
    QCOMPARE(demandes, 2);
    QVERIFY(f->findChild<QWidget*>("FenetreSuivi"));
    // Given once, not asked again while a window of the teacher's is open: the parameter panel
    // opens at once, and again after it closed while the overview stays open.
    choisir(f, "Léa");
    f.ui().MenuItem8->trigger();
    QCOMPARE(demandes, 2);
    // isVisibleTo() asks whether the panel would show if the main window did, so the result does
    // not depend on that window being on screen.
    QVERIFY(f.ui().Param->isVisibleTo(f.f.get()));
    f.ui().BitBtn7->click();
    QVERIFY(f.ui().Param->isHidden());
    f.ui().MenuItem8->trigger();
    QCOMPARE(demandes, 2);
    f.ui().BitBtn7->click();
    // The overview closed too: a pupil at this computer is asked for the code.
    f->findChild<QWidget*>("FenetreSuivi")->close();
    // Delivers pending deletions now, since no event loop runs between these lines. A window
    // closed but not yet deleted would still be found by findChild().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f->findChild<QWidget*>("FenetreSuivi"));
    reponse = "0000";
    boites.textes.clear();
    f.ui().MenuItem8->trigger();
    QCOMPARE(demandes, 3);
    QVERIFY(f.ui().Param->isHidden());
    f.ui().MenuItem9->trigger();
    QCOMPARE(demandes, 4);
    QVERIFY(!f->findChild<QWidget*>("FenetreSuivi"));
    // The panel alone: closing it asks again.
    reponse = "1234";
    f.ui().MenuItem8->trigger();
    QCOMPARE(demandes, 5);
    f.ui().BitBtn7->click();
    f.ui().MenuItem8->trigger();
    // The count so far: 1 for the wrong code, 2 for the right one, unchanged while the overview
    // was open, 3 and 4 for two refusals, 5 for the panel alone, 6 once it had closed.
    QCOMPARE(demandes, 6);
    // Without a code set, nothing is asked.
    Fenetre g;
    // Shares the counter with the first window: a question here would make it 7.
    g->demanderCode = [&]() -> std::optional<QString> {
        ++demandes;
        return std::nullopt;
    };
    g.ui().MenuItem9->trigger();
    QCOMPARE(demandes, 6);
}

void TestClasses::fichierDuCodeHostile_data() {
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("motif");
    // 64 hexadecimal digits are 32 bytes, the length of a SHA-256 digest, so the rows using it are
    // refused for another part.
    const QByteArray hache(64, 'a');
    QTest::newRow("dix millions de tours")
        << "sha256:10000000:00112233445566778899aabbccddeeff:" + hache << "tours";
    // Two hexadecimal digits per byte: 2 × 1024 × 1024 digits make a salt of one mebibyte. The
    // expected word is about the file's size, not the salt.
    QTest::newRow("un sel d'un mégaoctet")
        << "sha256:100000:" + QByteArray(2 * 1024 * 1024, 'a') + ":" + hache << "petit fichier";
    // 200 digits are 100 bytes of salt. The whole text is only 279 characters, so here the salt
    // itself is the reason.
    QTest::newRow("un sel de 100 octets")
        << "sha256:100000:" + QByteArray(200, 'a') + ":" + hache << "sel";
    QTest::newRow("mal formé") << QByteArray("sha256:100000:zz") << "forme";
    // The rounds and the 16-byte salt are the kind used elsewhere; "abcd" is only 2 bytes of
    // digest instead of 32.
    QTest::newRow("empreinte courte")
        << QByteArray("sha256:100000:00112233445566778899aabbccddeeff:abcd") << "empreinte";
}

void TestClasses::fichierDuCodeHostile() {
    // A code file out of bounds is refused at once, with a word for the administrator, and
    // never tried: the teacher's commands stay shut, the window never freezes.
    QFETCH(QByteArray, contenu);
    QFETCH(QString, motif);
    ecrireOctets("code", contenu);
    Fenetre f;
    int demandes = 0;
    const QStringList textes = ouvrirLeSuivi(f, dossier_->chemin("code"), demandes);
    QCOMPARE(demandes, 0);
    QCOMPARE(textes.size(), 1);
    // Only the first 300 characters are printed on failure, in case the message repeats a very
    // long content.
    QVERIFY2(textes[0].contains("inutilisable") && textes[0].contains(motif),
             qPrintable(textes[0].left(300)));
    QVERIFY(!textes[0].contains("n'est pas le bon"));
    QVERIFY(!f->findChild<QWidget*>("FenetreSuivi"));
}

void TestClasses::codeQuiNePeutEtreLu_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("motif"); // empty: no code, the commands open
    QTest::newRow("dossier absent") << "dossier absent" << QString();
    QTest::newRow("fichier absent") << "fichier absent" << QString();
    // A dead link differs from an absent file: the name exists, so a code was probably meant, and
    // the commands stay shut.
    QTest::newRow("lien mort") << "lien mort"
                               << "aucun fichier";
    QTest::newRow("fichier à la place du dossier") << "fichier pour dossier"
                                                   << "c'est un fichier";
    QTest::newRow("dossier lié à un partage non monté") << "dossier lien mort"
                                                        << "aucun dossier";
    QTest::newRow("sous un dossier lié à un partage non monté") << "sous un lien mort"
                                                                << "aucun dossier";
    QTest::newRow("dossier fermé à ce compte") << "dossier fermé"
                                               << "chmod 755";
    QTest::newRow("fichier illisible pour ce compte") << "fichier illisible"
                                                      << "ne peut pas le lire";
}

void TestClasses::codeQuiNePeutEtreLu() {
    // Only a code file certainly absent opens the teacher's commands; one this account cannot
    // reach or read keeps them shut, and says what the administrator must change.
    QFETCH(QString, cas);
    QFETCH(QString, motif);
    const bool droits = cas == "dossier fermé" || cas == "fichier illisible";
    // Root reads past permissions, so these two cases could not fail as expected under it.
    if (droits && geteuid() == 0)
        QSKIP("Les droits ne limitent pas root : essayé sous un compte ordinaire.");
    const QString dossier = dossier_->chemin("etc");
    const QString fichier = cas == "sous un lien mort"
                                ? dossier_->chemin("lien/etc/code-enseignant")
                                : dossier + "/code-enseignant";
    // Decides what stands at "etc": a file, a dead link, nothing, or a real folder. "partage" is
    // never created, so both links to it lead nowhere, as with a share that is not mounted.
    if (cas == "fichier pour dossier")
        ecrireOctets(dossier, "pas un dossier");
    else if (cas == "dossier lien mort")
        QVERIFY(QFile::link(dossier_->chemin("partage/etc"), dossier));
    else if (cas == "sous un lien mort")
        QVERIFY(QFile::link(dossier_->chemin("partage"), dossier_->chemin("lien")));
    else if (cas != "dossier absent")
        QVERIFY(QDir().mkpath(dossier));
    if (cas == "lien mort")
        QVERIFY(QFile::link(dossier + "/nulle-part", fichier));
    // Written before the rights are removed below; afterwards this account could not create the
    // file.
    if (droits)
        ecrireOctets(fichier, ::empreinteDuCode("1234"));
    if (cas == "fichier illisible")
        QVERIFY(QFile::setPermissions(fichier, {}));
    if (cas == "dossier fermé")
        QVERIFY(QFile::setPermissions(dossier, {}));
    // Gives the folder its rights back on every way out, a failed check included, and before
    // cleanup() runs, so that its content can be removed. Where "etc" does not exist the call
    // merely fails, and its result is ignored.
    const auto rouvrir = qScopeGuard([&] {
        QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    Fenetre f;
    int demandes = 0;
    const QStringList textes = ouvrirLeSuivi(f, fichier, demandes);
    // In every case no code is asked: either none is set, or it cannot be read and there is
    // nothing to compare an answer with.
    QCOMPARE(demandes, 0);
    if (motif.isEmpty()) {
        QCOMPARE(textes, QStringList{});
        QVERIFY(f->findChild<FenetreSuivi*>());
        return;
    }
    QCOMPARE(textes.size(), 1);
    QVERIFY2(textes[0].contains(motif) && textes[0].contains("restent fermées"),
             qPrintable(textes[0]));
    QVERIFY(!f->findChild<FenetreSuivi*>());
}

// Supplies main() with the application object the windows need, and runs the private slots as
// tests. The moc file comes after the class because Q_OBJECT is used in a source file, not a
// header.
QTEST_MAIN(TestClasses)
#include "tst_classes.moc"
