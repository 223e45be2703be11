#include "EntrainementCible.h"

#include "Generateur.h"

#include <algorithm>

QVector<ChanceDeLaCase> chancesDeLaRangee(const RangeeVerifiee& r, const QDate& jour) {
    QVector<ChanceDeLaCase> chances;
    for (int k = 0; k < r.nombres.size(); ++k) {
        if (r.donnees.value(k))
            continue;
        ChanceDeLaCase c;
        c.jour = jour;
        for (int g = 0; g < nombreDeGenres; ++g)
            c.demande[g] = caseDemande(r.nombres, r.donnees, r.ecart, r.sens, k, GenreErreur(g));
        c.cause = causeDeLaCase(r, k);
        chances << c;
    }
    return chances;
}

EtatEntrainement etatDeLEntrainement(const QVector<ChanceDeLaCase>& chances) {
    struct Suivi {
        bool aFaute = false; // made at least once
        int justesDeSuite = 0;
        std::optional<QDate> maitriseLe;
        int fautesRecentes = 0;
        int chancesRecentes = 0;
    };
    std::array<Suivi, nombreDeGenres> suivis{};
    QList<Maitrise> ordre;
    const qsizetype debutRecent = std::max<qsizetype>(0, chances.size() - casesRecentes);
    for (qsizetype i = 0; i < chances.size(); ++i) {
        const ChanceDeLaCase& c = chances[i];
        for (int g = 0; g < nombreDeGenres; ++g) {
            Suivi& s = suivis[g];
            const bool faute = c.cause == GenreErreur(g);
            if (i >= debutRecent) {
                s.fautesRecentes += faute;
                s.chancesRecentes += c.demande[g] || faute;
            }
            if (faute) {
                s = Suivi{true, 0, std::nullopt, s.fautesRecentes, s.chancesRecentes};
                ordre.removeIf([g](const Maitrise& m) { return m.genre == GenreErreur(g); });
            } else if (c.demande[g] && s.aFaute && !s.maitriseLe) {
                // A wrong answer of another kind on such a box breaks the run too.
                s.justesDeSuite = c.cause ? 0 : s.justesDeSuite + 1;
                if (s.justesDeSuite >= justesPourMaitriser) {
                    s.maitriseLe = c.jour;
                    ordre.append({GenreErreur(g), c.jour});
                }
            }
        }
    }
    EtatEntrainement etat;
    etat.maitrisees = ordre;
    for (int g = 0; g < nombreDeGenres; ++g)
        if (GenreErreur(g) != GenreErreur::Autre && suivis[g].fautesRecentes > 0 &&
            !suivis[g].maitriseLe)
            etat.cibles << GenreErreur(g);
    // Most mistakes for the chances first; then the most mistakes; then the order of the kinds.
    std::stable_sort(etat.cibles.begin(), etat.cibles.end(), [&](GenreErreur a, GenreErreur b) {
        const Suivi& x = suivis[int(a)];
        const Suivi& y = suivis[int(b)];
        const long long gauche = 1LL * x.fautesRecentes * y.chancesRecentes;
        const long long droite = 1LL * y.fautesRecentes * x.chancesRecentes;
        return gauche != droite ? gauche > droite : x.fautesRecentes > y.fautesRecentes;
    });
    return etat;
}

bool rangeeVisee(int numero) {
    return numero > 0 && numero % rangeesParRangeeVisee == 0;
}

RangeeTiree tirerUneRangee(TableauDepuis1<int, 4>& brouillon, const ReglagesRangee& r,
                           Generateur& hasard) {
    RangeeTiree t;
    t.depart = choisirDepart(brouillon, r, hasard);
    decalerHistorique(brouillon, t.depart);
    t.nombres = valeursDeLaSuite(t.depart, r.ecart, r.nbCases, r.typeSuite);
    t.donnees = QVector<bool>(r.nbCases, false);
    for (int p : choisirCasesDonnees(nbVisiblesPour(r.pourcentVides, r.nbCases), r.nbCases, hasard))
        if (p >= 1 && p <= r.nbCases)
            t.donnees[p - 1] = true;
    return t;
}

std::optional<RangeeTiree> tirerRangeeVisee(const TableauDepuis1<int, 4>& historique,
                                            const ReglagesRangee& r, GenreErreur cible,
                                            Generateur& hasard) {
    // Of the rows that ask for the cause, the one that asks for it in the most boxes, among the
    // first found and the few draws after it (a row that does in every box ends the search).
    TableauDepuis1<int, 4> brouillon = historique;
    std::optional<RangeeTiree> meilleure;
    int plus = 0;
    int fin = essaisPourViser;
    for (int essai = 0; essai < fin; ++essai) {
        RangeeTiree t = tirerUneRangee(brouillon, r, hasard);
        if (!departAdmis(t.depart, historique, r.minimum))
            continue;
        int demandent = 0, aRemplir = 0;
        for (int k = 0; k < t.nombres.size(); ++k)
            if (!t.donnees[k]) {
                ++aRemplir;
                demandent += caseDemande(t.nombres, t.donnees, r.ecart, r.typeSuite, k, cible);
            }
        if (demandent > plus) {
            if (!meilleure)
                fin = std::min(fin, essai + 1 + essaisApresLaPremiere);
            plus = demandent;
            meilleure = std::move(t);
            if (demandent == aRemplir)
                break;
        }
    }
    return meilleure;
}
