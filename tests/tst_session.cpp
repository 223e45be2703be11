// A pupil's sessions played through the session and the game alone: no window, no widget.
#include "CheminsEleve.h"
#include "Erreurs.h"
#include "Generateur.h"
#include "LigneJournal.h"
#include "OutilsFichiers.h"
#include "Partie.h"
#include "ResultatsGardes.h"
#include "SessionEleve.h"
#include "VerrouEleve.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTest>

#ifndef Q_OS_WIN
#include "LimiteDeTaille.h"
#endif

namespace {

const QString date = QStringLiteral("15/12/2026 09:30:05");
const QString lea = QStringLiteral("Eleves/KORALI/Léa");
const QString tom = QStringLiteral("Eleves/KORALI/Tom");

QByteArray eleveAuNiveau(int niveau) {
    return "*_*\r\n" + QByteArray::number(niveau) + "\r\nTes résultats :\r\n";
}

QStringList lignesDe(const QString& chemin) {
    return QString::fromUtf8(lireOctets(chemin)).split("\r\n", Qt::SkipEmptyParts);
}

// One computer: a seeded game and the session around it.
struct Poste {
    Poste() {
        hasard.changerSource([] { return 20261215u; });
        hasard.resemer();
        session.maintenant = [] { return QDateTime(QDate(2026, 12, 15), QTime(9, 30, 5)); };
    }
    Generateur hasard;
    Partie partie{hasard};
    SessionEleve session{dossierElevesDeLaClasse, partie};

    void choisir(const QString& nom) {
        CompteRendu compteRendu;
        QCOMPARE(session.choisir(nom, compteRendu).etat, SessionEleve::Chargement::charge);
        session.chargerParametres(nom);
    }
    // "Jouer" and "Commencer", then points rows solved and the clock ticked up to the tick
    // before the end.
    void commencer(int points) {
        partie.preparer();
        partie.commencer();
        for (int p = 0; p < points; ++p) {
            QVERIFY(partie.proposer1());
            QVector<QString> reponses;
            for (int v : partie.suite)
                reponses << QString::number(v);
            QVERIFY(partie.verifier(reponses).point);
        }
        while (partie.progression < 99)
            partie.tic();
    }
    CompteRendu finir() {
        [this] { QVERIFY(partie.tic()); }();
        return session.terminerPartie(date, std::nullopt);
    }
    CompteRendu jouer(int points) {
        commencer(points);
        return finir();
    }
};

// Léa's file cannot be replaced while it lives: a folder stands in its place (the class folder
// refuses the save; the account's own folder does not).
class FichierBloque {
public:
    explicit FichierBloque(QString chemin) : chemin_(std::move(chemin)) {
        QVERIFY(QFile::rename(chemin_, chemin_ + ".de-cote"));
        QVERIFY(QDir().mkdir(chemin_));
    }
    ~FichierBloque() {
        QDir().rmdir(chemin_);
        QFile::rename(chemin_ + ".de-cote", chemin_);
    }

private:
    QString chemin_;
};

QStringList copiesGardees() {
    QStringList copies;
    QDirIterator it(dossierDesVersionsRemplacees(dossierElevesDeLaClasse), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        copies << it.next();
    return copies;
}

QStringList gardesSurLeCompte(const QString& dossier) {
    return QDir(dossier).entryList({"*.attente"}, QDir::Files);
}

} // namespace

class TestSession : public QObject {
    Q_OBJECT

private slots:
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }
    void pauseDeLEntrainement();

