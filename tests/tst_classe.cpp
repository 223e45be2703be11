// The rules of the teacher's desk and of the class overview, with no window: result lines read
// back, the class as its files say, its CSV export, who needs help, the school year, the
// archive, the class import, the worksheets and what their rows ask for, the locks.
#include "OutilsFichiers.h"

#include "BureauEnseignant.h"
#include "CheminsEleve.h"
#include "CommandeSurEleves.h"
#include "Erreurs.h"
#include "ExportClasse.h"
#include "FicheExercices.h"
#include "Generateur.h"
#include "GenresErreurs.h"
#include "ImportClasse.h"
#include "JournalEleve.h"
#include "LigneJournal.h"
#include "NomEleve.h"
#include "SuiviClasse.h"
#include "Systeme.h"
#include "TableNiveaux.h"
#include "VerrouEleve.h"

#include <QLockFile>
#include <QStringDecoder>
#include <QTest>
#include <memory>

#ifndef Q_OS_WIN
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// QTest keeps the cells of a data table as values of Qt's meta-type system, so the program's own
// types used in addColumn and QFETCH are declared to it. The macro specialises a Qt template and
// so has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(FormeDuNom)
Q_DECLARE_METATYPE(GenreErreur)
Q_DECLARE_METATYPE(Sens)
Q_DECLARE_METATYPE(Homonymes)

namespace {

// A « Prénom N. » name as the import writes it: Windows drops a final dot, so there the
// initial goes without it.
QString initiale(const QString& prenomEtInitiale) {
    return prenomEtInitiale + (systeme::nomsDeWindowsSeulement() ? "" : ".");
}

// What a child with each mistake writes in box k, from how children err, not from the program:
// nothing; the two digits the other way round; the step added going down; the given number
// before written again; the tens (hundreds) of the box counted from kept, for box 1 the given
// box 2; a slip at a big step; the number as it is said ("6012", cut to the box's three
// characters).
std::optional<QString> reponseDEnfant(const QVector<int>& n, const QVector<bool>& donnees,
                                      int ecart, Sens sens, int k, GenreErreur genre) {
    using G = GenreErreur;
    // The number the box should hold. The caller gives a k inside n, and donnees has one entry for
    // each number.
    const int a = n[k];
    // The box counted from: the one before, for box 1 a given box 2.
    const bool aUnDepart = k > 0 || (n.size() > 1 && donnees[1]);
    // value(1) gives 0 instead of going out of bounds when the row has a single number. That 0 is
    // never used as a start, since aUnDepart is then false and the kinds that count from a start
    // give up first.
    const int depuis = k > 0 ? n[k - 1] : n.value(1);
    switch (genre) {
    case G::CaseVide:
        // An empty text is an answer here, the one of a box left blank, while std::nullopt says
        // that the kind has no typical answer for this box. The test that calls this skips only
        // the second.
        return QString();
    case G::ChiffresInverses:
        // Only two different digits can be seen swapped: 7 has one digit, 121 has three, and 44
        // reads the same both ways.
        if (a < 10 || a > 99 || a / 10 == a % 10)
            return std::nullopt;
        // The digits are joined as text, so that 20 gives "02"; computed as a number it would lose
        // its zero.
        return QString::number(a % 10) + QString::number(a / 10);
    case G::MonteAuLieuDeDescendre:
        if (sens != Sens::decroissant || !aUnDepart)
            return std::nullopt;
        // Going down by 10, the box after 80 gets 90 instead of 70. Box 1 is counted backwards
        // from box 2: in 5 4 3 with the 4 given, the right way back is 4 + 1, so the mistake is 4
        // - 1 = 3.
        return QString::number(k > 0 ? depuis + ecart : depuis - ecart);
    case G::DecaleDUnPas:
        // The number written again must be one the child can see, so the box before has to be a
        // given one; box 1 has none before it.
        if (k == 0 || !donnees[k - 1])
            return std::nullopt;
        return QString::number(n[k - 1]);
    case G::PassageDizaine:
    case G::PassageCentaine: {
        const int u = genre == G::PassageDizaine ? 10 : 100;
        // Integer division tells whether the step changes the ten or the hundred: 41 to 42 stays
        // at 4 and gives no answer, 39 to 40 goes from 3 to 4.
        if (!aUnDepart || depuis / u == a / u)
            return std::nullopt;
        // Tens of the start, units of the right number: 40 after 39 gives 30 + 0 = 30, and 199
        // after 201 gives 200 + 99 = 299. For a box 1 of 39 before a given 40 it gives 40 + 9 =
        // 49.
        return QString::number(depuis / u * u + a % u);
    }
    case G::GrandEcart:
        // A step counts as big from 5 on; the slip is one too many, as 7 for 6 in 1 6 11.
        return ecart >= 5 ? std::optional(QString::number(a + 1)) : std::nullopt;
    case G::EcritCommeIlSeDit:
        if (a >= 70 && a <= 79)
            return QStringLiteral("60") + QString::number(a - 60).left(1);
        // From 70 to 79, a - 60 runs from 10 to 19 and its first digit is always 1, so each of
        // these numbers gives "601". Outside that range the kind has no answer.
        return std::nullopt;
    case G::Autre:
        // No typical answer stands for this kind, so it ends with std::nullopt like the cases that
        // do not apply.
        break;
    }
    return std::nullopt;
}

// Turns the short pairs of the data tables into results. A level of 0 stands for a game whose line
// names no level and becomes std::nullopt, so {9, 0} is 9 points without a level.
QVector<ResultatPartie> parties(const QVector<QPair<int, int>>& pointsEtNiveaux) {
    QVector<ResultatPartie> liste;
    for (const auto& [points, niveau] : pointsEtNiveaux)
        liste.append({points, niveau > 0 ? std::optional<int>(niveau) : std::nullopt});
    return liste;
}

using Parties = QVector<QPair<int, int>>;

// A pupil's file as bytes, with its CRLF line ends: the opening mark, the level on the second
// line, the heading, then one line for each game. The accents are written as UTF-8 escapes, so
// that comparisons are made byte for byte.
const QByteArray lea = "*_*\r\n12\r\nTes r\xC3\xA9sultats :\r\nNiveau 12 : 3 point(s).\r\n";
// The first line is what the overview shows in its parameters column: "oui" here, as the tests
// that read the class back expect.
const QByteArray parametresLea = "oui\r\n7\r\nD\r\n3\r\n6\r\n60\r\n0\r\n99\r\nnon\r\n";
// The same layout with no game played yet, used to tell a new pupil from an archived one of the
// same name.
const QByteArray nouveau = "*_*\r\n1\r\nTes r\xC3\xA9sultats :\r\n";

// Writes the files directly rather than through inscrireNouvelEleve, so that a test can also put
// in a file the program would not write, such as a level that is not a number. Without parametres
// no .param file is made at all, a case the overview reports as "non".
void inscrire(const QString& nom, const QByteArray& fichier, const QByteArray& parametres = {}) {
    ecrireOctets("Eleves/KORALI/" + nom, fichier);
    if (!parametres.isEmpty())
        ecrireOctets("Eleves/KORALI/Param/" + nom + ".param", parametres);
}

} // namespace

// QTest runs the private slots in the order they are declared, and a slot ending in _data fills
// the table for the slot of the same name. Paths such as Eleves/KORALI/ are relative to the
// current folder, so each test counts on the DossierDeTravail made just before it and leaves
// nothing for the next one to read.
class TestClasse : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init() and cleanup() around each test, and around each row of a data table too,
    // so no row sees the files of the row before.
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }

    void commandeSurLesElevesLibres();
    void lignesIllisiblesDites();
    void conseilDansLesTermesDeLaFiche_data();
    void conseilDansLesTermesDeLaFiche();
    void suiviQuiGardeCeQuIlALu();
    void chaqueEleveASesFichiers();
    void registreAvecGuillemets();
    void inscriptionGardeLesFichiersLaisses();
    void archiverJournalEtVoix();
    void archiveAncienneRemise();
    void aide_data();
    void aide();
    void anneeScolaire_data();
    void anneeScolaire();
    void remettreSansEcraser();
    void archiveToutOuRien();
    void lignes_data();
    void lignes();
    void classe();
    void csv();
    void cellules_data();
    void cellules();
    void rangeesDeLaFiche_data();
    void rangeesDeLaFiche();
    void nomsImportes_data();
    void nomsImportes();
    void apercuDeLImport();
    void fichiersImportes_data();
    void fichiersImportes();
    void windows1252CommeICU();
    void nomsQuiNeSontPasDesNoms();
    void deuxPrenomsPareils_data();
    void deuxPrenomsPareils();
    void nomsQuiSeRessemblent_data();
    void nomsQuiSeRessemblent();
    void ressemblancesDansLImport();
    void fichesSansRangeePerdue();
    void ficheCiblee_data();
    void ficheCiblee();
    void entrainementEnClair();
    void uneRangeeDemandeCeQueLeSuiviClasse_data();
    void uneRangeeDemandeCeQueLeSuiviClasse();
    void bornesDesGenres_data();
    void bornesDesGenres();
    void verrouDUnProgrammeArreteSansVerrouNatif();

