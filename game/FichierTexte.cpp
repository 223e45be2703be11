/*
 * Turns files into lines and lines into files. One scanner finds where lines lie in both decoded
 * text and raw bytes, so the two forms split alike. Reading and writing go through lireFichier and
 * ecrireFichier, which look for a symbolic link along the path before opening anything and report
 * failure by throwing ErreurFichier. LignesBrutes keeps the bytes with a list of extents and cuts
 * a line out when asked.
 */
#include "FichierTexte.h"

#include "Erreurs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>

namespace {

// Where each line of the bytes lies, breaks excluded.
template <typename Texte, typename Ajouter>
void parcourirLignes(const Texte& texte, Ajouter ajouter) {
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = texte[i];
        if (c != '\r' && c != '\n')
            continue;
        ajouter(debut, i - debut);
        // CR LF counts as one break: in "a\r\nb" the CR at 1 ends "a", the LF is skipped and the
        // next line starts at 3. Without the skip an empty line would appear between them.
        if (c == '\r' && i + 1 < n && texte[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    if (debut < n)
        ajouter(debut, n - debut);
}

[[noreturn]] void refuserLien(const QString& lien) {
    throw ErreurFichier(
        QStringLiteral("« %1 » est un lien symbolique : le programme ne lit et n'écrit rien à "
                       "travers un lien.")
            .arg(QDir::toNativeSeparators(QFileInfo(lien).absoluteFilePath())));
}

} // namespace

QStringList decouperLignes(const QString& texte) {
    QStringList lignes;
    parcourirLignes(
        texte, [&](qsizetype debut, qsizetype taille) { lignes.append(texte.mid(debut, taille)); });
    return lignes;
}

QByteArray assemblerLignes(const QStringList& lignes) {
    QByteArray octets;
    qsizetype taille = 0;
    // The 2 is for CR LF. The sum counts UTF-16 units, so accented text needs more bytes; this is
    // only a reservation and the array grows by itself.
    for (const QString& l : lignes)
        taille += l.size() + 2;
    octets.reserve(taille);
    for (const QString& l : lignes) {
        octets += l.toUtf8();
        octets += "\r\n";
    }
    return octets;
}

LignesBrutes::LignesBrutes(QByteArray octets) : octets_(std::move(octets)) {
    parcourirLignes(octets_, [&](qsizetype debut, qsizetype taille) {
        etendues_.append({debut, taille});
    });
}

// The view points into octets_, so it must not outlive those bytes; i must be a valid index.
QByteArrayView LignesBrutes::ligne(qsizetype i) const {
    const Etendue& e = etendues_[i];
    return QByteArrayView(octets_.constData() + e.debut, e.taille);
}

LignesBrutes LignesBrutes::aPartirDe(qsizetype premiere) const {
    LignesBrutes suite;
    // Extents are offsets from the start of the whole bytes, so the bytes are kept entire even for
    // the tail. A premiere past the end gives no lines.
    suite.octets_ = octets_;
    if (premiere < etendues_.size())
        suite.etendues_ = etendues_.sliced(premiere);
    return suite;
}

QStringList LignesBrutes::textes() const {
    QStringList lignes;
    lignes.reserve(taille());
    for (qsizetype i = 0; i < taille(); ++i)
        lignes.append(texte(i));
    return lignes;
}

std::optional<QString> lienSurLeChemin(const QString& chemin) {
    // Each prefix of the path, from its first folder to the file itself.
    const QString propre = QDir::cleanPath(chemin);
    // Starting at 1 steps over the root slash: "/a/b" tests "/a" then "/a/b", and "a/b" tests "a"
    // then "a/b".
    qsizetype fin = propre.startsWith(u'/') ? 1 : 0;
    while (fin <= propre.size()) {
        qsizetype barre = propre.indexOf(u'/', fin);
        if (barre < 0)
            barre = propre.size();
        const QString prefixe = propre.left(barre);
        if (!prefixe.isEmpty() && prefixe != "." && prefixe != ".." &&
            QFileInfo(prefixe).isSymLink())
            return prefixe;
        fin = barre + 1;
    }
    return std::nullopt;
}

bool estFichierOrdinaire(const QString& chemin) {
    const QFileInfo info(chemin);
    return info.isFile() && !info.isSymLink() && !lienSurLeChemin(chemin);
}

QByteArray lireFichier(const QString& chemin) {
    if (const auto lien = lienSurLeChemin(chemin))
        refuserLien(*lien);
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        throw ErreurFichier(QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2")
                                .arg(chemin, fichier.errorString()));
    QByteArray octets = fichier.readAll();
    // readAll gives no sign of failure in its result, so a read cut short shows only here.
    if (fichier.error() != QFileDevice::NoError)
        throw ErreurFichier(QStringLiteral("Impossible de lire le fichier « %1 » : %2")
                                .arg(chemin, fichier.errorString()));
    return octets;
}

QStringList lireLignes(const QString& chemin) {
    return decouperLignes(QString::fromUtf8(lireFichier(chemin)));
}

void ecrireLignes(const QString& chemin, const QStringList& lignes) {
    ecrireFichier(chemin, assemblerLignes(lignes));
}

void ecrireFichier(const QString& chemin, const QByteArray& octets) {
    if (const auto lien = lienSurLeChemin(chemin))
        refuserLien(*lien);
    QSaveFile fichier(chemin);
    auto echec = [&](const QString& raison) {
        throw ErreurFichier(
            QStringLiteral("Impossible d'écrire le fichier « %1 » : %2").arg(chemin, raison));
    };
    if (!fichier.open(QIODevice::WriteOnly))
        echec(fichier.errorString());
    // QSaveFile::commit() does not notice a write that fails while its buffer is flushed (a
    // full disk): flush first and give up on the new file if anything was lost.
    if (fichier.write(octets) != octets.size() || !fichier.flush()) {
        // Taken before cancelWriting and commit, which can replace the error text.
        const QString raison = fichier.errorString();
        fichier.cancelWriting();
        fichier.commit(); // removes the new file; the old one stays as it was
        echec(raison);
    }
    if (!fichier.commit())
        echec(fichier.errorString());
}

// By default this signal ends the process when a file outgrows the size limit. Ignored, the write
// fails instead and ecrireFichier reports it.
void ignorerLimiteDeTailleFatale() {
    std::signal(SIGXFSZ, SIG_IGN);
}
