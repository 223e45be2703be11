// The journal of checked rows and the kinds of mistakes: classing by table, records written and
// read back, a record cut short, a summary of a small class.
#include "Erreurs.h"
#include "GenresErreurs.h"
#include "JournalEleve.h"
#include "LigneJournal.h"
#include "OutilsFichiers.h"
#include "Suite.h"
#include "VersionsRemplacees.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <numeric>
#include <random>

#ifndef Q_OS_WIN
#include "LimiteDeTaille.h"
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// A row from its numbers, given boxes written "=" and the others as typed ("" when empty).
RangeeVerifiee rangee(QVector<int> nombres, QStringList cases, int ecart,
                      Sens sens = Sens::croissant) {
    RangeeVerifiee r;
    r.nombres = std::move(nombres);
    r.ecart = ecart;
    r.sens = sens;
    for (qsizetype k = 0; k < cases.size(); ++k) {
        const bool donnee = cases[k] == "=";
        r.donnees << donnee;
        r.reponses << (donnee ? QString::number(r.nombres[k]) : cases[k]);
    }
    return r;
}

constexpr int juste = -1; // no cause: the box is right, or given

// The next row: every number one more, typed the same way.
EnregistrementJournal autre(EnregistrementJournal e) {
    for (int& n : e.rangee.nombres)
        ++n;
    return e;
}

// A journal of n checked rows from the given one on, a day apart (over several months), some
// boxes wrong in the ways pupils go wrong, some rows drawn for a cause; what the game writes.
QByteArray rangeesDuJournal(int premiere, int n) {
    QByteArray octets;
    for (int i = premiere; i < premiere + n; ++i) {
        const int d = 10 + i % 80;
        QStringList cases{"=", QString::number(d + 1), QString::number(d + 2), "=",
                          QString::number(d + 4)};
        if (i % 3 == 0)
            cases[1] = QString();
        if (i % 5 == 0)
            cases[2] = QString::number(d + 3);
        if (i % 7 == 0) { // digits swapped
            QString t = QString::number(d + 4);
            std::reverse(t.begin(), t.end());
            cases[4] = t;
        }
        EnregistrementJournal e{QDateTime(QDate(2026, 9, 1).addDays(i), QTime(9, 0)), "3",
                                rangee({d, d + 1, d + 2, d + 3, d + 4}, cases, 1)};
        if (i % 4 == 0)
            e.rangee.visee = GenreErreur::CaseVide;
        octets += ligneDuJournal(e);
    }
    return octets;
}

// What a reading gives, as the overview and aimed practice use it.
QStringList releve(const LectureDuJournal& l) {
    const BilanErreurs& b = l.bilan();
    QStringList dits{QStringLiteral("rangées %1, à remplir %2, fausses %3, décroissantes %4")
                         .arg(b.rangees)
                         .arg(b.casesARemplir)
                         .arg(b.casesFausses)
                         .arg(b.casesARemplirDecroissantes)};
    for (int g = 0; g < nombreDeGenres; ++g) {
        QStringList exemples;
        for (const auto& e : b.exemples[g])
            exemples << e.texte();
        dits << QStringLiteral("genre %1 : %2, places %3 %4 %5, exemples %6")
                    .arg(g)
                    .arg(b.parGenre[g])
                    .arg(b.placesParGenre[g][0])
                    .arg(b.placesParGenre[g][1])
                    .arg(b.placesParGenre[g][2])
                    .arg(exemples.join(" | "));
    }
    for (auto [mois, compte] : b.parMois.asKeyValueRange())
        dits << mois + QStringLiteral(" : ") +
                    QString::number(std::accumulate(compte.begin(), compte.end(), 0));
    const EntrainementLu lu = l.entrainement();
    QString causes;
    for (const ChanceDeLaCase& c : lu.chances)
        causes += c.cause ? QChar(u'0' + int(*c.cause)) : u'.';
    dits << QStringLiteral("récentes %1, visées %2, cases %3")
                .arg(lu.rangees)
                .arg(lu.rangeesVisees)
                .arg(causes);
    return dits;
}

} // namespace

Q_DECLARE_METATYPE(RangeeVerifiee)

class TestJournal : public QObject {
    Q_OBJECT

private slots:
    void init() { dossier_ = std::make_unique<QTemporaryDir>(); }
    void lectureDuJournalCommeLeJeu();
    void reponsesTropCourtes();

    void genres_data();
    void genres();
    void exemple();
    void entrainementLuALaFin_data();
    void entrainementLuALaFin();
    void ligneRelue();
    void unSeulLecteur_data();
    void unSeulLecteur();
    void ecrituresConcurrentes();
    void lignesRefusees_data();
    void lignesRefusees();
    void enregistrementCoupe();
    void journalQuiNEstPasUnFichier();
    void versionsRemplaceesParUnLien();
    void disquePleinPuisReprise();
    void bilanEtMarquant();
    void lectureDeLaSuite_data();
    void lectureDeLaSuite();

private:
    QString chemin(const QString& nom) const { return dossier_->filePath(nom); }
    std::unique_ptr<QTemporaryDir> dossier_;
};