    void sessionEntiere();
    void panneauPendantLaPartie_data();
    void panneauPendantLaPartie();
    void disqueQuiRefuseTout();
    void resultatGardePourSonEleve();
    void resultatAjouteSansRienPousser_data();
    void resultatAjouteSansRienPousser();
    void resultatsGardesApresUnArret();
    void arretJusteApresLEcriture();
    void eleveRetireEntreTemps();
    void niveauTenuAuRechargement();
    void fichierRelu();
    void parametresOctetPourOctet();
    void deuxProgrammesSurUneEleve();
    void programmeTueEnEnregistrant();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestSession::sessionEntiere() {
    ecrireOctets(lea, eleveAuNiveau(3));
    Poste poste;
    poste.choisir("Léa");
    QVERIFY(poste.session.eleveEnJeu());
    QCOMPARE(poste.partie.niveau, 3);
    CompteRendu fin = poste.jouer(8);
    QVERIFY(fin.recharge && !fin.echec);
    QCOMPARE(poste.partie.niveau, 4);
    fin = poste.jouer(11);
    QVERIFY(!fin.echec);
    QCOMPARE(poste.partie.niveau, 6);
    fin = poste.jouer(0);
    QVERIFY(!fin.recharge);
    QCOMPARE(lignesDe(lea), (QStringList{"*_*", "6", "Tes résultats :", "Niveau 3 : 8 point(s).",
                                         "Niveau 4 : 11 point(s)."}));
    QCOMPARE(poste.session.historiqueLu.taille(), 3);
    // Let go, the pupil can be taken by another computer.
    poste.session.oublier();
    QCOMPARE(poste.session.joueur, QStringLiteral("null"));
    VerrouEleve autre(dossierElevesDeLaClasse);
    QVERIFY(!autre.prendre("Léa"));
}

void TestSession::panneauPendantLaPartie_data() {
    QTest::addColumn<int>("pointsAuPanneau");
    QTest::addColumn<int>("pointsALaFin");
    QTest::addColumn<int>("niveauApres");
    QTest::newRow("4 puis 8 : un niveau") << 4 << 8 << 4;
    QTest::newRow("4 puis 11 : deux niveaux") << 4 << 11 << 5;
    QTest::newRow("11 puis 12 : deux niveaux, pas trois") << 11 << 12 << 5;
    QTest::newRow("2 puis 5 : le même niveau") << 2 << 5 << 3;
}

void TestSession::panneauPendantLaPartie() {
    // The teacher opens the parameter panel during the game, which records the game so far,
    // and closes it without changing anything: the game goes on, and the level it earns at
    // its end is kept, in memory and in the file, without a second line.
    QFETCH(int, pointsAuPanneau);
    QFETCH(int, pointsALaFin);
    QFETCH(int, niveauApres);
    ecrireOctets(lea, eleveAuNiveau(3));
    Poste poste;
    poste.choisir("Léa");
    poste.commencer(pointsAuPanneau);
    QVERIFY(
        !poste.session.enregistrer("Léa", poste.partie.ligneDetaillee(date), std::nullopt).echec);
    poste.partie.score = pointsALaFin; // the rows solved after the panel closed
    QVERIFY(!poste.finir().echec);
    QCOMPARE(poste.partie.niveau, niveauApres);
    const QStringList lignes = lignesDe(lea);
    QCOMPARE(lignes.size(), 4);
    QCOMPARE(lignes[1], QString::number(niveauApres));
    QVERIFY(lignes[3].contains(QStringLiteral(": %1 point(s).").arg(pointsAuPanneau)));
    // The next game is played at that level.
    poste.partie.preparer();
    QCOMPARE(poste.partie.niveau, niveauApres);
}

void TestSession::disqueQuiRefuseTout() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    // Every save fails: each game is held, in order, with the level it gave, and play goes on;
    // the disk freed, both are written once.
    ecrireOctets(lea, eleveAuNiveau(3));
    Poste poste;
    poste.choisir("Léa");
    {
        LimiteDeTaille limite(20);
        const CompteRendu premiere = poste.jouer(8);
        QVERIFY(premiere.echec);
        QVERIFY(premiere.echec->contains("« Léa »"));
        QVERIFY(premiere.echec->contains("Niveau 3 : 8 point(s)."));
        QCOMPARE(poste.partie.niveau, 4);
        // "Continuer": nothing written, nothing said, a new game at the level earned.
        const CompteRendu essai = poste.session.ecrireEnAttente();
        QVERIFY(!essai.echec && !essai.recharge);
        const CompteRendu seconde = poste.jouer(6);
        QVERIFY(seconde.echec);
        QCOMPARE(poste.partie.niveau, 5);
    }
    QCOMPARE(lireOctets(lea), eleveAuNiveau(3));
    QCOMPARE(poste.session.resultatsEnAttente.size(), 1);
    QCOMPARE(poste.session.resultatsEnAttente[0].lignes.size(), 2);
    const CompteRendu ecrit = poste.session.ecrireEnAttente();
    QVERIFY(ecrit.recharge && !ecrit.echec);
    QVERIFY(ecrit.messages.isEmpty());
    QVERIFY(poste.session.ecrireEnAttente().messages.isEmpty());
    QCOMPARE(lignesDe(lea), (QStringList{"*_*", "5", "Tes résultats :", "Niveau 3 : 8 point(s).",
                                         "Niveau 4 : 6 point(s)."}));
    QCOMPARE(poste.partie.niveau, 5);
    QCOMPARE(poste.session.historiqueLu.taille(), 3);
#endif
}