private:
    // Declared outside the slots section, or QTest would run it as a test of its own; the tests
    // that need this class call it themselves.
    void classeDExemple();
    // A pointer rather than a plain member, since one object serves all the tests while the folder
    // is made and dropped again for each of them.
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestClasse::aide_data() {
    QTest::addColumn<Parties>("jeu");
    QTest::addColumn<QString>("raison");
    QTest::addColumn<bool>("surParametres");
    QTest::addColumn<int>("fausses");
    QTest::addColumn<int>("aRemplir");
    QTest::addColumn<int>("niveauTenu"); // 0: the level of the last game
    // The defaults describe a pupil with nothing else to report: no individual parameters, no
    // wrong box out of 40, and a held level taken from the last game. A row then names only what
    // it is about.
    auto ligne = [](const char* nom, const Parties& jeu, const QString& raison,
                    bool surParametres = false, int fausses = 0, int aRemplir = 40,
                    int niveauTenu = 0) {
        QTest::newRow(nom) << jeu << raison << surParametres << fausses << aRemplir << niveauTenu;
    };
    // Five short games at level 1, then a whole game of 26 points: level 3 now.
    const Parties monteALaDerniere{{2, 1}, {3, 1}, {1, 1}, {4, 1}, {2, 1}, {26, 1}};
    // The games all carry level 1, but the pupil now holds level 3: five games at one level are no
    // reason for help once the held level has moved on.
    ligne("monte avec la dernière partie", monteALaDerniere, "", false, 0, 40, 3);
    // Here the held level is still 1, like the whole series, and help is still not asked: the 26
    // points of the last game are enough. The row on 8 points, further down, shows the other side.
    ligne("11 points : monte même partie écourtée", monteALaDerniere, "", false, 0, 40, 1);
    // No game earns many points, and only the held level, 2 against games at 1, keeps the reason
    // away.
    ligne("niveau tenu au-dessus de la série", {{3, 1}, {4, 1}, {5, 1}, {3, 1}, {5, 1}}, "", false,
          0, 40, 2);
    // The same kind of series ending on 8 points, with a held level that has not moved: this one
    // does ask for help.
    ligne("6 à 10 points : le niveau tenu le dit", {{3, 1}, {4, 1}, {5, 1}, {3, 1}, {8, 1}},
          "5 parties au niveau 1 sans monter", false, 0, 40, 1);
    // Only the end of the list counts: the first game, at level 11, does not stop the five at
    // level 12 from making a series. Its last points, 3, 5, 4, do not fall, so the level is the
    // one reason.
    ligne("5 parties au même niveau", {{3, 11}, {4, 12}, {5, 12}, {3, 12}, {5, 12}, {4, 12}},
          "5 parties au niveau 12 sans monter");
    ligne("4 seulement", {{3, 11}, {4, 12}, {5, 12}, {3, 12}, {5, 12}}, "");
    // One last game at level 13 breaks the series at 12.
    ligne("monte", {{3, 11}, {8, 11}, {5, 12}, {3, 12}, {5, 12}, {4, 13}}, "");
    // Three games falling each time are enough, even without a level, and the reason quotes them
    // in the order played.
    ligne("points qui baissent", {{9, 0}, {6, 0}, {3, 0}}, "les points baissent : 9, 6, 3");
    // The fall has to be strict: 6 then 6 is not one.
    ligne("points égaux", {{6, 0}, {6, 0}, {3, 0}}, "");
    // Five games without a level do not make a series at one level, and 5, 3, 5 do not fall, so
    // nothing is said.
    ligne("paramètres sans niveau", {{3, 0}, {4, 0}, {5, 0}, {3, 0}, {5, 0}}, "");
    ligne("aucune partie", {}, "");
    // A pupil on individual parameters keeps the level of the file: never "sans monter".
    ligne("paramètres : le niveau ne monte pas", {{3, 1}, {4, 1}, {5, 1}, {3, 1}, {5, 1}}, "",
          true);
    // Only the last three games are compared and quoted: the 3 and the 4 before the 9 were rising
    // and change nothing.
    ligne("paramètres : points qui baissent", {{3, 1}, {4, 1}, {9, 1}, {5, 1}, {2, 1}},
          "les points baissent : 9, 5, 2", true);
    // 18 wrong boxes of 40 make the 45 % of the text. The same five games without parameters would
    // be a series at one level; with them, this is the reason left.
    ligne("paramètres : beaucoup de cases fausses", {{3, 1}, {4, 1}, {5, 1}, {3, 1}, {5, 1}},
          "beaucoup de cases fausses : 45 %", true, 18);
    ligne("39 % : pas beaucoup", {{5, 3}}, "", false, 39, 100);
    // 9 of 19 is 47 %, more than the 45 % that is reported above, but so few boxes do not allow a
    // judgement. The row before has boxes enough and a share too low.
    ligne("trop peu de cases pour dire", {{5, 3}}, "", false, 9, 19);
}

void TestClasse::aide() {
    QFETCH(Parties, jeu);
    QFETCH(QString, raison);
    QFETCH(bool, surParametres);
    QFETCH(int, fausses);
    QFETCH(int, aRemplir);
    QFETCH(int, niveauTenu);
    BilanErreurs erreurs;
    erreurs.casesFausses = fausses;
    erreurs.casesARemplir = aRemplir;
    // Read through a const reference, last() takes its const form and does not detach the list
    // from the data table that shares it.
    const Parties& p = jeu;
    // The table's 0 becomes the level of the last game. The test for an empty list comes first
    // because last() needs at least one element; with no game the held level stays 0.
    if (niveauTenu == 0 && !p.isEmpty())
        niveauTenu = p.last().second;
    // No need of help comes back as an empty optional, turned into an empty text so that one
    // column holds both outcomes.
    QCOMPARE(besoinDAide(parties(jeu), surParametres, erreurs, niveauTenu).value_or(QString()),
             raison);
}

void TestClasse::anneeScolaire_data() {
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QString>("annee");
    // The two edges of one school year: it has begun on 1 September 2026 and still runs on 31
    // August 2027, while December checks that the calendar year alone does not decide.
    QTest::newRow("rentrée") << QDate(2026, 9, 1) << "2026-2027";
    QTest::newRow("décembre") << QDate(2026, 12, 15) << "2026-2027";
    QTest::newRow("fin d'août") << QDate(2027, 8, 31) << "2026-2027";
}

void TestClasse::anneeScolaire() {
    QFETCH(QDate, jour);
    // The leading :: is needed: inside the class the bare name finds the test slot itself, not the
    // function under test.
    QTEST(::anneeScolaire(jour), "annee");
}

void TestClasse::remettreSansEcraser() {
    inscrire("Léa", lea, parametresLea);
    retirerDeLaClasse("Eleves/KORALI/", "Léa", "2025-2026");
    inscrire("Léa", nouveau); // a new Léa this year
    // Bringing the archived Léa back would land on the file of the new one, so it has to throw,
    // and the next two comparisons show that neither file changed.
    QVERIFY_THROWS_EXCEPTION(ErreurFichier,
                             remettreDansLaClasse("Eleves/KORALI/", {"Léa", "2025-2026"}));
    QCOMPARE(lireOctets("Eleves/Archives/2025-2026/KORALI/Léa"), lea);
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), QByteArray("*_*\r\n1\r\nTes résultats :\r\n"));
    // Archived twice the same year: the second is refused, the first kept.
    QVERIFY_THROWS_EXCEPTION(ErreurFichier,
                             retirerDeLaClasse("Eleves/KORALI/", "Léa", "2025-2026"));
    // A refused archive must also leave the pupil where she was, not just keep the earlier
    // archive.
    QVERIFY(QFile::exists("Eleves/KORALI/Léa"));
}

void TestClasse::rangeesDeLaFiche_data() {
    QTest::addColumn<int>("niveau");
    for (int n : {1, 2, 12, 29, 38, 50, 52, 54})
        QTest::newRow(QByteArray::number(n)) << n;
}

void TestClasse::rangeesDeLaFiche() {
    // The sheet's rows obey the level's rules as the game's rows do.
    QFETCH(int, niveau);
    const ReglagesFiche r = reglagesDuNiveauPourFiche(niveau);
    // A sheet may be asked for a level above niveauMax; its rows are then held to the rules of
    // niveauMax, the last level the table describes.
    const ReglagesNiveau attendu = *reglagesDuNiveau(std::min(niveau, niveauMax));
    Generateur g;
    // A fixed source in place of chance makes the draw the same at each run, so a failure can be
    // repeated. It is set before resemer(), so that the generator starts again from it.
    g.changerSource([] { return 7u; });
    g.resemer();
    const QVector<RangeeFiche> rangees = tirerRangees(r.rangee, rangeesParFiche, g);
    QCOMPARE(rangees.size(), rangeesParFiche);
    for (const RangeeFiche& rangee : rangees) {
        QCOMPARE(rangee.nombres.size(), attendu.nbCases);
        // The number of given boxes is exact, not a minimum: it comes from the same share of empty
        // boxes as in the game.
        QCOMPARE(int(rangee.donnees.count(true)),
                 nbVisiblesPour(attendu.pourcentVides, attendu.nbCases));
        QVERIFY(!rangee.donnees.last()); // the last box is never given
        // Each neighbouring pair is checked, so a row has one constant step, negative when the
        // level goes down.
        for (qsizetype k = 1; k < rangee.nombres.size(); ++k)
            QCOMPARE(rangee.nombres[k] - rangee.nombres[k - 1],
                     attendu.typeSuite == Sens::croissant ? attendu.ecart : -attendu.ecart);
        // The maximum is not a strict ceiling for the numbers of a row, which may run past it by
        // its own steps: with a maximum of 99, a step of 10 and 5 boxes, the numbers must stay
        // from 0 to 148.
        for (int n : rangee.nombres)
            QVERIFY(n >= 0 && n < attendu.maximum + attendu.ecart * attendu.nbCases);
    }
}

void TestClasse::nomsImportes_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<FormeDuNom>("forme");
    QTest::addColumn<QStringList>("noms");
    // A pasted list has no heading: blank lines go, outer spaces are cut and inner ones become
    // one, and the whole line is the name.
    QTest::newRow("collés") << QByteArray("Léa\n  Tom   Petit \n\nZoé\n") << FormeDuNom::Prenom
                            << QStringList{"Léa", "Tom Petit", "Zoé"};
    // The mark at the start of the file must not stick to the first heading, or the column "Nom"
    // would not be found. The literal is cut after \xA9 because the "a" that follows is a
    // hexadecimal digit and would be read as part of the escape.
    QTest::newRow("base élèves, UTF-8, points-virgules")
        << QByteArray("\xEF\xBB\xBFNom;Pr\xC3\xA9nom;Date de naissance\r\nMARTIN;L\xC3\xA9"
                      "a;01/02/2017\r\n"
                      "PETIT;Tom;03/04/2017\r\n")
        << FormeDuNom::PrenomNom << QStringList{"Léa MARTIN", "Tom PETIT"};
    // Covers four things at once: bytes that are not UTF-8, commas as separators, the first name
    // in the first column, and a quoted field holding a comma, "Dupont, de", which must stay one
    // name and give the initial D. The replace() puts the heading in the same encoding as the
    // rest, since this source file writes it in UTF-8.
    QTest::newRow("Windows-1252, virgules, colonnes dans l'autre ordre")
        << QByteArray("Prénom,Nom d'usage\r\nL\xE9"
                      "a,Martin\r\n\xC9lo\xEF"
                      "se,\"Dupont, de\"\r\n")
               .replace("Prénom", "Pr\xE9nom")
        << FormeDuNom::PrenomInitiale << QStringList{initiale("Léa M"), initiale("Éloïse D")};
    // The initial is put in capitals with its accent kept, "élie" giving É, while the first name
    // stays as typed.
    QTest::newRow("initiale en capitale")
        << QByteArray("Nom;Prénom\nmartin;Léa\nélie;Tom\n") << FormeDuNom::PrenomInitiale
        << QStringList{initiale("Léa M"), initiale("Tom É")};
    // The headings are recognised in capitals and without their accent.
    QTest::newRow("prénom seul") << QByteArray("NOM;PRENOM\nMARTIN;Léa\nPETIT;Tom\n")
                                 << FormeDuNom::Prenom << QStringList{"Léa", "Tom"};
}

