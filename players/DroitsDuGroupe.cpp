#include "DroitsDuGroupe.h"

#include "Erreurs.h"
#include "FichierTexte.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

std::optional<mode_t> masquePourLeDossier(mode_t modeDuDossier, mode_t masque) {
    if (!(modeDuDossier & S_IWGRP))
        return std::nullopt;
    return (masque & ~mode_t(S_IRWXG)) | (~modeDuDossier & S_IRWXG);
}

namespace {

// Adds the group's rights to an entry this account owns; links and others' entries are left.
void ouvrirAuGroupe(const QByteArray& chemin, mode_t droitsDuGroupe, bool setgid) {
    struct stat s {};
    if (lstat(chemin.constData(), &s) != 0 || s.st_uid != geteuid())
        return;
    mode_t voulu = s.st_mode & 07777;
    if (S_ISDIR(s.st_mode))
        voulu |= droitsDuGroupe | (setgid ? S_ISGID : 0);
    else if (S_ISREG(s.st_mode))
        voulu |= droitsDuGroupe & (S_IRGRP | S_IWGRP);
    else
        return;
    if (voulu != (s.st_mode & 07777))
        chmod(chemin.constData(), voulu);
}

} // namespace

QString noteDesDroitsOuverts(const QString& dossierDeClasse) {
    return dossierDeClasse + QStringLiteral("/Eleves/Droits/") + QString::number(geteuid());
}

namespace {

// What the note says was done: the class folder's mode, in octal.
QByteArray modeEcrit(mode_t mode) {
    return QByteArray::number(mode & 07777, 8) + '\n';
}

bool dejaOuvertAuGroupe(const QString& note, mode_t modeDuDossier) {
    QFile fichier(note);
    return fichier.open(QIODevice::ReadOnly) && fichier.read(16) == modeEcrit(modeDuDossier);
}

void ouvrirToutAuGroupe(const QString& eleves, mode_t droits, bool setgid) {
    ouvrirAuGroupe(QFile::encodeName(eleves), droits, setgid);
    QDirIterator tout(eleves, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (tout.hasNext())
        ouvrirAuGroupe(QFile::encodeName(tout.next()), droits, setgid);
}

} // namespace

bool suivreLesDroitsDuGroupe(const QString& dossierDeClasse) {
    struct stat s {};
    const QByteArray dossier = QFile::encodeName(dossierDeClasse);
    if (stat(dossier.constData(), &s) != 0 || !S_ISDIR(s.st_mode))
        return false;
    const mode_t actuel = umask(0);
    const auto masque = masquePourLeDossier(s.st_mode, actuel);
    umask(masque.value_or(actuel));
    if (!masque)
        return false;
    // Once done for this account and this mode of the folder, what the account makes from then
    // on is created open to the group: the walk is not made again at every start (over a file
    // server, every file walked is a round trip).
    const QString note = noteDesDroitsOuverts(dossierDeClasse);
    if (dejaOuvertAuGroupe(note, s.st_mode))
        return true;
    ouvrirToutAuGroupe(dossierDeClasse + QStringLiteral("/Eleves"), s.st_mode & S_IRWXG,
                       s.st_mode & S_ISGID);
    try {
        if (QDir().mkpath(QFileInfo(note).path()))
            ecrireFichier(note, modeEcrit(s.st_mode));
    } catch (const Erreur&) {
        // Not remembered: the walk is made again at the next start.
    }
    return true;
}