void TestSession::resultatGardePourSonEleve() {
    // A result held for Léa goes into Léa's file only, while Tom plays, and only once no other
    // window holds Léa.
    ecrireOctets(lea, eleveAuNiveau(2));
    ecrireOctets(tom, eleveAuNiveau(7));
    Poste poste;
    poste.choisir("Léa");
    poste.commencer(3);
    // Léa's file cannot be replaced: a folder stands in its place.
    QVERIFY(QFile::rename(lea, "Léa.mise.de.cote"));
    QVERIFY(QDir().mkdir(lea));
    QVERIFY(poste.finir().echec);
    poste.choisir("Tom");
    QCOMPARE(poste.partie.niveau, 7);
    QCOMPARE(poste.session.resultatsEnAttente.size(), 1);
    QVERIFY(QDir().rmdir(lea));
    QVERIFY(QFile::rename("Léa.mise.de.cote", lea));
    VerrouEleve ailleurs(dossierElevesDeLaClasse);
    QVERIFY(!ailleurs.prendre("Léa"));
    QVERIFY(!poste.session.ecrireEnAttente().recharge);
    QCOMPARE(lireOctets(lea), eleveAuNiveau(2));
    ailleurs.liberer();
    const CompteRendu ecrit = poste.session.ecrireEnAttente();
    QVERIFY(!ecrit.recharge); // Tom stays in play, as he was
    QCOMPARE(lignesDe(lea).last(), QStringLiteral("Niveau 2 : 3 point(s)."));
    QCOMPARE(lireOctets(tom), eleveAuNiveau(7));
    QCOMPARE(poste.session.eleveCharge, QStringLiteral("Tom"));
    QCOMPARE(poste.partie.niveau, 7);
    QVERIFY(poste.session.resultatsEnAttente.isEmpty());
}

void TestSession::resultatAjouteSansRienPousser_data() {
    QTest::addColumn<QByteArray>("entreTemps"); // what Léa's file becomes while the game is held
    QTest::addColumn<QStringList>("attendu");   // her file once the held game is written
    QTest::newRow("rien") << QByteArray()
                          << QStringList{"*_*", "4", "Tes résultats :", "Niveau 3 : 8 point(s)."};
    QTest::newRow("l'enseignant change le niveau et ajoute une remarque")
        << QByteArray("*_*\r\n10\r\nTes résultats :\r\nRemarque du maître\r\n")
        << QStringList{"*_*", "10", "Tes résultats :", "Remarque du maître",
                       "Niveau 3 : 8 point(s)."};
    QTest::newRow("une remarque seule, le niveau de la partie compte")
        << QByteArray("*_*\r\n3\r\nTes résultats :\r\nBravo\r\n")
        << QStringList{"*_*", "4", "Tes résultats :", "Bravo", "Niveau 3 : 8 point(s)."};
}

