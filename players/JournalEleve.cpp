#include "JournalEleve.h"

#include "FichierTexte.h"
#include "LigneJournal.h"
#include "Verification.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <utility>

void BilanErreurs::ajouter(const BilanErreurs& autre) {
    rangees += autre.rangees;
    casesARemplir += autre.casesARemplir;
    casesFausses += autre.casesFausses;
    casesARemplirDecroissantes += autre.casesARemplirDecroissantes;
    lignesIllisibles += autre.lignesIllisibles;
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

using CleDeRangee = std::array<QByteArrayView, 5>;

// Each whole record of a journal's bytes that is a first check, in order: the header (at the
// journal's start), a line cut short and a row checked again right after (its boxes counted at
// the first check; the row before these bytes is precedente) are passed over.
// f(ligne, debutDeLigne, champs). Returns where the last whole line ends: what comes after was
// not read, being cut short or still being written. A line that is no record is counted in
// illisibles (an empty line is no line).
template <typename F>
qsizetype parcourirLesPremieresVerifications(QByteArrayView texte, bool debutDuJournal,
                                             std::array<QByteArray, 5>& precedente, int& illisibles,
                                             F f) {
    ChampsDuJournal champs;
    CleDeRangee rangeePrecedente;
    std::copy(precedente.cbegin(), precedente.cend(), rangeePrecedente.begin());
    const QByteArrayView bom(bomDuJournal);
    qsizetype debut = debutDuJournal && texte.startsWith(bom) ? bom.size() : 0;
    bool premiere = debutDuJournal;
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
        if (!lireChampsDuJournal(ligne, champs)) {
            illisibles += !ligne.isEmpty();
            continue;
        }
        const CleDeRangee rangee{champs.mode, champs.sens, champs.ecartTexte, champs.nombresTexte,
                                 champs.donneesTexte};
        if (std::exchange(rangeePrecedente, rangee) == rangee)
            continue;
        f(ligne, debutDeLigne, champs);
    }
    // Kept as bytes of its own: these bytes are gone once read.
    std::array<QByteArray, 5> gardee;
    std::transform(rangeePrecedente.cbegin(), rangeePrecedente.cend(), gardee.begin(),
                   [](QByteArrayView champ) { return champ.toByteArray(); });
    precedente = std::move(gardee);
    return debut;
}

// The last bytes read, enough to tell the same journal from one put in its place.
constexpr qsizetype tailleDeLEmpreinte = 4096;

} // namespace

void LectureDuJournal::recommencer() {
    *this = LectureDuJournal(avecBilan_);
}

void LectureDuJournal::lireLaSuite(const QString& chemin) {
    prendre(chemin, octetsALire(chemin));
}

OctetsDuJournal LectureDuJournal::octetsALire(const QString& chemin) const {
    OctetsDuJournal lu;
    try {
        lu.journal = estFichierOrdinaire(chemin);
        // The print is read again with what follows it: a journal appended to still holds it
        // there.
        if (lu.journal)
            lu.octets = lireFichierDepuis(chemin, lus_ - empreinte_.size());
    } catch (...) {
        lu.echec = std::current_exception();
    }
    return lu;
}

void LectureDuJournal::prendre(const QString& chemin, OctetsDuJournal lu) {
    if (!lu.journal || lu.echec) {
        recommencer(); // no journal: nothing to say yet; a failed reading starts over next time
        if (lu.echec)
            std::rethrow_exception(lu.echec);
        return;
    }
    try {
        std::optional<QByteArray>& octets = lu.octets;
        // One replaced or shortened is read again from its start.
        if (lus_ > 0 && (!octets || !octets->startsWith(empreinte_))) {
            recommencer();
            octets = lireFichierDepuis(chemin, 0);
        }
        if (!octets) {
            recommencer(); // shortened between the two readings: nothing for now
            return;
        }
        const qsizetype dejaLus = empreinte_.size();
        const qsizetype fin =
            dejaLus + lireDesOctets(QByteArrayView(*octets).sliced(dejaLus), lus_ == 0);
        lus_ += fin - dejaLus;
        empreinte_ = octets->first(fin).last(std::min(fin, tailleDeLEmpreinte));
    } catch (...) {
        recommencer(); // the next reading starts over
        throw;
    }
}