void TestClasse::nomsImportes() {
    QFETCH(QByteArray, octets);
    QFETCH(FormeDuNom, forme);
    // The bytes go through the decoder first, as those of a real file would, so one row checks
    // both the encoding and the way the names are built. The :: again gets past the slot of the
    // same name.
    QTEST(::nomsImportes(decoderTexteImporte(octets), forme), "noms");
}

void TestClasse::apercuDeLImport() {
    // Builds pupils as a plain list gives them: the whole line in one field, and no separate first
    // name.
    auto liste = [](const QStringList& noms) {
        QVector<EleveImporte> eleves;
        for (const QString& n : noms)
            eleves.append({n, QString(), false});
        return eleves;
    };
    // Every entry gets its line, refused or not, so the indexes below are those of this list. "Léa
    // Martin" and "Léa Petit" pass although "Léa" is in the class, because whole names are
    // compared.
    const QVector<LigneImport> lignes = preparerImport(
        liste({"Léa Martin", "Tom", "Tom", "a/b", "Léa Petit", QString(243, u'x'), "Zoé"}),
        FormeDuNom::Prenom, {"Zoé", "Léa"});
    QCOMPARE(lignes.size(), 7);
    QCOMPARE(lignes[0].issue, LigneImport::Inscrit);
    QCOMPARE(lignes[1].issue, LigneImport::Inscrit);
    // The second "Tom" has the same outcome as a pupil already in the class; only the reason tells
    // the two apart, so the reason is checked as well.
    QCOMPARE(lignes[2].issue, LigneImport::DejaInscrit);
    QCOMPARE(lignes[2].raison, QStringLiteral("deux fois dans la liste"));
    // The name of a pupil is also the name of a file, and a slash would make a folder of its first
    // part.
    QCOMPARE(lignes[3].issue, LigneImport::Refuse);
    QCOMPARE(lignes[5].issue, LigneImport::Refuse);
    // A name of 243 characters is refused before any file is tried, and the reason says why.
    QVERIFY(lignes[5].raison.contains("trop long"));
    QCOMPARE(lignes[6].raison, QStringLiteral("déjà dans la classe"));
    // A plain list keeps each line whole, whatever the form: nobody collides.
    QCOMPARE(lignes[4].issue, LigneImport::Inscrit);
    QVERIFY(avisHomonymes(liste({"Léa M.", "Léa P."}), FormeDuNom::Prenom).isEmpty());
    // The names of the folders the program keeps among the pupils are nobody's.
    for (const QString& dossier : {QStringLiteral("Param"), QStringLiteral(".temporaires")}) {
        const QVector<LigneImport> ligne = preparerImport(liste({dossier}), FormeDuNom::Prenom, {});
        QCOMPARE(ligne[0].issue, LigneImport::Refuse);
        QVERIFY2(ligne[0].raison.contains("dossier du programme"), qPrintable(ligne[0].raison));
    }
    // A name a Windows computer cannot take: refused on Windows, registered and said elsewhere.
    const QVector<LigneImport> windows =
        preparerImport(liste({"Aux", "Noé?", "Léa M."}), FormeDuNom::Prenom, {});
    for (const LigneImport& l : windows) {
        // Away from Windows such a line is registered and still carries a reason, so a filled
        // reason does not mean a refusal: the outcome has to be read from issue.
        QCOMPARE(l.issue,
                 systeme::nomsDeWindowsSeulement() ? LigneImport::Refuse : LigneImport::Inscrit);
        QVERIFY2(l.raison.contains(systeme::nomsDeWindowsSeulement()
                                       ? "sous Windows"
                                       : "ne pourra pas aller sur un ordinateur Windows"),
                 qPrintable(l.raison));
    }
    // An ordinary name accepted without reserve has an empty reason, the opposite of the names
    // just above.
    QCOMPARE(lignes[1].raison, QString());
}

void TestClasse::nomsQuiSeRessemblent_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("pareils");
    // Each row changes one thing that typing often changes: the apostrophe, the case, an accent,
    // the spaces, a hyphen. The last two rows hold the other side: one differing letter is enough
    // for two pupils.
    QTest::newRow("apostrophe typographique") << "Léa D'Almeida"
                                              << "Léa D\u2019Almeida" << true;
    QTest::newRow("casse") << "Chloé M."
                           << "chloé m." << true;
    QTest::newRow("accent") << "Chloé M."
                            << "Chloe M." << true;
    QTest::newRow("espaces") << "Léa D'Almeida"
                             << "Léa  D' Almeida" << true;
    QTest::newRow("trait d'union") << "Jean-Marc"
                                   << "Jean Marc" << true;
    QTest::newRow("deux élèves") << "Chloé M."
                                 << "Chloé P." << false;
    QTest::newRow("une lettre de plus") << "Léa"
                                        << "Léo" << false;
}

void TestClasse::nomsQuiSeRessemblent() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    // Only the equality of the two keys is checked, never their text, so the form of the key may
    // change as long as it brings the same names together.
    QTEST(cleDeRessemblance(a) == cleDeRessemblance(b), "pareils");
}

void TestClasse::ressemblancesDansLImport() {
    // "Léa D'Almeida" and "Chloé Martin" are in the class; a pasted list brings them back typed
    // otherwise: none is registered without the teacher's word, and each says whom it looks
    // like. A new pupil typed twice otherwise is caught within the list.
    QVector<EleveImporte> eleves;
    for (const QString& n : {QStringLiteral("Léa D\u2019Almeida"), QStringLiteral("chloé martin"),
                             QStringLiteral("Chloe Martin"), QStringLiteral("Noé"),
                             QStringLiteral("Noe"), QStringLiteral("Hugo")})
        eleves.append({n, QString(), false});
    const QVector<LigneImport> lignes =
        preparerImport(eleves, FormeDuNom::Prenom, {"Léa D'Almeida", "Chloé Martin"});
    // The class has the straight apostrophe and the list the curved one. The pupil is neither
    // taken as new nor as already there, but put aside with the name found.
    QCOMPARE(lignes[0].issue, LigneImport::Ressemble);
    QCOMPARE(lignes[0].ressembleA, QStringLiteral("Léa D'Almeida"));
    QVERIFY(lignes[0].raison.contains("déjà dans la classe"));
    QCOMPARE(lignes[1].ressembleA, QStringLiteral("Chloé Martin"));
    // "Chloe Martin" also looks like the line before it, and yet it is the pupil of the class who
    // is named, not a line that is itself in doubt.
    QCOMPARE(lignes[2].ressembleA, QStringLiteral("Chloé Martin"));
    // The first of two lookalikes in the list is registered; the doubt falls on the later one,
    // which names the earlier.
    QCOMPARE(lignes[3].issue, LigneImport::Inscrit);
    QCOMPARE(lignes[4].issue, LigneImport::Ressemble);
    QCOMPARE(lignes[4].ressembleA, QStringLiteral("Noé"));
    QVERIFY(lignes[4].raison.contains("plus haut dans la liste"));
    QCOMPARE(lignes[5].issue, LigneImport::Inscrit);
}

void TestClasse::fichesSansRangeePerdue() {
    // At every level, with several draws, plain and aimed at each cause: a sheet has no two
    // rows of the same numbers (whichever boxes they give) and at most one row that starts at 0.
    for (int niveau = 1; niveau <= niveauMax; ++niveau) {
        const ReglagesFiche r = reglagesDuNiveauPourFiche(niveau);
        for (unsigned graine : {1u, 7u, 2026u, 3u, 4u, 5u, 6u, 8u, 9u, 10u}) {
            Generateur g;
            // The seed is captured by value, so the source gives the same one whenever the
            // generator asks for it.
            g.changerSource([graine] { return graine; });
            g.resemer();
            // Plain for the first seeds, then aimed at one cause after another.
            const QVector<RangeeFiche> rangees =
                graine < 3 || graine == 2026
                    ? tirerRangees(r.rangee, rangeesParFiche, g)
                    : tirerRangeesVisant(r.rangee, rangeesParFiche,
                                         GenreErreur(int(graine) % nombreDeGenres), g);
            QCOMPARE(rangees.size(), rangeesParFiche);
            int aZero = 0;
            for (int i = 0; i < rangees.size(); ++i) {
                const RangeeFiche& a = rangees[i];
                // The low end of the row is looked at: the first number going up, the last one
                // going down. The comparison gives a bool, which adds 0 or 1 to the count.
                aZero += r.rangee.typeSuite == Sens::croissant ? a.nombres.first() == 0
                                                               : a.nombres.last() == 0;
                // Comparing with the earlier rows only sees each pair once and never a row with
                // itself. The message counts rows from 1, as on paper.
                for (int j = 0; j < i; ++j)
                    QVERIFY2(a.nombres != rangees[j].nombres,
                             qPrintable(QStringLiteral("niveau %1, rangées %2 et %3")
                                            .arg(niveau)
                                            .arg(j + 1)
                                            .arg(i + 1)));
            }
            QVERIFY2(aZero <= 1,
                     qPrintable(QStringLiteral("niveau %1 : %2").arg(niveau).arg(aZero)));
        }
    }
}

void TestClasse::ficheCiblee_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<GenreErreur>("genre");
    // The least number of rows that must ask for the kind. It is a minimum, so a draw that does
    // better still passes.
    QTest::addColumn<int>("auMoins"); // rows of 10 that ask for the kind
    QTest::newRow("dizaine, niveau 1") << 1 << GenreErreur::PassageDizaine << 10;
    QTest::newRow("dizaine, niveau 2") << 2 << GenreErreur::PassageDizaine << 10;
    // Near a hundred, starts must stay 5 apart from row to row: a few rows only can cross it.
    QTest::newRow("centaine, niveau 29") << 29 << GenreErreur::PassageCentaine << 2;
    QTest::newRow("chiffres inversés") << 5 << GenreErreur::ChiffresInverses << 10;
    QTest::newRow("case laissée vide") << 13 << GenreErreur::CaseVide << 10;
    QTest::newRow("grand écart, niveau 33") << 33 << GenreErreur::GrandEcart << 10;
}