void TestSession::resultatAjouteSansRienPousser() {
    // A game held while the disk refused it is added to the pupil's file as the file is when
    // the disk takes it: what a teacher wrote meanwhile stays, and the file's level too when
    // it was changed; nothing is pushed aside.
    QFETCH(QByteArray, entreTemps);
    QFETCH(QStringList, attendu);
    ecrireOctets(lea, eleveAuNiveau(3));
    ecrireOctets(tom, eleveAuNiveau(7));
    Poste poste;
    poste.choisir("Léa");
    poste.commencer(8);
    {
        FichierBloque bloque(lea);
        QVERIFY(poste.finir().echec);
        poste.choisir("Tom");
    }
    if (!entreTemps.isEmpty())
        ecrireOctets(lea, entreTemps);
    const CompteRendu ecrit = poste.session.ecrireEnAttente();
    QCOMPARE(lignesDe(lea), attendu);
    QCOMPARE(ecrit.messages, QStringList{});
    QCOMPARE(copiesGardees(), QStringList{});
}

void TestSession::resultatsGardesApresUnArret() {
    // Another computer plays Léa while this one holds her game; this one stops before the
    // class folder takes it (a logout, a power cut). At its next start, each held game is added
    // to its own pupil's file, once, after the other computer's game.
    ecrireOctets(lea, eleveAuNiveau(3));
    ecrireOctets(tom, eleveAuNiveau(7));
    const QString compte = QDir::current().absoluteFilePath("compte/gardes/");
    // A result an earlier run kept for another class: left for that class.
    ResultatEnAttente autreClasse;
    autreClasse.eleve = "Léa";
    autreClasse.lignes = {"Niveau 1 : 2 point(s)."};
    ecrireOctets(compte + "autre.attente", enregistrementGarde(autreClasse, "/ailleurs/KORALI"));
    {
        Poste poste;
        poste.session.dossierGarde = compte;
        poste.choisir("Léa");
        poste.commencer(8);
        FichierBloque bloqueLea(lea);
        const CompteRendu lea1 = poste.finir();
        QVERIFY(lea1.echec);
        QVERIFY2(lea1.echec->contains("il le garde aussi sur cet ordinateur"),
                 qPrintable(*lea1.echec));
        poste.choisir("Tom");
        poste.commencer(2);
        FichierBloque bloqueTom(tom);
        QVERIFY(poste.finir().echec);
        QCOMPARE(gardesSurLeCompte(compte).size(), 3);
        QVERIFY(poste.session.messageResultatsPerdus().contains("Cet ordinateur les garde"));
    } // the program stops here, nothing written
    {
        Poste autre;
        autre.choisir("Léa");
        autre.jouer(5);
        autre.session.oublier();
    }
    QCOMPARE(lignesDe(lea), (QStringList{"*_*", "3", "Tes résultats :", "Niveau 3 : 5 point(s)."}));
#ifndef Q_OS_WIN
    // The folder is the account's alone: opened to others (by hand, a careless copy), it is
    // shut again before anything in it is read. (On Windows, the account's local data.)
    QCOMPARE(QFileInfo(compte).permissions() & 0x0077, QFileDevice::Permissions());
    QVERIFY(QFile::setPermissions(compte, QFileDevice::Permissions(0x7777)));
#endif
    Poste suivant;
    suivant.session.dossierGarde = compte;
    const CompteRendu repris = suivant.session.reprendreLesResultatsGardes();
#ifndef Q_OS_WIN
    QCOMPARE(QFileInfo(compte).permissions() & 0x0077, QFileDevice::Permissions());
#endif
    QCOMPARE(repris.messages.size(), 1);
    QVERIFY(repris.messages[0].contains("maintenant enregistrés"));
    // The other game left her level as it was: the level the held game earned counts.
    QCOMPARE(lignesDe(lea), (QStringList{"*_*", "4", "Tes résultats :", "Niveau 3 : 5 point(s).",
                                         "Niveau 3 : 8 point(s)."}));
    QCOMPARE(lignesDe(tom), (QStringList{"*_*", "7", "Tes résultats :", "Niveau 7 : 2 point(s)."}));
    QCOMPARE(gardesSurLeCompte(compte), QStringList{"autre.attente"});
    QVERIFY(suivant.session.resultatsEnAttente.isEmpty());
    // Once: a further start writes nothing more.
    Poste encore;
    encore.session.dossierGarde = compte;
    QCOMPARE(encore.session.reprendreLesResultatsGardes().messages, QStringList{});
    QCOMPARE(lignesDe(lea).size(), 5);
}