void TestJournal::genres_data() {
    QTest::addColumn<RangeeVerifiee>("r");
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("cause");
    using G = GenreErreur;
    auto cause = [](G g) { return int(g); };
    // 38, 40, __ : the pupil writes 32 for 42; the ten is crossed at 40, not at 42.
    QTest::newRow("dizaine, pas franchie ici")
        << rangee({38, 40, 42, 44, 46}, {"=", "=", "32", "44", "46"}, 2) << 2 << cause(G::Autre);
    QTest::newRow("passage de la dizaine")
        << rangee({36, 38, 40, 42, 44}, {"=", "=", "30", "42", "44"}, 2) << 2
        << cause(G::PassageDizaine);
    QTest::newRow("dizaine, en descendant")
        << rangee({54, 52, 50, 48, 46}, {"=", "=", "=", "58", "46"}, 2, Sens::decroissant) << 3
        << cause(G::PassageDizaine);
    QTest::newRow("dizaine, première case")
        << rangee({49, 50, 51, 52, 53}, {"59", "=", "=", "52", "53"}, 1) << 0
        << cause(G::PassageDizaine);
    // 30 for 40, then 31 for 41: going on rightly from one's own mistake is that mistake.
    QTest::newRow("suite de sa propre erreur")
        << rangee({38, 39, 40, 41, 42}, {"=", "=", "30", "31", "="}, 1) << 3
        << cause(G::PassageDizaine);
    QTest::newRow("passage de la centaine")
        << rangee({196, 198, 200, 202, 204}, {"=", "=", "100", "=", "204"}, 2) << 2
        << cause(G::PassageCentaine);
    QTest::newRow("centaine, en descendant")
        << rangee({209, 203, 197, 191}, {"=", "=", "297", "291"}, 6, Sens::decroissant) << 2
        << cause(G::PassageCentaine);
    // 98 then 10 for 100 keeps no hundred: no child who forgets the carry writes it.
    QTest::newRow("10 pour 100 n'est pas la centaine")
        << rangee({96, 98, 100, 102, 104}, {"=", "=", "10", "=", "104"}, 2) << 2 << cause(G::Autre);
    // Going down, the step added: not the tens kept, though 55 has the units of 45 and the tens
    // of 50.
    QTest::newRow("monte : 90 après 80")
        << rangee({90, 80, 70, 60}, {"=", "=", "90", "60"}, 10, Sens::decroissant) << 2
        << cause(G::MonteAuLieuDeDescendre);
    QTest::newRow("monte : 55 après 50")
        << rangee({55, 50, 45, 40}, {"=", "=", "55", "40"}, 5, Sens::decroissant) << 2
        << cause(G::MonteAuLieuDeDescendre);
    QTest::newRow("dizaine en descendant : 49 après 41")
        << rangee({43, 41, 39, 37}, {"=", "=", "49", "37"}, 2, Sens::decroissant) << 2
        << cause(G::PassageDizaine);
    // At a step of 10, 100 more is no ten kept.
    QTest::newRow("pas de 10 : 150 pour 50")
        << rangee({30, 40, 50, 60}, {"=", "=", "150", "60"}, 10) << 2 << cause(G::GrandEcart);
    QTest::newRow("soixante-douze : 601")
        << rangee({70, 71, 72, 73}, {"=", "=", "601", "73"}, 1) << 2 << cause(G::EcritCommeIlSeDit);
    QTest::newRow("quatre-vingts : 420") << rangee({79, 80, 81, 82}, {"=", "420", "81", "82"}, 1)
                                         << 1 << cause(G::EcritCommeIlSeDit);
    QTest::newRow("quatre-vingt-un : 801")
        << rangee({79, 80, 81, 82}, {"=", "=", "801", "82"}, 1) << 2 << cause(G::EcritCommeIlSeDit);
    QTest::newRow("quarante-sept : 407")
        << rangee({45, 46, 47, 48}, {"=", "=", "407", "48"}, 1) << 2 << cause(G::EcritCommeIlSeDit);
    QTest::newRow("dix-sept : 107")
        << rangee({15, 16, 17, 18}, {"=", "=", "107", "18"}, 1) << 2 << cause(G::EcritCommeIlSeDit);
    QTest::newRow("60 n'a qu'un mot : 600")
        << rangee({58, 59, 60, 61}, {"=", "=", "600", "61"}, 1) << 2 << cause(G::Autre);
    QTest::newRow("chiffres inversés")
        << rangee({45, 46, 47, 48, 49}, {"=", "46", "74", "=", "49"}, 1) << 2
        << cause(G::ChiffresInverses);
    QTest::newRow("1 pour 10 n'est pas une inversion")
        << rangee({8, 9, 10, 11, 12}, {"=", "=", "1", "11", "12"}, 1) << 2 << cause(G::Autre);
    QTest::newRow("décalé d'un pas, grand écart")
        << rangee({10, 15, 20, 25, 30}, {"=", "15", "=", "20", "30"}, 5) << 3
        << cause(G::DecaleDUnPas);
    QTest::newRow("case laissée vide")
        << rangee({1, 2, 3, 4, 5}, {"", "=", "=", "4", "5"}, 1) << 0 << cause(G::CaseVide);
    QTest::newRow("décalé, dernière case")
        << rangee({1, 2, 3, 4, 5}, {"1", "=", "=", "4", "6"}, 1) << 4 << cause(G::DecaleDUnPas);
    // Going up where the row goes down, from what the pupil wrote in the box before.
    QTest::newRow("monte au lieu de descendre")
        << rangee({50, 48, 46, 44, 42}, {"=", "52", "54", "=", "42"}, 2, Sens::decroissant) << 2
        << cause(G::MonteAuLieuDeDescendre);
    QTest::newRow("monte, première case")
        << rangee({50, 48, 46, 44, 42}, {"46", "=", "46", "=", "42"}, 2, Sens::decroissant) << 0
        << cause(G::MonteAuLieuDeDescendre);
    QTest::newRow("une erreur en descendant n'est pas le sens")
        << rangee({33, 32, 31, 30, 29}, {"=", "32", "=", "27", "29"}, 1, Sens::decroissant) << 3
        << cause(G::Autre);
    QTest::newRow("grand écart") << rangee({10, 15, 20, 25, 30}, {"=", "15", "=", "23", "30"}, 5)
                                 << 3 << cause(G::GrandEcart);
    QTest::newRow("07 pour 7") << rangee({5, 6, 7, 8, 9}, {"=", "=", "07", "8", "9"}, 1) << 2
                               << cause(G::Autre);
    QTest::newRow("case juste") << rangee({1, 2, 3, 4, 5}, {"1", "=", "=", "4", "5"}, 1) << 0
                                << juste;
    QTest::newRow("case donnée") << rangee({1, 2, 3, 4, 5}, {"1", "=", "=", "4", "5"}, 1) << 1
                                 << juste;
    // The digits as the pupil wrote them, a leading zero included.
    QTest::newRow("05 pour 50") << rangee({30, 40, 50, 60, 70}, {"=", "=", "05", "=", "70"}, 10)
                                << 2 << cause(G::ChiffresInverses);
    QTest::newRow("15 pour 51") << rangee({49, 50, 51, 52, 53}, {"=", "=", "15", "=", "53"}, 1) << 2
                                << cause(G::ChiffresInverses);
    QTest::newRow("001 pour 100") << rangee({80, 90, 100, 110, 120}, {"=", "=", "001", "=", "120"},
                                            10)
                                  << 2 << cause(G::ChiffresInverses);
    QTest::newRow("0 pour 0 n'est pas écrit à l'envers")
        << rangee({2, 1, 0}, {"=", "=", "00"}, 1, Sens::decroissant) << 2 << cause(G::Autre);
    QTest::newRow("11 n'a pas d'inverse")
        << rangee({9, 10, 11, 12, 13}, {"=", "10", "17", "=", "13"}, 1) << 2 << cause(G::Autre);
}

