// The program's files without a window: line rules, whole-file replacement, player files,
// parameter files and the listing of the players' directory.
#include "CheminsEleve.h"
#include "ChoixDeLEleve.h"
#include "CodeEnseignant.h"
#include "DroitsDuGroupe.h"
#include "DroitsWindows.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierParametres.h"
#include "FichierTexte.h"
#include "NomEleve.h"
#include "OutilsFichiers.h"
#include "Systeme.h"
#include "VerrouEleve.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#ifndef Q_OS_WIN
#include "LimiteDeTaille.h"
#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestFichiers : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dossier_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dossier_->isValid());
    }
    void parametresReparables_data();
    void parametresReparables();
    void masqueDuDossierPartage_data();
    void masqueDuDossierPartage();
    void droitsOuvertsUneFoisParMode();
    void droitsDuGroupeSansLien_data();
    void droitsDuGroupeSansLien();

    void decoupage_data();
    void decoupage();
    void octetsEcrits();
    void fichierRemplaceEntier();
    void echecDEcritureGardeLAncien();
    void pasDEcritureATraversUnLien();
    void fichierIntrouvable();

    void nouvelEleve();
    void lectureEleve();
    void niveauIllisible_data();
    void niveauIllisible();
    void lignesBrutes_data();
    void lignesBrutes();
    void liensSurLeChemin();
    void droitsSousWindows_data();
    void droitsSousWindows();
    void configurationOuverteATous();
    void seulsLesFichiersOrdinaires();
    void fichierOrdinaire_data();
    void fichierOrdinaire();
    void empreinteDesOctets();
    void restesDeSauvegarde();
    void limiteDeTailleSansSignal();
    void historiqueRendu_data();
    void historiqueRendu();
    void historiqueModifie();
    void vueBornee();
    void dossierTemporaireInutilisable();
    void autreSystemeDeFichiers();
    void restesNettoyes();
    void ceQuiEstLaEstDit();
    void choixJamaisRetiresParUnLien_data();
    void choixJamaisRetiresParUnLien();
    void archivesAnciennesEnsemble();

    void parametres_data();
    void parametres();
    void parametresRecrits();

    void listeDesEleves();

private:
    QString chemin(const QString& nom) const { return dossier_->filePath(nom); }
    std::unique_ptr<QTemporaryDir> dossier_;
};

void TestFichiers::decoupage_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("lignes");
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CR seul") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("mélange") << "a\rb\nc\r\nd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("dernière sans fin") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("lignes vides") << "\r\n\r\nx\r\n" << QStringList{"", "", "x"};
    QTest::newRow("LF CR") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("vide") << "" << QStringList{};
    QTest::newRow("espaces gardés") << "  a \r\n" << QStringList{"  a "};
}

void TestFichiers::decoupage() {
    QFETCH(QString, texte);
    QTEST(decouperLignes(texte), "lignes");
}

void TestFichiers::octetsEcrits() {
    QCOMPARE(assemblerLignes({"é", ""}), QByteArray("\xC3\xA9\r\n\r\n"));
    QCOMPARE(assemblerLignes({}), QByteArray());
}

void TestFichiers::fichierRemplaceEntier() {
    const QString c = chemin("f");
    ecrire(c, "ancien contenu plus long\r\n");
    ecrireLignes(c, {"a"});
    QCOMPARE(lire(c), QByteArray("a\r\n"));
    QCOMPARE(QDir(dossier_->path()).entryList(QDir::Files), QStringList{"f"}); // no stray file
}

void TestFichiers::echecDEcritureGardeLAncien() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    const QString c = chemin("eleve");
    const QByteArray ancien = "*_*\r\n3\r\nTes résultats :\r\n";
    ecrire(c, ancien);
    {
        LimiteDeTaille limite(16);
        QVERIFY_THROWS_EXCEPTION(
            ErreurFichier, ecrireFichier(c, contenuSauvegarde(4, {"Tes résultats :"}, "ligne")));
    }
    QCOMPARE(lire(c), ancien);
    QCOMPARE(QDir(dossier_->path()).entryList(QDir::Files), QStringList{"eleve"});
#endif
}

void TestFichiers::pasDEcritureATraversUnLien() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    const QString cible = chemin("ailleurs");
    ecrire(cible, "intact");
    QVERIFY(QFile::link(cible, chemin("lien")));
    QVERIFY_THROWS_EXCEPTION(ErreurFichier, ecrireLignes(chemin("lien"), {"x"}));
    QCOMPARE(lire(cible), QByteArray("intact"));
    QVERIFY(!estFichierOrdinaire(chemin("lien")));
#endif
}

void TestFichiers::fichierIntrouvable() {
    QVERIFY_THROWS_EXCEPTION(ErreurFichier, lireLignes(chemin("absent")));
    QVERIFY_THROWS_EXCEPTION(ErreurFichier, ecrireLignes(chemin("absent/dossier/f"), {"x"}));
}

void TestFichiers::nouvelEleve() {
    const QString c = chemin("Léa");
    ecrireLignes(c, lignesNouvelEleve("1"));
    const QByteArray octets = lire(c);
    QCOMPARE(octets, QByteArray("*_*\r\n1\r\nTes r\xC3\xA9sultats :\r\n"));
    QCOMPARE(octets.size(), 26);
}

void TestFichiers::lectureEleve() {
    ecrire(chemin("e"), "autre chose\n12\nTes résultats :\rNiveau 3 : 7 point(s).\r\nsans fin");
    const ContenuEleve c = lireFichierEleve(chemin("e"));
    QCOMPARE(c.niveau, 12);
    QCOMPARE(c.historique.textes(),
             (QStringList{"Tes résultats :", "Niveau 3 : 7 point(s).", "sans fin"}));
    ecrire(chemin("court"), "*_*\r\n5\r\n");
    QCOMPARE(lireFichierEleve(chemin("court")).historique.textes(), QStringList{});
}

void TestFichiers::niveauIllisible_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("vide") << QByteArray();
    QTest::newRow("une ligne") << QByteArray("*_*\r\n");
    QTest::newRow("niveau vide") << QByteArray("*_*\r\n\r\nTes résultats :\r\n");
    QTest::newRow("niveau en lettres") << QByteArray("*_*\r\ncinq\r\n");
}

void TestFichiers::niveauIllisible() {
    QFETCH(QByteArray, octets);
    ecrire(chemin("e"), octets);
    QVERIFY_THROWS_EXCEPTION(ErreurConversion, lireFichierEleve(chemin("e")));
}

