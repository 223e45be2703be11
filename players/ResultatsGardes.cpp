/*
 * Keeps a pupil's result that is waiting to be saved as a small text file of key=value lines in a
 * private folder, and merges it into the pupil's file content when asked. garderSurLOrdinateur
 * serialises the pending result and records the file's path in attente.garde; later calls rely on
 * that path to rewrite or remove the same file. resultatsGardesPour does the reverse, reading back
 * the records of one class, oldest first. Independently of the disk, the count and digest made by
 * empreinteDeLaTentative let dejaEcrit recognise a result whose lines are already in the history,
 * so that they need not be added twice.
 */
#include "ResultatsGardes.h"

#include "Conversion.h"
#include "DroitsDuGroupe.h"
#include "Erreurs.h"
#include "FichierEleve.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>

QByteArray contenuAvecLeResultat(const ContenuEleve& actuel, const ResultatEnAttente& attente) {
    // The result's level applies only if the file still holds the level it was based on. With
    // niveauLu 3 and niveau 4, a file at 3 goes to 4, but a file since moved to 5 stays at 5.
    const int niveau = actuel.niveau == attente.niveauLu ? attente.niveau : actuel.niveau;
    return contenuSauvegarde(niveau, historiqueAEcrire(actuel.historique, std::nullopt),
                             attente.lignes);
}

namespace {

// The digest of the first lines of a history.
QByteArray condenseDesLignes(const LignesBrutes& historique, qsizetype n) {
    // The caller must ensure that n does not exceed the number of lines.
    QCryptographicHash condense(QCryptographicHash::Sha1);
    for (qsizetype i = 0; i < n; ++i) {
        condense.addData(historique.ligne(i));
        // The separator makes line boundaries count: "ab", "c" and "a", "bc" would otherwise give
        // the same digest.
        condense.addData("\n");
    }
    return condense.result();
}

} // namespace

std::pair<qsizetype, QByteArray> empreinteDeLaTentative(const QByteArray& contenu) {
    // The bytes are parsed rather than hashed whole, so the result covers the history lines alone,
    // in the form dejaEcrit compares; a different level does not alter it.
    const ContenuEleve ecrit = lireContenuEleve(contenu);
    return {ecrit.historique.taille(),
            condenseDesLignes(ecrit.historique, ecrit.historique.taille())};
}

bool dejaEcrit(const ResultatEnAttente& attente, const ContenuEleve& actuel) {
    // Without new lines, a matching history would prove nothing: it could be the same before and
    // after the save.
    if (!attente.tente || attente.lignes.isEmpty())
        return false;
    const auto& [n, condense] = *attente.tente;
    // Only the first n lines are hashed, so lines added since do not hide the match: for an
    // attempt of 12 lines, a file now holding 15 is compared on its first 12. The size test must
    // come first, as it keeps the digest from reading past the end.
    return actuel.historique.taille() >= n && condenseDesLignes(actuel.historique, n) == condense;
}

namespace {

// These strings are the format on disk: changing one makes records already kept unreadable or
// incomplete. The "=" belongs to the key, so that "niveau=" is not a prefix of "niveauLu=".
const QByteArray enTete = "Suites numériques : résultat gardé";
const QByteArray cleClasse = "classe=";
const QByteArray cleEleve = "eleve=";
const QByteArray cleNiveau = "niveau=";
const QByteArray cleNiveauLu = "niveauLu=";
const QByteArray cleLu = "lu=";
const QByteArray cleTente = "tente=";
const QByteArray cleLigne = "ligne=";
const QByteArray cleHistoire = "histoire";
const QByteArray cleLigneDHistoire = "h=";

QByteArray empreinteEcrite(const EmpreinteFichier& e) {
    if (!e.existe)
        return "0";
    // Four fields separated by single spaces, the count empreinteLue requires: a file of 120 bytes
    // modified 1000 ms after the epoch begins "1 120 1000 ", followed by the digest in
    // hexadecimal.
    return "1 " + QByteArray::number(e.taille) + ' ' +
           QByteArray::number(e.modification.toMSecsSinceEpoch()) + ' ' + e.condense.toHex();
}

std::optional<EmpreinteFichier> empreinteLue(const QByteArray& texte) {
    const QList<QByteArray> morceaux = texte.split(' ');
    if (morceaux.value(0) == "0" && morceaux.size() == 1)
        return EmpreinteFichier{};
    if (morceaux.size() != 4 || morceaux[0] != "1")
        return std::nullopt;
    bool tailleLue = false, dateLue = false;
    EmpreinteFichier e{true, morceaux[1].toLongLong(&tailleLue),
                       QDateTime::fromMSecsSinceEpoch(morceaux[2].toLongLong(&dateLue)),
                       QByteArray::fromHex(morceaux[3])};
    if (!tailleLue || !dateLue)
        return std::nullopt;
    return e;
}

// Turns the exception of enEntier into an empty value, so that a bad number rejects one record
// instead of interrupting the reading.
std::optional<int> entierLu(const QByteArray& texte) {
    try {
        return enEntier(QString::fromUtf8(texte));
    } catch (const Erreur&) {
        return std::nullopt;
    }
}

} // namespace

