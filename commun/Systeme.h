#pragma once

// What differs between Debian and Windows, in one place: the rest of the program calls these
// functions and never the system itself. Systeme_posix.cpp and Systeme_windows.cpp give them;
// the build takes the one of the system it builds for. Failures are told as errno codes
// (ENOSPC, EACCES...), so that one table says them in words for the teacher.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <cstdint>
#include <optional>

// Codes of POSIX's that Windows' C library does not define, for the one table that says them.
#include <cerrno>
#ifndef EDQUOT
#define EDQUOT 10069
#endif
#ifndef EHOSTDOWN
#define EHOSTDOWN 10064
#endif
#ifndef ESTALE
#define ESTALE 10070
#endif

namespace systeme {

// The code of the system's last failure, as an errno code (0: none known); oublierErreur()
// clears it before a call whose failure is to be told.
int derniereErreur();
void oublierErreur();

// Puts source in the place of cible in one step: cible is then the old file or the new one,
// never a mix. 0, or the failure's code (EXDEV: another file system).
int remplacer(const QString& source, const QString& cible);

// Gives source the name cible only if nothing has it yet, in one step (a journal appears
// whole, never over another program's). 0, EEXIST when cible exists, or the failure's code.
int poserSiAbsent(const QString& source, const QString& cible);

// Whether the path names a regular file itself: not a link, a junction, a folder or a device.
// One look-up of the file (over a file server, each look-up is a round trip).
bool fichierOrdinaireNonLie(const QString& chemin);

// What the file at the end of a path is, the path's last name not followed.
enum class Nature { absent, inaccessible, fichier, lien, autre };
Nature natureSansSuivre(const QString& chemin, qint64* taille = nullptr);

// A file opened to add at its end, locked against the other programs that add to it (where the
// file system locks at all) while it is open.
class AjoutVerrouille {
public:
    explicit AjoutVerrouille(const QString& chemin);
    ~AjoutVerrouille();
    AjoutVerrouille(const AjoutVerrouille&) = delete;
    AjoutVerrouille& operator=(const AjoutVerrouille&) = delete;
    bool ouvert() const;
    qint64 taille() const;
    // The last byte, when the file has one.
    std::optional<char> dernierOctet() const;
    // All the bytes at the end, in one write: a line never mixes with another program's.
    bool ajouter(const QByteArray& octets);

private:
    std::intptr_t poignee_;
};

// Creates a file that did not exist and writes the bytes (exclusive creation). 0, EEXIST, or
// the failure's code; a file half written is removed. cree says whether the file was made at
// all (a failure after it: the bytes could not all be written).
int creerEtEcrire(const QString& chemin, const QByteArray& octets, bool* cree = nullptr);

// Whether the process of this number is no longer running on this computer (a number the
// system does not know); false when it runs, or when the system does not say.
bool processusTermine(qint64 pid);

// The places of the program, from the environment. The school's configuration and the
// teacher's code, which only an administrator writes: /etc/suites-numeriques, or Windows'
// folder of the computer's programs' data. The account's own data (results kept while the
// class folder could not be reached): ~/.local/share/suites-numeriques, or the account's local
// application data. The class folder when the school names none: on Debian the account's own
// folder; on Windows a folder of the public documents, shared by the computer's accounts.
QString dossierDeLaConfiguration(const QProcessEnvironment& environnement);
QString dossierDuCompte(const QProcessEnvironment& environnement);
QString dossierDeClasseParDefaut(const QProcessEnvironment& environnement);

// The file of the running program itself (a launcher finds the program beside it).
QString cheminDeCeProgramme();

// Runs the program in the launcher's place, in the current folder: on Debian the launcher's
// process becomes it; on Windows the launcher waits for it and ends as it ends. Returns only
// when it could not be started.
void lancerALaPlace(const QString& programme);

// The account the program runs under, for the lock's note.
QString nomDuCompte();
// This computer's name as a pupil's lock (QLockFile) writes it: the host name on Debian,
// Windows' own computer name (COMPUTERNAME, « POSTE-12 », not the network's « poste-12 ») on
// Windows. A lock is this computer's only when the two are the same.
QString nomDeCetOrdinateur();

// A file that reaches the size limit set for the account makes a write fail, rather than
// ending the program (POSIX's SIGXFSZ).
void ignorerLimiteDeTailleFatale();

// Whether the system's own files take only the names Windows takes (no « CON », no « ? »...):
// true on Windows, where such a name can never be a pupil's file.
bool nomsDeWindowsSeulement();

// Who, among the accounts of pupils, may change this file or folder (see DroitsWindows.h), in a
// teacher's words; none when only the system and the administrators may. On Debian none: the
// configuration lies in /etc, which is root's.
std::optional<QString> compteOrdinaireQuiPeutChanger(const QString& chemin);

// Shuts the configuration's folder, made if absent: the administrators its owners, every account
// reading it, only the system and the administrators changing it or what it holds (the files in
// it are the administrators' too). 0, or the failure's code (an account that is no
// administrator's). On Debian nothing is done: 0.
int fermerDossierDeConfiguration(const QString& dossier);

} // namespace systeme
