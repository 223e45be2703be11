#include "FichierTexte.h"

#include "Erreurs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QStringList decouperLignes(const QString& texte) {
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lignes.append(texte.mid(debut, i - debut));
        if (c == u'\r' && i + 1 < n && texte[i + 1] == u'\n')
            ++i;
        debut = i + 1;
    }
    if (debut < n)
        lignes.append(texte.mid(debut));
    return lignes;
}

QByteArray assemblerLignes(const QStringList& lignes) {
    QByteArray octets;
    qsizetype taille = 0;
    for (const QString& l : lignes)
        taille += l.size() + 2;
    octets.reserve(taille);
    for (const QString& l : lignes) {
        octets += l.toUtf8();
        octets += "\r\n";
    }
    return octets;
}

bool estFichierOrdinaire(const QString& chemin) {
    const QFileInfo info(chemin);
    return !info.isSymLink() && info.isFile();
}

QStringList lireLignes(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        throw ErreurFichier(QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2")
                                .arg(chemin, fichier.errorString()));
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        throw ErreurFichier(QStringLiteral("Impossible de lire le fichier « %1 » : %2")
                                .arg(chemin, fichier.errorString()));
    return decouperLignes(QString::fromUtf8(octets));
}

void ecrireLignes(const QString& chemin, const QStringList& lignes) {
    ecrireFichier(chemin, assemblerLignes(lignes));
}

void ecrireFichier(const QString& chemin, const QByteArray& octets) {
    if (QFileInfo(chemin).isSymLink())
        throw ErreurFichier(
            QStringLiteral("« %1 » est un lien symbolique : le programme n'écrit pas à travers.")
                .arg(chemin));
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
        const QString raison = fichier.errorString();
        fichier.cancelWriting();
        fichier.commit(); // removes the new file; the old one stays as it was
        echec(raison);
    }
    if (!fichier.commit())
        echec(fichier.errorString());
}