qsizetype LectureDuJournal::lireDesOctets(QByteArrayView texte, bool debutDuJournal) {
    std::array<QVector<ExempleRepere>, nombreDeGenres> reperes;
    // Only the last records matter for aimed practice: their places are kept, and they alone
    // are kept as lines.
    QList<std::pair<qsizetype, qsizetype>> recentes;
    QByteArrayView moisCourant;
    std::array<int, nombreDeGenres>* compteDuMois = nullptr;
    std::array<int, casesLuesMax> vus{};
    std::array<bool, casesLuesMax> vides{};
    std::array<std::optional<int>, casesLuesMax> tapes{};
    BilanErreurs& bilan = bilan_;
    auto compter = [&](QByteArrayView ligne, qsizetype debutDeLigne,
                       const ChampsDuJournal& champs) {
        const auto& nombres = champs.nombres;
        const auto& donnees = champs.donnees;
        const int taille = champs.taille;
        const bool decroissante = champs.decroissante;
        const int ecart = champs.ecart;
        for (int k = 0; k < taille; ++k) {
            vides[k] = champs.reponses[k] == QByteArrayView("_");
            tapes[k] = vides[k] ? std::nullopt : nombreDeLaCase(champs.reponses[k]);
            vus[k] = donnees[k] ? nombres[k] : tapes[k].value_or(nombres[k]);
        }
        ++bilan.rangees;
        if (!compteDuMois || champs.date.first(7) != moisCourant) {
            moisCourant = champs.date.first(7);
            compteDuMois = &bilan.parMois[QString::fromLatin1(moisCourant)];
        }
        const Sens sens = decroissante ? Sens::decroissant : Sens::croissant;
        jugerLesCases({nombres.data(), donnees.data(), vus.data(), vides.data(), tapes.data(),
                       taille, ecart, sens},
                      champs.reponses.data(), [&](int k, std::optional<GenreErreur> cause) {
                          const int place = static_cast<int>(placeDeLaCase(k, taille));
                          ++bilan.casesARemplir;
                          bilan.casesARemplirDecroissantes += decroissante;
                          ++bilan.casesARemplirParPlace[place];
                          if (!cause)
                              return;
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
                      });
    };
    const qsizetype fin = parcourirLesPremieresVerifications(
        texte, debutDuJournal, rangeePrecedente_, bilan_.lignesIllisibles,
        [&](QByteArrayView ligne, qsizetype debutDeLigne, const ChampsDuJournal& champs) {
            if (recentes.size() == rangeesPourLEntrainement)
                recentes.removeFirst();
            recentes.append({debutDeLigne, ligne.size()});
            if (avecBilan_)
                compter(ligne, debutDeLigne, champs);
        });
    // Only the examples kept are read again as rows, the most recent last.
    for (int g = 0; g < nombreDeGenres; ++g) {
        auto& exemples = bilan_.exemples[g];
        for (const ExempleRepere& r : reperes[g])
            if (const auto e = lireLigneDuJournal(texte.sliced(r.debut, r.taille)))
                exemples.append({e->rangee, r.indice});
        exemples.remove(0, std::max<qsizetype>(0, exemples.size() - exemplesParGenre));
    }
    for (const auto& [debut, taille] : recentes)
        recentes_.append(texte.sliced(debut, taille).toByteArray());
    recentes_.remove(0, std::max<qsizetype>(0, recentes_.size() - rangeesPourLEntrainement));
    return fin;
}