void TestFichiers::lignesBrutes_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QList<QByteArray>>("lignes");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("LF, CR seul") << QByteArray("a\nb\rc") << QList<QByteArray>{"a", "b", "c"};
    QTest::newRow("lignes vides") << QByteArray("\r\n\r\n") << QList<QByteArray>{"", ""};
    QTest::newRow("pas UTF-8") << QByteArray("\xE9t\xE9\n") << QList<QByteArray>{"\xE9t\xE9"};
    QTest::newRow("rien") << QByteArray() << QList<QByteArray>{};
}

void TestFichiers::lignesBrutes() {
    QFETCH(QByteArray, octets);
    QFETCH(QList<QByteArray>, lignes);
    const LignesBrutes l(octets);
    QList<QByteArray> lues;
    for (qsizetype i = 0; i < l.taille(); ++i)
        lues << l.ligne(i).toByteArray();
    QCOMPARE(lues, lignes);
    if (!lignes.isEmpty())
        QCOMPARE(l.aPartirDe(1).taille(), lignes.size() - 1);
}

void TestFichiers::liensSurLeChemin() {
    // On Windows a junction, which any account makes in a folder it may write.
    QDir(dossier_->path()).mkpath("vrai/Param");
    ecrire(chemin("vrai/Param/a.param"), "non\r\n");
    QVERIFY(lierDossier(chemin("vrai"), chemin("lie")));
    QCOMPARE(lienSurLeChemin(chemin("vrai/Param/a.param")), std::nullopt);
    QCOMPARE(lienSurLeChemin(chemin("lie/Param/a.param")), chemin("lie"));
    QVERIFY(estFichierOrdinaire(chemin("vrai/Param/a.param")));
    QVERIFY(!estFichierOrdinaire(chemin("lie/Param/a.param")));
    QVERIFY_THROWS_EXCEPTION(ErreurFichier, lireLignes(chemin("lie/Param/a.param")));
    QVERIFY_THROWS_EXCEPTION(ErreurFichier, ecrireLignes(chemin("lie/Param/b.param"), {"x"}));
    QVERIFY(!QFile::exists(chemin("vrai/Param/b.param")));
    QCOMPARE(listerEleves(chemin("lie/Param/")), QStringList{});
    retirerLien(chemin("lie"));
    QVERIFY(QFile::exists(chemin("vrai/Param/a.param")));
}

void TestFichiers::droitsSousWindows_data() {
    // Security descriptors as Windows writes them out; the running account is a pupil's
    // (S-1-5-21-1-2-3-1105) unless the row says it is an administrator's (…-500).
    QTest::addColumn<QString>("sddl");
    QTest::addColumn<bool>("administrateur");
    QTest::addColumn<QString>("qui"); // empty: only the administrators may change it
    const QString ferme = ::droitsDeLaConfiguration;
    QTest::newRow("fermé par l'installateur") << ferme << false << "";
    QTest::newRow("fermé, avec le propriétaire des fichiers à venir")
        << "O:BAG:SYD:PAI(A;OICIIO;FA;;;CO)(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"
        << false << "";
    // A folder made in C:\ProgramData by hand: it inherits « Users may add files ».
    QTest::newRow("hérité de ProgramData")
        << "O:BAG:SYD:AI(A;OICIIOID;FA;;;CO)(A;OICIID;FA;;;SY)(A;OICIID;FA;;;BA)"
           "(A;OICIID;0x1200a9;;;BU)(A;CIID;DCLCRPCR;;;BU)"
        << false << "Utilisateurs";
    QTest::newRow("posé par un élève")
        << "O:S-1-5-21-1-2-3-1105G:S-1-5-21-1-2-3-513D:AI(A;ID;FA;;;S-1-5-21-1-2-3-1105)"
           "(A;ID;FA;;;SY)(A;ID;FA;;;BA)"
        << false << "ce compte";
    QTest::newRow("posé par un autre élève")
        << "O:S-1-5-21-1-2-3-1107D:PAI(A;;FA;;;S-1-5-21-1-2-3-1107)" << false << "son propriétaire";
    QTest::newRow("ouvert à tous") << "O:BAD:(A;;FA;;;WD)" << false << "Tout le monde";
    QTest::newRow("ouvert aux utilisateurs authentifiés")
        << "O:SYD:(A;;0x1301bf;;;AU)(A;;FA;;;BA)" << false << "Utilisateurs authentifiés";
    QTest::newRow("ouvert aux utilisateurs du domaine")
        << "O:BAD:(A;;FW;;;S-1-5-21-9-8-7-513)" << false << "Utilisateurs du domaine";
    QTest::newRow("écriture générique") << "O:BAD:(A;;GW;;;BU)" << false << "Utilisateurs";
    QTest::newRow("droits changés par les invités")
        << "O:BAD:(A;;WD;;;BG)(A;;FA;;;BA)" << false << "Invités";
    QTest::newRow("sans liste : personne n'est tenu dehors")
        << "O:BAD:NO_ACCESS_CONTROL" << false << "Tout le monde";
    QTest::newRow("sans liste du tout") << "O:BA" << false << "Tout le monde";
    QTest::newRow("illisible") << "n'importe quoi" << false << "Tout le monde";
    QTest::newRow("un droit inconnu compte pour tous")
        << "O:BAD:(A;;ZZ;;;BU)" << false << "Utilisateurs";
    QTest::newRow("lecture seule pour tous")
        << "O:SYD:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;FR;;;WD)(A;;FX;;;IU)" << false << "";
    QTest::newRow("un refus ne compte pas") << "O:BAD:(D;;FA;;;WD)(A;;FA;;;BA)" << false << "";
    QTest::newRow("la liste d'audit n'est pas celle des droits")
        << "O:BAD:(A;;FA;;;BA)S:(AU;SA;FA;;;WD)" << false << "";
    QTest::newRow("l'installateur de Windows")
        << "O:S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464D:"
           "(A;;FA;;;S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464)"
        << false << "";
    // The running account may change what it owns only as an administrator.
    QTest::newRow("à l'administrateur qui lance le programme")
        << "O:S-1-5-21-1-2-3-500D:(A;;FA;;;S-1-5-21-1-2-3-500)(A;;FA;;;SY)" << true << "";
    QTest::newRow("à un administrateur, lu par un élève")
        << "O:S-1-5-21-1-2-3-500D:(A;;FA;;;S-1-5-21-1-2-3-500)(A;;FA;;;SY)" << false
        << "son propriétaire";
    // As Wine shows a file of mode 644 and one of mode 666, to its account (an administrator).
    QTest::newRow("Wine, 644")
        << "O:S-1-5-21-1-2-3-500G:S-1-5-21-0-0-0-513D:(A;;FA;;;SY)(A;;FA;;;S-1-5-21-1-2-3-500)"
           "(A;;0x1200a9;;;WD)"
        << true << "";
    QTest::newRow("Wine, 666")
        << "O:S-1-5-21-1-2-3-500G:S-1-5-21-0-0-0-513D:(A;;FA;;;SY)(A;;FA;;;S-1-5-21-1-2-3-500)"
           "(A;;0x1301ff;;;WD)"
        << true << "Tout le monde";
}