void TestSession::arretJusteApresLEcriture() {
    // The program stopped between writing the pupil's file and forgetting what it kept: the
    // next start finds the lines in the file (another game added after them) and adds nothing.
    ecrireOctets(lea, eleveAuNiveau(3));
    const QString compte = QDir::current().absoluteFilePath("compte/gardes/");
    QString garde;
    QByteArray gardeAvantLEcriture;
    {
        Poste poste;
        poste.session.dossierGarde = compte;
        poste.choisir("Léa");
        poste.commencer(8);
        {
            FichierBloque bloque(lea);
            QVERIFY(poste.finir().echec);
        }
        poste.session.oublier();
        garde = poste.session.resultatsEnAttente.value(0).garde;
        QVERIFY(!garde.isEmpty());
        // What the try notes before it writes, as a stop right after the write leaves it.
        ResultatEnAttente tentative = poste.session.resultatsEnAttente[0];
        QVERIFY(poste.session.ecrireEnAttente().messages.isEmpty());
        tentative.tente = empreinteDeLaTentative(lireOctets(lea));
        gardeAvantLEcriture =
            enregistrementGarde(tentative, QFileInfo(dossierElevesDeLaClasse).canonicalFilePath());
    }
    ecrireOctets(garde, gardeAvantLEcriture);
    {
        Poste autre;
        autre.choisir("Léa");
        autre.jouer(5);
        autre.session.oublier();
    }
    const QStringList avant = lignesDe(lea);
    QCOMPARE(avant.size(), 5);
    Poste suivant;
    suivant.session.dossierGarde = compte;
    suivant.session.reprendreLesResultatsGardes();
    QCOMPARE(lignesDe(lea), avant);
    QCOMPARE(gardesSurLeCompte(compte), QStringList{});
}

void TestSession::eleveRetireEntreTemps() {
    // The pupil was taken out of the class while the game was held: no file is made again for
    // her; the result stays held, and kept, with the reason.
    ecrireOctets(lea, eleveAuNiveau(3));
    ecrireOctets(tom, eleveAuNiveau(7));
    const QString compte = QDir::current().absoluteFilePath("compte/gardes/");
    Poste poste;
    poste.session.dossierGarde = compte;
    poste.choisir("Léa");
    poste.commencer(8);
    {
        FichierBloque bloque(lea);
        QVERIFY(poste.finir().echec);
        poste.choisir("Tom");
    }
    QVERIFY(QFile::remove(lea));
    poste.session.ecrireEnAttente();
    QVERIFY(!QFileInfo::exists(lea));
    QCOMPARE(poste.session.resultatsEnAttente.size(), 1);
    QCOMPARE(gardesSurLeCompte(compte).size(), 1);
    poste.choisir("Tom");
    poste.commencer(1);
    ResultatEnAttente& leaAttend = poste.session.resultatsEnAttente[0];
    QCOMPARE(leaAttend.eleve, QStringLiteral("Léa"));
}

