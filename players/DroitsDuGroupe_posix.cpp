#include "DroitsDuGroupe.h"

#include "Erreurs.h"
#include "FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<mode_t> masquePourLeDossier(mode_t modeDuDossier, mode_t masque) {
    if (!(modeDuDossier & S_IWGRP))
        return std::nullopt;
    return (masque & ~mode_t(S_IRWXG)) | (~modeDuDossier & S_IRWXG);
}

namespace {

// Adds the group's rights to a folder or file this account owns, through its open descriptor:
// what is changed is what was opened, never what a link leads to.
void ouvrirAuGroupe(int descripteur, mode_t droitsDuGroupe, bool setgid) {
    struct stat s {};
    if (fstat(descripteur, &s) != 0 || s.st_uid != geteuid())
        return;
    mode_t voulu = s.st_mode & 07777;
    if (S_ISDIR(s.st_mode))
        voulu |= droitsDuGroupe | (setgid ? S_ISGID : 0);
    else if (S_ISREG(s.st_mode))
        voulu |= droitsDuGroupe & (S_IRGRP | S_IWGRP);
    else
        return;
    if (voulu != (s.st_mode & 07777))
        fchmod(descripteur, voulu);
}

// Deeper than any folder the program makes: a tree deeper than that is not the program's.
constexpr int profondeurMax = 32;

// Opens an entry of a folder without following a link, for a folder or a regular file only
// (a FIFO or a device is never opened); -1 for anything else.
int ouvrirEntree(int dossier, const char* nom) {
    struct stat s {};
    if (fstatat(dossier, nom, &s, AT_SYMLINK_NOFOLLOW) != 0 ||
        !(S_ISDIR(s.st_mode) || S_ISREG(s.st_mode)))
        return -1;
    const int options = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK |
                        (S_ISDIR(s.st_mode) ? O_DIRECTORY : 0);
    return openat(dossier, nom, options);
}

// The folder and everything below it, walked through descriptors: every entry is opened
// relative to its folder and never through a link, so nothing outside the folder is reached,
// even when a link is put in the place of a folder during the walk.
void ouvrirToutAuGroupe(int dossier, mode_t droits, bool setgid, int profondeur) {
    ouvrirAuGroupe(dossier, droits, setgid);
    if (profondeur >= profondeurMax)
        return;
    const int copie = fcntl(dossier, F_DUPFD_CLOEXEC, 0);
    DIR* liste = copie >= 0 ? fdopendir(copie) : nullptr;
    if (!liste) {
        if (copie >= 0)
            close(copie);
        return;
    }
    while (const dirent* entree = readdir(liste)) {
        const char* nom = entree->d_name;
        if (std::strcmp(nom, ".") == 0 || std::strcmp(nom, "..") == 0)
            continue;
        const int d = ouvrirEntree(dossier, nom);
        if (d < 0)
            continue;
        struct stat s {};
        if (fstat(d, &s) == 0 && S_ISDIR(s.st_mode))
            ouvrirToutAuGroupe(d, droits, setgid, profondeur + 1);
        else
            ouvrirAuGroupe(d, droits, setgid);
        close(d);
    }
    closedir(liste);
}

} // namespace

bool dossierPrive(const QString& dossier) {
    struct stat s {};
    const QByteArray chemin = QFile::encodeName(dossier);
    if (lstat(chemin.constData(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != geteuid())
        return false;
    return (s.st_mode & 07777) == S_IRWXU || chmod(chemin.constData(), S_IRWXU) == 0;
}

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

// "Eleves/" of the class folder, walked; nothing when it is a link (any account of the class
// could have put it there) or no folder.
void ouvrirLesElevesAuGroupe(const QString& dossierDeClasse, mode_t droits, bool setgid) {
    const int classe =
        open(QFile::encodeName(dossierDeClasse).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (classe < 0)
        return;
    const int eleves = openat(classe, "Eleves", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    close(classe);
    if (eleves < 0)
        return;
    ouvrirToutAuGroupe(eleves, droits, setgid, 0);
    close(eleves);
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
    ouvrirLesElevesAuGroupe(dossierDeClasse, s.st_mode & S_IRWXG, s.st_mode & S_ISGID);
    try {
        if (creerDossiers(QFileInfo(note).path()))
            ecrireFichier(note, modeEcrit(s.st_mode));
    } catch (const Erreur&) {
        // Not remembered: the walk is made again at the next start.
    }
    return true;
}
