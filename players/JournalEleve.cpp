#include "JournalEleve.h"

#include "FichierTexte.h"
#include "LigneJournal.h"
#include "Verification.h"

#include <QStringList>
#include <functional>
#include <utility>

void BilanErreurs::ajouter(const BilanErreurs& autre) {
    rangees += autre.rangees;
    casesARemplir += autre.casesARemplir;
    casesFausses += autre.casesFausses;
    casesARemplirDecroissantes += autre.casesARemplirDecroissantes;
    for (int p = 0; p < nombreDePlaces; ++p)
        casesARemplirParPlace[p] += autre.casesARemplirParPlace[p];
    for (int i = 0; i < nombreDeGenres; ++i) {
        parGenre[i] += autre.parGenre[i];
        decroissantesParGenre[i] += autre.decroissantesParGenre[i];
        for (int p = 0; p < nombreDePlaces; ++p)
            placesParGenre[i][p] += autre.placesParGenre[i][p];
    }
}

double BilanErreurs::partDesCasesFausses() const {
    return casesARemplir > 0 ? double(casesFausses) / casesARemplir : 0.0;
}

std::optional<int> BilanErreurs::pourcentFaux() const {
    if (casesARemplir == 0)
        return std::nullopt;
    return int((200LL * casesFausses + casesARemplir) / (2LL * casesARemplir));
}

namespace {

struct ExempleRepere {
    qsizetype debut = 0;
    qsizetype taille = 0;
    int indice = 0;
};

// Each whole record of a journal's bytes that is a first check, in order: the header, a line
// cut short and a row checked again right after (its boxes counted at the first check) are
// passed over. f(ligne, debutDeLigne, champs).
template <typename F> void parcourirLesPremieresVerifications(QByteArrayView texte, F f) {
    ChampsDuJournal champs;
    std::array<QByteArrayView, 5> rangeePrecedente{};
    const QByteArrayView bom(bomDuJournal);
    qsizetype debut = texte.startsWith(bom) ? bom.size() : 0;
    bool premiere = true;
    while (debut < texte.size()) {
        // Only whole lines count: a last line without its break was cut short.
        const qsizetype fin = texte.indexOf('\n', debut);
        if (fin < 0)
            break;
        QByteArrayView ligne = texte.sliced(debut, fin - debut);
        const qsizetype debutDeLigne = debut;
        debut = fin + 1;
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (std::exchange(premiere, false) && ligne.startsWith("date;"))
            continue;
        if (!lireChampsDuJournal(ligne, champs))
            continue;
        const std::array<QByteArrayView, 5> rangee{champs.mode, champs.sens, champs.ecartTexte,
                                                   champs.nombresTexte, champs.donneesTexte};
        if (std::exchange(rangeePrecedente, rangee) == rangee)
            continue;
        f(ligne, debutDeLigne, champs);
    }
}

} // namespace

BilanErreurs lireBilanDuJournal(const QString& chemin) {
    BilanErreurs bilan;
    if (!estFichierOrdinaire(chemin))
        return bilan;
    const QByteArray octets = lireFichier(chemin);
    QByteArrayView texte(octets);
    std::array<QVector<ExempleRepere>, nombreDeGenres> reperes;
    QByteArrayView moisCourant;
    std::array<int, nombreDeGenres>* compteDuMois = nullptr;
    std::array<int, casesLuesMax> reponses{}, vus{};
    std::array<bool, casesLuesMax> vides{}, lues{};
    parcourirLesPremieresVerifications(
        texte, [&](QByteArrayView ligne, qsizetype debutDeLigne, const ChampsDuJournal& champs) {
            const auto& nombres = champs.nombres;
            const auto& donnees = champs.donnees;
            const int taille = champs.taille;
            const bool decroissante = champs.decroissante;
            const int ecart = champs.ecart;
            for (int k = 0; k < taille; ++k) {
                vides[k] = champs.reponses[k] == QByteArrayView("_");
                const auto tape = nombreDeLaCase(champs.reponses[k]);
                lues[k] = !vides[k] && tape.has_value();
                reponses[k] = tape.value_or(0);
            }
            ++bilan.rangees;
            if (champs.date.first(7) != moisCourant) {
                moisCourant = champs.date.first(7);
                compteDuMois = &bilan.parMois[QString::fromLatin1(moisCourant)];
            }
            for (int k = 0; k < taille; ++k)
                vus[k] = donnees[k] || !lues[k] ? nombres[k] : reponses[k];
            const Sens sens = decroissante ? Sens::decroissant : Sens::croissant;
            std::optional<GenreErreur> causeAvant;
            for (int k = 0; k < taille; ++k) {
                if (donnees[k]) {
                    causeAvant.reset();
                    continue;
                }
                const int place = static_cast<int>(placeDeLaCase(k, taille));
                ++bilan.casesARemplir;
                bilan.casesARemplirDecroissantes += decroissante;
                ++bilan.casesARemplirParPlace[place];
                CaseAJuger c = caseAJuger(nombres.data(), vus.data(), taille, k);
                c.vide = vides[k];
                c.nombre = lues[k];
                c.tape = reponses[k];
                c.aLEnvers = ecritALEnvers(champs.reponses[k], c.attendu);
                c.causeAvant = causeAvant;
                const auto cause = causeDErreur(c, ecart, sens);
                causeAvant = cause;
                if (!cause)
                    continue;
                const int g = static_cast<int>(*cause);
                ++bilan.casesFausses;
                ++bilan.parGenre[g];
                bilan.decroissantesParGenre[g] += decroissante;
                ++bilan.placesParGenre[g][place];
                ++(*compteDuMois)[g];
                auto& liste = reperes[g];
                if (liste.size() == exemplesParGenre)
                    liste.removeFirst();
                liste.append({debutDeLigne, ligne.size(), k});
            }
        });
    // Only the examples kept are read again as rows.
    for (int g = 0; g < nombreDeGenres; ++g)
        for (const ExempleRepere& r : reperes[g])
            if (const auto e = lireLigneDuJournal(texte.sliced(r.debut, r.taille)))
                bilan.exemples[g].append({e->rangee, r.indice});
    return bilan;
}

