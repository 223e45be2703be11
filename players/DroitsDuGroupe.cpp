#include "DroitsDuGroupe.h"

#include <QDirIterator>
#include <QFile>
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
    const mode_t droits = s.st_mode & S_IRWXG;
    const bool setgid = s.st_mode & S_ISGID;
    const QString eleves = dossierDeClasse + QStringLiteral("/Eleves");
    ouvrirAuGroupe(QFile::encodeName(eleves), droits, setgid);
    QDirIterator tout(eleves, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (tout.hasNext())
        ouvrirAuGroupe(QFile::encodeName(tout.next()), droits, setgid);
    return true;
}
