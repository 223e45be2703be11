#include "EntrainementCible.h"

#include "Generateur.h"
#include "TableNiveaux.h"

#include <algorithm>
#include <set>

void ajouterLesChances(QVector<ChanceDeLaCase>& chances, const RangeeVerifiee& r,
                       const QDate& jour) {
    const int rangee = chances.isEmpty() ? 0 : chances.last().rangee + 1;
    for (int k = 0; k < r.nombres.size(); ++k) {
        if (r.donnees.value(k))
            continue;
        ChanceDeLaCase c;
        c.jour = jour;
        c.rangee = rangee;
        c.attendu = r.nombres[k];
        for (int g = 0; g < nombreDeGenres; ++g)
            c.demande[g] = caseDemande(r.nombres, r.donnees, r.ecart, r.sens, k, GenreErreur(g));
        c.cause = causeDeLaCase(r, k);
        chances << c;
    }
}

namespace {

bool memesChiffres(int a, int b) {
    return std::minmax(a / 10, a % 10) == std::minmax(b / 10, b % 10);
}

} // namespace

bool InversionsDeLEleve::demande(int attendu) const {
    if (!deuxChiffresDifferents(attendu))
        return false;
    if (nombres.isEmpty())
        return true;
    return std::any_of(nombres.cbegin(), nombres.cend(), [attendu](int n) {
        return n / 10 == attendu / 10 || memesChiffres(n, attendu);
    });
}

bool EtatEntrainement::demande(const ChanceDeLaCase& c, GenreErreur genre) const {
    if (genre == GenreErreur::ChiffresInverses)
        return c.demande[int(genre)] && inversions.demande(c.attendu);
    return c.demande[int(genre)];
}

EtatEntrainement etatDeLEntrainement(const QVector<ChanceDeLaCase>& chances) {
    struct Suivi {
        bool aFaute = false; // made at least once
        int justesDeSuite = 0;
        int premiereRangee = 0; // of the right answers in a row
        bool plusieursRangees = false;
        std::optional<QDate> maitriseLe;
        int fautesRecentes = 0;
        int chancesRecentes = 0;
    };
    std::array<Suivi, nombreDeGenres> suivis{};
    EtatEntrainement etat;
    QList<Maitrise>& ordre = etat.maitrisees;
    const qsizetype debutRecent = std::max<qsizetype>(0, chances.size() - casesRecentes);
    for (qsizetype i = 0; i < chances.size(); ++i) {
        const ChanceDeLaCase& c = chances[i];
        for (int g = 0; g < nombreDeGenres; ++g) {
            Suivi& s = suivis[g];
            const GenreErreur genre = GenreErreur(g);
            const bool faute = c.cause == genre;
            const bool demande = etat.demande(c, genre);
            if (i >= debutRecent) {
                s.fautesRecentes += faute;
                s.chancesRecentes += demande || faute;
            }
            if (faute) {
                s = Suivi{true, 0, 0, false, std::nullopt, s.fautesRecentes, s.chancesRecentes};
                ordre.removeIf([genre](const Maitrise& m) { return m.genre == genre; });
                etat.derniereFaute[g] = c.jour;
                QList<int>& nombres = etat.nombresFaux[g];
                nombres.append(c.attendu);
                if (nombres.size() > nombresFauxGardes)
                    nombres.removeFirst();
            } else if (demande && s.aFaute && !s.maitriseLe) {
                // A wrong answer of another kind on such a box breaks the run too.
                if (c.cause) {
                    s.justesDeSuite = 0;
                    continue;
                }
                if (s.justesDeSuite++ == 0) {
                    s.premiereRangee = c.rangee;
                    s.plusieursRangees = false;
                }
                s.plusieursRangees = s.plusieursRangees || c.rangee != s.premiereRangee;
                if (s.justesDeSuite >= justesPourMaitriser && s.plusieursRangees) {
                    s.maitriseLe = c.jour;
                    ordre.append({genre, c.jour});
                }
            }
        }
        // Swaps narrow what asks for them from the first one on, this box's own included.
        if (c.cause == GenreErreur::ChiffresInverses)
            etat.inversions.nombres.append(c.attendu);
    }
    for (int g = 0; g < nombreDeGenres; ++g)
        if (GenreErreur(g) != GenreErreur::Autre && suivis[g].aFaute && !suivis[g].maitriseLe)
            etat.cibles << GenreErreur(g);
    // Most recent mistakes for the chances first; then the most recent mistakes; then the order
    // of the kinds.
    std::stable_sort(etat.cibles.begin(), etat.cibles.end(), [&](GenreErreur a, GenreErreur b) {
        const Suivi& x = suivis[int(a)];
        const Suivi& y = suivis[int(b)];
        const long long gauche = 1LL * x.fautesRecentes * y.chancesRecentes;
        const long long droite = 1LL * y.fautesRecentes * x.chancesRecentes;
        return gauche != droite ? gauche > droite : x.fautesRecentes > y.fautesRecentes;
    });
    return etat;
}