EntrainementLu lireEntrainement(const QString& chemin) {
    EntrainementLu lu;
    if (!estFichierOrdinaire(chemin))
        return lu;
    const QByteArray octets = lireFichier(chemin);
    // Only the last records matter: their places are kept, and they alone are judged again.
    QList<std::pair<qsizetype, qsizetype>> derniers;
    parcourirLesPremieresVerifications(
        QByteArrayView(octets),
        [&](QByteArrayView ligne, qsizetype debutDeLigne, const ChampsDuJournal&) {
            if (derniers.size() == rangeesPourLEntrainement)
                derniers.removeFirst();
            derniers.append({debutDeLigne, ligne.size()});
        });
    for (const auto& [debut, taille] : derniers) {
        const auto e = lireLigneDuJournal(QByteArrayView(octets).sliced(debut, taille));
        if (!e)
            continue;
        ++lu.rangees;
        lu.rangeesVisees += e->rangee.visee.has_value();
        lu.chances += chancesDeLaRangee(e->rangee, e->moment.date());
    }
    return lu;
}

namespace {

// A cause of the pupil's counts, from the most telling to the least; "autre erreur" is only
// ever said when it is all there is.
std::optional<GenreErreur> premierDuPlus(const BilanErreurs& eleve,
                                         const std::function<double(int)>& poids) {
    if (eleve.casesFausses == 0)
        return std::nullopt;
    std::optional<GenreErreur> choisi;
    double plus = 0;
    for (int i = 0; i < nombreDeGenres; ++i) {
        const bool autre = static_cast<GenreErreur>(i) == GenreErreur::Autre;
        if (eleve.parGenre[i] == 0 || (autre && choisi))
            continue;
        const double p = poids(i);
        if (!choisi || p > plus + 1e-9) {
            plus = p;
            choisi = static_cast<GenreErreur>(i);
        }
    }
    return choisi;
}

} // namespace

std::optional<GenreErreur> genrePrincipal(const BilanErreurs& eleve) {
    return premierDuPlus(eleve, [&](int i) { return double(eleve.parGenre[i]); });
}

std::optional<GenreErreur> genreMarquant(const BilanErreurs& eleve, const BilanErreurs& classe) {
    return premierDuPlus(eleve, [&](int i) {
        const double partEleve = double(eleve.parGenre[i]) / eleve.casesFausses;
        const double partClasse =
            classe.casesFausses > 0 ? double(classe.parGenre[i]) / classe.casesFausses : 0.0;
        return partEleve - partClasse;
    });
}

namespace {

// A context stands out when it holds most of the cause's boxes (enough of them to say so) and
// clearly more than its share of the boxes to fill.
constexpr int casesPourUnContexte = 6;
bool ressort(int dansLeGenre, int duGenre, int aRemplir, int total, double plupart) {
    if (duGenre < casesPourUnContexte || total == 0)
        return false;
    const double part = double(dansLeGenre) / duGenre;
    return part >= plupart && part - double(aRemplir) / total >= 0.25;
}

} // namespace

bool surtoutDecroissantes(const BilanErreurs& e, GenreErreur genre) {
    // Going up where the row goes down is of decreasing rows by its very name.
    if (genre == GenreErreur::MonteAuLieuDeDescendre)
        return false;
    const int g = static_cast<int>(genre);
    return ressort(e.decroissantesParGenre[g], e.parGenre[g], e.casesARemplirDecroissantes,
                   e.casesARemplir, 0.75);
}

QString contexteDuGenre(const BilanErreurs& e, GenreErreur genre) {
    const int g = static_cast<int>(genre);
    const int n = e.parGenre[g];
    QStringList dits;
    if (surtoutDecroissantes(e, genre))
        dits << QStringLiteral("dans les suites décroissantes");
    static const QString places[nombreDePlaces] = {QStringLiteral("la première case"),
                                                   QStringLiteral("les cases du milieu"),
                                                   QStringLiteral("la dernière case")};
    for (int p = 0; p < nombreDePlaces; ++p)
        if (ressort(e.placesParGenre[g][p], n, e.casesARemplirParPlace[p], e.casesARemplir, 0.6))
            dits << places[p];
    return dits.isEmpty() ? QString()
                          : QStringLiteral("surtout ") + dits.join(QStringLiteral(", "));
}

QString genreEnContexte(const BilanErreurs& eleve, GenreErreur genre) {
    const QString contexte = contexteDuGenre(eleve, genre);
    return nomDuGenre(genre) + (contexte.isEmpty() ? QString() : QStringLiteral(", ") + contexte);
}