void TestFichiers::droitsSousWindows() {
    QFETCH(QString, sddl);
    QFETCH(bool, administrateur);
    QFETCH(QString, qui);
    const QString compte = administrateur ? "S-1-5-21-1-2-3-500" : "S-1-5-21-1-2-3-1105";
    QCOMPARE(compteOrdinaireQuiPeutEcrire(sddl, compte, administrateur).value_or(QString()), qui);
}

void TestFichiers::configurationOuverteATous() {
    // The teacher's code in a folder every account may write: a pupil's account could put its
    // own code there, so the teacher's commands stay shut, and the administrator is told how to
    // shut the folder. Only Windows reads such rights (here, Wine shows a mode 777 as open to
    // Everyone); Debian's configuration lies in /etc, which is root's.
    const QString code = chemin("Configuration/code-enseignant");
    QVERIFY(QDir().mkpath(chemin("Configuration")));
    ecrire(code, empreinteDuCode("1234") + '\n');
    QVERIFY(lireEmpreinteDuCode(code).has_value());
    QCOMPARE(configurationOuverteAuxEleves(code), std::nullopt);
    if (!sousWine())
        QSKIP("Les droits de Windows ne se lisent que sous Windows (essayé sous Wine).");
    QVERIFY(commandeDeDebian(chemin("."), {"chmod", "777", "Configuration"}));
    QTRY_VERIFY(configurationOuverteAuxEleves(code).has_value());
    const auto ouverte = configurationOuverteAuxEleves(code);
    QVERIFY(ouverte.has_value());
    QVERIFY2(ouverte->contains("« Tout le monde »") &&
                 ouverte->contains("--proteger-configuration"),
             qPrintable(*ouverte));
    try {
        lireEmpreinteDuCode(code);
        QFAIL("un code que tous peuvent changer a été pris");
    } catch (const ErreurFichier& e) {
        QVERIFY2(e.texte().contains("restent fermées") &&
                     e.texte().contains("--proteger-configuration"),
                 qPrintable(e.texte()));
    }
    // Shut again, as the administrator's command does: the code is taken.
    QCOMPARE(systeme::fermerDossierDeConfiguration(chemin("Configuration")), 0);
    QCOMPARE(configurationOuverteAuxEleves(code), std::nullopt);
    QVERIFY(lireEmpreinteDuCode(code).has_value());
}

void TestFichiers::seulsLesFichiersOrdinaires() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    ecrire(chemin("emma"), "*_*\r\n1\r\n");
    QVERIFY(mkfifo(qPrintable(chemin("tube")), 0600) == 0);
    // A socket, as a program left it.
    const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray nomPrise = QFile::encodeName(chemin("prise"));
    QVERIFY(nomPrise.size() < qsizetype(sizeof adresse.sun_path));
    std::copy(nomPrise.begin(), nomPrise.end(), adresse.sun_path);
    QVERIFY(::bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0);
    ::close(prise);
    QCOMPARE(listerEleves(dossier_->path() + "/"), QStringList{"emma"});
    QVERIFY(!estEleveInscrit(dossier_->path() + "/", "tube"));
    QVERIFY(!estEleveInscrit(dossier_->path() + "/", "prise"));
#endif
}

void TestFichiers::fichierOrdinaire_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("ordinaire");
    QTest::newRow("fichier") << "Noé" << true;
    QTest::newRow("dans un dossier") << "dossier/Léa" << true;
    QTest::newRow("dossier") << "dossier" << false;
    QTest::newRow("lien vers un fichier") << "lien vers Noé" << false;
    QTest::newRow("lien cassé") << "lien cassé" << false;
    QTest::newRow("dans un dossier lié") << "dossier lié/Léa" << false;
    QTest::newRow("absent") << "absent" << false;
    QTest::newRow("sous un absent") << "absent/Léa" << false;
    QTest::newRow("tube") << "tube" << false;
}

void TestFichiers::fichierOrdinaire() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    QFETCH(QString, nom);
    QFETCH(bool, ordinaire);
    ecrire(chemin("Noé"), "*_*\r\n1\r\n");
    QVERIFY(QDir(dossier_->path()).mkdir("dossier"));
    ecrire(chemin("dossier/Léa"), "*_*\r\n1\r\n");
    QVERIFY(QFile::link(chemin("Noé"), chemin("lien vers Noé")));
    QVERIFY(QFile::link(chemin("nulle part"), chemin("lien cassé")));
    QVERIFY(QFile::link(chemin("dossier"), chemin("dossier lié")));
    QVERIFY(mkfifo(qPrintable(chemin("tube")), 0600) == 0);
    QCOMPARE(estFichierOrdinaire(chemin(nom)), ordinaire);
#endif
}

void TestFichiers::empreinteDesOctets() {
    // A change that keeps the size and the time (as a share's cache may show them) is seen in
    // the bytes.
    const QString f = chemin("Léa");
    ecrire(f, "*_*\r\n3\r\n");
    const QDateTime moment = QFileInfo(f).lastModified();
    const EmpreinteFichier avant = empreinteDe(f);
    ecrire(f, "*_*\r\n4\r\n");
    QFile fichier(f);
    QVERIFY(fichier.open(QIODevice::ReadWrite));
    QVERIFY(fichier.setFileTime(moment, QFileDevice::FileModificationTime));
    fichier.close();
    const EmpreinteFichier apres = empreinteDe(f);
    QCOMPARE(apres.taille, avant.taille);
    QVERIFY(apres != avant);
    QVERIFY(empreinteDe(f) == apres);
    QVERIFY(!empreinteDe(chemin("absent")).existe);
}

