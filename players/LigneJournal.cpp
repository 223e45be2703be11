#include "LigneJournal.h"

#include "Erreurs.h"
#include "FichierTexte.h"
#include "Systeme.h"
#include "Verification.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QThread>
#include <QTime>
#include <QUuid>
#include <algorithm>
#include <limits>

#include <cerrno>

namespace {

// A record holds 10 fields; older ones hold 9 (no "partie") or, before aimed practice existed,
// 8 (no "visée" either).
constexpr int colonnes = 10;
constexpr int colonnesAnciennes = 8;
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

// A whole number of decimal digits, with a sign; false for anything else.
bool entier(QByteArrayView texte, int& valeur) {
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

// "yyyy-MM-ddTHH:mm:ss", a moment that exists.
bool dateDuJournal(QByteArrayView d) {
    if (d.size() != 19 || d[4] != '-' || d[7] != '-' || d[10] != 'T' || d[13] != ':' ||
        d[16] != ':')
        return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
        if (d[i] < '0' || d[i] > '9')
            return false;
    const auto nombre = [&](int debut, int taille) {
        int v = 0;
        for (int i = debut; i < debut + taille; ++i)
            v = v * 10 + (d[i] - '0');
        return v;
    };
    return QDate::isValid(nombre(0, 4), nombre(5, 2), nombre(8, 2)) &&
           QTime::isValid(nombre(11, 2), nombre(14, 2), nombre(17, 2));
}

bool utf8Valide(QByteArrayView texte) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    static_cast<void>(QString(utf8(texte)));
    return !utf8.hasError();
}

// The items of a field, separated by single spaces, into the record; how many, or -1.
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

// The kind of mistake a record names, by its name in UTF-8: no decoding for each line of a year.
std::optional<GenreErreur> genreDuJournal(QByteArrayView nom) {
    static const auto noms = [] {
        std::array<QByteArray, nombreDeGenres> n;
        for (int g = 0; g < nombreDeGenres; ++g)
            n[g] = nomDuGenre(GenreErreur(g)).toUtf8();
        return n;
    }();
    for (int g = 0; g < nombreDeGenres; ++g)
        if (nom == noms[g])
            return GenreErreur(g);
    return std::nullopt;
}

} // namespace

QByteArray enteteDuJournal() {
    return "date;niveau;sens;écart;nombres;données;réponses;justes;visée;partie\r\n";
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
           reponses + ';' + justes + ';' +
           (r.visee ? nomDuGenre(*r.visee).toUtf8() : QByteArray()) + ';' +
           (e.partie.isValid() ? e.partie.toString(formatDate).toUtf8() : QByteArray()) + "\r\n";
}

bool lireChampsDuJournal(QByteArrayView ligne, ChampsDuJournal& c) {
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
    // Fields the program does not know, after its own (a later version's), are passed over;
    // an aim it does not know is no aim: the row itself is read.
    if (n < colonnesAnciennes || !dateDuJournal(champs[0]) || !utf8Valide(champs[1]))
        return false;
    c.visee.reset();
    if (n >= 9 && !champs[8].isEmpty())
        c.visee = genreDuJournal(champs[8]);
    c.partie = n >= 10 ? champs[9] : QByteArrayView();
    c.date = champs[0];
    c.mode = champs[1];
    c.sens = champs[2];
    c.ecartTexte = champs[3];
    c.nombresTexte = champs[4];
    c.donneesTexte = champs[5];
    c.decroissante = champs[2] == QByteArrayView("décroissante");
    if ((!c.decroissante && champs[2] != QByteArrayView("croissante")) ||
        !entier(champs[3], c.ecart))
        return false;
    c.taille =
        lireCases(champs[4], [&](int k, QByteArrayView v) { return entier(v, c.nombres[k]); });
    const int donnees = lireCases(champs[5], [&](int k, QByteArrayView v) {
        c.donnees[k] = v == QByteArrayView("1");
        return c.donnees[k] || v == QByteArrayView("0");
    });
    const int reponses = lireCases(champs[6], [&](int k, QByteArrayView v) {
        c.reponses[k] = v;
        return true;
    });
    return c.taille > 0 && donnees == c.taille && reponses == c.taille;
}

