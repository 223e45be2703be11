// Aimed practice, measured without a window.
//  1. Legality: aimed rows drawn at every level, in both directions, and for a range of
//     parameter records, each checked to be a row the settings could draw anyway (start
//     admitted after the recent starts, in range, numbers of the start, given boxes), with the
//     time each draw takes.
//  2. A simulated class: per habit (written from how a child errs, never from the classifier)
//     and level, 60 slow and 60 fast learners play 20 games through the game class, held at
//     that level (learning) and climbing from it (levels),
//     with aimed practice and without, on the same seeds (a new seed every game). The table
//     gives, per habit and level, the boxes per game where the habit shows while not learnt
//     (aimed and plain), the median games to learn it, false mastery (the program says mastered
//     while the habit is not learnt), the levels, the aimed rows and the games in pause; the
//     plot (PNG) shows the median games to learn, slow learners.
// Run: build/bench/bench_entrainement [tirages] [plot.png]
#include "EntrainementCible.h"
#include "Generateur.h"
#include "Partie.h"
#include "TableNiveaux.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

#include "Verification.h"

using G = GenreErreur;

namespace {

// --- 1. Legality -------------------------------------------------------------------------

bool legale(const RangeeTiree& t, const ReglagesRangee& r, const TableauDepuis1<int, 4>& h) {
    if (t.depart < 0 || t.depart >= plageDepart(r) || !departAdmis(t.depart, h, r.minimum))
        return false;
    if (t.nombres != valeursDeLaSuite(t.depart, r.ecart, r.nbCases, r.typeSuite))
        return false;
    for (int n : t.nombres)
        if (n < r.minimum || n > r.maximum)
            return false;
    return t.donnees.size() == r.nbCases && !t.donnees.last() &&
           t.donnees.count(true) <= nbVisiblesPour(r.pourcentVides, r.nbCases);
}

void mesurerLaLegalite(long long tirages) {
    QList<ReglagesRangee> reglages;
    for (int niveau = 1; niveau <= niveauMax; ++niveau)
        for (Sens sens : {Sens::croissant, Sens::decroissant}) {
            ReglagesRangee r = reglagesRangeeDuNiveau(*reglagesDuNiveau(niveau));
            r.typeSuite = sens;
            reglages << r;
        }
    reglages << ReglagesRangee{7, 7, 50, Sens::decroissant, 100, 300}
             << ReglagesRangee{12, 1, 40, Sens::croissant, 0, 99}
             << ReglagesRangee{3, 2, 30, Sens::croissant, 10, 40}
             << ReglagesRangee{6, 25, 50, Sens::decroissant, 0, 999};
    Generateur hasard;
    hasard.changerSource([] { return 2026u; });
    hasard.resemer();
    long long faits = 0, trouves = 0, illegales = 0;
    double pire = 0, total = 0, pireTrouve = 0, totalTrouve = 0;
    const long long parReglage = std::max<long long>(1, tirages / reglages.size());
    for (const ReglagesRangee& r : reglages) {
        TableauDepuis1<int, 4> historique{0, 0, 0, 0};
        for (long long i = 0; i < parReglage; ++i) {
            const G cible = G(i % (nombreDeGenres - 1)); // every cause but "autre erreur"
            QElapsedTimer chrono;
            chrono.start();
            const auto t = tirerRangeeVisee(historique, r, cible, EtatEntrainement(), hasard);
            const double ms = chrono.nsecsElapsed() / 1e6;
            pire = std::max(pire, ms);
            total += ms;
            ++faits;
            if (!t)
                continue;
            ++trouves;
            pireTrouve = std::max(pireTrouve, ms);
            totalTrouve += ms;
            if (!legale(*t, r, historique) ||
                !rangeeDemande(t->nombres, t->donnees, r.ecart, r.typeSuite, cible))
                ++illegales;
            decalerHistorique(historique, t->depart);
        }
    }
    std::printf("Légalité : %lld tirages visés sur %lld réglages (niveaux 1 à 52 dans les deux "
                "sens, 4 fiches de paramètres), %lld rangées trouvées, %lld illégales.\n",
                faits, qsizetype(reglages.size()), trouves, illegales);
    std::printf("Durée d'un tirage visé : moyenne %.3f ms, pire %.3f ms ; quand une rangée est "
                "trouvée : moyenne %.3f ms, pire %.3f ms (les départs admis sont tous pesés ; une "
                "cause qu'aucune rangée ne demande est passée une fois par partie).\n\n",
                total / faits, pire, totalTrouve / std::max(1LL, trouves), pireTrouve);
}

// --- 2. A simulated class ------------------------------------------------------------------
//
// Habits written from how a child gets a number wrong, never from the program's classifier:
//  - dizaine gardée: where the units wrap from the number the child counts from (the box
//    before as the child sees it; for box 1, a given box 2), the old tens are kept: 39, 30;
//  - centaine gardée: the same where tens and units wrap: 195, 105;
//  - inversion de ses dizaines: the two digits swapped, in two tens of the pupil's own;
//  - inversion de tout nombre: every number of two different digits swapped;
//  - monte: in a decreasing row, the step added to the number before.
// Model (knowledge tracing): unlearnt, a box where the habit shows is wrong but for a guess
// (devinette); learnt, only by a slip (glissade); each wrong answer there, marked and then
// corrected, teaches the habit with a chance pFaux, each right answer there with pJuste (fast
// and slow learners below). Any other box: a distraction now and then. A row takes
// the pupil's own pace, 12 to 18 ticks of the game's clock (36 to 54 s), a correction 4 more:
// 5 to 8 points a game, a level now and then, as in a class over a school year.

enum class Habitude {
    DizaineGardee,
    CentaineGardee,
    InversionDeSesDizaines,
    InversionDeTout,
    Monte
};
// Each habit's name in the table, its short name in the plot, and the cause the program should
// name for it (the classifier's word for this mistake).
struct DescriptionHabitude {
    const char* nom;
    const char* court;
    G cause;
};
const DescriptionHabitude& decrire(Habitude h) {
    static const DescriptionHabitude descriptions[] = {
        {"dizaine gardée", "dizaine", G::PassageDizaine},
        {"centaine gardée", "centaine", G::PassageCentaine},
        {"inversion de ses dizaines", "ses dizaines", G::ChiffresInverses},
        {"inversion de tout nombre", "tout inverser", G::ChiffresInverses},
        {"monte au lieu de descendre", "monte", G::MonteAuLieuDeDescendre},
    };
    return descriptions[int(h)];
}

struct Apprenant {
    const char* nom;
    double pFaux;
    double pJuste;
};
constexpr Apprenant rapide{"rapides", 0.12, 0.04};
constexpr Apprenant lent{"lents", 0.04, 0.01};
constexpr double devinette = 0.10;
constexpr double glissade = 0.03;
constexpr double distraction = 0.02;
constexpr int ticsParRangeeMin = 12;
constexpr int ticsParRangeeMax = 18;
constexpr int ticsParCorrection = 4;
constexpr int elevesParConfiguration = 60;
constexpr int parties = 20;

// What the child with the habit writes in box k, as typed, given what the child sees before it;
// none where the habit does not show there.
std::optional<QString> reponseDeLHabitude(Habitude h, const QVector<int>& nombres,
                                          const QVector<bool>& donnees, const QVector<int>& vus,
                                          int ecart, Sens sens, int k,
                                          const std::array<int, 2>& sesDizaines) {
    const int a = nombres[k];
    const bool descend = sens == Sens::decroissant;
    // Counting from the box before, forwards; for box 1 from a given box 2, backwards.
    const bool depuisAvant = k > 0;
    if (!depuisAvant && !(nombres.size() > 1 && donnees[1]))
        return std::nullopt;
    const int depuis = depuisAvant ? vus[k - 1] : nombres[1];
    const bool ajoute = depuisAvant != descend; // the count goes up from depuis
    auto repasse = [&](int unite) {
        const int reste = depuis % unite, pas = ecart % unite;
        return pas != 0 && (ajoute ? reste + pas >= unite : reste - pas < 0);
    };
    switch (h) {
    case Habitude::DizaineGardee:
        if (depuis < 0 || a < 0 || !repasse(10))
            return std::nullopt;
        return QString::number(depuis / 10 * 10 + a % 10);
    case Habitude::CentaineGardee:
        if (depuis < 0 || a < 0 || !repasse(100))
            return std::nullopt;
        return QString::number(depuis / 100 * 100 + a % 100);
    case Habitude::InversionDeSesDizaines:
    case Habitude::InversionDeTout:
        if (a < 10 || a > 99 || a / 10 == a % 10)
            return std::nullopt;
        if (h == Habitude::InversionDeSesDizaines && a / 10 != sesDizaines[0] &&
            a / 10 != sesDizaines[1])
            return std::nullopt;
        return QString::number(a % 10) + QString::number(a / 10); // "05" for 50
    case Habitude::Monte:
        if (!descend)
            return std::nullopt;
        return QString::number(depuisAvant ? depuis + ecart : depuis - ecart);
    }
    return std::nullopt;
}

struct Suivi {
    int partieApprise = 0;        // the game in which the habit was learnt; 0: not in 20 games
    bool fausseMaitrise = false;  // the program said mastered while the habit was not learnt
    int occasionsNonApprises = 0; // boxes where the habit showed while not learnt
    int partiesNonApprises = 0;   // games begun with the habit not learnt
    int casesNonApprises = 0;     // boxes to fill of those games
    int niveauFinal = 0;
    int partiesADeuxNiveaux = 0;
    int rangees = 0, visees = 0, pauses = 0;
};

// The pupil's luck at one box of one row of one game, for one purpose: the same number with
// and without aiming wherever the pupil meets the same box, so that the two sides differ by the
// rows drawn, not by the order in which the pupil's dice were thrown.
enum class De { Faute, Apprendre, Distraction };
double chance(unsigned graine, int partie, int rangee, int k, De de) {
    std::uint64_t x = (std::uint64_t(graine) << 32) ^ (std::uint64_t(partie) << 24) ^
                      (std::uint64_t(rangee) << 12) ^ (std::uint64_t(k) << 4) ^ std::uint64_t(de);
    // splitmix64
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return double(x >> 11) / double(1ULL << 53);
}

// decalageDesParties moves the seeds of the games only (the pupil stays the same): two plain
// runs so moved tell how far luck alone sets one pupil's level apart.
Suivi simulerUnEleve(Habitude habitude, int niveauDeDepart, bool niveauTenu,
                     const Apprenant& apprenant, bool cible, unsigned graine,
                     unsigned decalageDesParties = 0) {
    Suivi suivi;
    std::mt19937 des(graine);
    std::array<int, 2> sesDizaines{2 + int(des() % 4), 6 + int(des() % 4)};
    const int ticsParRangee =
        ticsParRangeeMin + int(des() % unsigned(ticsParRangeeMax - ticsParRangeeMin + 1));
    bool apprise = false;
    int niveau = niveauDeDepart;
    QVector<ChanceDeLaCase> chances; // the journal, as the game reads it
    QList<PartieVisee> dernieres;
    for (int p = 0; p < parties; ++p) {
        Generateur hasard; // a new seed every game, the same with and without aiming
        hasard.changerSource([graine, p, decalageDesParties] {
            return (graine + decalageDesParties) * 7919u + unsigned(p);
        });
        Partie partie(hasard);
        partie.niveau = niveau;
        partie.preparer();
        partie.partiePreparee();
        const bool pause = cible && entrainementEnPause(dernieres);
        suivi.pauses += pause;
        partie.entrainerAvec(cible && !pause ? std::optional(chances) : std::nullopt);
        partie.commencer();
        const QDate jour = QDate(2026, 9, 1).addDays(p);
        PartieVisee resume{QString::number(partie.niveau), 0, false};
        int occasions = 0, cases = 0;
        const bool appriseAuDebut = apprise;
        for (int tics = 0, rangee = 0; tics + ticsParRangee <= ticsParPartie; ++rangee) {
            partie.proposer1();
            ++suivi.rangees;
            suivi.visees += partie.viseeDeLaRangee.has_value();
            resume.visee = resume.visee || partie.viseeDeLaRangee.has_value();
            const QVector<bool> donnees = partie.casesDonnees();
            QVector<int> vus = partie.suite;
            QVector<QString> reponses(partie.nbCases);
            for (int k = 0; k < partie.nbCases; ++k) {
                reponses[k] = QString::number(partie.suite[k]);
                if (donnees[k])
                    continue;
                cases += !apprise;
                const auto faute =
                    reponseDeLHabitude(habitude, partie.suite, donnees, vus, partie.ecart,
                                       partie.typeSuite, k, sesDizaines);
                if (faute && *faute != reponses[k]) {
                    occasions += !apprise;
                    const double d = chance(graine, p, rangee, k, De::Faute);
                    const bool fausse = apprise ? d < glissade : d > devinette;
                    if (fausse)
                        reponses[k] = *faute;
                    // Marked wrong then corrected, or right: a chance to learn.
                    if (!apprise && chance(graine, p, rangee, k, De::Apprendre) <
                                        (fausse ? apprenant.pFaux : apprenant.pJuste)) {
                        apprise = true;
                        suivi.partieApprise = p + 1;
                    }
                } else if (chance(graine, p, rangee, k, De::Distraction) < distraction) {
                    reponses[k] = QString::number(partie.suite[k] + 1);
                }
                if (const auto n = nombreDeLaCase(reponses[k]))
                    vus[k] = *n;
            }
            const Verdict v = partie.verifier(reponses);
            if (v.aNoter)
                ajouterLesChances(chances, *v.aNoter, jour);
            tics += ticsParRangee;
            if (!v.point) {
                QVector<QString> justes;
                for (int n : partie.suite)
                    justes << QString::number(n);
                partie.verifier(justes);
                tics += ticsParCorrection;
            }
        }
        resume.points = partie.score;
        dernieres << resume;
        suivi.occasionsNonApprises += occasions;
        suivi.casesNonApprises += cases;
        suivi.partiesNonApprises += !appriseAuDebut;
        suivi.partiesADeuxNiveaux += partie.score >= pointsPourDeuxNiveaux;
        if (!niveauTenu)
            niveau = std::min(niveauApresPartie(niveau, partie.score, true, true), niveauMax);
        const EtatEntrainement etat = etatDeLEntrainement(chances);
        const bool ditMaitrise =
            std::any_of(etat.maitrisees.cbegin(), etat.maitrisees.cend(),
                        [&](const Maitrise& m) { return m.genre == decrire(habitude).cause; });
        suivi.fausseMaitrise = suivi.fausseMaitrise || (ditMaitrise && !apprise);
    }
    suivi.niveauFinal = niveau;
    if (!apprise)
        suivi.partieApprise = 0;
    return suivi;
}

double mediane(QList<int> valeurs) {
    // A habit never learnt counts as one game beyond the last.
    for (int& v : valeurs)
        if (v == 0)
            v = parties + 1;
    std::sort(valeurs.begin(), valeurs.end());
    const qsizetype n = valeurs.size();
    if (n == 0)
        return 0;
    return n % 2 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2.0;
}

QString medianeDite(double m) {
    return m > parties ? QStringLiteral("> %1").arg(parties) : QString::number(m, 'f', 1);
}

struct Ligne {
    Habitude habitude;
    int niveau;
    double occasionsSans = 0, occasionsAvec = 0; // per game, while not learnt
    double partSans = 0;                         // of the boxes to fill, plain
    double medianeLentsSans = 0, medianeLentsAvec = 0;
    double medianeRapidesSans = 0, medianeRapidesAvec = 0;
    double fausseMaitrise = 0; // share of pupils, aiming on, both speeds
    double niveauSans = 0, niveauAvec = 0;
    // The most levels a pupil ends lower with aiming, and the share of pupils more than one
    // level lower (each pupil's mean over seriesDeParties sets of games).
    double pireEcart = 0;
    double plusDUnNiveauPlusBas = 0;
    // The same between plain games and as many other plain games of the same pupil: luck alone.
    double pireEcartHasard = 0;
    double plusDUnNiveauHasard = 0;
    double deuxNiveauxSans = 0, deuxNiveauxAvec = 0;
    double partVisee = 0, partPauses = 0;
};

constexpr unsigned autresParties = 104729u;
constexpr int seriesDeParties = 4;

Ligne mesurer(Habitude h, int niveau) {
    Ligne l{h, niveau};
    QList<int> lentsSans, lentsAvec, rapidesSans, rapidesAvec;
    int faux = 0, eleves = 0;
    long long rangees = 0, visees = 0, parties2Sans = 0, parties2Avec = 0, pauses = 0;
    long long occSans = 0, occAvec = 0, partiesSans = 0, partiesAvec = 0, casesSans = 0;
    for (int vitesse = 0; vitesse < 2; ++vitesse) {
        const Apprenant& a = vitesse == 0 ? lent : rapide;
        for (int i = 0; i < elevesParConfiguration; ++i) {
            const unsigned graine = 1000u * unsigned(int(h) + 1) + 37u * unsigned(niveau) +
                                    unsigned(i) + 500000u * unsigned(vitesse);
            // Learning at the level itself (held there, as the habit's level), then the levels
            // the pupil climbs.
            const Suivi sans = simulerUnEleve(h, niveau, true, a, false, graine);
            const Suivi avec = simulerUnEleve(h, niveau, true, a, true, graine);
            // Levels: the pupil's mean over several sets of games (the same sets on both
            // sides), so that what aiming costs one pupil is not hidden in the luck of one set.
            double moyenSans = 0, moyenAvec = 0, moyenAutres = 0;
            for (int serie = 0; serie < seriesDeParties; ++serie) {
                const unsigned decalage = unsigned(serie) * autresParties;
                const Suivi monteSans =
                    simulerUnEleve(h, niveau, false, a, false, graine, decalage);
                const Suivi monteAvec = simulerUnEleve(h, niveau, false, a, true, graine, decalage);
                // Luck alone: as many other sets of plain games of the same pupil.
                const Suivi monteAutres =
                    simulerUnEleve(h, niveau, false, a, false, graine,
                                   decalage + unsigned(seriesDeParties) * autresParties);
                moyenSans += double(monteSans.niveauFinal) / seriesDeParties;
                moyenAvec += double(monteAvec.niveauFinal) / seriesDeParties;
                moyenAutres += double(monteAutres.niveauFinal) / seriesDeParties;
                parties2Sans += monteSans.partiesADeuxNiveaux;
                parties2Avec += monteAvec.partiesADeuxNiveaux;
                pauses += monteAvec.pauses;
            }
            (vitesse == 0 ? lentsSans : rapidesSans) << sans.partieApprise;
            (vitesse == 0 ? lentsAvec : rapidesAvec) << avec.partieApprise;
            faux += avec.fausseMaitrise;
            ++eleves;
            occSans += sans.occasionsNonApprises;
            occAvec += avec.occasionsNonApprises;
            partiesSans += sans.partiesNonApprises;
            partiesAvec += avec.partiesNonApprises;
            casesSans += sans.casesNonApprises;
            l.niveauSans += moyenSans;
            l.niveauAvec += moyenAvec;
            l.pireEcart = std::max(l.pireEcart, moyenSans - moyenAvec);
            l.plusDUnNiveauPlusBas += moyenSans - moyenAvec > 1;
            l.pireEcartHasard = std::max(l.pireEcartHasard, moyenSans - moyenAutres);
            l.plusDUnNiveauHasard += moyenSans - moyenAutres > 1;
            rangees += avec.rangees;
            visees += avec.visees;
        }
    }
    l.occasionsSans = double(occSans) / std::max(1LL, partiesSans);
    l.occasionsAvec = double(occAvec) / std::max(1LL, partiesAvec);
    l.partSans = double(occSans) / std::max(1LL, casesSans);
    l.medianeLentsSans = mediane(lentsSans);
    l.medianeLentsAvec = mediane(lentsAvec);
    l.medianeRapidesSans = mediane(rapidesSans);
    l.medianeRapidesAvec = mediane(rapidesAvec);
    l.fausseMaitrise = double(faux) / eleves;
    l.niveauSans /= eleves;
    l.niveauAvec /= eleves;
    l.plusDUnNiveauPlusBas /= eleves;
    l.plusDUnNiveauHasard /= eleves;
    l.deuxNiveauxSans = double(parties2Sans) / (eleves * parties * seriesDeParties);
    l.deuxNiveauxAvec = double(parties2Avec) / (eleves * parties * seriesDeParties);
    l.partVisee = rangees ? double(visees) / rangees : 0;
    l.partPauses = double(pauses) / (eleves * parties * seriesDeParties);
    return l;
}

void tracer(const QList<Ligne>& lignes, const QString& chemin) {
    // Per configuration: median games to learn, slow learners, plain (grey) and aimed (green).
    const int largeur = 1200, hauteur = 560, marge = 60;
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double pas = double(largeur - 2 * marge) / std::max<qsizetype>(1, lignes.size());
    const double echelle = double(hauteur - 2 * marge - 80) / (parties + 1);
    p.drawLine(marge, hauteur - marge - 80, largeur - marge, hauteur - marge - 80);
    for (int n = 0; n <= parties; n += 5) {
        const double y = hauteur - marge - 80 - n * echelle;
        p.drawText(QRectF(0, y - 8, marge - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(n));
        p.drawLine(QPointF(marge - 4, y), QPointF(marge, y));
    }
    p.drawText(marge, 30,
               QStringLiteral("Parties pour apprendre l'habitude (médiane, apprenants lents) : "
                              "gris sans entraînement ciblé, vert avec ; %1 = jamais en %2")
                   .arg(parties + 1)
                   .arg(parties));
    for (int i = 0; i < lignes.size(); ++i) {
        const Ligne& l = lignes[i];
        const double x = marge + i * pas;
        const double base = hauteur - marge - 80;
        const double h0 = std::min<double>(l.medianeLentsSans, parties + 1) * echelle;
        const double h1 = std::min<double>(l.medianeLentsAvec, parties + 1) * echelle;
        p.fillRect(QRectF(x + pas * 0.1, base - h0, pas * 0.35, h0), QColor(150, 150, 150));
        p.fillRect(QRectF(x + pas * 0.5, base - h1, pas * 0.35, h1), QColor(40, 160, 60));
        p.save();
        p.translate(x + pas * 0.3, base + 8);
        p.rotate(60);
        p.drawText(0, 0,
                   QStringLiteral("%1, niv. %2").arg(decrire(l.habitude).court).arg(l.niveau));
        p.restore();
    }
    image.save(chemin);
}

void simulerLaClasse(const QString& trace) {
    // Each habit at levels where it shows, and at one where it cannot.
    const QList<std::pair<Habitude, QList<int>>> configurations{
        {Habitude::DizaineGardee, {1, 29, 41, 11}},     {Habitude::CentaineGardee, {29, 41, 35, 1}},
        {Habitude::InversionDeSesDizaines, {1, 5, 29}}, {Habitude::InversionDeTout, {1, 11, 41}},
        {Habitude::Monte, {2, 12, 16, 36, 48, 1}},
    };
    std::printf("Classe simulée : %d élèves lents (pFaux %.2f, pJuste %.2f) et %d rapides "
                "(pFaux %.2f, pJuste %.2f) par habitude et niveau de départ, %d parties, "
                "devinette %.2f, glissade %.2f, distraction %.2f, les mêmes graines avec et "
                "sans, une graine neuve à chaque partie.\n\n",
                elevesParConfiguration, lent.pFaux, lent.pJuste, elevesParConfiguration,
                rapide.pFaux, rapide.pJuste, parties, devinette, glissade, distraction);
    std::printf(
        "| habitude | niveau | occasions/partie sans → avec (rapport ; part des cases "
        "sans) | parties pour "
        "apprendre, lents : sans → avec | rapides : sans → avec | fausse maîtrise | "
        "niveau moyen sans → avec (pire écart ; plus d'un niveau plus bas) | hasard seul (pire "
        "écart ; plus d'un niveau plus bas) | parties à deux niveaux sans → avec | "
        "rangées ciblées | parties en pause |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    QList<Ligne> lignes;
    for (const auto& [h, niveaux] : configurations)
        for (int niveau : niveaux) {
            const Ligne l = mesurer(h, niveau);
            lignes << l;
            const QString rapport = l.occasionsSans >= 0.05
                                        ? QString::number(l.occasionsAvec / l.occasionsSans, 'f', 1)
                                        : QStringLiteral("—");
            std::printf(
                "| %s | %d | %.1f → %.1f (%s ; %.0f %%) | %s → %s | %s → %s | %.0f %% | "
                "%.1f → %.1f (%.1f ; %.0f %%) | %.1f ; %.0f %% | %.0f → %.0f %% | %.0f %% | "
                "%.0f %% |\n",
                decrire(h).nom, niveau, l.occasionsSans, l.occasionsAvec, qPrintable(rapport),
                100 * l.partSans, qPrintable(medianeDite(l.medianeLentsSans)),
                qPrintable(medianeDite(l.medianeLentsAvec)),
                qPrintable(medianeDite(l.medianeRapidesSans)),
                qPrintable(medianeDite(l.medianeRapidesAvec)), 100 * l.fausseMaitrise, l.niveauSans,
                l.niveauAvec, l.pireEcart, 100 * l.plusDUnNiveauPlusBas, l.pireEcartHasard,
                100 * l.plusDUnNiveauHasard, 100 * l.deuxNiveauxSans, 100 * l.deuxNiveauxAvec,
                100 * l.partVisee, 100 * l.partPauses);
            std::fflush(stdout);
        }
    if (!trace.isEmpty()) {
        tracer(lignes, trace);
        std::printf("\nCourbes : %s\n", qPrintable(trace));
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // the plot's text
    const QStringList arguments = application.arguments();
    mesurerLaLegalite(arguments.size() > 1 ? arguments[1].toLongLong() : 100000);
    simulerLaClasse(arguments.size() > 2 ? arguments[2] : QStringLiteral("entrainement.png"));
    return 0;
}