void TestFichiers::restesDeSauvegarde() {
    // Every regular file of the pupils' folder is a pupil, whatever its name looks like, and
    // nothing of it is ever moved or refused for looking like a save's leftover.
    const QString d = dossier_->path() + "/Eleves/KORALI/";
    QVERIFY(QDir().mkpath(d));
    for (const char* nom : {"Jean", "Jean.Martin", "Léa", "Léa.a1B2c3"})
        ecrire(d + QString::fromUtf8(nom), "*_*\r\n1\r\n");
    QCOMPARE(listerEleves(d), (QStringList{"Jean", "Jean.Martin", "Léa", "Léa.a1B2c3"}));
    QVERIFY(refusInscription("Léa.Martin", false) == std::nullopt);
    QVERIFY(refusInscription("Jean.abcdef", false) == std::nullopt);
    // A save leaves nothing beside the pupil's file: its new content was written elsewhere.
    ecrireFichier(d + "Jean", "*_*\r\n2\r\n", dossierDesTemporaires(d));
    QCOMPARE(lire(d + "Jean"), QByteArray("*_*\r\n2\r\n"));
    QCOMPARE(listerEleves(d).size(), 4);
    QVERIFY(QDir(dossierDesTemporaires(d)).isEmpty());
    QCOMPARE(dossierDesTemporaires(d), dossier_->path() + "/Eleves/Temporaires/");
}

void TestFichiers::limiteDeTailleSansSignal() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    // In a child process with the default action of SIGXFSZ (the end of the process), the
    // program's own setting makes a write past the limit fail like any other.
    const QString c = chemin("f");
    const pid_t enfant = fork();
    QVERIFY(enfant >= 0);
    if (enfant == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        systeme::ignorerLimiteDeTailleFatale();
        rlimit limite{};
        getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = 10;
        setrlimit(RLIMIT_FSIZE, &limite);
        try {
            ecrireFichier(c, QByteArray(1000, 'x'));
        } catch (const ErreurFichier&) {
            _exit(0);
        }
        _exit(1);
    }
    int etat = 0;
    QCOMPARE(waitpid(enfant, &etat, 0), enfant);
    QVERIFY2(WIFEXITED(etat), "le processus a été tué par un signal");
    QCOMPARE(WEXITSTATUS(etat), 0);
    QVERIFY(!QFile::exists(c));
#endif
}

namespace {

QList<QByteArray> lignesDe(const LignesBrutes& l) {
    QList<QByteArray> lignes;
    for (qsizetype i = 0; i < l.taille(); ++i)
        lignes.append(l.ligne(i).toByteArray());
    return lignes;
}

} // namespace

void TestFichiers::historiqueRendu_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("Latin-1 d'un vieil éditeur")
        << QByteArray("Tes r\xC3\xA9sultats :\r\nTr\xE8s bien, \xE9l\xE8ve\r\n");
    QTest::newRow("espace insécable") << QByteArray("Tes résultats :\r\na\xC2\xA0"
                                                    "b\r\n");
    QTest::newRow("séparateur de lignes") << QByteArray("a\xE2\x80\xA8"
                                                        "b\r\nc\r\n");
    QTest::newRow("séparateur de paragraphes") << QByteArray("a\xE2\x80\xA9"
                                                             "b\r\n");
    QTest::newRow("non-caractère FDD0") << QByteArray("a\xEF\xB7\x90"
                                                      "b\r\n");
    QTest::newRow("seule ligne vide") << QByteArray("\r\n");
    QTest::newRow("aucune ligne") << QByteArray();
    QTest::newRow("ligne très longue") << QByteArray(5000, 'x') + "\r\nfin\r\n";
}

void TestFichiers::historiqueRendu() {
    QFETCH(QByteArray, octets);
    const LignesBrutes lu(octets);
    // Nobody edited the view: every line goes back as read.
    QCOMPARE(historiqueAEcrire(lu, std::nullopt), lignesDe(lu));
    // The view's text, as the view gives it back, unchanged: the same.
    QStringList vue;
    for (qsizetype i = 0; i < lu.taille(); ++i)
        vue << ligneCommeLaVueLaRend(lu.ligne(i));
    QCOMPARE(historiqueAEcrire(lu, vue.join(u'\n')), lignesDe(lu));
    // One line added at the end in the view: the lines read stay byte for byte.
    vue << "ajoutée";
    QCOMPARE(historiqueAEcrire(lu, vue.join(u'\n')), lignesDe(lu) << "ajoutée");
}

void TestFichiers::historiqueModifie() {
    const LignesBrutes lu(
        QByteArray("Tes r\xC3\xA9sultats :\r\n\xE9t\xE9\r\nNiveau 2 : 3 point(s).\r\n"
                   "a\xC2\xA0"
                   "b\r\n"));
    QStringList vue{"Tes résultats :", ligneCommeLaVueLaRend(lu.ligne(1)), "Niveau 2 : 9 point(s).",
                    "a b"};
    // The edited line is taken from the view; the others keep their bytes.
    QCOMPARE(historiqueAEcrire(lu, vue.join(u'\n')),
             (QList<QByteArray>{lu.ligne(0).toByteArray(), "\xE9t\xE9", "Niveau 2 : 9 point(s).",
                                "a\xC2\xA0"
                                "b"}));
    // A line removed in the view is gone from the file.
    vue.removeAt(2);
    QCOMPARE(historiqueAEcrire(lu, vue.join(u'\n')).size(), 3);
    // An emptied view writes no history.
    QCOMPARE(historiqueAEcrire(lu, QString()), QList<QByteArray>{});
}