void TestClasse::ficheCiblee() {
    // Rows aimed at a kind of mistake still obey the level's rules, and ask for that kind.
    QFETCH(int, niveau);
    QFETCH(GenreErreur, genre);
    QFETCH(int, auMoins);
    const ReglagesFiche r = reglagesDuNiveauPourFiche(niveau);
    Generateur g;
    g.changerSource([] { return 11u; });
    g.resemer();
    const QVector<RangeeFiche> rangees = tirerRangeesVisant(r.rangee, rangeesParFiche, genre, g);
    // Going back to the same start after the aimed draw lets the plain sheet below be drawn from
    // the same seed: the two sheets then differ by the aim, not by chance.
    g.resemer();
    int vises = 0, visesSansCibler = 0;
    // Counts how many rows of a plain sheet ask for the kind without trying to; each true adds 1.
    for (const RangeeFiche& rangee : tirerRangees(r.rangee, rangeesParFiche, g))
        visesSansCibler += rangeeVise(rangee, r.rangee, genre);
    QCOMPARE(rangees.size(), rangeesParFiche);
    const ReglagesNiveau n = *reglagesDuNiveau(niveau);
    for (const RangeeFiche& rangee : rangees) {
        QCOMPARE(rangee.nombres.size(), n.nbCases);
        QVERIFY(!rangee.donnees.last());
        QCOMPARE(int(rangee.donnees.count(true)), nbVisiblesPour(n.pourcentVides, n.nbCases));
        vises += rangeeVise(rangee, r.rangee, genre);
    }
    QVERIFY2(vises >= auMoins, qPrintable(QString::number(vises)));
    // Aiming may never do worse than a plain draw from the same seed, even at a level where few
    // rows can ask for the kind.
    QVERIFY(vises >= visesSansCibler);
}

void TestClasse::entrainementEnClair() {
    // Léa plays level 12 (going down by 10) with aimed practice. She wrote 010 for 10, 30 for
    // 40 at level 1, then 90 after 80 going down: each cause with its state and day, the ten
    // crossed "pas à ce niveau" (no row going down by 10 asks for it), and never "autre
    // erreur".
    inscrire("Léa", "*_*\r\n12\r\nTes résultats :\r\n");
    // This file with "oui" is what turns aimed practice on for the pupil, and the expected
    // sentence opens with that word.
    ecrireOctets("Eleves/Entrainement/Léa.txt", "oui\r\n");
    // Each line holds the date, level, direction, step, numbers, given boxes, answers and marks. A
    // box given to the pupil has "=" in the last two lists, so in the first line only the third
    // box counts: 010 written for 10, marked 0. In the second, 30 after 39 keeps the old ten; in
    // the third, 90 after 80 goes up by the step.
    ecrireOctets(
        "Eleves/Journal/Léa.csv",
        enteteDuJournal() +
            "2026-12-12T09:30:05;1;croissante;1;8 9 10 11 12;1 1 0 1 1;= = 010 = =;= = 0 = "
            "=\r\n"
            "2026-12-13T09:30:05;1;croissante;1;38 39 40 41 42;1 1 0 0 1;= = 30 31 =;= = 0 0 "
            "=\r\n"
            "2026-12-14T09:30:05;12;décroissante;10;90 80 70 60 50;1 1 0 0 0;= = 90 60 "
            "50;= = 0 1 1\r\n");
    // value(0) gives an empty pupil if the class came back empty, so the comparison fails with a
    // message instead of reading past the end. The local name hides the byte array lea of the top
    // of the file.
    const SuiviEleve lea = suivreClasse("Eleves/KORALI/", "Eleves/KORALI/Param/").value(0);
    // Each cause carries the day of its own last mistake. The ten keeps its 13/12 although the
    // level no longer asks for it, and with no aimed row in the journal the share is 0 %.
    QCOMPARE(::entrainementEnClair(lea),
             QStringLiteral("oui — passage de la dizaine : pas à ce niveau (dernière erreur le "
                            "13/12) ; monte au lieu de descendre : en cours (dernière erreur le "
                            "14/12) ; rangées ciblées : 0 %"));
    QVERIFY(!lea.erreurMarquante.contains("autre erreur"));
}

void TestClasse::uneRangeeDemandeCeQueLeSuiviClasse_data() {
    QTest::addColumn<QVector<int>>("nombres");
    QTest::addColumn<QVector<bool>>("donnees");
    QTest::addColumn<int>("ecart");
    QTest::addColumn<Sens>("sens");
    QTest::addColumn<GenreErreur>("genre");
    QTest::addColumn<bool>("demande");
    using G = GenreErreur;
    // A pattern shared by several rows: boxes 2 and 5 are to be filled in, and the box before each
    // of them is given.
    const QVector<bool> milieu{true, false, true, true, false};
    QTest::newRow("121 ne s'inverse pas")
        << QVector<int>{119, 120, 121, 122, 123} << QVector<bool>{true, true, false, true, true}
        << 1 << Sens::croissant << G::ChiffresInverses << false;
    // Swaps ask with the numbers of two digits only.
    QTest::newRow("100 : trois chiffres")
        << QVector<int>{98, 99, 100, 101, 102} << QVector<bool>{true, true, false, true, true} << 1
        << Sens::croissant << G::ChiffresInverses << false;
    QTest::newRow("47 s'inverse") << QVector<int>{45, 46, 47, 48, 49}
                                  << QVector<bool>{true, true, false, true, true} << 1
                                  << Sens::croissant << G::ChiffresInverses << true;
    QTest::newRow("7 ne s'inverse pas")
        << QVector<int>{5, 6, 7, 8, 9} << QVector<bool>{true, true, false, true, true} << 1
        << Sens::croissant << G::ChiffresInverses << false;
    QTest::newRow("102 : trois chiffres")
        << QVector<int>{100, 101, 102, 103, 104} << QVector<bool>{true, true, false, true, true}
        << 1 << Sens::croissant << G::ChiffresInverses << false;
    QTest::newRow("montante : ne descend pas")
        << QVector<int>{1, 2, 3, 4, 5} << milieu << 1 << Sens::croissant
        << G::MonteAuLieuDeDescendre << false;
    QTest::newRow("descendante : peut monter")
        << QVector<int>{5, 4, 3, 2, 1} << milieu << 1 << Sens::decroissant
        << G::MonteAuLieuDeDescendre << true;
    // With the next row, this marks the edge of the big step: 4 is not one, 5 is.
    QTest::newRow("écart 4 : pas grand") << QVector<int>{1, 5, 9, 13, 17} << milieu << 4
                                         << Sens::croissant << G::GrandEcart << false;
    QTest::newRow("écart 5 : grand") << QVector<int>{1, 6, 11, 16, 21} << milieu << 5
                                     << Sens::croissant << G::GrandEcart << true;
    QTest::newRow("dizaine franchie en case 2")
        << QVector<int>{9, 10, 11, 12, 13} << QVector<bool>{true, false, true, true, false} << 1
        << Sens::croissant << G::PassageDizaine << true;
    QTest::newRow("aucune dizaine franchie") << QVector<int>{1, 2, 3, 4, 5} << milieu << 1
                                             << Sens::croissant << G::PassageDizaine << false;
    // The ten changes at every box, yet the units stay at 0, so there is no crossing to get wrong.
    // The simulated child writes 10 for 20, and the classifier must not call that a missed ten.
    QTest::newRow("pas de 10 : les unités ne passent pas")
        << QVector<int>{10, 20, 30, 40, 50} << milieu << 10 << Sens::croissant << G::PassageDizaine
        << false;
    // Box 1 has nothing before it and is counted back from the given 40: keeping that ten gives 49
    // for 39.
    QTest::newRow("dizaine en case 1, case 2 donnée")
        << QVector<int>{39, 40, 41, 42, 43} << QVector<bool>{false, true, true, true, true} << 1
        << Sens::croissant << G::PassageDizaine << true;
    // Going down, the crossing is from 201 to 199; keeping the hundred gives 299.
    QTest::newRow("centaine en descendant")
        << QVector<int>{203, 201, 199, 197, 195} << QVector<bool>{true, true, false, true, true}
        << 2 << Sens::decroissant << G::PassageCentaine << true;
    // Box 2 alone has a given box before it, and one such box is enough for the whole row to ask
    // for the kind.
    QTest::newRow("décalé après une case donnée")
        << QVector<int>{1, 2, 3, 4, 5} << QVector<bool>{true, false, false, false, false} << 1
        << Sens::croissant << G::DecaleDUnPas << true;
    QTest::newRow("décalé, aucune case donnée")
        << QVector<int>{1, 2, 3, 4, 5} << QVector<bool>{false, false, false, false, false} << 1
        << Sens::croissant << G::DecaleDUnPas << false;
    // 72 is the only box to fill; cut to the room of the box, the answer of the child is "601".
    QTest::newRow("72 se dit en trois mots")
        << QVector<int>{70, 71, 72, 73, 74} << QVector<bool>{true, true, false, true, true} << 1
        << Sens::croissant << G::EcritCommeIlSeDit << true;
    QTest::newRow("60 se dit en un mot")
        << QVector<int>{58, 59, 60, 61, 62} << QVector<bool>{true, true, false, true, true} << 1
        << Sens::croissant << G::EcritCommeIlSeDit << false;
}

void TestClasse::uneRangeeDemandeCeQueLeSuiviClasse() {
    // A worksheet row asks for a kind exactly when the answer a child with that mistake writes
    // in one of its boxes is classed so by the overview's classifier.
    QFETCH(QVector<int>, nombres);
    QFETCH(QVector<bool>, donnees);
    QFETCH(int, ecart);
    QFETCH(Sens, sens);
    QFETCH(GenreErreur, genre);
    QFETCH(bool, demande);
    // The bounds 0 and 999 are wide enough for every row of the table, so the numbers and the
    // boxes given decide, not the limits of a level.
    const ReglagesRangee r{int(nombres.size()), ecart, 60, sens, 0, 999};
    QCOMPARE(rangeeVise({nombres, donnees}, r, genre), demande);
    // One box is enough: the row asks for the kind as soon as one of its empty boxes, answered
    // with the mistake, is classed so.
    bool classee = false;
    for (int k = 0; k < nombres.size(); ++k) {
        if (donnees[k])
            continue;
        const auto tape = reponseDEnfant(nombres, donnees, ecart, sens, k, genre);
        if (!tape)
            continue;
        // All the other boxes get their right number, so that the classifier has a single mistake
        // to name and nothing else in the row can explain the result.
        RangeeVerifiee v{nombres, donnees, {}, ecart, sens, std::nullopt};
        for (int j = 0; j < nombres.size(); ++j)
            v.reponses << (j == k ? *tape : QString::number(nombres[j]));
        classee = classee || causeDeLaCase(v, k) == genre;
    }
    // The same expected value is held against rangeeVise above and against the classifier here. A
    // change to the rule of one without the other makes a row of the table fail.
    QCOMPARE(classee, demande);
}

