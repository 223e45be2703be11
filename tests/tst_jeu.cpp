// Whole games played through the game class alone: no window, no widget.
#include "Erreurs.h"
#include "Generateur.h"
#include "GenresErreurs.h"
#include "JournalEleve.h"
#include "OutilsFichiers.h"
#include "Partie.h"
#include "SuiviClasse.h"
#include "Verification.h"

#include <QTest>
#include <functional>

Q_DECLARE_METATYPE(Sens)

namespace {

const QString date = QStringLiteral("15/12/2026 09:30:05");

// A generator with a fixed seed, as a test wants it.
struct Graine {
    Graine() {
        hasard.changerSource([] { return 20261215u; });
        hasard.resemer();
    }
    Generateur hasard;
};

// The right answer in each box the pupil can fill; given boxes show their number.
QVector<QString> reponsesJustes(const Partie& p) {
    QVector<QString> r;
    for (int k = 1; k <= p.nbCases; ++k)
        r << QString::number(p.suite[k - 1]);
    return r;
}

// Plays a game to its end: points rows solved, the others left, 100 ticks of the clock.
void jouerJusquAuBout(Partie& p, int points) {
    p.preparer();
    p.commencer();
    QVERIFY(p.proposer1());
    int faits = 0;
    for (int tic = 1; tic <= ticsParPartie; ++tic) {
        if (faits < points && !p.rangeeComptee) {
            QVERIFY(p.verifier(reponsesJustes(p)).point);
            ++faits;
            while (!p.ticPause()) {
            }
            QVERIFY(p.proposer1());
        }
        QCOMPARE(p.tic(), tic == ticsParPartie);
    }
    QCOMPARE(p.score, points);
}

// A pupil's habit: what the pupil types in each box to fill of the row (box 1 first), given
// the row and what the boxes before show.
using Habitude = std::function<QVector<QString>(const Partie&)>;

// Each box to fill answered by the rule, from the boxes before as the pupil sees them (a given
// number, or what the pupil wrote there).
Habitude
caseParCase(std::function<std::optional<int>(int attendu, std::optional<int> avantVu,
                                             std::optional<int> apres, int k, const Partie& p)>
                regle) {
    return [regle](const Partie& p) {
        QVector<QString> r;
        std::optional<int> vu;
        for (int k = 1; k <= p.nbCases; ++k) {
            const int attendu = p.suite[k - 1];
            if (p.estDonnee(k)) {
                r << QString::number(attendu);
                vu = attendu;
                continue;
            }
            const auto apres = k < p.nbCases ? std::optional(p.suite[k]) : std::nullopt;
            const auto tape = regle(attendu, vu, apres, k, p);
            r << (tape ? QString::number(*tape) : QString());
            vu = tape.value_or(attendu);
        }
        return r;
    };
}

// Plays games at these levels with the habit: each row checked as the habit has it, then
// corrected and checked again, every check written to the pupil's journal as the game does.
void jouerAvecLHabitude(const QString& nom, const QVector<int>& niveaux, const Habitude& habitude) {
    Generateur hasard;
    hasard.changerSource([n = qHash(nom)] { return unsigned(n); });
    hasard.resemer();
    Partie p(hasard);
    QDateTime moment(QDate(2026, 12, 1), QTime(9, 0));
    const QString journal = cheminDuJournal("Eleves/KORALI/", nom);
    for (int niveau : niveaux) {
        p.niveau = niveau;
        p.preparer();
        p.commencer();
        for (int rangee = 0; rangee < 12; ++rangee) {
            QVERIFY(p.proposer1());
            for (const QVector<QString>& reponses : {habitude(p), reponsesJustes(p)}) {
                const Verdict v = p.verifier(reponses);
                if (v.aNoter)
                    ajouterAuJournal(journal,
                                     {moment = moment.addSecs(20), p.modeDeJeu(), *v.aNoter});
            }
            while (!p.ticPause()) {
            }
        }
    }
}

} // namespace