void TestFichiers::vueBornee() {
    QByteArray octets = "Tes résultats :\r\n";
    for (int i = 1; i < lignesVueMax + 10; ++i)
        octets += "ligne " + QByteArray::number(i) + "\r\n";
    octets += QByteArray(largeurVueMax + 50, 'y') + "\r\n";
    const LignesBrutes lu(octets);
    const QStringList vue = texteDeLaVue(lu).split(u'\n');
    // The head, the line that says how many lines are left out, then the last lines.
    QCOMPARE(vue.size(), lignesVueMax + 1);
    QCOMPARE(vue.first(), QStringLiteral("Tes résultats :"));
    QCOMPARE(vue[lignesDeTeteVue - 1], QStringLiteral("ligne %1").arg(lignesDeTeteVue - 1));
    QCOMPARE(vue[lignesDeTeteVue], QStringLiteral("[… 11 lignes ne sont pas montrées ici ; le "
                                                  "fichier les garde toutes. …]"));
    QCOMPARE(vue[lignesDeTeteVue + 1], QStringLiteral("ligne %1").arg(lignesDeTeteVue + 11));
    QCOMPARE(vue.last().size(), largeurVueMax + 1);
    // The lines the view leaves out, and the one it cuts, are written back whole; an edit in
    // the view changes only its line, in the head or in the tail.
    const auto ecrire = [&](const QStringList& editee) {
        return historiqueAEcrire(lu, editee.join(u'\n'));
    };
    QStringList editee = vue;
    editee[1] = "changée";
    editee[lignesDeTeteVue + 1] = "changée aussi";
    QList<QByteArray> ecrites = ecrire(editee);
    QCOMPARE(ecrites.size(), lu.taille());
    QCOMPARE(ecrites[0], QByteArray("Tes résultats :"));
    QCOMPARE(ecrites[1], QByteArray("changée"));
    for (qsizetype i = lignesDeTeteVue; i < lignesDeTeteVue + 11; ++i)
        QCOMPARE(ecrites[i], lu.ligne(i).toByteArray());
    QCOMPARE(ecrites[lignesDeTeteVue + 11], QByteArray("changée aussi"));
    QCOMPARE(ecrites.last(), lu.ligne(lu.taille() - 1).toByteArray());
    // The line of the lines left out changed or taken away: they stay, and it is never written.
    for (const bool enlevee : {false, true}) {
        editee = vue;
        if (enlevee)
            editee.removeAt(lignesDeTeteVue);
        else
            editee[lignesDeTeteVue] = "[… 11 lignes]";
        ecrites = ecrire(editee);
        QCOMPARE(ecrites.size(), lu.taille());
        for (qsizetype i = 0; i < lu.taille() - 1; ++i)
            QCOMPARE(ecrites[i], lu.ligne(i).toByteArray());
    }
    // A line added beside it goes where it was added; the lines left out keep their place.
    editee = vue;
    editee.insert(lignesDeTeteVue + 1, "ajoutée");
    ecrites = ecrire(editee);
    QCOMPARE(ecrites.size(), lu.taille() + 1);
    QCOMPARE(ecrites[lignesDeTeteVue + 10], lu.ligne(lignesDeTeteVue + 10).toByteArray());
    QCOMPARE(ecrites[lignesDeTeteVue + 11], QByteArray("ajoutée"));
    // The line shown cut, edited at its start, keeps its tail; with its "…" taken away, it is
    // cut where the teacher cut it.
    const QByteArray longue = QByteArray(largeurVueMax + 50, 'y');
    editee = vue;
    editee.last() = "Z" + editee.last().mid(1);
    QCOMPARE(ecrire(editee).last(), "Z" + longue.mid(1));
    editee.last() = "fin";
    QCOMPARE(ecrire(editee).last(), QByteArray("fin"));
    // A short history is shown whole, with no such line.
    QCOMPARE(texteDeLaVue(LignesBrutes("Tes résultats :\r\nNiveau 1 : 3 point(s).\r\n")),
             QStringLiteral("Tes résultats :\nNiveau 1 : 3 point(s)."));
}

void TestFichiers::parametres_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QStringList>("attendu");
    const QStringList neuf{"oui", "1", "D", "3", "7", "60", "10", "150", "non"};
    QTest::newRow("CR LF") << QByteArray("oui\r\n1\r\nD\r\n3\r\n7\r\n60\r\n10\r\n150\r\nnon\r\n")
                           << neuf;
    QTest::newRow("LF") << QByteArray("oui\n1\nD\n3\n7\n60\n10\n150\nnon\n") << neuf;
    QTest::newRow("CR") << QByteArray("oui\r1\rD\r3\r7\r60\r10\r150\rnon") << neuf;
    QTest::newRow("lignes en trop")
        << QByteArray("oui\n1\nD\n3\n7\n60\n10\n150\nnon\nbavardage\n") << neuf;
    QTest::newRow("cinq lignes") << QByteArray("oui\r\n1\r\nC\r\n2\r\n6\r\n")
                                 << QStringList{"oui", "1", "C", "2", "6", "", "", "", ""};
    QTest::newRow("première vide") << QByteArray("\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n")
                                   << QStringList{"", "1", "C", "1", "5", "40", "0", "99", "oui"};
    QTest::newRow("espaces gardés")
        << QByteArray(" oui \n") << QStringList{" oui ", "", "", "", "", "", "", "", ""};
}

void TestFichiers::parametres() {
    QFETCH(QByteArray, octets);
    QFETCH(QStringList, attendu);
    ecrire(chemin("p.param"), octets);
    const Parametres p = lireParametres(chemin("p.param"));
    for (int i = 1; i <= 9; ++i)
        QCOMPARE(p[i], attendu[i - 1]);
}

void TestFichiers::parametresRecrits() {
    ecrireFichier(chemin("neuf.param"), contenuParametres(parametresParDefaut()), chemin("tmp/"));
    const QByteArray neuf = lire(chemin("neuf.param"));
    QCOMPARE(neuf, QByteArray("non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n"));
    QCOMPARE(neuf.size(), 33);
    ecrire(chemin("sept.param"), "non\n7\nC\n1\n5\n40\n0\n99\noui\n");
    ecrireFichier(chemin("sept.param"), contenuParametres(lireParametres(chemin("sept.param"))),
                  chemin("tmp/"));
    QCOMPARE(lire(chemin("sept.param")),
             QByteArray("non\r\n7\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n"));
}

void TestFichiers::listeDesEleves() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    QDir d(dossier_->path());
    for (const char* nom : {"Zoé", "Élodie", "emma", "Bob.txt", ".cache"})
        ecrire(chemin(QString::fromUtf8(nom)), "*_*\r\n1\r\n");
    QVERIFY(d.mkdir("Param"));
    QVERIFY(QFile::link(chemin("Zoé"), chemin("lien")));
    QCOMPARE(listerEleves(dossier_->path() + "/"),
             (QStringList{".cache", "Bob.txt", "Élodie", "emma", "Zoé"}));
    QVERIFY(estEleveInscrit(dossier_->path() + "/", "emma"));
    QVERIFY(!estEleveInscrit(dossier_->path() + "/", "lien"));
    QVERIFY(!estEleveInscrit(dossier_->path() + "/", "Param"));
    QVERIFY(!estEleveInscrit(dossier_->path() + "/", "../" + QDir(dossier_->path()).dirName()));
    QCOMPARE(listerEleves(chemin("absent/")), QStringList{});
#endif
}