void TestJournal::genres() {
    QFETCH(RangeeVerifiee, r);
    QFETCH(int, indice);
    QFETCH(int, cause);
    const auto trouvee = causeDeLaCase(r, indice);
    QCOMPARE(trouvee ? int(*trouvee) : juste, cause);
    // The overview, reading the row back from a journal, finds every box's cause the same.
    std::array<int, nombreDeGenres> attendus{};
    for (int k = 0; k < r.nombres.size(); ++k)
        if (const auto c = causeDeLaCase(r, k))
            ++attendus[int(*c)];
    const QString j = chemin("Journal/Léa.csv");
    ajouterAuJournal(j, {QDateTime(QDate(2026, 12, 15), QTime(9, 30)), "3", r});
    const BilanErreurs bilan = lireBilanDuJournal(j);
    for (int g = 0; g < nombreDeGenres; ++g)
        QCOMPARE(bilan.parGenre[g], attendus[g]);
}

void TestJournal::exemple() {
    const RangeeVerifiee r = rangee({38, 40, 42, 44, 46}, {"=", "=", "32", "44", ""}, 2);
    QCOMPARE(exempleDErreur(r, 2), QStringLiteral("38, 40, __, 44, 46 : a écrit 32 au lieu de 42"));
    QCOMPARE(exempleDErreur(r, 4),
             QStringLiteral("38, 40, 42, 44, __ : n'a rien écrit au lieu de 46"));
}

