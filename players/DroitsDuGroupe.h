#pragma once

// A class folder shared by the accounts of one group (group-owned, group-writable, setgid, as
// the README sets it up): what the program creates there is the group's to write too, whatever
// the umask of the account (a desktop menu ignores ~/.profile).

#include <QString>
#include <optional>
#include <sys/types.h>

// The umask under which the program creates its folders and files in a class folder of this
// mode: the folder's own group rights replace the umask's; none for a folder the group cannot
// write, where the umask stays as it is.
std::optional<mode_t> masquePourLeDossier(mode_t modeDuDossier, mode_t masque);

// In a group-writable class folder: the process's umask becomes masquePourLeDossier's, and what
// this account made there before (its folders and files under "Eleves/") gets the folder's
// group rights (and the setgid bit on its folders when the folder has it). Nothing changes in
// any other folder. Returns whether the group rights are followed.
// The walk is made once per account and mode of the folder, as the note
// noteDesDroitsOuverts records: a file this account makes shut to the group afterwards, by
// another means than the program, stays as it is until the folder's mode changes or the note
// is removed.
bool suivreLesDroitsDuGroupe(const QString& dossierDeClasse);

// Makes a folder of this account's its own alone (rwx for the account, nothing for others):
// whether it is so, a folder of another account's (or a link) being left as it is.
bool dossierPrive(const QString& dossier);

// "<class folder>/Eleves/Droits/<user id>": the mode of the class folder for which this
// account's files were last opened to the group.
QString noteDesDroitsOuverts(const QString& dossierDeClasse);