void TestFichiers::masqueDuDossierPartage_data() {
    QTest::addColumn<int>("dossier");
    QTest::addColumn<int>("masque");
    QTest::addColumn<int>("attendu"); // -1: the umask stays as it is
    QTest::newRow("classe 2770, umask 022") << 02770 << 022 << 002;
    QTest::newRow("classe 2770, umask 077") << 02770 << 077 << 007;
    QTest::newRow("classe 2775, umask 027") << 02775 << 027 << 007;
    QTest::newRow("groupe en lecture seule") << 02750 << 022 << -1;
    QTest::newRow("dossier personnel") << 0755 << 022 << -1;
    QTest::newRow("dossier privé") << 0700 << 077 << -1;
}

void TestFichiers::masqueDuDossierPartage() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    // A group-writable class folder gives the group its own rights on what the program makes,
    // whatever the account's umask; others keep the umask's.
    QFETCH(int, dossier);
    QFETCH(int, masque);
    QFETCH(int, attendu);
    const auto m = masquePourLeDossier(mode_t(dossier), mode_t(masque));
    QCOMPARE(m ? int(*m) : -1, attendu);
#endif
}

void TestFichiers::droitsOuvertsUneFoisParMode() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    // What this account made shut to the group is opened once, then the start no longer walks
    // the class folder: again only when the folder's mode changes.
    const QString classe = chemin("classe");
    QDir().mkpath(classe + "/Eleves/KORALI");
    const QString eleve = classe + "/Eleves/KORALI/Léa";
    ecrire(eleve, "*_*\r\n1\r\n");
    const QByteArray fichier = QFile::encodeName(eleve);
    auto droits = [&] {
        struct stat s {};
        stat(fichier.constData(), &s);
        return int(s.st_mode & 0777);
    };
    const mode_t masqueAvant = umask(022);
    chmod(QFile::encodeName(classe).constData(), 0750);
    chmod(fichier.constData(), 0600);
    QVERIFY(!suivreLesDroitsDuGroupe(classe)); // the group cannot write there: nothing to do
    QVERIFY(!QFile::exists(noteDesDroitsOuverts(classe)));
    QCOMPARE(droits(), 0600);

    chmod(QFile::encodeName(classe).constData(), 02770);
    QVERIFY(suivreLesDroitsDuGroupe(classe));
    QCOMPARE(droits(), 0660);
    QCOMPARE(lireOctets(noteDesDroitsOuverts(classe)), QByteArray("2770\n"));
    chmod(fichier.constData(), 0600);
    QVERIFY(suivreLesDroitsDuGroupe(classe));
    QCOMPARE(droits(), 0600);       // not walked again
    QCOMPARE(int(umask(022)), 002); // the umask is still the folder's

    chmod(QFile::encodeName(classe).constData(), 02775);
    QVERIFY(suivreLesDroitsDuGroupe(classe));
    QCOMPARE(droits(), 0660);
    QFile::remove(noteDesDroitsOuverts(classe));
    chmod(fichier.constData(), 0600);
    QVERIFY(suivreLesDroitsDuGroupe(classe)); // a note gone: walked again
    QCOMPARE(droits(), 0660);
    umask(masqueAvant);
#endif
}

void TestFichiers::droitsDuGroupeSansLien_data() {
    QTest::addColumn<QString>("lien"); // what an account of the class replaced with a link
    QTest::addColumn<QString>("vers"); // in the teacher's private folder
    QTest::newRow("Eleves") << "Eleves"
                            << "";
    QTest::newRow("Eleves/KORALI") << "Eleves/KORALI"
                                   << "";
    QTest::newRow("un dossier parmi les élèves") << "Eleves/KORALI/Param"
                                                 << "";
    QTest::newRow("un fichier d'élève") << "Eleves/KORALI/Zoé"
                                        << "/notes.txt";
    QTest::newRow("un dossier du programme") << "Eleves/Journal"
                                             << "";
}

void TestFichiers::droitsDuGroupeSansLien() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    // The pass that opens this account's files to the class's group follows no link: a
    // teacher's private folder behind one keeps its rights, and nothing is made in it.
    QFETCH(QString, lien);
    QFETCH(QString, vers);
    const QString prive = chemin("prive");
    QDir().mkpath(prive + "/KORALI");
    ecrire(prive + "/notes.txt", "secret\r\n");
    ecrire(prive + "/KORALI/Zoé", "*_*\r\n1\r\n");
    const auto mode = [](const QString& c) {
        struct stat s {};
        lstat(QFile::encodeName(c).constData(), &s);
        return int(s.st_mode & 07777);
    };
    chmod(QFile::encodeName(prive).constData(), 0700);
    chmod(QFile::encodeName(prive + "/KORALI").constData(), 0700);
    chmod(QFile::encodeName(prive + "/notes.txt").constData(), 0600);
    chmod(QFile::encodeName(prive + "/KORALI/Zoé").constData(), 0600);
    const QString classe = chemin("classe");
    QDir().mkpath(classe + "/Eleves/KORALI");
    QDir().mkpath(classe + "/Eleves/Journal");
    ecrire(classe + "/Eleves/KORALI/Léa", "*_*\r\n1\r\n");
    chmod(QFile::encodeName(classe + "/Eleves/KORALI/Léa").constData(), 0600);
    const QString remplace = classe + "/" + lien;
    QVERIFY(QFileInfo(remplace).isDir() ? QDir(remplace).removeRecursively()
                                        : QFile::remove(remplace) || !QFile::exists(remplace));
    QVERIFY(QFile::link(prive + vers, remplace));
    const auto entrees = [&] {
        QStringList tout;
        QDirIterator it(prive, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            tout << it.next();
        tout.sort();
        return tout;
    };
    const QStringList avant = entrees();
    const mode_t masqueAvant = umask(022);
    chmod(QFile::encodeName(classe).constData(), 02770);
    QVERIFY(suivreLesDroitsDuGroupe(classe));
    umask(masqueAvant);
    QCOMPARE(mode(prive), 0700);
    QCOMPARE(mode(prive + "/KORALI"), 0700);
    QCOMPARE(mode(prive + "/notes.txt"), 0600);
    QCOMPARE(mode(prive + "/KORALI/Zoé"), 0600);
    QCOMPARE(entrees(), avant);
    // The class's own files, where no link stands in the way, are opened as before.
    if (lien != "Eleves" && lien != "Eleves/KORALI")
        QCOMPARE(mode(classe + "/Eleves/KORALI/Léa"), 0660);
#endif
}