bool entrainementEnPause(const QList<PartieVisee>& dernieres) {
    if (dernieres.size() < partiesFaiblesAvantLaPause)
        return false;
    return std::all_of(dernieres.cend() - partiesFaiblesAvantLaPause, dernieres.cend(),
                       [](const PartieVisee& p) {
                           bool niveau = false;
                           p.mode.toInt(&niveau);
                           return p.visee && niveau && p.points < pointsPourUnNiveau;
                       });
}

bool rangeeVisee(int numero) {
    return numero > 0 && numero % rangeesParRangeeVisee == 0;
}

namespace {

// The given boxes of a row, drawn as the game draws them.
QVector<bool> donneesTirees(const ReglagesRangee& r, Generateur& hasard) {
    QVector<bool> donnees(r.nbCases, false);
    for (int p : choisirCasesDonnees(nbVisiblesPour(r.pourcentVides, r.nbCases), r.nbCases, hasard))
        if (p >= 1 && p <= r.nbCases)
            donnees[p - 1] = true;
    return donnees;
}

// What a box to fill is worth to an aimed row: 0 where it does not ask for the cause, 2 near
// one of the pupil's own mistakes of it, else 1.
int valeurDeLaCase(const QVector<int>& nombres, const QVector<bool>& donnees,
                   const ReglagesRangee& r, int k, GenreErreur cible,
                   const EtatEntrainement& eleve) {
    if (!caseDemande(nombres, donnees, r.ecart, r.typeSuite, k, cible))
        return 0;
    const int n = nombres[k];
    if (cible == GenreErreur::ChiffresInverses && !eleve.inversions.demande(n))
        return 0;
    const int tranche = cible == GenreErreur::PassageCentaine ? 100 : 10;
    const QList<int>& faux = eleve.nombresFaux[int(cible)];
    const bool pres =
        std::any_of(faux.cbegin(), faux.cend(), [&](int m) { return m / tranche == n / tranche; });
    return pres ? 2 : 1;
}

// What a row of these numbers could be worth with the best given boxes: each box that can be
// left to fill (the last always; the others when not every other box is given) counted after a
// given box where one can be given there (box 1 before a given box 2), else with none given.
int valeurPossible(const QVector<int>& nombres, const ReglagesRangee& r, GenreErreur cible,
                   const EtatEntrainement& eleve, QVector<bool>& donnees) {
    const int n = int(nombres.size());
    const int visibles = nbVisiblesPour(r.pourcentVides, n);
    int valeur = 0;
    for (int k = 0; k < n; ++k) {
        if (k < n - 1 && visibles >= n - 1)
            continue; // always given
        const int voisine = k > 0 ? k - 1 : 1;
        const bool donnee = visibles > 0 && voisine < n - 1;
        if (donnee)
            donnees[voisine] = true;
        valeur += valeurDeLaCase(nombres, donnees, r, k, cible, eleve);
        if (donnee)
            donnees[voisine] = false;
    }
    return valeur;
}

int valeurDeLaRangee(const QVector<int>& nombres, const QVector<bool>& donnees,
                     const ReglagesRangee& r, GenreErreur cible, const EtatEntrainement& eleve) {
    int valeur = 0;
    for (int k = 0; k < nombres.size(); ++k)
        if (!donnees[k])
            valeur += valeurDeLaCase(nombres, donnees, r, k, cible, eleve);
    return valeur;
}

// The starts to weigh: every admissible one, or a sample where they are too many to list.
QVector<int> departsAPeser(const TableauDepuis1<int, 4>& historique, const ReglagesRangee& r,
                           Generateur* hasard) {
    const long long plage = plageDepart(r);
    const long long premier = std::max(0, r.minimum);
    QVector<int> departs;
    if (plage - premier <= departsListesMax || !hasard) {
        const long long dernier = std::min(plage, premier + departsListesMax);
        for (long long d = premier; d < dernier; ++d)
            if (departAdmis(int(d), historique, r.minimum))
                departs << int(d);
        return departs;
    }
    for (int i = 0; i < departsTiresSinon; ++i) {
        const int d = hasard->tirer(int(std::min<long long>(plage, 0x7fffffff)));
        if (departAdmis(d, historique, r.minimum))
            departs << d;
    }
    return departs;
}

} // namespace