void TestJournal::ligneRelue() {
    EnregistrementJournal e{
        QDateTime(QDate(2026, 12, 15), QTime(9, 30, 5)), "12",
        rangee({46, 44, 42, 40, 38}, {"=", "", "24", "=", "38"}, 2, Sens::decroissant)};
    const QByteArray ligne = ligneDuJournal(e);
    QCOMPARE(ligne, QByteArray("2026-12-15T09:30:05;12;d\xC3\xA9"
                               "croissante;2;46 44 42 40 38;"
                               "1 0 0 1 0;= _ 24 = 38;= 0 0 = 1;;\r\n"));
    const auto relue = lireLigneDuJournal(QByteArrayView(ligne).chopped(2));
    QVERIFY(relue);
    QCOMPARE(relue->moment, e.moment);
    QCOMPARE(relue->mode, e.mode);
    QCOMPARE(relue->rangee.nombres, e.rangee.nombres);
    QCOMPARE(relue->rangee.donnees, e.rangee.donnees);
    QCOMPARE(relue->rangee.reponses, e.rangee.reponses);
    QCOMPARE(relue->rangee.sens, Sens::decroissant);
    QCOMPARE(lireLigneDuJournal(
                 QByteArrayView(ligneDuJournal({e.moment, "paramètres", e.rangee})).chopped(2))
                 ->mode,
             QStringLiteral("paramètres"));
    // A row drawn for a cause says which; a record of a journal from before says none, and is
    // read the same.
    EnregistrementJournal visee = e;
    visee.rangee.visee = GenreErreur::PassageDizaine;
    const QByteArray ligneVisee = ligneDuJournal(visee);
    QVERIFY(ligneVisee.endsWith(";= 0 0 = 1;passage de la dizaine;\r\n"));
    QCOMPARE(lireLigneDuJournal(QByteArrayView(ligneVisee).chopped(2))->rangee.visee,
             GenreErreur::PassageDizaine);
    // A row says when its game started; the records of a journal from before say nothing.
    EnregistrementJournal dansUnePartie = visee;
    dansUnePartie.partie = QDateTime(QDate(2026, 12, 15), QTime(9, 28));
    const QByteArray lignePartie = ligneDuJournal(dansUnePartie);
    QVERIFY(lignePartie.endsWith(";passage de la dizaine;2026-12-15T09:28:00\r\n"));
    QCOMPARE(lireLigneDuJournal(QByteArrayView(lignePartie).chopped(2))->partie,
             dansUnePartie.partie);
    QVERIFY(!lireLigneDuJournal(QByteArrayView(ligneVisee).chopped(2))->partie.isValid());
    const QByteArray ancienne = "2026-12-15T09:30:05;12;d\xC3\xA9"
                                "croissante;2;46 44 42 40 38;1 0 0 1 0;= _ 24 = 38;= 0 0 = 1";
    const auto lueAncienne = lireLigneDuJournal(ancienne);
    QVERIFY(lueAncienne);
    QCOMPARE(lueAncienne->rangee.reponses, e.rangee.reponses);
    QCOMPARE(lueAncienne->rangee.visee, std::nullopt);
    // A record read as it is: an aim the program does not know is no aim, fields after its own
    // (a later version's) are passed over; the row is read all the same.
    for (const QByteArray& suite :
         {QByteArray(";passage de la diz"), QByteArray(";;"), QByteArray(";;champ d'après"),
          QByteArray(";;;champ d'après")}) {
        const auto lue = lireLigneDuJournal(ancienne + suite);
        QVERIFY2(lue, suite.constData());
        QCOMPARE(lue->rangee.reponses, e.rangee.reponses);
        QCOMPARE(lue->rangee.visee, std::nullopt);
    }
    const auto aVenir =
        lireLigneDuJournal(QByteArrayView(ligneVisee).chopped(2).toByteArray() + ";plus tard");
    QVERIFY(aVenir);
    QCOMPARE(aVenir->rangee.visee, GenreErreur::PassageDizaine);
}

void TestJournal::lignesRefusees_data() {
    QTest::addColumn<QByteArray>("ligne");
    QTest::newRow("coupée") << QByteArray("2026-12-15T09:30:05;12;croissante;2;1 2 3");
    QTest::newRow("colonnes en moins")
        << QByteArray("2026-12-15T09:30:05;12;croissante;2;1 2;0 0;1 2");
    QTest::newRow("date fausse") << QByteArray("hier;12;croissante;2;1 2;0 0;1 2;1 1");
    QTest::newRow("pas UTF-8") << QByteArray(
        "2026-12-15T09:30:05;\xE9t\xE9;croissante;2;1 2;0 0;1 2;1 1");
    QTest::newRow("cases inégales")
        << QByteArray("2026-12-15T09:30:05;12;croissante;2;1 2 3;0 0;1 2;1 1");
    QTest::newRow("sens inconnu") << QByteArray(
        "2026-12-15T09:30:05;12;montante;2;1 2;0 0;1 2;1 1");
    QTest::newRow("vide") << QByteArray();
}

void TestJournal::lignesRefusees() {
    QFETCH(QByteArray, ligne);
    QCOMPARE(lireLigneDuJournal(ligne), std::nullopt);
}