QByteArray enregistrementGarde(const ResultatEnAttente& attente, const QString& classe) {
    QList<QByteArray> lignes{enTete,
                             cleClasse + classe.toUtf8(),
                             cleEleve + attente.eleve.toUtf8(),
                             cleNiveau + QByteArray::number(attente.niveau),
                             cleNiveauLu + QByteArray::number(attente.niveauLu),
                             cleLu + empreinteEcrite(attente.lu)};
    if (attente.tente)
        lignes << cleTente + QByteArray::number(attente.tente->first) + ' ' +
                      attente.tente->second.toHex();
    for (const QString& l : attente.lignes)
        lignes << cleLigne + l.toUtf8();
    // The marker line is written even for an empty list, so that reading back tells an empty
    // histoire from none.
    if (attente.histoire) {
        lignes << cleHistoire;
        for (const QByteArray& l : *attente.histoire)
            lignes << cleLigneDHistoire + l;
    }
    return lignes.join("\r\n") + "\r\n";
}

std::optional<ResultatGarde> lireEnregistrementGarde(const QByteArray& octets) {
    const LignesBrutes lignes(octets);
    // Six is the header plus the five required fields: class, pupil, both levels and the
    // fingerprint.
    if (lignes.taille() < 6 || lignes.ligne(0) != enTete)
        return std::nullopt;
    ResultatGarde garde;
    ResultatEnAttente& a = garde.attente;
    bool eleveLu = false, niveauLu = false, niveauDuFichierLu = false, empreinteLueOk = false;
    for (qsizetype i = 1; i < lignes.taille(); ++i) {
        const QByteArray l = lignes.ligne(i).toByteArray();
        // Cuts off the key alone, so a value may itself contain "=".
        const auto valeur = [&](const QByteArray& cle) { return l.mid(cle.size()); };
        if (l.startsWith(cleClasse)) {
            garde.classe = QString::fromUtf8(valeur(cleClasse));
        } else if (l.startsWith(cleEleve)) {
            a.eleve = QString::fromUtf8(valeur(cleEleve));
            eleveLu = !a.eleve.isEmpty();
        } else if (l.startsWith(cleNiveauLu)) {
            const auto n = entierLu(valeur(cleNiveauLu));
            niveauDuFichierLu = n.has_value();
            a.niveauLu = n.value_or(0);
        } else if (l.startsWith(cleNiveau)) {
            const auto n = entierLu(valeur(cleNiveau));
            niveauLu = n.has_value();
            a.niveau = n.value_or(0);
        } else if (l.startsWith(cleLu)) {
            const auto e = empreinteLue(valeur(cleLu));
            empreinteLueOk = e.has_value();
            a.lu = e.value_or(EmpreinteFichier{});
        } else if (l.startsWith(cleTente)) {
            const QList<QByteArray> m = valeur(cleTente).split(' ');
            bool ok = false;
            const qsizetype n = m.size() == 2 ? m[0].toLongLong(&ok) : 0;
            // A malformed attempt is dropped without rejecting the record; dejaEcrit then answers
            // false for it.
            if (ok)
                a.tente = std::pair{n, QByteArray::fromHex(m[1])};
        } else if (l.startsWith(cleLigne)) {
            a.lignes << QString::fromUtf8(valeur(cleLigne));
        } else if (l == cleHistoire) {
            a.histoire.emplace();
        } else if (l.startsWith(cleLigneDHistoire) && a.histoire) {
            // An "h=" line counts only after the marker line, which creates the list.
            a.histoire->append(valeur(cleLigneDHistoire));
        }
    }
    // Fields may come in any order and unknown lines are ignored, but a missing or invalid
    // required field rejects the whole record.
    if (garde.classe.isEmpty() || !eleveLu || !niveauLu || !niveauDuFichierLu || !empreinteLueOk)
        return std::nullopt;
    return garde;
}

