// Aimed practice, measured without a window.
//  1. Legality: aimed rows drawn at every level, in both directions, and for a range of
//     parameter records, each checked to be a row the settings could draw anyway (start
//     admitted after the recent starts, in range, numbers of the start, given boxes), with the
//     time each draw takes.
//  2. A simulated class: 30 pupils with one or two habits each play 20 games through the game
//     class, once with aimed practice and once without, on the same seeds. A habit makes a pupil
//     err, on a box that asks for its cause, as a knowledge-tracing model says: unlearnt, right
//     only by a guess; learnt with a chance at each mistake of that kind the pupil sees marked
//     and corrects; once learnt, wrong only by a slip. The table gives, per cause, the median games
//     until the habit is mastered (under 10 % wrong over its last 20 chances) and the share of
//     wrong boxes game by game; the plot (PNG) shows the latter.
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
    std::printf(
        "Durée d'un tirage visé : moyenne %.3f ms, pire %.3f ms ; quand une rangée est "
        "trouvée : moyenne %.3f ms, pire %.3f ms (une cause qu'aucune rangée ne demande "
        "coûte ses 200 tirages une fois par partie, puis la visée passe à la suivante).\n\n",
        total / faits, pire, totalTrouve / std::max(1LL, trouves), pireTrouve);
}

// --- 2. A simulated class ------------------------------------------------------------------

constexpr int eleves = 30;
constexpr int parties = 20;
constexpr double apprentissage = 0.06; // chance of learning at each mistake corrected
constexpr double devinette = 0.1;      // right though unlearnt (a number typed, not picked)
constexpr double glissade = 0.04;      // wrong though learnt
constexpr double distraction = 0.02;   // wrong on any other box
constexpr int ticsParRangee = 9;       // a row answered at once; a correction costs 3 more
const QList<G> habitudesPossibles{G::ChiffresInverses, G::PassageDizaine, G::PassageCentaine,
                                  G::MonteAuLieuDeDescendre};

struct Habitude {
    G genre;
    bool apprise = false;
    QList<bool> dernieres;   // the last chances: wrong or not
    int partieMaitrisee = 0; // the game after which it is mastered; 0: not yet
};

struct Eleve {
    int niveau = 1;
    QList<Habitude> habitudes;
    QVector<ChanceDeLaCase> chances; // the journal, as the game reads it
};

struct Releve {
    // Per cause, per game: wrong boxes of that habit and chances.
    std::map<G, std::array<std::pair<int, int>, parties>> parPartie;
    std::map<G, QList<int>> partiesPourMaitriser; // 0: not mastered in 20 games
    QList<int> niveaux;
    double partVisee = 0;
};

// Whether rows of the level can ask for the cause at all (a habit a level never shows is no
// habit to practise there).
bool possibleAuNiveau(int niveau, G genre) {
    const ReglagesRangee r = reglagesRangeeDuNiveau(*reglagesDuNiveau(niveau));
    Generateur hasard;
    hasard.changerSource([] { return 1u; });
    hasard.resemer();
    return tirerRangeeVisee({0, 0, 0, 0}, r, genre, EtatEntrainement(), hasard).has_value();
}

Eleve eleveDeDepart(int i) {
    std::mt19937 des(1000 + i);
    Eleve e;
    e.niveau = 1 + int(des() % 40);
    QList<G> choix = habitudesPossibles;
    std::shuffle(choix.begin(), choix.end(), des);
    choix.removeIf([&](G g) { return !possibleAuNiveau(e.niveau, g); });
    const int nombre = std::min(int(choix.size()), 1 + int(des() % 2));
    for (int h = 0; h < nombre; ++h)
        e.habitudes << Habitude{choix[h], false, {}, 0};
    return e;
}

