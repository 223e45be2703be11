// Aimed practice, without a window: the target and mastery from a pupil's chances, the rows
// drawn for a cause (always rows the settings could draw anyway), and the game aiming one row
// in two and moving on when no row can ask for a cause.
#include "EntrainementCible.h"
#include "Generateur.h"
#include "Partie.h"
#include "Suite.h"
#include "TableNiveaux.h"

#include <QTest>
#include <algorithm>

using G = GenreErreur;

namespace {

// A box that asks for the kinds given, right or wrong with a cause, on day j of December.
ChanceDeLaCase chance(std::initializer_list<G> demande, std::optional<G> cause = std::nullopt,
                      int j = 1) {
    ChanceDeLaCase c;
    c.jour = QDate(2026, 12, j);
    for (G g : demande)
        c.demande[int(g)] = true;
    if (cause)
        c.demande[int(*cause)] = true;
    c.cause = cause;
    return c;
}

// The same draws at every run.
void semer(Generateur& hasard, unsigned graine) {
    hasard.changerSource([graine] { return graine; });
    hasard.resemer();
}

// A game of level 1 set up, as the window sets it up before "Commencer".
void preparerAuNiveau1(Partie& p) {
    p.niveau = 1;
    p.preparer();
    p.partiePreparee();
}

// n boxes alike, each in a row of its own.
QVector<ChanceDeLaCase> fois(int n, const ChanceDeLaCase& c) {
    return QVector<ChanceDeLaCase>(n, c);
}

// The state of boxes each checked in a row of its own, unless a row was set.
EtatEntrainement etat(QVector<ChanceDeLaCase> c) {
    for (int i = 0; i < c.size(); ++i)
        if (c[i].rangee == 0)
            c[i].rangee = i + 1;
    return etatDeLEntrainement(c);
}

// The answer of a child who carries nothing into the tens: the tens of the box before kept,
// the units of the number asked (39 then 30 for 40). None where no ten is crossed.
std::optional<QString> dizaineGardee(const QVector<int>& suite, int k) {
    if (k == 0 || suite[k - 1] / 10 == suite[k] / 10 || suite[k] < 0)
        return std::nullopt;
    return QString::number(suite[k - 1] / 10 * 10 + suite[k] % 10);
}

// Whether a row drawn for a cause is a row the settings could draw after these starts.
QString illegal(const RangeeTiree& t, const ReglagesRangee& r,
                const TableauDepuis1<int, 4>& historique) {
    if (t.depart < 0 || t.depart >= plageDepart(r))
        return QStringLiteral("départ hors de la plage");
    if (!departAdmis(t.depart, historique, r.minimum))
        return QStringLiteral("départ refusé après les précédents");
    if (t.nombres != valeursDeLaSuite(t.depart, r.ecart, r.nbCases, r.typeSuite))
        return QStringLiteral("nombres qui ne suivent pas le départ");
    if (std::any_of(t.nombres.cbegin(), t.nombres.cend(),
                    [&](int n) { return n < r.minimum || n > r.maximum; }))
        return QStringLiteral("nombre hors des bornes");
    if (t.donnees.size() != r.nbCases || (r.nbCases > 0 && t.donnees.last()) ||
        t.donnees.count(true) > nbVisiblesPour(r.pourcentVides, r.nbCases))
        return QStringLiteral("cases données");
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(ReglagesRangee)

class TestEntrainement : public QObject {
    Q_OBJECT

private slots:
    void sansErreurRienAViser();
    void cibleSelonLesChances();
    void maitriseApresTroisJustes();
    void uneErreurQuiRevient();
    void autreErreurJamaisVisee();
    void fenetreRecente();
    void maitriseSurDeuxRangees();
    void inversionsDeLEleve();
    void pauseApresDeuxPartiesFaibles_data();
    void pauseApresDeuxPartiesFaibles();
    void chaqueCaseQuiDemandeASaReponse();
    void rienAViserAuNiveau_data();
    void rienAViserAuNiveau();
    void rangeesViseesLegales_data();
    void rangeesViseesLegales();
    void unRangSurDeuxEtLaCibleQuiPasse();
    void laCibleSuitLaPartie();
};

void TestEntrainement::sansErreurRienAViser() {
    const EtatEntrainement e = etat(fois(50, chance({G::PassageDizaine})));
    QVERIFY(e.cibles.isEmpty());
    QVERIFY(e.maitrisees.isEmpty());
}

void TestEntrainement::cibleSelonLesChances() {
    // 3 tens crossed wrong in 10 chances, 4 steps off in 20: the tens first, though fewer.
    QVector<ChanceDeLaCase> c = fois(7, chance({G::PassageDizaine}));
    c += fois(3, chance({}, G::PassageDizaine));
    c += fois(16, chance({G::DecaleDUnPas}));
    c += fois(4, chance({}, G::DecaleDUnPas));
    QCOMPARE(etat(c).cibles, (QList<G>{G::PassageDizaine, G::DecaleDUnPas}));
}

void TestEntrainement::maitriseApresTroisJustes() {
    QVector<ChanceDeLaCase> c{chance({}, G::PassageDizaine, 1), chance({}, G::DecaleDUnPas, 1)};
    // Right where nothing asks for the ten: no run. Two right, then a wrong of another kind on
    // such a box: the run starts again.
    c += fois(5, chance({G::Autre}, std::nullopt, 2));
    c += fois(2, chance({G::PassageDizaine}, std::nullopt, 3));
    c += chance({G::PassageDizaine}, G::Autre, 3);
    c += fois(2, chance({G::PassageDizaine}, std::nullopt, 4));
    QVERIFY(etat(c).cibles.contains(G::PassageDizaine)); // not yet mastered
    c += chance({G::PassageDizaine}, std::nullopt, 5);
    const EtatEntrainement e = etat(c);
    QCOMPARE(e.cibles, QList<G>{G::DecaleDUnPas}); // the aim moves on
    QCOMPARE(e.maitrisees, (QList<Maitrise>{{G::PassageDizaine, QDate(2026, 12, 5)}}));
}

void TestEntrainement::uneErreurQuiRevient() {
    QVector<ChanceDeLaCase> c{chance({}, G::CaseVide, 1)};
    c += fois(3, chance({G::CaseVide}, std::nullopt, 2));
    QVERIFY(etat(c).cibles.isEmpty());
    c += chance({}, G::CaseVide, 9);
    const EtatEntrainement e = etat(c);
    QCOMPARE(e.cibles, QList<G>{G::CaseVide});
    QVERIFY(e.maitrisees.isEmpty());
}

void TestEntrainement::autreErreurJamaisVisee() {
    QVERIFY(etat(fois(10, chance({}, G::Autre))).cibles.isEmpty());
}

void TestEntrainement::fenetreRecente() {
    // A mistake older than the recent boxes, never mastered, stays a target: after the recent
    // ones.
    QVector<ChanceDeLaCase> c{chance({}, G::GrandEcart)};
    c += fois(casesRecentes, chance({G::PassageDizaine}));
    QCOMPARE(etat(c).cibles, QList<G>{G::GrandEcart});
    c += chance({}, G::PassageDizaine);
    QCOMPARE(etat(c).cibles, (QList<G>{G::PassageDizaine, G::GrandEcart}));
}

void TestEntrainement::maitriseSurDeuxRangees() {
    // Three right answers in one row are not enough: the third counts once another row has one.
    QVector<ChanceDeLaCase> c{chance({}, G::PassageCentaine)};
    for (int i = 0; i < 3; ++i) {
        c += chance({G::PassageCentaine}, std::nullopt, 2);
        c.last().rangee = 5;
    }
    QCOMPARE(etat(c).cibles, QList<G>{G::PassageCentaine});
    c += chance({G::PassageCentaine}, std::nullopt, 3);
    c.last().rangee = 6;
    QCOMPARE(etat(c).maitrisees, (QList<Maitrise>{{G::PassageCentaine, QDate(2026, 12, 3)}}));
}

void TestEntrainement::inversionsDeLEleve() {
    // 74 for 47, then 48 and 49 right in one row and 53 right in the next: 53 is no number of
    // the pupil's swaps (another ten, other digits), so the swaps are not mastered; 43 in a
    // third row is, and ends the run.
    auto boite = [](int attendu, int rangee, std::optional<G> cause = std::nullopt) {
        ChanceDeLaCase c;
        c.jour = QDate(2026, 12, 1 + rangee);
        c.rangee = rangee;
        c.attendu = attendu;
        c.demande[int(G::ChiffresInverses)] = deuxChiffresDifferents(attendu);
        c.cause = cause;
        return c;
    };
    QVector<ChanceDeLaCase> c{boite(47, 1, G::ChiffresInverses), boite(48, 2), boite(49, 2),
                              boite(53, 3)};
    EtatEntrainement e = etatDeLEntrainement(c);
    QCOMPARE(e.cibles, QList<G>{G::ChiffresInverses});
    QVERIFY(e.inversions.demande(74)); // the same two digits
    QVERIFY(e.inversions.demande(41)); // the same ten
    QVERIFY(!e.inversions.demande(53));
    QVERIFY(!e.inversions.demande(44)); // no two different digits
    c += boite(43, 4);
    e = etatDeLEntrainement(c);
    QVERIFY(e.cibles.isEmpty());
    QCOMPARE(e.maitrisees, (QList<Maitrise>{{G::ChiffresInverses, QDate(2026, 12, 5)}}));
    // Before any swap, every number of two different digits asks for one.
    QVERIFY(InversionsDeLEleve().demande(53));
    QVERIFY(!InversionsDeLEleve().demande(100));
}

void TestEntrainement::rangeesViseesLegales_data() {
    QTest::addColumn<ReglagesRangee>("r");
    for (int niveau = 1; niveau <= niveauMax; ++niveau)
        QTest::addRow("niveau %d", niveau) << reglagesRangeeDuNiveau(*reglagesDuNiveau(niveau));
    QTest::newRow("paramètres décroissants, bornes 100 à 300")
        << ReglagesRangee{7, 7, 50, Sens::decroissant, 100, 300};
    QTest::newRow("paramètres, 12 cases de 1 en 1")
        << ReglagesRangee{12, 1, 40, Sens::croissant, 0, 99};
    QTest::newRow("paramètres, bornes serrées")
        << ReglagesRangee{3, 2, 30, Sens::croissant, 10, 40};
}

void TestEntrainement::rangeesViseesLegales() {
    // Every row drawn for a cause could have been drawn anyway, and asks for the cause.
    QFETCH(ReglagesRangee, r);
    Generateur hasard;
    semer(hasard, 2026u);
    TableauDepuis1<int, 4> historique{0, 0, 0, 0};
    for (int tour = 0; tour < 20; ++tour)
        for (int g = 0; g < nombreDeGenres; ++g) {
            const auto t = tirerRangeeVisee(historique, r, G(g), EtatEntrainement(), hasard);
            // A cause some row of the settings asks for always finds such a row.
            QCOMPARE(t.has_value(), causeAuNiveau(r, G(g)));
            if (!t)
                continue;
            const QString faute = illegal(*t, r, historique);
            QVERIFY2(faute.isEmpty(), qPrintable(faute));
            QVERIFY(rangeeDemande(t->nombres, t->donnees, r.ecart, r.typeSuite, G(g)));
            decalerHistorique(historique, t->depart);
        }
}

Q_DECLARE_METATYPE(QList<PartieVisee>)

void TestEntrainement::pauseApresDeuxPartiesFaibles_data() {
    QTest::addColumn<QList<PartieVisee>>("parties");
    QTest::addColumn<bool>("pause");
    const PartieVisee faible{"5", 3, true}, forte{"5", 6, true}, sansVisee{"5", 2, false},
        parametres{QStringLiteral("paramètres"), 1, true};
    QTest::newRow("aucune partie") << QList<PartieVisee>{} << false;
    QTest::newRow("une faible") << QList<PartieVisee>{forte, faible} << false;
    QTest::newRow("deux faibles") << QList<PartieVisee>{forte, faible, faible} << true;
    QTest::newRow("la pause a eu lieu") << QList<PartieVisee>{faible, faible, sansVisee} << false;
    QTest::newRow("une assez forte pour monter") << QList<PartieVisee>{faible, forte} << false;
    QTest::newRow("sur paramètres") << QList<PartieVisee>{parametres, parametres} << false;
}

void TestEntrainement::pauseApresDeuxPartiesFaibles() {
    QFETCH(QList<PartieVisee>, parties);
    QFETCH(bool, pause);
    QCOMPARE(entrainementEnPause(parties), pause);
}

void TestEntrainement::chaqueCaseQuiDemandeASaReponse() {
    // The meaning of "asks for" and the classifier agree: at every level, each box that asks
    // for a cause has an answer the classifier names so, the other boxes right.
    Generateur hasard;
    semer(hasard, 44u);
    std::array<int, nombreDeGenres> vues{};
    for (int niveau = 1; niveau <= niveauMax; ++niveau) {
        const ReglagesRangee r = reglagesRangeeDuNiveau(*reglagesDuNiveau(niveau));
        TableauDepuis1<int, 4> brouillon{0, 0, 0, 0};
        for (int i = 0; i < 40; ++i) {
            const RangeeTiree t = tirerUneRangee(brouillon, r, hasard);
            for (int k = 0; k < t.nombres.size(); ++k)
                for (int g = 0; g < nombreDeGenres; ++g)
                    if (caseDemande(t.nombres, t.donnees, r.ecart, r.typeSuite, k, G(g))) {
                        QVERIFY2(
                            reponseDuGenre(t.nombres, t.donnees, r.ecart, r.typeSuite, k, G(g)),
                            qPrintable(QStringLiteral("niveau %1, %2, case %3")
                                           .arg(niveau)
                                           .arg(nomDuGenre(G(g)))
                                           .arg(k + 1)));
                        ++vues[g];
                    }
        }
    }
    for (int g = 0; g < nombreDeGenres; ++g)
        QVERIFY2(vues[g] > 0 || G(g) == G::Autre, qPrintable(nomDuGenre(G(g))));
}

void TestEntrainement::rienAViserAuNiveau_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("cause");
    QTest::addColumn<bool>("possible");
    QTest::newRow("monter, niveau qui monte") << 1 << int(G::MonteAuLieuDeDescendre) << false;
    QTest::newRow("monter, niveau qui descend") << 12 << int(G::MonteAuLieuDeDescendre) << true;
    QTest::newRow("dizaine, pas de 10") << 11 << int(G::PassageDizaine) << false;
    QTest::newRow("dizaine, pas de 1") << 1 << int(G::PassageDizaine) << true;
    QTest::newRow("centaine, jusqu'à 99") << 1 << int(G::PassageCentaine) << false;
    QTest::newRow("centaine, pas de 10 jusqu'à 199") << 35 << int(G::PassageCentaine) << true;
    QTest::newRow("grand écart, pas de 2") << 3 << int(G::GrandEcart) << false;
    QTest::newRow("autre erreur") << 1 << int(G::Autre) << false;
}

void TestEntrainement::rienAViserAuNiveau() {
    QFETCH(int, niveau);
    QFETCH(int, cause);
    QFETCH(bool, possible);
    QCOMPARE(causeAuNiveau(reglagesRangeeDuNiveau(*reglagesDuNiveau(niveau)), G(cause)), possible);
}

void TestEntrainement::laCibleSuitLaPartie() {
    // A pupil with no mistake yet plays plain rows; a ten crossed wrongly during the game is
    // the target from the next row on, and the next row to aim asks for it.
    Generateur hasard;
    semer(hasard, 11u);
    Partie p(hasard);
    preparerAuNiveau1(p);
    p.entrainerAvec(QVector<ChanceDeLaCase>{});
    p.commencer();
    QVERIFY(p.ciblesEntrainement.isEmpty());
    bool faute = false;
    for (int rangee = 1; rangee <= 40 && !faute; ++rangee) {
        QVERIFY(p.proposer1());
        QVERIFY(!p.viseeDeLaRangee);
        const QVector<bool> donnees = p.casesDonnees();
        QVector<QString> reponses;
        for (int k = 0; k < p.nbCases; ++k) {
            const auto fausse = dizaineGardee(p.suite, k);
            const bool ici = !donnees[k] && fausse && !faute;
            reponses << (ici ? *fausse : QString::number(p.suite[k]));
            faute = faute || ici;
        }
        p.verifier(reponses);
    }
    QVERIFY(faute);
    QCOMPARE(p.ciblesEntrainement, QList<G>{G::PassageDizaine});
    do
        QVERIFY(p.proposer1());
    while (!rangeeVisee(p.rangeesDeLaPartie));
    QCOMPARE(p.viseeDeLaRangee, std::optional(G::PassageDizaine));
    QVERIFY(rangeeDemande(p.suite, p.casesDonnees(), p.ecart, p.typeSuite, G::PassageDizaine));
}

void TestEntrainement::unRangSurDeuxEtLaCibleQuiPasse() {
    // Level 1 only goes up: no row asks for "monte au lieu de descendre", and the aim moves on
    // to the ten crossed, one row in two; the row checked says what it was drawn for.
    Generateur hasard;
    semer(hasard, 7u);
    Partie p(hasard);
    preparerAuNiveau1(p);
    p.ciblesEntrainement = {G::MonteAuLieuDeDescendre, G::PassageDizaine};
    p.commencer();
    for (int rangee = 1; rangee <= 6; ++rangee) {
        QVERIFY(p.proposer1());
        const bool visee = rangee % 2 == 0;
        QCOMPARE(p.viseeDeLaRangee, visee ? std::optional(G::PassageDizaine) : std::nullopt);
        if (visee)
            QVERIFY(
                rangeeDemande(p.suite, p.casesDonnees(), p.ecart, p.typeSuite, G::PassageDizaine));
        const Verdict v = p.verifier(QVector<QString>(p.nbCases));
        QCOMPARE(v.aNoter->visee, p.viseeDeLaRangee);
    }
    QCOMPARE(p.ciblesEntrainement, QList<G>{G::PassageDizaine});
    // A new game counts its rows from the first again.
    p.commencer();
    QVERIFY(p.proposer1());
    QCOMPARE(p.viseeDeLaRangee, std::nullopt);
}

QTEST_GUILESS_MAIN(TestEntrainement)
#include "tst_entrainement.moc"