void TestSession::niveauTenuAuRechargement() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    // Léa's game earned a level the disk has not taken yet; chosen again meanwhile, she plays at
    // the level she earned, not at the one her file still says.
    ecrireOctets(lea, eleveAuNiveau(3));
    Poste poste;
    poste.choisir("Léa");
    LimiteDeTaille limite(20);
    QVERIFY(poste.jouer(8).echec);
    QCOMPARE(poste.partie.niveau, 4);
    poste.choisir("Léa");
    QCOMPARE(lireOctets(lea), eleveAuNiveau(3));
    QCOMPARE(poste.partie.niveau, 4);
#endif
}

void TestSession::fichierRelu() {
    ecrireOctets(lea, eleveAuNiveau(2));
    Poste poste;
    poste.choisir("Léa");
    QVERIFY(!poste.session.fichierChange());
    ecrireOctets(lea, eleveAuNiveau(9));
    QVERIFY(poste.session.fichierChange());
    QCOMPARE(poste.session.charger("Léa").etat, SessionEleve::Chargement::charge);
    QCOMPARE(poste.partie.niveau, 9);
    QVERIFY(!poste.session.fichierChange());
    // An unreadable file loads nobody.
    ecrireOctets(lea, "*_*\r\nneuf\r\n");
    QVERIFY_THROWS_EXCEPTION(ErreurConversion, poste.session.charger("Léa"));
    QVERIFY(!poste.session.eleveEnJeu());
}