Releve simuler(bool cible) {
    Releve releve;
    int rangees = 0, visees = 0;
    for (int i = 0; i < eleves; ++i) {
        Eleve e = eleveDeDepart(i);
        Generateur hasard;
        hasard.changerSource([i] { return 77u + unsigned(i); });
        hasard.resemer();
        std::mt19937 des(5000 + i);
        std::uniform_real_distribution<double> u(0, 1);
        for (int p = 0; p < parties; ++p) {
            Partie partie(hasard);
            partie.niveau = e.niveau;
            partie.preparer();
            partie.partiePreparee();
            partie.entrainerAvec(cible ? std::optional(e.chances) : std::nullopt);
            partie.commencer();
            const QDate jour = QDate(2026, 9, 1).addDays(p);
            for (int tics = 0; tics + ticsParRangee <= ticsParPartie;) {
                partie.proposer1();
                ++rangees;
                visees += partie.viseeDeLaRangee.has_value();
                const QVector<bool> donnees = partie.casesDonnees();
                QVector<QString> reponses(partie.nbCases);
                for (int k = 0; k < partie.nbCases; ++k) {
                    reponses[k] = QString::number(partie.suite[k]);
                    if (donnees[k])
                        continue;
                    std::optional<QString> faute;
                    for (Habitude& h : e.habitudes) {
                        const auto reponse = reponseDuGenre(partie.suite, donnees, partie.ecart,
                                                            partie.typeSuite, k, h.genre);
                        if (!reponse)
                            continue;
                        const bool fausse = h.apprise ? u(des) < glissade : u(des) > devinette;
                        if (fausse && !faute)
                            faute = reponse;
                        h.dernieres << fausse;
                        if (h.dernieres.size() > 20)
                            h.dernieres.removeFirst();
                        auto& compte = releve.parPartie[h.genre][p];
                        compte.first += fausse;
                        ++compte.second;
                        // Marked wrong and corrected: a chance to learn.
                        h.apprise = h.apprise || (fausse && u(des) < apprentissage);
                    }
                    if (!faute && u(des) < distraction)
                        faute = QString::number(partie.suite[k] + 7);
                    if (faute)
                        reponses[k] = *faute;
                }
                const Verdict v = partie.verifier(reponses);
                if (v.aNoter)
                    ajouterLesChances(e.chances, *v.aNoter, jour);
                tics += ticsParRangee;
                if (!v.point) {
                    QVector<QString> justes;
                    for (int n : partie.suite)
                        justes << QString::number(n);
                    partie.verifier(justes);
                    tics += 3;
                }
            }
            e.niveau = niveauApresPartie(e.niveau, partie.score, true, true);
            e.niveau = std::min(e.niveau, niveauMax);
            for (Habitude& h : e.habitudes)
                if (!h.partieMaitrisee && h.dernieres.size() == 20 &&
                    h.dernieres.count(true) * 10 < 20)
                    h.partieMaitrisee = p + 1;
        }
        for (const Habitude& h : e.habitudes)
            releve.partiesPourMaitriser[h.genre] << h.partieMaitrisee;
        releve.niveaux << e.niveau;
    }
    releve.partVisee = rangees > 0 ? double(visees) / rangees : 0;
    return releve;
}

double mediane(QList<int> valeurs) {
    // A habit never mastered counts as one game beyond the last.
    for (int& v : valeurs)
        if (v == 0)
            v = parties + 1;
    std::sort(valeurs.begin(), valeurs.end());
    const qsizetype n = valeurs.size();
    if (n == 0)
        return 0;
    return n % 2 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2.0;
}

double part(const std::pair<int, int>& c) {
    return c.second > 0 ? 100.0 * c.first / c.second : 0;
}