class TestJeu : public QObject {
    Q_OBJECT

private slots:
    void rangeeDansLesDeuxSens_data();
    void rangeeDansLesDeuxSens();
    void chaqueCaseSaufLaDerniereEstParfoisDonnee_data();
    void chaqueCaseSaufLaDerniereEstParfoisDonnee();
    void uneRangeeFausseSeCorrige();
    void pauseApresUneRangeeJuste();
    void partiesALaTable_data();
    void partiesALaTable();
    void partieAvecParametres_data();
    void partieAvecParametres();
    void resultatUneSeuleFois();
    void niveauSousLaTable_data();
    void niveauSousLaTable();
    void parametresIllisiblesNAppliquentRien();
    void zeroDevantEstFauxPartout_data();
    void zeroDevantEstFauxPartout();
    void uneHabitudeUneErreurMarquante();
};

void TestJeu::rangeeDansLesDeuxSens_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<Sens>("sens");
    QTest::newRow("niveau 3, croissante") << 3 << Sens::croissant;
    QTest::newRow("niveau 4, décroissante") << 4 << Sens::decroissant;
    QTest::newRow("niveau 52, décroissante") << 52 << Sens::decroissant;
}

void TestJeu::rangeeDansLesDeuxSens() {
    QFETCH(int, niveau);
    QFETCH(Sens, sens);
    Graine g;
    Partie p(g.hasard);
    p.niveau = niveau;
    p.preparer();
    p.commencer();
    QVERIFY(p.proposer1());
    QCOMPARE(p.typeSuite, sens);
    QCOMPARE(p.suite.size(), p.nbCases);
    const int pas = sens == Sens::croissant ? p.ecart : -p.ecart;
    for (int k = 1; k < p.nbCases; ++k)
        QCOMPARE(p.suite[k] - p.suite[k - 1], pas);
    QCOMPARE(*std::min_element(p.suite.cbegin(), p.suite.cend()), p.depart);
    QVERIFY(!p.estDonnee(p.nbCases));
    int donnees = 0;
    for (int k = 1; k <= p.nbCases; ++k) {
        donnees += p.estDonnee(k);
        QCOMPARE(p.texteDeLaCase(k), p.estDonnee(k) ? QString::number(p.suite[k - 1]) : "");
    }
    QCOMPARE(donnees, nbVisiblesPour(p.pourcentVides, p.nbCases));
    QCOMPARE(p.libelleEcart, libelleEcartPour(sens, p.ecart));
    QCOMPARE(p.libelleType, libelleDuType(sens));
}

void TestJeu::chaqueCaseSaufLaDerniereEstParfoisDonnee_data() {
    QTest::addColumn<int>("niveau");
    for (int niveau : {1, 12, 29, 41, 52})
        QTest::addRow("niveau %d", niveau) << niveau;
}

void TestJeu::chaqueCaseSaufLaDerniereEstParfoisDonnee() {
    // Over many rows of a level, every box but the last is given now and then (the pupil meets
    // each place of the row to fill and to read); the last one never is.
    QFETCH(int, niveau);
    Graine g;
    Partie p(g.hasard);
    p.niveau = niveau;
    p.preparer();
    p.commencer();
    QVector<int> donnee(p.nbCases + 1, 0);
    for (int rangee = 0; rangee < 500; ++rangee) {
        QVERIFY(p.proposer1());
        for (int k = 1; k <= p.nbCases; ++k)
            donnee[k] += p.estDonnee(k);
    }
    for (int k = 1; k < p.nbCases; ++k)
        QVERIFY2(donnee[k] > 0, qPrintable(QString("case %1 jamais donnée").arg(k)));
    QCOMPARE(donnee[p.nbCases], 0);
}

void TestJeu::uneRangeeFausseSeCorrige() {
    Graine g;
    Partie p(g.hasard);
    p.niveau = 5;
    p.preparer();
    p.commencer();
    p.proposer1();
    QVector<QString> reponses = reponsesJustes(p);
    const int derniere = p.nbCases;
    reponses[derniere - 1] = QStringLiteral("0") + reponses[derniere - 1];
    const Verdict faux = p.verifier(reponses);
    QVERIFY(!faux.point);
    QCOMPARE(p.score, 0);
    QCOMPARE(p.couleurs[derniere - 1], clFaux);
    for (int k = 1; k < derniere; ++k)
        QCOMPARE(p.couleurs[k - 1], p.estDonnee(k) ? clDonnee : clJuste);
    // The journal gets the row as judged: the wrong box is wrong there too.
    QVERIFY(faux.aNoter);
    QVERIFY(!caseJusteDans(*faux.aNoter, derniere - 1));
    QVERIFY(causeDeLaCase(*faux.aNoter, derniere - 1));
    // A double click makes the box white; the corrected row scores.
    p.effacerCase(derniere);
    QCOMPARE(p.couleurs[derniere - 1], clBlanc);
    const Verdict juste = p.verifier(reponsesJustes(p));
    QVERIFY(juste.point);
    QCOMPARE(p.score, 1);
    QCOMPARE(p.couleurs[derniere - 1], clJuste);
}