void TestFichiers::dossierTemporaireInutilisable() {
    // The program's folder of temporary files cannot be used (here, a file stands in its place):
    // the save still replaces the file in one step, through the folder beside it; when that one
    // cannot be used either, the error names the folder that blocks.
    QDir(dossier_->path()).mkpath("eleves");
    ecrire(chemin("Temporaires"), "pas un dossier");
    ecrire(chemin("eleves/Léa"), "ancien\r\n");
    ecrireFichier(chemin("eleves/Léa"), "nouveau\r\n", chemin("Temporaires/"));
    QCOMPARE(lireOctets(chemin("eleves/Léa")), QByteArray("nouveau\r\n"));
    QCOMPARE(QDir(chemin("eleves")).entryList(QDir::Files | QDir::Hidden), QStringList{"Léa"});
    QCOMPARE(QDir(chemin("eleves/.temporaires")).entryList(QDir::Files), QStringList{});
    QVERIFY(QDir(chemin("eleves/.temporaires")).removeRecursively());
    ecrire(chemin("eleves/.temporaires"), "pas un dossier non plus");
    try {
        ecrireFichier(chemin("eleves/Léa"), "encore\r\n", chemin("Temporaires/"));
        QFAIL("enregistré sans dossier temporaire");
    } catch (const ErreurFichier& e) {
        QVERIFY2(e.texte().contains("Temporaires") && e.texte().contains("prépare"),
                 qPrintable(e.texte()));
    }
    QCOMPARE(lireOctets(chemin("eleves/Léa")), QByteArray("nouveau\r\n"));
}

void TestFichiers::autreSystemeDeFichiers() {
    // The pupils' folder on a file system of its own (a share mounted there): the save goes
    // through the folder beside the file, on its file system, and leaves nothing else there.
    if (sousWine())
        QSKIP("Wine montre un point de montage comme un lien, que le programme ne suit pas.");
    QTemporaryDir ailleurs(QStringLiteral("/dev/shm/suites-XXXXXX"));
    if (!ailleurs.isValid())
        QSKIP("Pas de second système de fichiers ici (/dev/shm).");
    const QString fichier = ailleurs.filePath("Léa");
    ecrire(fichier, "ancien\r\n");
    ecrireFichier(fichier, "nouveau\r\n", chemin("Temporaires/"));
    QCOMPARE(lireOctets(fichier), QByteArray("nouveau\r\n"));
    QCOMPARE(QDir(ailleurs.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Léa"});
    QCOMPARE(QDir(chemin("Temporaires")).entryList(QDir::Files), QStringList{});
}

void TestFichiers::restesNettoyes() {
    // What saves cut short left, an hour old or more, goes; what may be in use, and every
    // pupil's file, stays.
    const QString eleves = chemin("Eleves/KORALI/");
    const QDateTime maintenant = QDateTime::currentDateTime();
    const QString hex(32, u'a');
    const auto poser = [&](const QString& relatif, int minutes) {
        const QString c = chemin(relatif);
        QDir().mkpath(QFileInfo(c).path());
        ecrire(c, "x");
        QFile f(c);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(
            f.setFileTime(maintenant.addSecs(-60LL * minutes), QFileDevice::FileModificationTime));
    };
    poser("Eleves/Temporaires/" + hex + ".tmp", 61);
    poser("Eleves/Temporaires/" + QString(32, u'b') + ".tmp", 5); // a save going on
    poser("Eleves/KORALI/.temporaires/" + hex + ".tmp", 120);
    poser("Eleves/KORALI/Param/.temporaires/" + hex + ".tmp", 120);
    // Written in the stead of the one above, on a share without unnamed temporary files.
    poser("Eleves/KORALI/.temporaires/" + hex + ".tmp.x7Qb2Z", 120);
    poser("Eleves/Verrous/Léa.qui.Ab12Cd", 300);
    poser("Eleves/Verrous/Léa.qui", 300);       // a lock's note: the lock's business
    poser("Eleves/KORALI/A.ABkOkz", 300);       // may be a pupil's name: never touched
    poser("Eleves/Temporaires/notes.txt", 300); // not the program's
    poser("Eleves/Journal/Léa.csv." + hex + ".nouveau", 300);
    poser("Eleves/Journal/Léa.csv", 300); // a journal: the teacher's
    // Names near a leftover's, not one: they stay.
    QStringList presque{"Eleves/Temporaires/" + QString(31, u'a') + ".tmp",
                        "Eleves/Temporaires/x" + hex + ".tmp",
                        "Eleves/Temporaires/" + hex + ".tmp.x7Qb2",
                        "Eleves/Temporaires/" + hex + ".tmp.x7Qb2é",
                        "Eleves/Temporaires/" + hex + ".tmpx7Qb2Z",
                        "Eleves/Verrous/Léa.qui.Ab12C",
                        "Eleves/Verrous/Léa.qui.Ab12Cé",
                        "Eleves/Verrous/Léa.quiAb12Cd",
                        "Eleves/Journal/Léa.csv." + QString(31, u'a') + ".nouveau",
                        "Eleves/Journal/Léa.txt." + hex + ".nouveau",
                        "Eleves/Journal/Léa.csv." + hex + ".nouveaux"};
#ifndef Q_OS_WIN
    // Windows' file systems hold names that differ by case for one file.
    presque << "Eleves/Temporaires/" + QString(32, u'A') + ".tmp";
#endif
    for (const QString& nom : presque)
        poser(nom, 300);
    nettoyerLesRestes(eleves, maintenant);
    for (const QString& nom : presque)
        QVERIFY2(QFile::exists(chemin(nom)), qPrintable(nom));
    QVERIFY(!QFile::exists(chemin("Eleves/Temporaires/" + hex + ".tmp")));
    QVERIFY(QFile::exists(chemin("Eleves/Temporaires/" + QString(32, u'b') + ".tmp")));
    QVERIFY(!QFile::exists(chemin("Eleves/KORALI/.temporaires/" + hex + ".tmp")));
    QVERIFY(!QFile::exists(chemin("Eleves/KORALI/Param/.temporaires/" + hex + ".tmp")));
    QVERIFY(!QFile::exists(chemin("Eleves/KORALI/.temporaires/" + hex + ".tmp.x7Qb2Z")));
    QVERIFY(!QFile::exists(chemin("Eleves/Verrous/Léa.qui.Ab12Cd")));
    QVERIFY(QFile::exists(chemin("Eleves/Verrous/Léa.qui")));
    QVERIFY(QFile::exists(chemin("Eleves/KORALI/A.ABkOkz")));
    QVERIFY(QFile::exists(chemin("Eleves/Temporaires/notes.txt")));
    QVERIFY(!QFile::exists(chemin("Eleves/Journal/Léa.csv." + hex + ".nouveau")));
    QVERIFY(QFile::exists(chemin("Eleves/Journal/Léa.csv")));
}

void TestFichiers::choixJamaisRetiresParUnLien_data() {
    QTest::addColumn<bool>("dossierLie");
    QTest::newRow("le dossier des choix est un lien") << true;
    QTest::newRow("le choix est un lien") << false;
}

void TestFichiers::choixJamaisRetiresParUnLien() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    // A pupil's account made « Voix » (or the choice itself) a link to another folder: taking
    // the choice away removes nothing there, and says why.
    QFETCH(bool, dossierLie);
    const QString eleves = chemin("Eleves/KORALI/");
    QDir().mkpath(eleves);
    QDir().mkpath(chemin("ailleurs"));
    ecrire(chemin("ailleurs/Léa.txt"), "oui\r\n");
    if (dossierLie) {
        QVERIFY(QFile::link(chemin("ailleurs"), chemin("Eleves/Voix")));
    } else {
        QDir().mkpath(chemin("Eleves/Voix"));
        QVERIFY(QFile::link(chemin("ailleurs/Léa.txt"), chemin("Eleves/Voix/Léa.txt")));
    }
    try {
        choisirLectureAVoixHaute(eleves, "Léa", false);
        QFAIL("choix retiré à travers un lien");
    } catch (const ErreurFichier& e) {
        QVERIFY2(e.texte().contains("lien symbolique"), qPrintable(e.texte()));
    }
    QVERIFY(QFile::exists(chemin("ailleurs/Léa.txt")));
    QVERIFY(QFileInfo(chemin("Eleves/Voix/Léa.txt")).isSymLink() || dossierLie);
#endif
}

void TestFichiers::ceQuiEstLaEstDit() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    // A file where a folder of the program's should be, and a lock that is a link: the message
    // says what is there.
    const QString eleves = chemin("Eleves/KORALI/");
    QDir().mkpath(eleves);
    ecrire(chemin("Eleves/Voix"), "un fichier");
    try {
        choisirLectureAVoixHaute(eleves, "Léa", true);
        QFAIL("choix écrit sans dossier");
    } catch (const ErreurFichier& e) {
        QVERIFY2(e.texte().contains("un fichier porte le nom") &&
                     !e.texte().contains("introuvable"),
                 qPrintable(e.texte()));
    }
    QDir().mkpath(chemin("Eleves/Verrous"));
    ecrire(chemin("ailleurs.lock"), "");
    QVERIFY(QFile::link(chemin("ailleurs.lock"), chemin("Eleves/Verrous/Léa.lock")));
    VerrouEleve verrou(eleves);
    try {
        verrou.prendre("Léa");
        QFAIL("verrou pris à travers un lien");
    } catch (const ErreurFichier& e) {
        QVERIFY2(e.texte().contains("Léa.lock") && e.texte().contains("est un lien symbolique"),
                 qPrintable(e.texte()));
    }
#endif
}