namespace {

const QString extensionGardee = QStringLiteral(".attente");

// The pupils' folder as it is named in the kept files: absolute, without links, so that the
// same class is recognised from any working directory.
QString classeDe(const QString& dossierEleves) {
    const QFileInfo info(dossierEleves);
    const QString canonique = info.canonicalFilePath();
    // The canonical path is empty when the folder does not exist; the absolute path then stands
    // in.
    return QDir::cleanPath(canonique.isEmpty() ? info.absoluteFilePath() : canonique);
}

// The folder of the account's, without the links its path may take (the account's own): the
// file layer refuses links. It is the account's alone: what lies there is written into the
// pupils' files at the next start, so no other account (a pupil's, of the class's group) may
// put anything there.
std::optional<QString> dossierPret(const QString& dossierGarde, bool creer) {
    if (dossierGarde.isEmpty() || (creer && !QDir().mkpath(dossierGarde)))
        return std::nullopt;
    // Resolved after mkpath, because a folder that does not exist has no canonical path.
    const QString canonique = QFileInfo(dossierGarde).canonicalFilePath();
    if (canonique.isEmpty() || !dossierPrive(canonique))
        return std::nullopt;
    return canonique + u'/';
}

} // namespace

bool garderSurLOrdinateur(ResultatEnAttente& attente, const QString& dossierGarde,
                          const QString& dossierEleves) {
    QString chemin = attente.garde;
    // A result already kept goes back to its own file, so repeated calls do not leave several
    // records of it. A new one gets a random name.
    if (chemin.isEmpty()) {
        const auto dossier = dossierPret(dossierGarde, true);
        if (!dossier)
            return false;
        chemin = *dossier + QUuid::createUuid().toString(QUuid::Id128) + extensionGardee;
    }
    try {
        ecrireFichier(chemin, enregistrementGarde(attente, classeDe(dossierEleves)));
    } catch (const Erreur&) {
        // After a failed write, the result still counts as kept if its earlier file exists;
        // attente.garde is left unchanged.
        return !attente.garde.isEmpty() && QFileInfo::exists(attente.garde);
    }
    attente.garde = chemin;
    return true;
}

void oublierSurLOrdinateur(ResultatEnAttente& attente) {
    if (!attente.garde.isEmpty())
        QFile::remove(attente.garde);
    // With the path cleared, keeping this result again would start a new file.
    attente.garde.clear();
}

QList<ResultatEnAttente> resultatsGardesPour(const QString& dossierGarde,
                                             const QString& dossierEleves) {
    QList<ResultatEnAttente> gardes;
    // Reading does not create the folder: if it is missing or not private, the list is empty.
    const auto canonique = dossierPret(dossierGarde, false);
    if (!canonique)
        return gardes;
    const QString classe = classeDe(dossierEleves);
    QList<std::pair<QDateTime, ResultatEnAttente>> lus;
    const QDir dossier(*canonique);
    for (const QString& nom : dossier.entryList({u'*' + extensionGardee}, QDir::Files)) {
        const QString chemin = dossier.filePath(nom);
        try {
            auto garde = lireEnregistrementGarde(lireFichier(chemin));
            // Records of another class, or that cannot be parsed, stay on disk untouched.
            if (!garde || garde->classe != classe)
                continue;
            // The path is not part of the record, so it is restored here for later rewriting or
            // removal.
            garde->attente.garde = chemin;
            // Some file systems give no creation time; the modification time then serves for the
            // order.
            lus.append({QFileInfo(chemin).birthTime().isValid() ? QFileInfo(chemin).birthTime()
                                                                : QFileInfo(chemin).lastModified(),
                        std::move(garde->attente)});
        } catch (const Erreur&) {
            // Unreadable: left where it is, for whoever looks.
        }
    }
    // Stable, so files with equal times keep the order of the folder listing.
    std::stable_sort(lus.begin(), lus.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [quand, attente] : lus)
        gardes.append(std::move(attente));
    return gardes;
}