void TestJeu::pauseApresUneRangeeJuste() {
    Graine g;
    Partie p(g.hasard);
    p.preparer();
    p.commencer();
    p.proposer1();
    const QVector<int> avant = p.suite;
    QVERIFY(p.verifier(reponsesJustes(p)).point);
    QVERIFY(!p.ticPause());
    // A box changed during the pause turns red at the next press; no second point, no record.
    QVector<QString> change = reponsesJustes(p);
    change[p.nbCases - 1] = QStringLiteral("5.");
    const Verdict pendant = p.verifier(change);
    QVERIFY(!pendant.point && !pendant.aNoter);
    QCOMPARE(p.couleurs[p.nbCases - 1], clFaux);
    QCOMPARE(p.score, 1);
    QVERIFY(!p.ticPause());
    QVERIFY(p.ticPause());
    QVERIFY(p.proposer1());
    QVERIFY(p.suite != avant || p.historiqueDeparts[3] != p.historiqueDeparts[4]);
    // The row removed: no sequence, and "Vérifier" does nothing.
    p.effacerCases();
    QVERIFY(!p.proposer1());
    QVERIFY(!p.verifier(reponsesJustes(p)).aNoter);
}

void TestJeu::partiesALaTable_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("niveauEcrit");
    QTest::newRow("5 points") << 7 << 5 << 7;
    QTest::newRow("6 points") << 7 << 6 << 8;
    QTest::newRow("10 points") << 7 << 10 << 8;
    QTest::newRow("11 points") << 7 << 11 << 9;
    QTest::newRow("11 points au niveau 52") << 52 << 11 << 54;
    QTest::newRow("0 point") << 3 << 0 << 3;
}

void TestJeu::partiesALaTable() {
    QFETCH(int, niveau);
    QFETCH(int, points);
    QFETCH(int, niveauEcrit);
    Graine g;
    Partie p(g.hasard);
    p.niveau = niveau;
    jouerJusquAuBout(p, points);
    const ResultatAEcrire r = p.resultatDeFin(date);
    QCOMPARE(r.ligne, ligneCourte(niveau, points));
    QCOMPARE(r.niveau, niveauEcrit);
    QCOMPARE(p.resultatAEnregistrer(), points > 0);
    QVERIFY(!p.resultatAEnregistrer());
    // The level held comes back into the table at the next game.
    p.niveau = r.niveau;
    p.preparer();
    QCOMPARE(p.niveau, std::min(niveauEcrit, niveauMax));
}

void TestJeu::partieAvecParametres_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("ligneDeParametres");
    QTest::newRow("3 points : la ligne courte") << 3 << false;
    QTest::newRow("8 points : la ligne des paramètres") << 8 << true;
}

void TestJeu::partieAvecParametres() {
    QFETCH(int, points);
    QFETCH(bool, ligneDeParametres);
    Graine g;
    Partie p(g.hasard);
    p.niveau = 12;
    p.parametres = {"oui", "1", "D", "3", "7", "60", "10", "60", "non"};
    jouerJusquAuBout(p, points);
    QCOMPARE(p.nbCases, 7);
    QCOMPARE(p.typeSuite, Sens::decroissant);
    QCOMPARE(p.afficherOperateur, QStringLiteral("non"));
    for (int v : p.suite)
        QVERIFY(v >= 10 && v < 60 - 3);
    const ResultatAEcrire r = p.resultatDeFin(date);
    QCOMPARE(r.niveau, 12);
    QCOMPARE(r.ligne, ligneDeParametres
                          ? date + " ->  Suites décroissantes -> (- 3)  de 10 à 60 : 8 point(s)."
                          : ligneCourte(12, 3));
    QCOMPARE(p.modeDeJeu(), QStringLiteral("paramètres"));
}

