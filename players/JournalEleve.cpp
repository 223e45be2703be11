#include "JournalEleve.h"

#include "Erreurs.h"
#include "FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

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

QString cheminDuJournal(const QString& dossierEleves, const QString& nom) {
    return dossierEleves + QStringLiteral("Journal/") + nom + QStringLiteral(".csv");
}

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
           (r.decroissante ? QByteArray("décroissante") : QByteArray("croissante")) + ';' +
           QByteArray::number(r.ecart) + ';' + nombres(r.nombres) + ';' + donnees + ';' + reponses +
           ';' + justes + "\r\n";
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
        r.decroissante = true;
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

void BilanErreurs::ajouter(const EnregistrementJournal& e) {
    ++enregistrements;
    const RangeeVerifiee& r = e.rangee;
    const QString mois = e.moment.toString(QStringLiteral("yyyy-MM"));
    for (int k = 0; k < r.nombres.size(); ++k) {
        if (r.donnees.value(k))
            continue;
        ++casesARemplir;
        const QVector<GenreErreur> genres = genresDeLaCase(r, k);
        if (genres.isEmpty())
            continue;
        ++casesFausses;
        auto& duMois = parMois[mois];
        for (GenreErreur g : genres) {
            const int i = static_cast<int>(g);
            ++parGenre[i];
            ++duMois[i];
            // Kept as the row itself: only the examples shown are ever put into words.
            auto& liste = exemples[i];
            if (liste.size() == exemplesParGenre)
                liste.removeFirst();
            liste.append({r, k});
        }
    }
}

void BilanErreurs::ajouter(const BilanErreurs& autre) {
    enregistrements += autre.enregistrements;
    casesARemplir += autre.casesARemplir;
    casesFausses += autre.casesFausses;
    for (int i = 0; i < nombreDeGenres; ++i)
        parGenre[i] += autre.parGenre[i];
}

double BilanErreurs::partDesCasesFausses() const {
    return casesARemplir > 0 ? double(casesFausses) / casesARemplir : 0.0;
}

BilanErreurs lireBilanDuJournal(const QString& chemin) {
    BilanErreurs bilan;
    if (!estFichierOrdinaire(chemin))
        return bilan;
    QByteArray octets = lireFichier(chemin);
    QByteArrayView texte(octets);
    if (texte.startsWith(QByteArrayView(bom)))
        texte = texte.sliced(bom.size());
    // Only whole lines count: a last line without its break was cut short.
    qsizetype debut = 0;
    bool entete = true;
    while (debut < texte.size()) {
        const qsizetype fin = texte.indexOf('\n', debut);
        if (fin < 0)
            break;
        QByteArrayView ligne = texte.sliced(debut, fin - debut);
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        debut = fin + 1;
        if (entete) {
            entete = false;
            if (ligne.startsWith("date;"))
                continue;
        }
        if (const auto e = lireLigneDuJournal(ligne))
            bilan.ajouter(*e);
    }
    return bilan;
}

std::optional<GenreErreur> genreMarquant(const BilanErreurs& eleve, const BilanErreurs& classe) {
    if (eleve.casesFausses == 0)
        return std::nullopt;
    std::optional<GenreErreur> marquant;
    double ecartMax = -2.0;
    for (int i = 0; i < nombreDeGenres; ++i) {
        if (eleve.parGenre[i] == 0)
            continue;
        const double partEleve = double(eleve.parGenre[i]) / eleve.casesFausses;
        const double partClasse =
            classe.casesFausses > 0 ? double(classe.parGenre[i]) / classe.casesFausses : 0.0;
        if (partEleve - partClasse > ecartMax) {
            ecartMax = partEleve - partClasse;
            marquant = static_cast<GenreErreur>(i);
        }
    }
    return marquant;
}