RangeeTiree tirerUneRangee(TableauDepuis1<int, 4>& brouillon, const ReglagesRangee& r,
                           Generateur& hasard) {
    RangeeTiree t;
    t.depart = choisirDepart(brouillon, r, hasard);
    decalerHistorique(brouillon, t.depart);
    t.nombres = valeursDeLaSuite(t.depart, r.ecart, r.nbCases, r.typeSuite);
    t.donnees = donneesTirees(r, hasard);
    return t;
}

std::optional<RangeeTiree> tirerRangeeVisee(const TableauDepuis1<int, 4>& historique,
                                            const ReglagesRangee& r, GenreErreur cible,
                                            const EtatEntrainement& eleve, Generateur& hasard) {
    if (defautDesReglages(r) || r.nbCases <= 0)
        return std::nullopt;
    // The starts whose numbers can ask the most, one of them at random.
    QVector<bool> aucune(r.nbCases, false);
    QVector<int> meilleurs;
    int plus = 0;
    for (int d : departsAPeser(historique, r, &hasard)) {
        const int v = valeurPossible(valeursDeLaSuite(d, r.ecart, r.nbCases, r.typeSuite), r, cible,
                                     eleve, aucune);
        if (v > plus)
            meilleurs.clear(), plus = v;
        if (v == plus && v > 0)
            meilleurs << d;
    }
    if (meilleurs.isEmpty())
        return std::nullopt;
    RangeeTiree t;
    t.depart = meilleurs[hasard.tirer(int(meilleurs.size()))];
    t.nombres = valeursDeLaSuite(t.depart, r.ecart, r.nbCases, r.typeSuite);
    // The given boxes as the game draws them, the draw that leaves the most to ask kept.
    int valeur = -1;
    for (int i = 0; i < tiragesDesCasesDonnees; ++i) {
        QVector<bool> donnees = donneesTirees(r, hasard);
        const int v = valeurDeLaRangee(t.nombres, donnees, r, cible, eleve);
        if (v > valeur) {
            valeur = v;
            t.donnees = std::move(donnees);
        }
    }
    return t;
}

bool causeAuNiveau(const ReglagesRangee& r, GenreErreur cible) {
    if (defautDesReglages(r) || r.nbCases <= 0)
        return false;
    QVector<bool> aucune(r.nbCases, false);
    const EtatEntrainement personne;
    const TableauDepuis1<int, 4> aucunDepart{-100, -100, -100, -100};
    for (int d : departsAPeser(aucunDepart, r, nullptr))
        if (valeurPossible(valeursDeLaSuite(d, r.ecart, r.nbCases, r.typeSuite), r, cible, personne,
                           aucune) > 0)
            return true;
    return false;
}