void TestJeu::resultatUneSeuleFois() {
    // A game set up after one with points starts with none: they are never recorded again.
    Graine g;
    Partie p(g.hasard);
    jouerJusquAuBout(p, 4);
    QVERIFY(p.resultatAEnregistrer());
    p.preparer();
    QCOMPARE(p.score, 0);
    QVERIFY(!p.resultatAEnregistrer());
    // A game left before its end: the level line, one level more from 11 points only.
    p.commencer();
    p.score = 11;
    QCOMPARE(p.niveauAEcrire(false), p.niveau + 1);
    QVERIFY(p.ligneDetaillee(date).contains(" -> Niveau 1 -> "));
}

void TestJeu::niveauSousLaTable_data() {
    QTest::addColumn<int>("niveauAvant"); // the level of the game before, 0 for none
    QTest::addColumn<int>("cases");
    QTest::newRow("rien avant : le niveau 1") << 0 << 5;
    QTest::newRow("après le niveau 3 : sa rangée") << 3 << 5;
    QTest::newRow("après le niveau 35 : le niveau 1") << 35 << 5;
    QTest::newRow("après le niveau 19 : sa rangée") << 19 << 7;
}

void TestJeu::niveauSousLaTable() {
    // A hand-edited level of 0 or below plays, on bounds 0 and 99, whatever came before.
    QFETCH(int, niveauAvant);
    QFETCH(int, cases);
    Graine g;
    Partie p(g.hasard);
    if (niveauAvant > 0) {
        p.niveau = niveauAvant;
        p.preparer();
    }
    p.niveau = 0;
    p.preparer();
    QCOMPARE(p.niveau, 0);
    QCOMPARE(p.nbCases, cases);
    QCOMPARE(p.maximum, 99);
    QCOMPARE(p.typeSuite, Sens::croissant);
    p.commencer();
    QVERIFY(p.proposer1());
    QCOMPARE(p.resultatDeFin(date).ligne, ligneCourte(0, 0));
}

void TestJeu::parametresIllisiblesNAppliquentRien() {
    Graine g;
    Partie p(g.hasard);
    p.niveau = 19;
    p.preparer();
    p.parametres = {"oui", "1", "D", "3", "9", "x", "0", "99", "non"};
    QVERIFY_THROWS_EXCEPTION(ErreurConversion, p.preparer());
    QCOMPARE(p.nbCases, 7);
    QCOMPARE(p.typeSuite, Sens::croissant);
    QCOMPARE(p.afficherOperateur, QStringLiteral("oui"));
    // Settings that cannot give a sequence set no row up.
    p.parametres = {"oui", "1", "C", "10", "9", "60", "0", "50", "oui"};
    QVERIFY_THROWS_EXCEPTION(ErreurReglages, p.preparer());
    QCOMPARE(p.nbCases, 0);
    QVERIFY(!p.proposer1());
}

void TestJeu::zeroDevantEstFauxPartout_data() {
    QTest::addColumn<QString>("tape");
    QTest::newRow("07") << "07";
    QTest::newRow("007") << "007";
}

void TestJeu::zeroDevantEstFauxPartout() {
    // "07" where 7 is expected: red in the row, wrong in the journal, counted by the overview.
    QFETCH(QString, tape);
    DossierDeTravail dossier;
    Generateur hasard;
    Partie p(hasard);
    p.preparer();
    p.commencer();
    p.proposer1();
    p.suite = {3, 4, 5, 6, 7};
    QVector<QString> reponses{"3", "4", "5", "6", tape};
    const Verdict v = p.verifier(reponses);
    QVERIFY(!v.point);
    QCOMPARE(p.couleurs[4], clFaux);
    ajouterAuJournal("Journal/Léa.csv",
                     {QDateTime(QDate(2026, 12, 15), QTime(9, 30)), p.modeDeJeu(), *v.aNoter});
    const QByteArray ligne = lireOctets("Journal/Léa.csv").split('\n').value(1);
    QVERIFY2(ligne.endsWith(" 0;;\r"), ligne.constData());
    const BilanErreurs bilan = lireBilanDuJournal("Journal/Léa.csv");
    QCOMPARE(bilan.casesFausses, 1);
    QCOMPARE(bilan.parGenre[int(GenreErreur::Autre)], 1);
    QCOMPARE(bilan.placesParGenre[int(GenreErreur::Autre)][int(PlaceDeLaCase::Derniere)], 1);
}