void tracer(const Releve& sans, const Releve& avec, const QString& chemin) {
    QImage image(1000, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect zone(70, 40, 720, 480);
    p.drawRect(zone);
    p.drawText(QRect(0, 5, 1000, 30), Qt::AlignCenter,
               QStringLiteral("Part des cases fausses de l'habitude, partie par partie "
                              "(trait plein : entraînement ciblé ; pointillé : sans)"));
    for (int y = 0; y <= 100; y += 20) {
        const int py = zone.bottom() - y * zone.height() / 100;
        p.drawText(QRect(20, py - 8, 45, 16), Qt::AlignRight, QStringLiteral("%1 %").arg(y));
    }
    for (int x = 1; x <= parties; ++x)
        p.drawText(QRect(zone.left() + (x - 1) * zone.width() / (parties - 1) - 10,
                         zone.bottom() + 5, 20, 16),
                   Qt::AlignCenter, QString::number(x));
    const QList<QColor> couleurs{Qt::red, Qt::blue, QColor(0, 140, 0), Qt::magenta};
    int ligne = 0;
    for (G g : habitudesPossibles) {
        const QColor couleur = couleurs[ligne % couleurs.size()];
        for (const Releve* r : {&sans, &avec}) {
            if (!r->parPartie.count(g))
                continue;
            QPen crayon(couleur, 2, r == &avec ? Qt::SolidLine : Qt::DashLine);
            p.setPen(crayon);
            QPolygonF courbe;
            for (int x = 0; x < parties; ++x)
                courbe << QPointF(zone.left() + x * zone.width() / double(parties - 1),
                                  zone.bottom() -
                                      part(r->parPartie.at(g)[x]) * zone.height() / 100);
            p.drawPolyline(courbe);
        }
        p.setPen(couleur);
        p.drawText(QRect(810, 60 + 24 * ligne, 190, 20), Qt::AlignLeft, nomDuGenre(g));
        ++ligne;
    }
    p.setPen(Qt::black);
    p.drawText(QRect(zone.left(), zone.bottom() + 25, zone.width(), 20), Qt::AlignCenter,
               QStringLiteral("partie"));
    p.end();
    image.save(chemin);
}

void simulerLaClasse(const QString& trace) {
    const Releve sans = simuler(false);
    const Releve avec = simuler(true);
    std::printf("Classe simulée : %d élèves, %d parties chacun ; apprentissage %.2f par erreur "
                "corrigée, devinette %.2f, glissade %.2f.\n",
                eleves, parties, apprentissage, devinette, glissade);
    std::printf("Rangées ciblées : %.0f %% avec l'entraînement ciblé.\n\n", 100 * avec.partVisee);
    std::printf("%-28s %7s %14s %14s %8s\n", "cause", "élèves", "médiane sans", "médiane avec",
                "rapport");
    for (G g : habitudesPossibles) {
        if (!sans.partiesPourMaitriser.count(g))
            continue;
        const double m0 = mediane(sans.partiesPourMaitriser.at(g));
        const double m1 = mediane(avec.partiesPourMaitriser.at(g));
        std::printf("%-28s %7lld %14.1f %14.1f %8.2f\n", qPrintable(nomDuGenre(g)),
                    qsizetype(sans.partiesPourMaitriser.at(g).size()), m0, m1,
                    m0 > 0 ? m1 / m0 : 0);
    }
    std::printf("(parties jusqu'à la maîtrise ; %d = pas maîtrisée en %d parties)\n\n", parties + 1,
                parties);
    std::printf("Part des cases fausses de l'habitude, partie par partie (sans / avec) :\n");
    for (G g : habitudesPossibles) {
        if (!sans.parPartie.count(g))
            continue;
        std::printf("%-28s", qPrintable(nomDuGenre(g)));
        for (int p = 0; p < parties; p += 2)
            std::printf(" %3.0f/%-3.0f", part(sans.parPartie.at(g)[p]),
                        part(avec.parPartie.at(g)[p]));
        std::printf("\n");
    }
    std::printf(
        "\nChances par partie et par élève (cases qui demandent la cause), sans / avec :\n");
    for (G g : habitudesPossibles) {
        if (!sans.parPartie.count(g))
            continue;
        double c0 = 0, c1 = 0;
        for (int p = 0; p < parties; ++p) {
            c0 += sans.parPartie.at(g)[p].second;
            c1 += avec.parPartie.at(g)[p].second;
        }
        const double n = double(sans.partiesPourMaitriser.at(g).size()) * parties;
        std::printf("%-28s %6.1f / %-6.1f\n", qPrintable(nomDuGenre(g)), c0 / n, c1 / n);
    }
    int plusLents = 0;
    for (int i = 0; i < eleves; ++i)
        plusLents += avec.niveaux[i] < sans.niveaux[i];
    std::printf("\nNiveau après %d parties : %d élève(s) plus bas avec l'entraînement ciblé que "
                "sans.\n",
                parties, plusLents);
    if (!trace.isEmpty()) {
        tracer(sans, avec, trace);
        std::printf("Courbes : %s\n", qPrintable(trace));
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