void TestSession::parametresOctetPourOctet() {
    // Entry 2 holds bytes of an older computer (Latin-1): every entry the program does not
    // change goes back to the file as it was.
    ecrireOctets(lea, eleveAuNiveau(2));
    const QString chemin = QStringLiteral("Eleves/KORALI/Param/Léa.param");
    ecrireOctets(chemin, "non\r\n\xE9t\xE9\r\nC\r\n2\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
    Poste poste;
    poste.choisir("Léa");
    Parametres panneau = poste.partie.parametres;
    panneau[Entree::ecart] = QStringLiteral("3");
    QVERIFY(!poste.session.mettreEnVigueur(parametresEnVigueur(poste.partie.parametres, panneau)));
    QCOMPARE(lireOctets(chemin),
             QByteArray("oui\r\n\xE9t\xE9\r\nC\r\n3\r\n5\r\n40\r\n0\r\n99\r\noui\r\n"));
    QVERIFY(!poste.session.mettreEnVigueur(parametresHorsVigueur(poste.partie.parametres)));
    QCOMPARE(lireOctets(chemin),
             QByteArray("non\r\n\xE9t\xE9\r\nC\r\n3\r\n5\r\n40\r\n0\r\n99\r\noui\r\n"));
}

void TestSession::pauseDeLEntrainement() {
    // Léa has aimed practice and crosses tens wrongly. Two games in a row with aimed rows, each
    // under the 6 points that climb a level: the next game is of plain rows; after it, rows
    // are aimed again.
    ecrireOctets(dossierElevesDeLaClasse + "Léa", eleveAuNiveau(5));
    ecrireOctets("Eleves/Entrainement/Léa.txt", "oui\r\n");
    const QString journal = cheminDuJournal(dossierElevesDeLaClasse, "Léa");
    const QDateTime jour(QDate(2026, 12, 14), QTime(9, 0));
    // A game: its rows, the first with a ten crossed wrongly (checked again, right), aimed
    // ones among them when asked; points rows right in all.
    auto partie = [&](int minute, int points, bool visee, const QString& mode = "5") {
        const QDateTime debut = jour.addSecs(60 * minute);
        RangeeVerifiee r{
            {38, 39, 40, 41, 42}, {true, true, false, false, false}, {}, 1, Sens::croissant,
            std::nullopt};
        r.reponses = {"38", "39", "30", "41", "42"};
        ajouterAuJournal(journal, {debut.addSecs(5), mode, r, debut});
        for (int p = 0; p < points; ++p) {
            r.reponses.clear();
            for (int n : r.nombres)
                r.reponses << QString::number(n);
            r.visee =
                visee && p % 2 == 0 ? std::optional(GenreErreur::PassageDizaine) : std::nullopt;
            ajouterAuJournal(journal, {debut.addSecs(10 + p), mode, r, debut});
            r.nombres = {r.nombres[0] + 10, r.nombres[1] + 10, r.nombres[2] + 10, r.nombres[3] + 10,
                         r.nombres[4] + 10};
        }
    };
    Poste poste;
    poste.choisir("Léa");
    partie(0, 5, true);
    QVERIFY(poste.session.chancesDeLEntrainement()); // one game under the points only
    partie(10, 3, true);
    QVERIFY(!poste.session.chancesDeLEntrainement());
    partie(20, 2, false); // the game of plain rows, as weak
    const auto chances = poste.session.chancesDeLEntrainement();
    QVERIFY(chances);
    poste.partie.entrainerAvec(chances);
    QCOMPARE(poste.partie.ciblesEntrainement, QList<GenreErreur>{GenreErreur::PassageDizaine});
    // Six points climb: no pause after such a game. Games on parameters have no level to
    // climb: they never pause it.
    partie(30, 6, true);
    partie(40, 1, true);
    QVERIFY(poste.session.chancesDeLEntrainement());
    partie(50, 1, true, "paramètres");
    QVERIFY(poste.session.chancesDeLEntrainement());
}

// Another program of this computer holds the pupil (its own process, as a second window of the
// program would): she is not taken, and the holder is said to be on this computer; killed
// while it held her (a program ended by the task manager, a power cut of one program), she is
// taken over at once.
void TestSession::deuxProgrammesSurUneEleve() {
    QVERIFY(QDir().mkpath("Eleves/KORALI"));
    QProcess autre;
    autre.start(QCoreApplication::applicationDirPath() + "/tenir_verrou",
                {"Eleves/KORALI/", "Léa"});
    QVERIFY(autre.waitForReadyRead(30000));
    QCOMPARE(autre.readAll().trimmed(), QByteArray("pris"));
    VerrouEleve ici("Eleves/KORALI/");
    const auto detenteur = ici.prendre("Léa");
    QVERIFY(detenteur.has_value());
    QVERIFY(detenteur->surCetOrdinateur);
    autre.kill();
    QVERIFY(autre.waitForFinished(30000));
    QCOMPARE(ici.prendre("Léa"), std::nullopt);
    QCOMPARE(ici.tenu(), QStringLiteral("Léa"));
}

// A program killed while it saves a pupil's file (the task manager, kill -9): at every kill,
// wherever it falls in a save, the pupil's file is one whole save or the one before, never a
// mix nor a part; the folder of the pupils holds nothing else.
void TestSession::programmeTueEnEnregistrant() {
    const QString dossier = QStringLiteral("Eleves/KORALI/");
    QVERIFY(QDir().mkpath(dossier));
    const QByteArray toutA(256 * 1024, 'a'), toutB(256 * 1024, 'b');
    for (int essai = 0; essai < 8; ++essai) {
        QProcess ecrivain;
        ecrivain.start(QCoreApplication::applicationDirPath() + "/ecrire_sans_fin",
                       {dossier, "Léa"});
        // Killed after a number of saves that changes with each try, in the middle of the next.
        for (int fait = 0; fait <= essai;) {
            QVERIFY(ecrivain.waitForReadyRead(30000));
            // "fait\r\n" on Windows, whose output in text mode ends its lines so.
            fait += int(ecrivain.readAll().count("fait"));
        }
        ecrivain.kill();
        QVERIFY(ecrivain.waitForFinished(30000));
        const QByteArray lu = lireOctets(dossier + "Léa");
        QVERIFY2(lu == toutA || lu == toutB, qPrintable(QString::number(lu.size())));
        QCOMPARE(QDir(dossier).entryList(QDir::Files | QDir::Hidden), QStringList{"Léa"});
    }
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