void TestFichiers::archivesAnciennesEnsemble() {
    // An earlier version's archive moves beside the pupils' folder pupil by pupil: B meets
    // another B already archived that year, so all of B's files stay together where they were;
    // C moves whole.
    const QString eleves = chemin("Eleves/KORALI/");
    const QString vieux = eleves + "Archives/2025-2026/";
    const QString neuf = chemin("Eleves/Archives/2025-2026/");
    QDir().mkpath(vieux + "Param");
    QDir().mkpath(neuf);
    ecrire(vieux + "B", "ancien B");
    ecrire(vieux + "Param/B.param", "paramètres de l'ancien B");
    ecrire(vieux + "C", "C");
    ecrire(vieux + "Param/C.param", "paramètres de C");
    ecrire(neuf + "B", "autre B");
    const QStringList restes = demenagerDossiersDuProgramme(eleves);
    QCOMPARE(lireOctets(vieux + "B"), QByteArray("ancien B"));
    QCOMPARE(lireOctets(vieux + "Param/B.param"), QByteArray("paramètres de l'ancien B"));
    QVERIFY(!QFile::exists(neuf + "Param/B.param"));
    QCOMPARE(lireOctets(neuf + "B"), QByteArray("autre B"));
    QCOMPARE(lireOctets(neuf + "C"), QByteArray("C"));
    QCOMPARE(lireOctets(neuf + "Param/C.param"), QByteArray("paramètres de C"));
    QCOMPARE(restes.size(), 2);
}

void TestFichiers::parametresReparables_data() {
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("montrees");
    QTest::addColumn<QString>("dit");
    const QStringList bon{"oui", "1", "D", "3", "7", "60", "10", "90", "non"};
    QTest::newRow("tout se lit") << bon << bon << QString();
    QStringList une = bon;
    une[5] = "6O"; // a letter O for a zero
    QStringList uneMontree = bon;
    uneMontree[5] = "40";
    QTest::newRow("une ligne") << une << uneMontree
                               << "la ligne 6 (le pourcentage de cases vides) : « 6O ».";
    QStringList deux = bon;
    deux[3] = "";
    deux[7] = "quatre-vingt-dix";
    QStringList deuxMontrees = bon;
    deuxMontrees[3] = "1";
    deuxMontrees[7] = "99";
    QTest::newRow("deux lignes") << deux << deuxMontrees
                                 << "la ligne 4 (l'écart entre les nombres) : «  », la ligne 8 "
                                    "(le dernier nombre) : « quatre-vingt-dix ».";
}

void TestFichiers::parametresReparables() {
    // Only the entries that are no numbers take their defaults; the message names each.
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, montrees);
    QFETCH(QString, dit);
    Parametres p;
    for (std::size_t i = 1; i <= Parametres::taille(); ++i)
        p[i] = lignes[qsizetype(i - 1)];
    const Parametres montres = ::parametresReparables(p);
    for (std::size_t i = 1; i <= Parametres::taille(); ++i)
        QCOMPARE(montres[i], montrees[qsizetype(i - 1)]);
    const QString message = messageEntreesIllisibles(QStringLiteral("Ana"), p);
    QCOMPARE(message.isEmpty(), dit.isEmpty());
    QVERIFY2(message.contains(dit), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
