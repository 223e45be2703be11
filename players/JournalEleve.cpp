#include "JournalEleve.h"

#include "Erreurs.h"
#include "FichierTexte.h"
#include "Verification.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>
#include <functional>
#include <limits>
#include <utility>

namespace {

constexpr int colonnes = 8;
const QByteArray bom = "\xEF\xBB\xBF";
const QString formatDate = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

QByteArray nombres(const QVector<int>& n) {
    QByteArray texte;
    for (qsizetype i = 0; i < n.size(); ++i) {
        if (i > 0)
            texte += ' ';
        texte += QByteArray::number(n[i]);
    }
    return texte;
}

// Splits on a separator without copying.
QVector<QByteArrayView> morceaux(QByteArrayView texte, char separateur) {
    QVector<QByteArrayView> parts;
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= texte.size(); ++i) {
        if (i == texte.size() || texte[i] == separateur) {
            parts.append(texte.sliced(debut, i - debut));
            debut = i + 1;
        }
    }
    return parts;
}

bool entier(QByteArrayView texte, int& valeur) {
    bool lu = false;
    valeur = texte.toInt(&lu);
    return lu;
}

} // namespace

QByteArray enteteDuJournal() {
    return "date;niveau;sens;écart;nombres;données;réponses;justes\r\n";
}

QByteArray ligneDuJournal(const EnregistrementJournal& e) {
    const RangeeVerifiee& r = e.rangee;
    QByteArray donnees, reponses, justes;
    for (qsizetype k = 0; k < r.nombres.size(); ++k) {
        const char* espace = k > 0 ? " " : "";
        const bool donnee = r.donnees.value(k);
        donnees += espace + QByteArray(donnee ? "1" : "0");
        const QString reponse = r.reponses.value(k);
        // Boxes hold digits and "." only; anything else (never typed) is not written as is.
        const bool propre =
            !reponse.isEmpty() && std::all_of(reponse.cbegin(), reponse.cend(), [](QChar c) {
                return c == u'.' || (c >= u'0' && c <= u'9');
            });
        reponses += espace + (donnee ? QByteArray("=") : propre ? reponse.toLatin1() : "_");
        justes += espace + (donnee ? QByteArray("=") : caseJusteDans(r, int(k)) ? "1" : "0");
    }
    return e.moment.toString(formatDate).toUtf8() + ';' + e.mode.toUtf8() + ';' +
           (r.sens == Sens::decroissant ? QByteArray("décroissante") : QByteArray("croissante")) +
           ';' + QByteArray::number(r.ecart) + ';' + nombres(r.nombres) + ';' + donnees + ';' +
           reponses + ';' + justes + "\r\n";
}

std::optional<EnregistrementJournal> lireLigneDuJournal(QByteArrayView ligne) {
    const QVector<QByteArrayView> champs = morceaux(ligne, ';');
    if (champs.size() != colonnes)
        return std::nullopt;
    EnregistrementJournal e;
    e.moment = QDateTime::fromString(QString::fromLatin1(champs[0]), formatDate);
    if (!e.moment.isValid())
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    e.mode = utf8(champs[1]);
    if (utf8.hasError())
        return std::nullopt;
    RangeeVerifiee& r = e.rangee;
    if (champs[2] == QByteArrayView("décroissante"))
        r.sens = Sens::decroissant;
    else if (champs[2] != QByteArrayView("croissante"))
        return std::nullopt;
    if (!entier(champs[3], r.ecart))
        return std::nullopt;
    const auto n = morceaux(champs[4], ' ');
    const auto d = morceaux(champs[5], ' ');
    const auto rep = morceaux(champs[6], ' ');
    if (n.isEmpty() || d.size() != n.size() || rep.size() != n.size())
        return std::nullopt;
    for (qsizetype k = 0; k < n.size(); ++k) {
        int valeur = 0;
        if (!entier(n[k], valeur) || (d[k] != QByteArrayView("0") && d[k] != QByteArrayView("1")))
            return std::nullopt;
        r.nombres.append(valeur);
        r.donnees.append(d[k] == QByteArrayView("1"));
        r.reponses.append(r.donnees.last()                ? QString::number(valeur)
                          : rep[k] == QByteArrayView("_") ? QString()
                                                          : QString::fromLatin1(rep[k]));
    }
    return e;
}

void ajouterAuJournal(const QString& chemin, const EnregistrementJournal& e) {
    const QString dossier = QFileInfo(chemin).path();
    if (const auto lien = lienSurLeChemin(chemin))
        throw ErreurFichier(QStringLiteral("Le journal passe par un lien symbolique : « %1 ».")
                                .arg(QDir::toNativeSeparators(*lien)));
    QDir().mkpath(dossier);
    // Only a regular file keeps what is written to it: a FIFO or a device there would swallow
    // the rows.
    const QFileInfo existant(chemin);
    if (existant.exists() && !existant.isFile())
        throw ErreurFichier(QStringLiteral("Le journal « %1 » n'est pas un fichier ordinaire.")
                                .arg(QDir::toNativeSeparators(existant.absoluteFilePath())));
    QFile journal(chemin);
    if (!journal.open(QIODevice::ReadWrite | QIODevice::Append))
        throw ErreurFichier(
            QStringLiteral("Le journal « %1 » ne peut pas être ouvert.")
                .arg(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())));
    QByteArray ajout;
    if (journal.size() == 0) {
        ajout = bom + enteteDuJournal();
    } else {
        // A record cut short before (a crash, a full disk) ends here, so this one starts whole.
        journal.seek(journal.size() - 1);
        if (journal.read(1) != "\n")
            ajout = "\r\n";
    }
    ajout += ligneDuJournal(e);
    if (journal.write(ajout) != ajout.size() || !journal.flush())
        throw ErreurFichier(
            QStringLiteral("Le journal « %1 » ne peut pas être complété : le "
                           "disque est plein ou la taille maximale est atteinte.")
                .arg(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())));
}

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