// Three pupils, each for one difficulty: a file with games and a remark of the teacher among them,
// a name that a spreadsheet would take for a formula, and a file whose level is not a number. The
// tests that use them count on exactly three, so one more pupil here changes their figures.
void TestClasse::classeDExemple() {
    inscrire("Zoé",
             "*_*\r\n7\r\nTes résultats :\r\nNiveau 5 : 11 point(s).\r\nune remarque\r\n"
             "d -> Niveau 7 ->  Suites croissantes -> (+2)  de 0 à 99 : 4 point(s).\r\n",
             "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
    inscrire("=1+1", "*_*\r\n2\r\nTes résultats :\r\n",
             "oui\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
    inscrire("Abîmé", "*_*\r\ndeux\r\n");
#ifndef Q_OS_WIN
    // A link among the pupils' files (Windows' own links: the class folder on Windows).
    QVERIFY(QFile::link(QDir::current().filePath("Eleves/KORALI/Zoé"), "Eleves/KORALI/Lien"));
#endif
}

void TestClasse::lignes_data() {
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("points"); // -1: not a result line
    QTest::addColumn<int>("niveau"); // 0: none named
    QTest::newRow("courte") << "Niveau 3 : 7 point(s)." << 7 << 3;
    QTest::newRow("niveau") << "15/12/2026 09:30:05 -> Niveau 12 ->  Suites décroissantes -> "
                               "(- 10)  de 0 à 99 : 11 point(s)."
                            << 11 << 12;
    // A game played on individual parameters names no level, but its points still count.
    QTest::newRow("paramètres") << "15/12/2026 09:30:05 ->  Suites croissantes -> (+5)  de 10 à "
                                   "150 : 8 point(s)."
                                << 8 << 0;
    // The text before the arrow is not read as a date: another date format, or a plain "d" as in
    // the next row, leaves the result readable.
    QTest::newRow("date anglaise") << "12/15/26 9:30:05 AM -> Niveau 2 ->  Suites croissantes -> "
                                      "(+1)  de 0 à 99 : 0 point(s)."
                                   << 0 << 2;
    QTest::newRow("bornes vides") << "d ->  Suites croissantes -> (+1)  de  à  : 4 point(s)." << 4
                                  << 0;
    QTest::newRow("entête") << "Tes résultats :" << -1 << 0;
    QTest::newRow("vide") << "" << -1 << 0;
    // Ending like a result is not enough: the teacher may write a sentence of this kind in the
    // file, and it must not become a game.
    QTest::newRow("mot de l'enseignant") << "Bravo, 3 point(s)." << -1 << 0;
    QTest::newRow("points manquants") << "Niveau 3 :  point(s)." << -1 << 0;
    // The number is larger than an int can hold; the line is left out rather than read with a
    // wrong figure.
    QTest::newRow("points démesurés") << "Niveau 3 : 99999999999 point(s)." << -1 << 0;
    // The end of the line is matched exactly, down to a trailing space.
    QTest::newRow("espace en trop") << "Niveau 3 : 7 point(s). " << -1 << 0;
}

void TestClasse::lignes() {
    QFETCH(QString, ligne);
    QFETCH(int, points);
    QFETCH(int, niveau);
    const auto r = lireLigneResultat(ligne);
    if (points < 0) {
        // A line that is no result gives an empty optional, so the test stops here before anything
        // is read from it.
        QVERIFY(!r);
        return;
    }
    QVERIFY(r);
    QCOMPARE(r->points, points);
    QCOMPARE(r->niveau.value_or(0), niveau);
}

void TestClasse::classe() {
    classeDExemple();
    const QByteArray avant = lireOctets("Eleves/KORALI/Zoé");
    const auto classe = suivreClasse("Eleves/KORALI/", "Eleves/KORALI/Param/");
    // The Param folder that lies among the pupils' files is not counted as a pupil, nor is the
    // link made on systems other than Windows.
    QCOMPARE(classe.size(), 3);
    QCOMPARE(classe[0].nom, QStringLiteral("=1+1"));
    QCOMPARE(classe[0].parties.size(), 0);
    // No game gives an empty optional, not 0 points: 0 is a score a pupil can really have.
    QVERIFY(!classe[0].derniersPoints());
    QCOMPARE(classe[0].parametres, QStringLiteral("oui"));
    QCOMPARE(classe[1].nom, QStringLiteral("Abîmé"));
    // A file that cannot be read keeps its place in the class with its error, which quotes the
    // text at fault, so that the teacher sees the pupil instead of losing sight of her.
    QVERIFY(!classe[1].lisible());
    QVERIFY(classe[1].erreur.contains("deux"));
    QCOMPARE(classe[1].parametres, QStringLiteral("non")); // no parameter file
    const SuiviEleve& zoe = classe[2];
    QCOMPARE(zoe.niveau, 7);
    // The remark between the two results is no game. The history below does keep it: its 4 lines
    // are all those that follow the level, the heading included.
    QCOMPARE(zoe.parties, (QVector<ResultatPartie>{{11, 5}, {4, 7}}));
    QCOMPARE(zoe.derniersPoints().value(), 4);
    QCOMPARE(zoe.meilleursPoints().value(), 11);
    QCOMPARE(zoe.historique.size(), 4);
    QCOMPARE(zoe.parametres, QStringLiteral("non"));
    QCOMPARE(lireOctets("Eleves/KORALI/Zoé"), avant); // read, never written
}

void TestClasse::suiviQuiGardeCeQuIlALu() {
    // Read again with what it kept, the class says what the files say now: a game more, a
    // journal put back shorter, a pupil who left (forgotten) and came back.
    ecrireOctets("Eleves/KORALI/Léa", "*_*\r\n1\r\nTes résultats :\r\n");
    // Each row gives its first number, leaves the second box empty and has the third right, so it
    // adds exactly one wrong box. Different numbers for each i keep the rows distinct.
    auto rangee = [](int i) {
        RangeeVerifiee r;
        r.ecart = 1;
        r.nombres = {i, i + 1, i + 2};
        r.donnees = {true, false, false};
        r.reponses = {QString::number(i), QString(), QString::number(i + 2)};
        return EnregistrementJournal{QDateTime(QDate(2026, 12, 15), QTime(9, 0)), "1", r};
    };
    const QString journal = cheminDuJournal("Eleves/KORALI/", "Léa");
    for (int i = 0; i < 10; ++i)
        ajouterAuJournal(journal, rangee(i));
    // What suivreClasse keeps from one reading to the next. It belongs to the caller and has to
    // outlive the calls that share it.
    JournauxLus lus;
    auto rangeesDeLea = [&] {
        return suivreClasse("Eleves/KORALI/", "Eleves/KORALI/Param/", &lus)
            .value(0)
            .erreurs.rangees;
    };
    QCOMPARE(rangeesDeLea(), 10);
    ajouterAuJournal(journal, rangee(10));
    QCOMPARE(rangeesDeLea(), 11);
    // Read without what was kept, the same journal has to give the same total: 11 rows with one
    // empty box each.
    QCOMPARE(suivreClasse("Eleves/KORALI/", "Eleves/KORALI/Param/").value(0).erreurs.casesFausses,
             11); // as a reading of the whole journal says
    const QByteArray entier = lireOctets(journal);
    // The cut falls just after the first line end past the middle, so the shorter journal holds
    // whole lines only. The + 2 keeps the "\r\n" itself.
    ecrireOctets(journal, entier.first(entier.indexOf("\r\n", entier.size() / 2) + 2));
    // The expected number comes from a full reading of the shortened file, not from a figure
    // written by hand. If the kept reading were simply continued, the result would stay at 11.
    const int moitie = lireBilanDuJournal(journal).rangees;
    QCOMPARE(rangeesDeLea(), moitie);
    QFile::rename("Eleves/KORALI/Léa", "Léa");
    QCOMPARE(suivreClasse("Eleves/KORALI/", "Eleves/KORALI/Param/", &lus).size(), 0);
    // Once the pupil is out of the class, nothing is kept under her name; another pupil who takes
    // the name later cannot inherit her figures.
    QVERIFY(lus.isEmpty());
    QFile::rename("Léa", "Eleves/KORALI/Léa");
    // Back in the class with the same journal, she is counted afresh.
    QCOMPARE(rangeesDeLea(), moitie);
}

void TestClasse::chaqueEleveASesFichiers() {
    // More pupils than are read ahead, each with its own figures, one without a readable file
    // and one whose journal is a folder: every figure goes to its pupil, in the class's order.
    for (int i = 1; i <= 9; ++i) {
        const QString nom = QStringLiteral("Élève %1").arg(i);
        // The first arg() fills both places of %1 and the second fills %2: pupil 3 is at level 3
        // with a game of 13 points at level 3. Figures that all differ show at once when one goes
        // to the wrong pupil.
        inscrire(nom,
                 i == 7 ? QByteArray("*_*\r\nsept\r\n")
                        : QStringLiteral("*_*\r\n%1\r\nTes résultats :\r\nNiveau %1 : %2 "
                                         "point(s).\r\n")
                              .arg(i)
                              .arg(10 + i)
                              .toUtf8(),
                 i % 3 == 0 ? parametresLea : QByteArray());
        // The voice goes to every second pupil, the training to every fourth and the parameters to
        // every third, so that a shift of one place in the results cannot go unseen.
        if (i % 2 == 0)
            ecrireOctets("Eleves/Voix/" + nom + ".txt", "oui\r\n");
        if (i % 4 == 0)
            ecrireOctets("Eleves/Entrainement/" + nom + ".txt", "oui\r\n");
        const QString journal = cheminDuJournal("Eleves/KORALI/", nom);
        // A folder where the journal should be cannot be read as a file. The pupil must still be
        // listed as readable, with no rows counted.
        if (i == 5) {
            QVERIFY(QDir().mkpath(journal));
            continue;
        }
        // Pupil i gets i rows, so the number of rows read back is the number of the pupil.
        for (int rang = 0; rang < i; ++rang) {
            RangeeVerifiee r;
            r.ecart = 1;
            r.nombres = {rang, rang + 1};
            r.donnees = {true, false};
            r.reponses = {QString::number(rang), QString::number(rang + 1)};
            ajouterAuJournal(journal, {QDateTime(QDate(2026, 12, 15), QTime(9, 0)), "1", r});
        }
    }
    const QVector<SuiviEleve> classe = suivreClasse("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QCOMPARE(classe.size(), 9);
    for (int i = 1; i <= 9; ++i) {
        // The numbers have one digit, so the alphabetical order of the names is also the order of
        // the numbers; with a tenth pupil this index would no longer fit.
        const SuiviEleve& e = classe[i - 1];
        QCOMPARE(e.nom, QStringLiteral("Élève %1").arg(i));
        QCOMPARE(e.lisible(), i != 7);
        if (e.lisible()) {
            QCOMPARE(e.niveau, i);
            QCOMPARE(e.parties, (QVector<ResultatPartie>{{10 + i, i}}));
        }
        // The journal is read apart from the pupil's own file: pupil 7, whose level cannot be
        // read, still has 7 rows.
        QCOMPARE(e.erreurs.rangees, i == 5 ? 0 : i);
        QCOMPARE(e.parametres, i % 3 == 0 ? QStringLiteral("oui") : QStringLiteral("non"));
        QCOMPARE(e.lectureAVoixHaute, i % 2 == 0);
        QCOMPARE(e.entrainement, i % 4 == 0);
    }
}

void TestClasse::csv() {
    classeDExemple();
    ecrireOctets("Eleves/Voix/Zoé.txt", "oui\r\n"); // the game is read aloud to Zoé
    const QByteArray octets = exporterCsv(suivreClasse("Eleves/KORALI/", "Eleves/KORALI/Param/"));
    // The whole file is compared, mark and line ends included. An unreadable pupil has the words
    // in the level column and empty figures, but keeps her three settings. The last three columns
    // are empty for everyone here, as nobody has a journal or a reason for help.
    QCOMPARE(octets, QByteArray("\xEF\xBB\xBF"
                                "Nom;Niveau;Parties;Derniers points;Meilleurs points;"
                                "Param\xC3\xA8tres individuels;Lire \xC3\xA0 voix haute;"
                                "Entra\xC3\xAEnement cibl\xC3\xA9;"
                                "Cases fausses (%);Erreur marquante;Besoin d'aide\r\n"
                                "\"'=1+1\";2;0;;;oui;non;non;;;\r\n"
                                "Ab\xC3\xAEm\xC3\xA9;Fichier illisible;;;;non;non;non;;;\r\n"
                                "Zo\xC3\xA9;7;2;4;11;non;oui;non;;;\r\n"));
}

void TestClasse::cellules_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("cellule");
    QTest::newRow("simple") << "Léa"
                            << "Léa";
    // A text that begins with =, +, -, @, a tabulation or a carriage return gets an apostrophe in
    // front and quotes around, so that a spreadsheet shows it instead of computing it.
    QTest::newRow("égal") << "=SOMME(A1)"
                          << "\"'=SOMME(A1)\"";
    QTest::newRow("plus") << "+33"
                          << "\"'+33\"";
    QTest::newRow("moins") << "-2"
                           << "\"'-2\"";
    QTest::newRow("arobase") << "@x"
                             << "\"'@x\"";
    // The separator inside a name calls for quotes only; the apostrophe is kept for cells that
    // look like formulas.
    QTest::newRow("point-virgule") << "a;b"
                                   << "\"a;b\"";
    // A quote within a quoted cell is doubled, the way CSV readers expect it.
    QTest::newRow("guillemets") << "le \"chef\""
                                << "\"le \"\"chef\"\"\"";
    // A cell of spaces goes out as it is, neither trimmed nor quoted.
    QTest::newRow("espaces") << "  "
                             << "  ";
    QTest::newRow("tabulation") << "\t=1"
                                << "\"'\t=1\"";
    QTest::newRow("retour chariot") << "\r=1"
                                    << "\"'\r=1\"";
}

void TestClasse::cellules() {
    QFETCH(QString, texte);
    QTEST(celluleCsv(texte), "cellule");
}

void TestClasse::archiveToutOuRien() {
    // A move that fails half-way puts back what had moved: the pupil stays whole in the class.
    inscrire("Léa", lea, parametresLea);
    ecrireOctets("Eleves/Journal/Léa.csv", "date;...\r\n");
    // A journal already in the archive under this name is what makes the move fail after other
    // files of the pupil may have gone.
    ecrireOctets("Eleves/Archives/2026-2027/Journal/Léa.csv", "un autre journal\r\n");
    QVERIFY_THROWS_EXCEPTION(ErreurFichier,
                             retirerDeLaClasse("Eleves/KORALI/", "Léa", "2026-2027"));
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), lea);
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Léa.param"), parametresLea);
    QCOMPARE(lireOctets("Eleves/Journal/Léa.csv"), QByteArray("date;...\r\n"));
    // Nothing of the failed move may stay in the archive, or the pupil would be found in two
    // places. The journal that was there before keeps its content.
    QVERIFY(!QFile::exists("Eleves/Archives/2026-2027/KORALI/Léa"));
    QVERIFY(!QFile::exists("Eleves/Archives/2026-2027/KORALI/Param/Léa.param"));
    QCOMPARE(lireOctets("Eleves/Archives/2026-2027/Journal/Léa.csv"),
             QByteArray("un autre journal\r\n"));
}