namespace {

// The part of a journal read first for its last rows: far more than rangeesPourLEntrainement
// records take; a journal of longer lines is read further back.
constexpr qint64 finLueDAbord = 256 * 1024;

// The last games of these bytes of a journal, by the start each record names: every check
// counts here, a row checked right after a wrong check scoring its point as in the game.
QList<PartieVisee> dernieresParties(QByteArrayView texte) {
    QList<PartieVisee> parties;
    QByteArrayView partieEnCours;
    ChampsDuJournal c;
    for (qsizetype debut = 0; debut < texte.size();) {
        qsizetype fin = texte.indexOf('\n', debut);
        if (fin < 0)
            break;
        QByteArrayView ligne = texte.sliced(debut, fin - debut);
        debut = fin + 1;
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (!lireChampsDuJournal(ligne, c) || c.partie.isEmpty())
            continue;
        if (parties.isEmpty() || c.partie != partieEnCours) {
            partieEnCours = c.partie;
            parties.append({QString::fromUtf8(c.mode), 0, false});
            if (parties.size() > partiesLuesPourLaPause)
                parties.removeFirst();
        }
        bool juste = true;
        for (int k = 0; k < c.taille && juste; ++k)
            juste = c.donnees[k] || nombreDeLaCase(c.reponses[k]) == c.nombres[k];
        parties.last().points += juste;
        parties.last().visee = parties.last().visee || c.visee.has_value();
    }
    return parties;
}

EntrainementLu entrainementDesLignes(const QList<QByteArrayView>& lignes) {
    EntrainementLu lu;
    for (QByteArrayView ligne : lignes) {
        const auto e = lireLigneDuJournal(ligne);
        if (!e)
            continue;
        ++lu.rangees;
        lu.rangeesVisees += e->rangee.visee.has_value();
        ajouterLesChances(lu.chances, e->rangee, e->moment.date());
    }
    return lu;
}

} // namespace

EntrainementLu LectureDuJournal::entrainement() const {
    // Judged only when asked for: the overview needs it for the pupils with aimed practice.
    QList<QByteArrayView> lignes;
    for (const QByteArray& ligne : recentes_)
        lignes.append(ligne);
    return entrainementDesLignes(lignes);
}

BilanErreurs lireBilanDuJournal(const QString& chemin) {
    LectureDuJournal lecture;
    lecture.lireLaSuite(chemin);
    return lecture.bilan();
}

EntrainementLu lireEntrainement(const QString& chemin) {
    // Only the journal's end is read: aimed practice uses its last rows, and the journal of a
    // school year is read again at each « Jouer ».
    if (!estFichierOrdinaire(chemin))
        return {};
    const qint64 taille = QFileInfo(chemin).size();
    for (qint64 partie = finLueDAbord;; partie *= 4) {
        const qint64 debut = std::max<qint64>(0, taille - partie);
        const std::optional<QByteArray> octets = lireFichierDepuis(chemin, debut);
        if (!octets)
            return {}; // shorter than it was a moment ago: replaced, read at the next « Jouer »
        QByteArrayView texte(*octets);
        // From the middle of the journal, its first line is cut, and the line after it has no
        // row before it to tell a row checked again: both are left to the reading further back.
        if (debut > 0)
            texte = texte.sliced(std::min(texte.size(), texte.indexOf('\n') + 1));
        QList<QByteArrayView> lignes;
        std::array<QByteArray, 5> precedente;
        int illisibles = 0;
        parcourirLesPremieresVerifications(
            texte, debut == 0, precedente, illisibles,
            [&](QByteArrayView ligne, qsizetype, const ChampsDuJournal&) { lignes.append(ligne); });
        if (debut > 0 && !lignes.isEmpty())
            lignes.removeFirst();
        if (debut == 0 || lignes.size() >= rangeesPourLEntrainement) {
            EntrainementLu lu = entrainementDesLignes(
                lignes.mid(std::max<qsizetype>(0, lignes.size() - rangeesPourLEntrainement)));
            lu.parties = dernieresParties(texte);
            return lu;
        }
    }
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