void TestJournal::enregistrementCoupe() {
    const QString j = chemin("Journal/Léa.csv");
    const EnregistrementJournal e{QDateTime(QDate(2026, 12, 15), QTime(9, 30)), "3",
                                  rangee({38, 40, 42, 44, 46}, {"=", "=", "32", "44", "46"}, 2)};
    ajouterAuJournal(j, e);
    ajouterAuJournal(j, e); // checked again: one row
    ajouterAuJournal(j, autre(e));
    // A crash cuts the third record short; a line of another encoding comes in by hand.
    {
        QFile f(j);
        QVERIFY(f.open(QIODevice::Append));
        f.write("2026-12-15T09:31:00;\xE9t\xE9;croissante;2;1 2;0 0;1 2;1 1\r\n");
        f.write("2026-12-15T09:32:00;3;croissante;2;38 40 4");
    }
    QCOMPARE(lireBilanDuJournal(j).rangees, 2);
    // The line of another encoding cannot be read: counted, for the teacher to hear of it.
    QCOMPARE(lireBilanDuJournal(j).lignesIllisibles, 1);
    // The next record starts on a line of its own: it is read, the cut one is not.
    ajouterAuJournal(j, e);
    QCOMPARE(lireBilanDuJournal(j).rangees, 3);
    QFile f(j);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("\xEF\xBB\xBF"
                                   "date;niveau;sens;"));
}

void TestJournal::journalQuiNEstPasUnFichier() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    // A FIFO in the journal's place would swallow every row: the write says it instead.
    QVERIFY(QDir().mkpath(chemin("Journal")));
    QVERIFY(mkfifo(QFile::encodeName(chemin("Journal/Léa.csv")).constData(), 0600) == 0);
    const EnregistrementJournal e{QDateTime(QDate(2026, 12, 15), QTime(9, 30)), "3",
                                  rangee({1, 2, 3, 4, 5}, {"=", "2", "", "=", "5"}, 1)};
    QVERIFY_THROWS_EXCEPTION(ErreurFichier, ajouterAuJournal(chemin("Journal/Léa.csv"), e));
#endif
}