void TestClasse::fichiersImportes_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QStringList>("noms"); // empty: refused as no text
    // Writes the mark of little-endian UTF-16, then each character as two bytes, the low one
    // first, to match it.
    QByteArray utf16("\xFF\xFE");
    for (QChar c : QStringLiteral("Léa\r\nZoé\r\n"))
        utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
    QTest::newRow("UTF-16 avec sa marque") << utf16 << QStringList{"Léa", "Zoé"};
    // The same bytes without their mark hold a zero beside almost every letter; they are refused
    // rather than guessed at.
    QTest::newRow("UTF-16 sans marque") << utf16.mid(2) << QStringList{};
    // The length is given because the literal contains zero bytes, and a QByteArray built without
    // it would stop at the first one.
    QTest::newRow("image PNG") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20)
                               << QStringList{};
    // 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this row tells
    // the two tables apart.
    QTest::newRow("Windows-1252") << QByteArray("L\xE9"
                                                "a\r\n\x80lo\xEFse\r\n")
                                  << QStringList{"Léa", "€loïse"};
}

void TestClasse::fichiersImportes() {
    QFETCH(QByteArray, octets);
    QFETCH(QStringList, noms);
    if (noms.isEmpty()) {
        // Refusal is an exception from the decoder itself, before any name is looked for.
        QVERIFY_THROWS_EXCEPTION(ErreurFichier, decoderTexteImporte(octets));
        return;
    }
    QCOMPARE(::nomsImportes(decoderTexteImporte(octets), FormeDuNom::Prenom), noms);
}

void TestClasse::windows1252CommeICU() {
    // A register exported on Windows reads the same with or without ICU: every byte of
    // Windows-1252 that is a character, against ICU's own table.
    QStringDecoder icu("windows-1252");
    if (!icu.isValid())
        QSKIP("Qt est construit ici sans ICU : sa table de Windows-1252 manque.");
    QByteArray octets;
    // The five values passed over stand for no character in Windows-1252, which leaves 123 lines.
    // The counter is an int because a char could not go past 0xFF to end the loop.
    for (int octet = 0x80; octet <= 0xFF; ++octet)
        if (octet != 0x81 && octet != 0x8D && octet != 0x8F && octet != 0x90 && octet != 0x9D)
            octets += "L" + QByteArray(1, char(octet)) + "a\r\n";
    QCOMPARE(decoderTexteImporte(octets), icu(octets));
}

void TestClasse::nomsQuiNeSontPasDesNoms() {
    QVector<EleveImporte> eleves;
    // The text with a zero in it is given with its length, 5 bytes since é takes two in UTF-8;
    // without the length it would end at "Lé". U+202E shows nothing by itself but turns the
    // direction of the text after it.
    for (const QString& nom :
         {QStringLiteral("L\x01\x02\x1B[31m"), QStringLiteral("=SOMME(A1)"), QStringLiteral("+33"),
          QStringLiteral("@Léa"), QString::fromUtf8("Lé\0a", 5), QStringLiteral("Ann\u202Ee"),
          QStringLiteral("Léa"), QStringLiteral("Zoé 🌟")})
        eleves.append({nom, QString(), false});
    const QVector<LigneImport> lignes = preparerImport(eleves, FormeDuNom::Prenom, {});
    // The first six are refused. Names such as +33 and @Léa would be taken for formulas in the
    // exported class, the same openings that the CSV cells guard against.
    for (int i = 0; i < 6; ++i)
        QVERIFY2(lignes[i].issue == LigneImport::Refuse, qPrintable(QString::number(i)));
    QVERIFY(lignes[0].raison.contains("contrôle"));
    QVERIFY(lignes[1].raison.contains("formule"));
    QVERIFY(lignes[4].raison.contains("contrôle"));
    QVERIFY(lignes[5].raison.contains("contrôle"));
    QCOMPARE(lignes[6].issue, LigneImport::Inscrit);
    // The star takes two QChar in a QString, and a check made unit by unit must not mistake one
    // half for a forbidden character.
    QCOMPARE(lignes[7].issue, LigneImport::Inscrit); // a letter beyond the first plane
}

void TestClasse::deuxPrenomsPareils_data() {
    QTest::addColumn<FormeDuNom>("forme");
    QTest::addColumn<QVector<Homonymes>>("doubles");
    QTest::addColumn<QString>("conseil"); // the form offered, or what to do
    QTest::addColumn<QStringList>("inscrits");
    // The register: two Lucas, one Léa in the list and one in the class, two Martin Hugo.
    QTest::newRow("Prénom : les Lucas se rencontrent")
        << FormeDuNom::Prenom << QVector<Homonymes>{{"Lucas", 2}, {"Hugo", 2}}
        << "Choisissez « Prénom Nom »" << QStringList{"Lucas", "Hugo"};
    // With the initial, the two Lucas part into D and M, but Martin and Moreau still share one.
    // Léa B. no longer meets the Léa of the class and is registered.
    QTest::newRow("Prénom N. : Hugo M. deux fois")
        << FormeDuNom::PrenomInitiale << QVector<Homonymes>{{initiale("Hugo M"), 2}}
        << "Choisissez « Prénom Nom »"
        << QStringList{initiale("Lucas D"), initiale("Lucas M"), initiale("Léa B"),
                       initiale("Hugo M")};
    // The whole names separate everyone, so no warning is expected; the empty advice is then found
    // in the empty text.
    QTest::newRow("Prénom Nom : plus rien")
        << FormeDuNom::PrenomNom << QVector<Homonymes>{} << ""
        << QStringList{"Lucas Dupont", "Lucas Martin", "Léa Bernard", "Hugo Martin", "Hugo Moreau"};
}