std::optional<EnregistrementJournal> lireLigneDuJournal(QByteArrayView ligne) {
    ChampsDuJournal c;
    if (!lireChampsDuJournal(ligne, c))
        return std::nullopt;
    EnregistrementJournal e;
    e.moment = QDateTime::fromString(QString::fromLatin1(c.date), formatDate);
    e.mode = QString::fromUtf8(c.mode);
    RangeeVerifiee& r = e.rangee;
    r.sens = c.decroissante ? Sens::decroissant : Sens::croissant;
    r.ecart = c.ecart;
    r.visee = c.visee;
    if (!c.partie.isEmpty())
        e.partie = QDateTime::fromString(QString::fromLatin1(c.partie), formatDate);
    for (int k = 0; k < c.taille; ++k) {
        r.nombres.append(c.nombres[k]);
        r.donnees.append(c.donnees[k]);
        r.reponses.append(c.donnees[k] ? QString::number(c.nombres[k])
                          : c.reponses[k] == QByteArrayView("_")
                              ? QString()
                              : QString::fromLatin1(c.reponses[k]));
    }
    return e;
}

namespace {

[[noreturn]] void journalIncomplet(const QString& chemin) {
    throw ErreurFichier(
        QStringLiteral("Le journal « %1 » ne peut pas être complété : le disque est "
                       "plein ou la taille maximale est atteinte.")
            .arg(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())));
}

// A new journal appears whole, its header once: written aside, then put in its place only if
// no other program made it first (or, where the file system cannot, created only if absent and
// written in one go). False when the journal already exists.
bool creerLeJournal(const QString& chemin, const QByteArray& ligne) {
    const QByteArray tout = QByteArray(bomDuJournal) + enteteDuJournal() + ligne;
    const QString aCote =
        chemin + u'.' + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".nouveau");
    bool cree = false;
    if (systeme::creerEtEcrire(aCote, tout, &cree) != 0 && cree)
        journalIncomplet(chemin);
    if (cree) {
        const int code = systeme::poserSiAbsent(aCote, chemin);
        QFile::remove(aCote); // what is left aside where a link was made
        if (code == 0 || code == EEXIST)
            return code == 0;
    }
    // Made meanwhile, or a folder that refuses: the append says which.
    const int code = systeme::creerEtEcrire(chemin, tout, &cree);
    if (code != 0 && cree)
        journalIncomplet(chemin);
    return code == 0;
}

} // namespace

void ajouterAuJournal(const QString& chemin, const EnregistrementJournal& e) {
    const QString dossier = QFileInfo(chemin).path();
    if (const auto lien = lienSurLeChemin(chemin))
        throw ErreurFichier(QStringLiteral("Le journal passe par un lien symbolique : « %1 ».")
                                .arg(QDir::toNativeSeparators(*lien)));
    creerDossiers(dossier);
    // Only a regular file keeps what is written to it: a FIFO or a device there would swallow
    // the rows.
    const QFileInfo existant(chemin);
    if (existant.exists() && !existant.isFile())
        throw ErreurFichier(QStringLiteral("Le journal « %1 » n'est pas un fichier ordinaire.")
                                .arg(QDir::toNativeSeparators(existant.absoluteFilePath())));
    const QByteArray ligne = ligneDuJournal(e);
    if (!existant.exists() && creerLeJournal(chemin, ligne))
        return;
    QByteArray ajout;
    bool ecrit = false;
    {
        // One program at a time looks at the end and writes (where the file system locks).
        systeme::AjoutVerrouille journal(chemin);
        if (!journal.ouvert())
            throw ErreurFichier(
                QStringLiteral("Le journal « %1 » ne peut pas être ouvert.")
                    .arg(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())));
        // A journal another program is creating this very moment is empty for an instant.
        for (int essai = 0; journal.taille() == 0 && essai < 10; ++essai)
            QThread::msleep(20);
        if (journal.taille() == 0) {
            ajout = QByteArray(bomDuJournal) + enteteDuJournal(); // emptied by hand
        } else if (const auto dernier = journal.dernierOctet(); dernier && *dernier != '\n') {
            // A record cut short before (a crash, a full disk) ends here, so this one starts
            // whole.
            ajout = "\r\n";
        }
        ajout += ligne;
        ecrit = journal.ajouter(ajout);
    }
    if (!ecrit)
        journalIncomplet(chemin);
}