void TestJeu::uneHabitudeUneErreurMarquante() {
    // Pupils with one habit each play through the game class; the overview names each habit as
    // the pupil's "Erreur marquante", and no other cause. One pupil has two habits: the cause
    // named is the one that stands out against the class, not the more frequent.
    DossierDeTravail dossier;
    using Vus = std::optional<int>;
    struct Eleve {
        QString nom;
        QVector<int> niveaux;
        Habitude habitude;
        GenreErreur genre;
        QString contexte; // the context the teacher must read beside it, if any
    };
    const QVector<Eleve> eleves{
        // Leaves the tens behind when the row crosses a ten: 49, 40 or 51, 59.
        {"Adam",
         {1, 2, 3, 4},
         caseParCase([](int a, Vus avant, Vus apres, int, const Partie&) -> Vus {
             const Vus voisin = avant ? avant : apres;
             if (!voisin || *voisin / 10 == a / 10)
                 return a;
             return *voisin / 10 * 10 + a % 10;
         }),
         GenreErreur::PassageDizaine,
         {}},
        // Swaps the digits of every number that has two different ones.
        {"Basile",
         {5, 6, 7},
         caseParCase([](int a, Vus, Vus, int, const Partie&) -> Vus {
             if (a < 10 || a % 10 == 0 || a / 10 == a % 10)
                 return a;
             return a % 10 * 10 + a / 10;
         }),
         GenreErreur::ChiffresInverses,
         {}},
        // Leaves the last box empty, and only that one.
        {"Chloé",
         {1, 2, 3, 4, 5},
         caseParCase([](int a, Vus, Vus, int k, const Partie& p) -> Vus {
             return k == p.nbCases ? std::nullopt : Vus(a);
         }),
         GenreErreur::CaseVide,
         "surtout la dernière case"},
        // Counts up in decreasing rows, from the box before as seen.
        {"Dylan",
         {2, 4},
         caseParCase([](int a, Vus avant, Vus, int, const Partie& p) -> Vus {
             return avant ? Vus(*avant + p.ecart) : Vus(a);
         }),
         GenreErreur::MonteAuLieuDeDescendre,
         {}},
        // Writes the neighbour's number: one step off.
        {"Emma",
         {1, 2, 3, 9},
         caseParCase([](int a, Vus, Vus, int, const Partie& p) -> Vus {
             // Boxes take no minus sign: below 0 the other neighbour.
             return p.typeSuite == Sens::croissant || a < p.ecart ? a + p.ecart : a - p.ecart;
         }),
         GenreErreur::DecaleDUnPas,
         {}},
        // In rows of big steps, one step off most of the time, as Emma, and one unit off now
        // and then, as nobody else: the big step stands out against the class, though the step
        // off is more frequent.
        {"Farid",
         {13, 21, 23},
         caseParCase([](int a, Vus, Vus, int, const Partie& p) -> Vus {
             return a % 5 < 2 ? a + 1 : a + p.ecart;
         }),
         GenreErreur::GrandEcart,
         {}},
    };
    for (const Eleve& e : eleves) {
        ecrireOctets("Eleves/KORALI/" + e.nom, "*_*\r\n1\r\nTes résultats :\r\n");
        jouerAvecLHabitude(e.nom, e.niveaux, e.habitude);
    }
    const QVector<SuiviEleve> classe = suivreClasse("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QCOMPARE(classe.size(), eleves.size());
    for (int i = 0; i < eleves.size(); ++i) {
        const Eleve& e = eleves[i];
        const SuiviEleve& s = classe[i];
        QCOMPARE(s.nom, e.nom);
        QVERIFY2(s.erreurs.casesFausses >= 5, qPrintable(e.nom));
        if (e.nom == "Farid") {
            QCOMPARE(genrePrincipal(s.erreurs), GenreErreur::DecaleDUnPas);
            QCOMPARE(s.erreurs.parGenre[int(e.genre)] +
                         s.erreurs.parGenre[int(GenreErreur::DecaleDUnPas)],
                     s.erreurs.casesFausses);
        } else {
            // Every wrong box is of the habit's cause; the corrected rows checked again count
            // once.
            QCOMPARE(s.erreurs.parGenre[int(e.genre)], s.erreurs.casesFausses);
        }
        QCOMPARE(s.genreMarquant, e.genre);
        const QString attendu =
            nomDuGenre(e.genre) + (e.contexte.isEmpty() ? QString() : ", " + e.contexte);
        QCOMPARE(s.erreurMarquante, attendu);
    }
}

QTEST_GUILESS_MAIN(TestJeu)
#include "tst_jeu.moc"