void TestClasse::deuxPrenomsPareils() {
    // Warned exactly when the chosen form gives two different pupils of the list one name,
    // counted right, with the form that separates them; the second is never registered quietly.
    QFETCH(FormeDuNom, forme);
    QFETCH(QVector<Homonymes>, doubles);
    QFETCH(QString, conseil);
    QFETCH(QStringList, inscrits);
    const QVector<EleveImporte> eleves =
        elevesImportes("Nom;Prénom\nDupont;Lucas\nMartin;Lucas\nBernard;Léa\nMartin;Hugo\n"
                       "Moreau;Hugo\nDupont;Lucas\n");
    QCOMPARE(homonymes(eleves, forme), doubles);
    const QString avis = avisHomonymes(eleves, forme);
    QCOMPARE(avis.isEmpty(), doubles.isEmpty());
    QVERIFY2(avis.contains(conseil), qPrintable(avis));
    // The warning must quote the number and the name of the first double, so a wrong count shows
    // in the text as well.
    if (!doubles.isEmpty())
        QVERIFY2(avis.contains(QStringLiteral("2 élèves pour « %1 »").arg(doubles[0].nom)),
                 qPrintable(avis));
    const QVector<LigneImport> lignes = preparerImport(eleves, forme, {"Léa"});
    QStringList aInscrire;
    for (const LigneImport& l : lignes)
        if (l.issue == LigneImport::Inscrit)
            aInscrire << l.nom;
    // Of each group of namesakes the first is registered and the later ones are not, in the order
    // of the list.
    QCOMPARE(aInscrire, inscrits);
    // The last line repeats the first pupil: the same pupil twice, not a namesake.
    QCOMPARE(lignes.last().raison, QStringLiteral("deux fois dans la liste"));
    // The second line is Lucas Martin, reduced to the "Lucas" that Dupont already has: the reason
    // speaks of another pupil, unlike that of the repeated line.
    if (forme == FormeDuNom::Prenom)
        QCOMPARE(lignes[1].raison,
                 QStringLiteral("pas d'inscription : même nom qu'un autre élève de la liste"));
}

void TestClasse::bornesDesGenres_data() {
    QTest::addColumn<int>("attendu");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<int>("ecart");
    QTest::addColumn<GenreErreur>("genre");
    QTest::addColumn<bool>("classee");
    using G = GenreErreur;
    // Swapped, 10 would be "01": a lone "1" has lost a digit and is not the same mistake.
    QTest::newRow("10 écrit 1 : pas d'inversion") << 10 << "1" << 1 << G::ChiffresInverses << false;
    QTest::newRow("12 écrit 21 : chiffres inversés")
        << 12 << "21" << 1 << G::ChiffresInverses << true;
    // The number asked for, 9, has a single digit, so "90" cannot be its swap.
    QTest::newRow("9 écrit 9 : rien") << 9 << "90" << 1 << G::ChiffresInverses << false;
    QTest::newRow("écart 5 : grand écart") << 10 << "3" << 5 << G::GrandEcart << true;
    QTest::newRow("écart 4 : pas grand") << 10 << "3" << 4 << G::GrandEcart << false;
    // The ten of 19 kept with the units of 20 gives 10, the only answer of this kind here. The
    // next rows hold it to that: 30 has gone a ten too far and 13 has other units.
    QTest::newRow("20 après 19 écrit 10 : dizaine") << 20 << "10" << 1 << G::PassageDizaine << true;
    QTest::newRow("20 après 19 écrit 30 : pas la dizaine")
        << 20 << "30" << 1 << G::PassageDizaine << false;
    QTest::newRow("20 après 19, unités fausses") << 20 << "13" << 1 << G::PassageDizaine << false;
    QTest::newRow("200 après 199 écrit 100 : centaine")
        << 200 << "100" << 1 << G::PassageCentaine << true;
    // Keeping the hundred of 99 would give 0, not 10, so this answer is another mistake.
    QTest::newRow("100 après 99 écrit 10 : pas la centaine")
        << 100 << "10" << 1 << G::PassageCentaine << false;
    // 11 and 12 have the same ten: an answer wrong by ten is not a missed crossing when there is
    // none.
    QTest::newRow("12 après 11 : pas de dizaine") << 12 << "22" << 1 << G::PassageDizaine << false;
    // The box before shows 6, and "07" is not taken as a number, so it cannot be the given number
    // copied again.
    QTest::newRow("07 pour 7 : pas un nombre") << 7 << "07" << 1 << G::DecaleDUnPas << false;
}

void TestClasse::bornesDesGenres() {
    QFETCH(int, attendu);
    QFETCH(QString, tape);
    QFETCH(int, ecart);
    QFETCH(GenreErreur, genre);
    QFETCH(bool, classee);
    // The box asked is the second of three; the first shows the number before it.
    RangeeVerifiee r{{attendu - ecart, attendu, attendu + ecart},
                     {true, false, true},
                     {},
                     ecart,
                     Sens::croissant,
                     std::nullopt};
    r.reponses = {QString::number(attendu - ecart), tape, QString::number(attendu + ecart)};
    QCOMPARE(causeDeLaCase(r, 1) == genre, classee);
}

void TestClasse::verrouDUnProgrammeArreteSansVerrouNatif() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    // A lock left by a program of this computer that has ended, on a share whose files take no
    // lock of the system's own: it is removed and the pupil taken.
    const QString chemin = dossierDesVerrous("Eleves/KORALI/") + "Léa.lock";
    // A child that ends at once supplies a process number that did exist on this computer and no
    // longer does. _exit() leaves without running the exit handlers or flushing the buffers copied
    // from the test.
    pid_t mort = fork();
    if (mort == 0)
        _exit(0);
    QVERIFY(mort > 0);
    // Until it is waited for, an ended child still holds its number and would pass for a running
    // program.
    QVERIFY(waitpid(mort, nullptr, 0) == mort);
    // Written by hand in the layout of a QLockFile: the process number, the program and the
    // computer, one on each line. The name of this very computer matters, since a process number
    // means nothing on another one.
    ecrireOctets(chemin, QByteArray::number(mort) + "\nsuites-numeriques\n" +
                             systeme::nomDeCetOrdinateur().toUtf8() + "\n");
    // Qt removes a stale lock only under a lock of the file system, which this share refuses:
    // held here, it is refused to Qt the same way.
    const int tenu = ::open(QFile::encodeName(chemin).constData(), O_RDWR);
    // LOCK_NB makes the call fail at once instead of waiting. The descriptor stays open until the
    // pupil has been taken, because closing it would let the lock go.
    QVERIFY(tenu >= 0 && ::flock(tenu, LOCK_EX | LOCK_NB) == 0);
    VerrouEleve verrou("Eleves/KORALI/");
    // prendre() returns an empty optional when the pupil has been taken and the obstacle
    // otherwise, so here success is std::nullopt.
    QCOMPARE(verrou.prendre("Léa"), std::nullopt);
    QCOMPARE(verrou.tenu(), QStringLiteral("Léa"));
    ::close(tenu);
    // Another window then finds Léa held.
    VerrouEleve autre("Eleves/KORALI/");
    // verrou is still alive at this point, and this is a real lock: the stale one was replaced,
    // not just passed over.
    QVERIFY(autre.prendre("Léa").has_value());
#endif
}

void TestClasse::commandeSurLesElevesLibres() {
    // One pupil plays here now, one cannot be served: both are said, the others are served, and
    // the one playing is never touched.
    for (const char* nom : {"Ana", "Bob", "Cleo", "Dan"})
        ecrireOctets(QStringLiteral("Eleves/KORALI/") + nom, "*_*\r\n1\r\nTes résultats :\r\n");
    // Plays the part of the other window: Bob stays held as long as this object lives, that is, to
    // the end of the test.
    VerrouEleve enJeu(dossierElevesDeLaClasse);
    QVERIFY(!enJeu.prendre("Bob"));
    QStringList servis;
    const QStringList rapport = agirSurLesElevesLibres(
        dossierElevesDeLaClasse, {"Ana", "Bob", "Cleo", "Dan"}, [&](const QString& nom) {
            // Thrown before the name is added to servis, so Cleo is not among those served. Dan
            // comes after her in the list, which shows that one failure does not stop the rest.
            if (nom == "Cleo")
                throw ErreurFichier(QStringLiteral("disque plein"));
            servis << nom;
            // The text returned goes into the report, and an empty one adds nothing: Ana is served
            // without a word, which leaves three lines for four pupils.
            return nom == "Dan" ? QStringLiteral("Dan servi.") : QString();
        });
    QCOMPARE(servis, (QStringList{"Ana", "Dan"}));
    QCOMPARE(rapport.size(), 3);
    QVERIFY2(rapport[0].contains("« Bob »"), qPrintable(rapport[0]));
    // One pupil takes one line of the report, even when the obstacle is explained at length
    // elsewhere.
    QVERIFY(!rapport[0].contains(u'\n'));
    QCOMPARE(rapport[1], QStringLiteral("« Cleo » : disque plein"));
    QCOMPARE(rapport[2], QStringLiteral("Dan servi."));
    // Each pupil served was let go again.
    VerrouEleve apres(dossierElevesDeLaClasse);
    // The lock taken for the time of the action is released after it, or Ana could not open her
    // file next.
    QVERIFY(!apres.prendre("Ana"));
}