void TestJournal::versionsRemplaceesParUnLien() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    // The folder of kept versions is a link: said as a link, and the file is left as it was.
    QVERIFY(QDir().mkpath(chemin("Eleves/KORALI")));
    QVERIFY(QDir().mkpath(chemin("ailleurs")));
    QVERIFY(QFile::link(chemin("ailleurs"), chemin("Eleves/Remplaces")));
    QFile f(chemin("Eleves/KORALI/Léa"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("*_*\r\n1\r\n");
    f.close();
    try {
        garderVersionRemplacee(chemin("Eleves/KORALI/Léa"), chemin("Eleves/KORALI/"),
                               QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
        QFAIL("gardée à travers un lien");
    } catch (const ErreurFichier& e) {
        QVERIFY2(e.texte().contains("lien symbolique"), qPrintable(e.texte()));
    }
    QVERIFY(QDir(chemin("ailleurs")).isEmpty());
#endif
}

void TestJournal::disquePleinPuisReprise() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    const QString j = chemin("Journal/Léa.csv");
    const EnregistrementJournal e{QDateTime(QDate(2026, 12, 15), QTime(9, 30)), "3",
                                  rangee({1, 2, 3, 4, 5}, {"=", "2", "", "=", "5"}, 1)};
    ajouterAuJournal(j, e);
    const qint64 avant = QFileInfo(j).size();
    {
        LimiteDeTaille limite(avant + 20);
        QVERIFY_THROWS_EXCEPTION(ErreurFichier, ajouterAuJournal(j, e));
    }
    QCOMPARE(lireBilanDuJournal(j).rangees, 1); // the first whole, the cut one skipped
    ajouterAuJournal(j, autre(e));
    QCOMPARE(lireBilanDuJournal(j).rangees, 2);
#endif
}

void TestJournal::bilanEtMarquant() {
    // Léa swaps digits; the class as a whole mostly leaves boxes empty.
    // Written and read back as the game and the overview do.
    const QDateTime decembre(QDate(2026, 12, 15), QTime(9, 0));
    for (int i = 0; i < 3; ++i)
        ajouterAuJournal(chemin("Léa.csv"),
                         {decembre, "5",
                          rangee({45 + 10 * i, 46 + 10 * i, 47 + 10 * i, 48 + 10 * i, 49 + 10 * i},
                                 {"=", QString::number(46 + 10 * i), QString::number(74 + i), "=",
                                  QString::number(49 + 10 * i)},
                                 1)});
    for (int i = 0; i < 5; ++i)
        ajouterAuJournal(chemin("Tom.csv"),
                         {decembre.addMonths(1), "5",
                          rangee({1 + i, 2 + i, 3 + i, 4 + i, 5 + i}, {"", "=", "", "=", "="}, 1)});
    const BilanErreurs lea = lireBilanDuJournal(chemin("Léa.csv"));
    const BilanErreurs tom = lireBilanDuJournal(chemin("Tom.csv"));
    QCOMPARE(lea.casesARemplir, 9);
    QCOMPARE(lea.casesFausses, 3);
    QCOMPARE(lea.parGenre[int(GenreErreur::ChiffresInverses)], 3);
    QCOMPARE(lea.exemples[int(GenreErreur::ChiffresInverses)].size(), exemplesParGenre);
    QCOMPARE(tom.parMois.keys(), QStringList{"2027-01"});
    BilanErreurs classe;
    classe.ajouter(lea);
    classe.ajouter(tom);
    QCOMPARE(genreMarquant(lea, classe), GenreErreur::ChiffresInverses);
    QCOMPARE(genreMarquant(tom, classe), GenreErreur::CaseVide);
    QCOMPARE(genreMarquant(BilanErreurs{}, classe), std::nullopt);
    // Alone in a class, her only cause is still hers.
    QCOMPARE(genreMarquant(lea, lea), GenreErreur::ChiffresInverses);
    QCOMPARE(genrePrincipal(lea), GenreErreur::ChiffresInverses);
    QCOMPARE(genrePrincipal(BilanErreurs{}), std::nullopt);
}

void TestJournal::unSeulLecteur_data() {
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<bool>("lue");
    const QByteArray suite = ";3;croissante;2;10 12 14;1 0 0;= 12 15;= 1 0";
    QTest::newRow("juste") << "2026-12-15T09:30:05" + suite << true;
    QTest::newRow("date impossible") << "2026-13-45T99:99:99" + suite << false;
    QTest::newRow("29 février d'une année non bissextile")
        << "2026-02-29T09:30:05" + suite << false;
    QTest::newRow("nombre avec une espace")
        << QByteArray("2026-12-15T09:30:05;3;croissante; 2;10 12 14;1 0 0;= 12 15;= 1 0") << false;
    QTest::newRow("mode qui n'est pas de l'UTF-8")
        << QByteArray("2026-12-15T09:30:05;\xC0\x80;croissante;2;10 12 14;1 0 0;= 12 15;= 1 0")
        << false;
    QByteArray longue = "2026-12-15T09:30:05;3;croissante;1;";
    QByteArray donnees, reponses;
    for (int k = 0; k < casesLuesMax + 1; ++k) {
        longue += (k ? " " : "") + QByteArray::number(k);
        donnees += k ? " 0" : "0";
        reponses += k ? " _" : "_";
    }
    QTest::newRow("rangée trop longue")
        << longue + ";" + donnees + ";" + reponses + ";" + reponses << false;
}

void TestJournal::unSeulLecteur() {
    // The overview's figures and the rows it shows read a line the same way.
    QFETCH(QByteArray, ligne);
    QFETCH(bool, lue);
    QCOMPARE(lireLigneDuJournal(ligne).has_value(), lue);
    QFile f(chemin("j.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(enteteDuJournal() + ligne + "\r\n");
    f.close();
    QCOMPARE(lireBilanDuJournal(chemin("j.csv")).rangees, lue ? 1 : 0);
}

void TestJournal::ecrituresConcurrentes() {
#ifdef Q_OS_WIN
    QSKIP("Propre à POSIX (droits, liens, limites de taille, processus) : essayé sous Debian.");
#else
    // Several programs create one new journal and append to it at once: its header once, every
    // record whole, no empty line.
    const QString journal = chemin("Journal/Léa.csv");
    EnregistrementJournal e{QDateTime(QDate(2026, 12, 15), QTime(9, 30, 5)), "3", {}};
    e.rangee.nombres = {10, 12, 14};
    e.rangee.donnees = {true, false, false};
    e.rangee.reponses = {"10", "12", "15"};
    e.rangee.ecart = 2;
    constexpr int programmes = 6, lignes = 150;
    QList<pid_t> enfants;
    for (int p = 0; p < programmes; ++p) {
        const pid_t pid = fork();
        if (pid == 0) {
            for (int k = 0; k < lignes; ++k)
                ajouterAuJournal(journal, e);
            _exit(0);
        }
        enfants << pid;
    }
    for (pid_t pid : enfants) {
        int etat = 0;
        waitpid(pid, &etat, 0);
        QVERIFY(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    }
    QFile f(journal);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    QCOMPARE(octets.count(enteteDuJournal()), 1);
    QVERIFY(octets.startsWith(QByteArray(bomDuJournal) + enteteDuJournal()));
    QCOMPARE(octets.count(ligneDuJournal(e)), programmes * lignes);
    QVERIFY(!octets.contains("\r\n\r\n"));
    QCOMPARE(octets.size(), qsizetype(3 + enteteDuJournal().size() +
                                      programmes * lignes * ligneDuJournal(e).size()));
#endif
}

void TestJournal::lectureDuJournalCommeLeJeu() {
    // The overview reads a year of journals with its own fast walk over the rows; every cause it
    // counts must be the game's own judgement of the box. Rows of every length and step, both
    // ways, with the slips children make (nothing typed, digits swapped, a step too many or too
    // few, a ten or a hundred off, one off, the number before again, anything), written as the
    // game writes them and read as the overview reads them.
    // (The slips also include the step taken the other way and a number written as it is said.)
    std::mt19937 hasard(20261218);
    const auto tirer = [&](int n) { return int(hasard() % unsigned(n)); };
    const QString journal = dossier_->filePath("Léa.csv");
    std::array<int, nombreDeGenres> attendus{};
    int faussesAttendues = 0;
    QVector<int> precedente;
    for (int r = 0; r < 3000; ++r) {
        RangeeVerifiee rangee;
        const int taille = 2 + tirer(8);
        rangee.ecart = 1 + tirer(12);
        rangee.sens = tirer(2) ? Sens::croissant : Sens::decroissant;
        do {
            rangee.nombres = valeursDeLaSuite(tirer(900), rangee.ecart, taille, rangee.sens);
        } while (rangee.nombres == precedente);
        precedente = rangee.nombres;
        for (int k = 0; k < taille; ++k) {
            const bool donnee = k < taille - 1 && tirer(3) == 0;
            rangee.donnees << donnee;
            const int juste = rangee.nombres[k];
            const int pas = rangee.sens == Sens::croissant ? rangee.ecart : -rangee.ecart;
            QString reponse;
            switch (donnee ? 0 : tirer(12)) {
            case 0:
                reponse = QString::number(juste);
                break;
            case 1:
                reponse.clear();
                break;
            case 2: {
                QString chiffres = QString::number(juste);
                std::reverse(chiffres.begin(), chiffres.end());
                reponse = chiffres;
                break;
            }
            case 3:
                reponse = QString::number(juste + pas);
                break;
            case 4:
                reponse = QString::number(juste - pas);
                break;
            case 5:
                reponse = QString::number(juste + (tirer(2) ? 10 : -10));
                break;
            case 6:
                reponse = QString::number(juste + (tirer(2) ? 100 : -100));
                break;
            case 7:
                reponse = QString::number(juste + (tirer(2) ? 1 : -1));
                break;
            case 8:
                reponse = QString::number(k > 0 ? rangee.nombres[k - 1] : juste + 2);
                break;
            case 9: // the step the other way from the box before
                reponse = QString::number(k > 0 ? rangee.nombres[k - 1] - pas : juste);
                break;
            case 10: // as it is said: "6012" for 72, "407" for 47
                reponse = juste >= 70 && juste <= 79
                              ? QStringLiteral("60") + QString::number(juste - 60)
                              : QString::number(juste / 10 * 10) + QString::number(juste % 10);
                break;
            default:
                reponse = QString::number(tirer(1000));
                break;
            }
            // What a box takes: digits, three at most.
            rangee.reponses << (donnee ? reponse : reponse.remove(u'-').left(3));
        }
        for (int k = 0; k < taille; ++k)
            if (const auto cause = causeDeLaCase(rangee, k)) {
                ++attendus[std::size_t(*cause)];
                ++faussesAttendues;
            }
        ajouterAuJournal(journal, {QDateTime(QDate(2026, 9, 1), QTime(8, 0)).addSecs(r * 60),
                                   QStringLiteral("3"), rangee});
    }
    const BilanErreurs bilan = lireBilanDuJournal(journal);
    QCOMPARE(bilan.rangees, 3000);
    QCOMPARE(bilan.casesFausses, faussesAttendues);
    for (int g = 0; g < nombreDeGenres; ++g)
        QVERIFY2(bilan.parGenre[std::size_t(g)] == attendus[std::size_t(g)],
                 qPrintable(QStringLiteral("%1 : %2 lus, %3 attendus")
                                .arg(nomDuGenre(GenreErreur(g)))
                                .arg(bilan.parGenre[std::size_t(g)])
                                .arg(attendus[std::size_t(g)])));
    for (int g = 0; g < nombreDeGenres; ++g)
        QVERIFY2(attendus[std::size_t(g)] > 0, qPrintable(nomDuGenre(GenreErreur(g))));
}

void TestJournal::reponsesTropCourtes() {
    // A record whose answers are fewer than its boxes (cut by hand) is not read with the answers
    // of the record before: it is counted as a line that cannot be read.
    RangeeVerifiee rangee;
    rangee.nombres = {10, 11, 12, 13};
    rangee.donnees = {false, false, false, false};
    rangee.reponses = {"9", "8", "7", "6"};
    const QDateTime moment(QDate(2026, 12, 1), QTime(9, 0));
    QByteArray journal = QByteArray(bomDuJournal) + enteteDuJournal() +
                         ligneDuJournal({moment, QStringLiteral("1"), rangee});
    rangee.nombres = {20, 21, 22, 23};
    rangee.reponses = {"20", "21", "22", "23"};
    QList<QByteArray> champs =
        ligneDuJournal({moment.addSecs(60), QStringLiteral("1"), rangee}).split(';');
    champs[6] = "20 21";
    journal += champs.join(';');
    const QString chemin = dossier_->filePath("Léa.csv");
    ecrireOctets(chemin, journal);
    const BilanErreurs bilan = lireBilanDuJournal(chemin);
    QCOMPARE(bilan.rangees, 1);
    QCOMPARE(bilan.casesFausses, 4);
    QCOMPARE(bilan.lignesIllisibles, 1);
}

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"

void TestJournal::entrainementLuALaFin_data() {
    QTest::addColumn<QByteArray>("journal");
    const QByteArray debut = bomDuJournal + enteteDuJournal();
    // Rows checked again right after, and a line nobody can read, all along a journal longer
    // than the part read first.
    QByteArray annee = debut;
    for (int i = 0; i < 6000; ++i) {
        const QByteArray ligne = rangeesDuJournal(i, 1);
        annee += ligne;
        if (i % 9 == 0)
            annee += ligne; // checked again
        if (i % 1000 == 500)
            annee += "ligne abîmée\r\n";
    }
    QTest::newRow("une année") << annee;
    QTest::newRow("quelques rangées") << debut + rangeesDuJournal(0, 30);
    QTest::newRow("vide") << QByteArray();
    // Lines so long that the last rows lie further back than the part read first.
    QByteArray longues = debut;
    for (int i = 0; i < 1000; ++i) {
        QByteArray ligne = rangeesDuJournal(i, 1);
        ligne.replace(";3;", ";" + QByteArray(1000, 'n') + QByteArray::number(i) + ";");
        longues += ligne;
    }
    QTest::newRow("lignes longues") << longues;
}

void TestJournal::entrainementLuALaFin() {
    // Aimed practice reads only the journal's end, and finds there what a reading of the whole
    // journal finds: the same last rows, first checks only.
    QFETCH(QByteArray, journal);
    const QString j = chemin("Journal/Léa.csv");
    QDir().mkpath(chemin("Journal"));
    ecrireOctets(j, journal);
    LectureDuJournal entiere(false);
    entiere.lireLaSuite(j);
    const EntrainementLu attendu = entiere.entrainement();
    const EntrainementLu lu = lireEntrainement(j);
    QCOMPARE(lu.rangees, attendu.rangees);
    QCOMPARE(lu.rangeesVisees, attendu.rangeesVisees);
    QCOMPARE(lu.chances.size(), attendu.chances.size());
    for (qsizetype k = 0; k < lu.chances.size(); ++k) {
        QCOMPARE(lu.chances[k].jour, attendu.chances[k].jour);
        QCOMPARE(lu.chances[k].cause, attendu.chances[k].cause);
        QVERIFY(lu.chances[k].demande == attendu.chances[k].demande);
    }
    QCOMPARE(lu.rangees, std::min(rangeesPourLEntrainement, attendu.rangees));
}

void TestJournal::lectureDeLaSuite_data() {
    // The journal at the first reading, then at the second.
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QByteArray>("apres");
    const QByteArray debut = bomDuJournal + enteteDuJournal();
    const QByteArray annee = debut + rangeesDuJournal(0, 300);
    QTest::newRow("une partie de plus") << annee << annee + rangeesDuJournal(300, 20);
    QTest::newRow("rien de neuf") << annee << annee;
    QTest::newRow("au-delà des 400 rangées récentes")
        << annee << annee + rangeesDuJournal(300, 150);
    const QByteArray ligne = rangeesDuJournal(300, 1);
    QTest::newRow("ligne en cours d'écriture, puis finie")
        << annee + ligne.first(20) << annee + ligne + rangeesDuJournal(301, 3);
    // The last row read checked again as the next bytes begin: one row.
    QTest::newRow("revérifiée à la jonction")
        << annee << annee + rangeesDuJournal(299, 1) + rangeesDuJournal(300, 2);
    QTest::newRow("raccourci") << annee << debut + rangeesDuJournal(0, 40);
    QTest::newRow("raccourci puis allongé")
        << annee << annee.first(annee.size() - 200) + rangeesDuJournal(500, 30);
    QTest::newRow("remplacé par un autre, plus long")
        << annee << debut + rangeesDuJournal(1000, 330);
    QTest::newRow("vidé") << annee << QByteArray();
    QTest::newRow("d'abord vide") << QByteArray() << annee;
    QTest::newRow("d'abord l'en-tête seul") << debut << annee;
}

void TestJournal::lectureDeLaSuite() {
    // Reading only what was appended gives what reading the whole journal gives.
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    const QString j = chemin("Léa.csv");
    auto ecrire = [&](const QByteArray& octets) {
        QFile f(j);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(octets), octets.size());
    };
    ecrire(avant);
    LectureDuJournal suivie;
    suivie.lireLaSuite(j);
    ecrire(apres);
    suivie.lireLaSuite(j);
    LectureDuJournal entiere;
    entiere.lireLaSuite(j);
    QCOMPARE(releve(suivie), releve(entiere));
    QCOMPARE(suivie.octetsLus(), entiere.octetsLus());
    QVERIFY(entiere.bilan().rangees > 0 || apres.size() < 300);
    // Gone: nothing to say.
    QVERIFY(QFile::remove(j));
    suivie.lireLaSuite(j);
    QCOMPARE(releve(suivie), releve(LectureDuJournal()));
}