// A whole number of decimal digits, with a sign; false for anything else.
bool entierRapide(QByteArrayView texte, int& valeur) {
    if (texte.isEmpty() || texte.size() > 11)
        return false;
    qsizetype i = 0;
    const bool negatif = texte[0] == '-';
    if (negatif || texte[0] == '+')
        ++i;
    if (i == texte.size())
        return false;
    long long v = 0;
    for (; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    v = negatif ? -v : v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    valeur = int(v);
    return true;
}

bool utf8Valide(QByteArrayView texte) {
    for (qsizetype i = 0; i < texte.size();) {
        const auto c = static_cast<unsigned char>(texte[i]);
        const int suite = c < 0x80           ? 0
                          : (c >> 5) == 0x6  ? 1
                          : (c >> 4) == 0xE  ? 2
                          : (c >> 3) == 0x1E ? 3
                                             : -1;
        if (suite < 0 || i + suite >= texte.size())
            return false;
        for (int k = 1; k <= suite; ++k)
            if ((static_cast<unsigned char>(texte[i + k]) & 0xC0) != 0x80)
                return false;
        i += suite + 1;
    }
    return true;
}

bool dateDuJournal(QByteArrayView d) {
    if (d.size() != 19 || d[4] != '-' || d[7] != '-' || d[10] != 'T' || d[13] != ':' ||
        d[16] != ':')
        return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
        if (d[i] < '0' || d[i] > '9')
            return false;
    return true;
}

constexpr int casesLuesMax = 64;

// The numbers of a field, separated by single spaces, into the array; how many, or -1.
template <typename Lire> int lireCases(QByteArrayView champ, Lire lire) {
    int n = 0;
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= champ.size(); ++i) {
        if (i < champ.size() && champ[i] != ' ')
            continue;
        if (n == casesLuesMax || !lire(n, champ.sliced(debut, i - debut)))
            return -1;
        ++n;
        debut = i + 1;
    }
    return n;
}

struct ExempleRepere {
    qsizetype debut = 0;
    qsizetype taille = 0;
    int indice = 0;
};

} // namespace

BilanErreurs lireBilanDuJournal(const QString& chemin) {
    BilanErreurs bilan;
    if (!estFichierOrdinaire(chemin))
        return bilan;
    const QByteArray octets = lireFichier(chemin);
    QByteArrayView texte(octets);
    // Only whole lines count: a last line without its break was cut short.
    std::array<QVector<ExempleRepere>, nombreDeGenres> reperes;
    QByteArrayView moisCourant;
    std::array<int, nombreDeGenres>* compteDuMois = nullptr;
    std::array<int, casesLuesMax> nombres{}, reponses{}, vus{};
    std::array<QByteArrayView, 5> rangeePrecedente{};
    std::array<bool, casesLuesMax> donnees{}, vides{}, lues{};
    qsizetype debut = texte.startsWith(QByteArrayView(bom)) ? bom.size() : 0;
    bool premiere = true;
    while (debut < texte.size()) {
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
        QByteArrayView champs[colonnes];
        int n = 0;
        qsizetype d = 0;
        for (qsizetype i = 0; i <= ligne.size() && n <= colonnes; ++i)
            if (i == ligne.size() || ligne[i] == ';') {
                if (n < colonnes)
                    champs[n] = ligne.sliced(d, i - d);
                ++n;
                d = i + 1;
            }
        if (n != colonnes || !dateDuJournal(champs[0]) || !utf8Valide(champs[1]))
            continue;
        const bool decroissante = champs[2] == QByteArrayView("décroissante");
        int ecart = 0;
        if ((!decroissante && champs[2] != QByteArrayView("croissante")) ||
            !entierRapide(champs[3], ecart))
            continue;
        const int taille = lireCases(
            champs[4], [&](int k, QByteArrayView v) { return entierRapide(v, nombres[k]); });
        const int tailleDonnees = lireCases(champs[5], [&](int k, QByteArrayView v) {
            donnees[k] = v == QByteArrayView("1");
            return donnees[k] || v == QByteArrayView("0");
        });
        const int tailleReponses = lireCases(champs[6], [&](int k, QByteArrayView v) {
            vides[k] = v == QByteArrayView("_");
            const auto tape = nombreDeLaCase(v);
            lues[k] = !vides[k] && tape.has_value();
            reponses[k] = tape.value_or(0);
            return true;
        });
        if (taille <= 0 || tailleDonnees != taille || tailleReponses != taille)
            continue;
        // The same row checked again right after: its boxes were counted at the first check.
        const std::array<QByteArrayView, 5> rangee{champs[1], champs[2], champs[3], champs[4],
                                                   champs[5]};
        if (std::exchange(rangeePrecedente, rangee) == rangee)
            continue;
        ++bilan.rangees;
        if (champs[0].first(7) != moisCourant) {
            moisCourant = champs[0].first(7);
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
    }
    // Only the examples kept are read again as rows.
    for (int g = 0; g < nombreDeGenres; ++g)
        for (const ExempleRepere& r : reperes[g])
            if (const auto e = lireLigneDuJournal(texte.sliced(r.debut, r.taille)))
                bilan.exemples[g].append({e->rangee, r.indice});
    return bilan;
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