void TestClasse::registreAvecGuillemets() {
    // A quoted field whose doubled quote comes just before a separator stays one field.
    const QVector<EleveImporte> eleves =
        elevesImportes("Nom;Prénom;Classe\n\"Martin \"\"Le "
                       "Grand\"\";\";\"Léa\";CE1\nDupont;\"\"\"Hugo\"\"\";CP\n");
    QCOMPARE(eleves.size(), 2);
    // The two quotes before the semicolon stand for one quote of the text, not for the end of the
    // field, so the semicolon belongs to the name. The quote after it closes the field.
    QCOMPARE(eleves[0].nom, QStringLiteral("Martin \"Le Grand\";"));
    QCOMPARE(eleves[0].prenom, QStringLiteral("Léa"));
    QCOMPARE(eleves[1].nom, QStringLiteral("Dupont"));
    // Three quotes in a row open the field and then give one quote of the text; the three at the
    // end do the reverse.
    QCOMPARE(eleves[1].prenom, QStringLiteral("\"Hugo\""));
}

void TestClasse::inscriptionGardeLesFichiersLaisses() {
    // Zoé's file was taken out by hand, her parameters, journal and voice choice left: a new
    // Zoé is registered, nothing is replaced, and each file left is said.
    const QByteArray parametres = "oui\r\n1\r\nD\r\n7\r\n9\r\n60\r\n100\r\n300\r\nnon\r\n";
    // Values different from the default parameters, so that a replacement could not go unnoticed.
    ecrireOctets("Eleves/KORALI/Param/Zoé.param", parametres);
    ecrireOctets("Eleves/Journal/Zoé.csv", enteteDuJournal());
    ecrireOctets("Eleves/Voix/Zoé.txt", "oui\r\n");
    const QStringList dit =
        inscrireNouvelEleve("Eleves/KORALI/", "Eleves/KORALI/Param/", "Zoé", "1");
    // The new file has the level passed in the call and no game, whatever the files left behind
    // say.
    QCOMPARE(lireOctets("Eleves/KORALI/Zoé"), QByteArray("*_*\r\n1\r\nTes résultats :\r\n"));
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Zoé.param"), parametres);
    // One message for each file left, in a fixed order: parameters, journal, voice.
    QCOMPARE(dit.size(), 3);
    QVERIFY2(dit[0].contains("paramètres") && dit[0].contains("gardés"), qPrintable(dit[0]));
    QVERIFY(dit[1].contains("journal"));
    QVERIFY(dit[2].contains("Lire à voix haute"));
    // A pupil with nothing left under the name: nothing to say, the default parameters.
    QCOMPARE(inscrireNouvelEleve("Eleves/KORALI/", "Eleves/KORALI/Param/", "Tom", "1"),
             QStringList{});
    // With no file left behind, the parameters are written too. They begin with "non", so the new
    // pupil follows the levels until the teacher decides otherwise.
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Tom.param"),
             QByteArray("non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n"));
}

void TestClasse::archiverJournalEtVoix() {
    // Pupils named as the program's folders are archived and brought back like any other.
    for (const QString nom : {"Journal", "Voix"}) {
        inscrire(nom, lea, parametresLea);
        ecrireOctets("Eleves/Journal/" + nom + ".csv", "date;...\r\n");
        ecrireOctets("Eleves/Voix/" + nom + ".txt", "oui\r\n");
    }
    retirerDeLaClasse("Eleves/KORALI/", "Journal", "2026-2027");
    retirerDeLaClasse("Eleves/KORALI/", "Voix", "2026-2027");
    // The pupils' files go into a folder with the name of the class inside the year, so the file
    // Journal does not meet the folder Journal that holds the journals beside it.
    QCOMPARE(lireOctets("Eleves/Archives/2026-2027/KORALI/Journal"), lea);
    QCOMPARE(lireOctets("Eleves/Archives/2026-2027/Journal/Voix.csv"), QByteArray("date;...\r\n"));
    QCOMPARE(lireOctets("Eleves/Archives/2026-2027/Voix/Journal.txt"), QByteArray("oui\r\n"));
    // Each pupil comes once, with the year. The folders Journal and Voix of the archive must not
    // be listed as pupils of those names.
    QCOMPARE(elevesArchives("Eleves/KORALI/"),
             (QVector<EleveArchive>{{"Journal", "2026-2027"}, {"Voix", "2026-2027"}}));
    remettreDansLaClasse("Eleves/KORALI/", {"Voix", "2026-2027"});
    QCOMPARE(lireOctets("Eleves/KORALI/Voix"), lea);
    // The voice choice comes back with the pupil, not only her results.
    QCOMPARE(lireOctets("Eleves/Voix/Voix.txt"), QByteArray("oui\r\n"));
}

void TestClasse::archiveAncienneRemise() {
    // A pupil an earlier version archived (in the year's folder itself) is still listed and
    // brought back whole.
    ecrireOctets("Eleves/Archives/2025-2026/Zoé", lea);
    // In this layout Param lies directly in the year's folder, with no class folder between, and
    // it must not pass for a pupil in the list.
    ecrireOctets("Eleves/Archives/2025-2026/Param/Zoé.param", parametresLea);
    ecrireOctets("Eleves/Archives/2025-2026/Journal/Zoé.csv", "date;...\r\n");
    QCOMPARE(elevesArchives("Eleves/KORALI/"), (QVector<EleveArchive>{{"Zoé", "2025-2026"}}));
    remettreDansLaClasse("Eleves/KORALI/", {"Zoé", "2025-2026"});
    QCOMPARE(lireOctets("Eleves/KORALI/Zoé"), lea);
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Zoé.param"), parametresLea);
    QCOMPARE(lireOctets("Eleves/Journal/Zoé.csv"), QByteArray("date;...\r\n"));
    // Bringing back moves the files: once it is done, the archive no longer offers the pupil.
    QVERIFY(elevesArchives("Eleves/KORALI/").isEmpty());
}

void TestClasse::lignesIllisiblesDites() {
    // A journal of lines the program cannot read is not « 0 % wrong » in silence: the detail of
    // the pupil says how many lines were left out.
    SuiviEleve e;
    e.erreurs.lignesIllisibles = 400;
    // The warning comes before the statement that there are no rows, so the teacher learns why the
    // figures are empty before reading them.
    QVERIFY2(detailDesErreurs(e).startsWith("400 lignes du journal ne peuvent pas être lues : "
                                            "elles ne sont pas comptées.\nAucune rangée"),
             qPrintable(detailDesErreurs(e)));
    // A single line changes the noun and the verb of the sentence to the singular.
    e.erreurs.lignesIllisibles = 1;
    QVERIFY(detailDesErreurs(e).startsWith("1 ligne du journal ne peut pas être lue"));
    // With nothing left out the warning disappears altogether, instead of announcing 0 lines.
    e.erreurs.lignesIllisibles = 0;
    QVERIFY(detailDesErreurs(e).startsWith("Aucune rangée"));
}

void TestClasse::conseilDansLesTermesDeLaFiche_data() {
    QTest::addColumn<GenreErreur>("genre");
    QTest::addColumn<Sens>("sens");
    QTest::addColumn<int>("ecart");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("conseil");
    const auto C = Sens::croissant, D = Sens::decroissant;
    using G = GenreErreur;
    // The example follows the direction of the sheet: going down it is 100 to 99, and the next
    // row, going up, has 99 to 100.
    QTest::newRow("centaine, décroissante de 0 à 199")
        << G::PassageCentaine << D << 1 << 0 << 199
        << "Attention quand tu passes une centaine, comme de 100 à 99.";
    QTest::newRow("centaine, croissante de 0 à 199")
        << G::PassageCentaine << C << 1 << 0 << 199
        << "Attention quand tu passes une centaine, comme de 99 à 100.";
    // The example keeps to the step as well: by fives, a hundred is reached from 495, never from
    // 499.
    QTest::newRow("centaine, de 5 en 5 jusqu'à 999")
        << G::PassageCentaine << C << 5 << 0 << 999
        << "Attention quand tu passes une centaine, comme de 495 à 500.";
    // No number of the sheet reaches a hundred, so the sentence stands without an example rather
    // than show one the pupil will not meet.
    QTest::newRow("aucune centaine dans la fiche")
        << G::PassageCentaine << C << 1 << 0 << 99 << "Attention quand tu passes une centaine.";
    // The one crossing lies at the very ends of the range, 100 to 98: both bounds belong to the
    // sheet.
    QTest::newRow("centaine au bord") << G::PassageCentaine << D << 2 << 98 << 100
                                      << "Attention quand tu passes une centaine, comme de "
                                         "100 à 98.";
    QTest::newRow("dizaine, croissante de 0 à 99")
        << G::PassageDizaine << C << 1 << 0 << 99
        << "Attention quand tu passes une dizaine, comme de 49 à 50.";
    // From 100 to 99 also changes the ten, but it crosses a hundred, which is another kind; the
    // example has to be a ten only.
    QTest::newRow("dizaine, décroissante de 0 à 199, pas une centaine")
        << G::PassageDizaine << D << 1 << 0 << 199
        << "Attention quand tu passes une dizaine, comme de 90 à 89.";
    QTest::newRow("chiffres, 47 dans la fiche")
        << G::ChiffresInverses << C << 1 << 0 << 99
        << "Écris les chiffres dans le bon ordre : 47, ce n'est pas 74.";
    // 47 is not on this sheet, so another number takes its place. It has two different digits,
    // neither of them 0, and its swap, 15, is a number the pupil can read.
    QTest::newRow("chiffres, de 50 à 99") << G::ChiffresInverses << C << 1 << 50 << 99
                                          << "Écris les chiffres dans le bon ordre : 51, ce "
                                             "n'est pas 15.";
    QTest::newRow("chiffres, pas de nombre à deux chiffres")
        << G::ChiffresInverses << C << 1 << 100 << 300 << "Écris les chiffres dans le bon ordre.";
    // Some advice has no example at all; only its wording follows the direction, "Recule" for a
    // sheet that goes down.
    QTest::newRow("un pas, en reculant") << G::DecaleDUnPas << D << 2 << 0 << 99
                                         << "Recule d'un seul pas à chaque case, sans en sauter.";
}

void TestClasse::conseilDansLesTermesDeLaFiche() {
    // The advice on a sheet aimed at a cause gives its example among the sheet's numbers, in its
    // direction, or none.
    QFETCH(GenreErreur, genre);
    QFETCH(Sens, sens);
    QFETCH(int, ecart);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, conseil);
    // The sentence is compared whole, so any change of wording in the program has to be made in
    // the table too.
    QCOMPARE(conseilALEleve(genre, ReglagesRangee{5, ecart, 40, sens, minimum, maximum}), conseil);
}

// Runs the tests with a QCoreApplication and so needs no display. The moc file is included below
// because the Q_OBJECT class is defined in this source file, and it has to come after the class.
QTEST_GUILESS_MAIN(TestClasse)
#include "tst_classe.moc"
