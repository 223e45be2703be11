#pragma once

// Who may change the school's configuration on Windows, read off a file's or a folder's
// security descriptor as Windows writes it out (SDDL, « O:BAD:PAI(A;OICI;FA;;;SY)... »). Plain
// text, so that the rule is tried on every system; the Windows side only fetches the text.

#include <QString>
#include <QStringList>
#include <optional>

// The first account of a pupil that may change the object (write or add to it, add to or remove
// from a folder, delete it, change its rights or its owner), in a teacher's words; none when only
// the system and the administrators may. The accounts of a pupil, as the rights name them:
// every account (Everyone), the accounts that log on (Authenticated Users, Interactive), the
// computer's users, its guests, a domain's users (a SID ending in -513), and the account running
// the program (compteCourant, its SID) unless it runs as an administrator. An owner may change
// the rights: one that is neither the system, the administrators, Windows' installer
// (TrustedInstaller) nor the administrator running the program counts too. A text that cannot be
// read counts as open to all.
std::optional<QString> compteOrdinaireQuiPeutEcrire(const QString& sddl,
                                                    const QString& compteCourant,
                                                    bool administrateur);

// The rights that shut the configuration's folder: the system and the administrators change it,
// every account reads it, the files made in it inherit as much.
inline const QString droitsDeLaConfiguration =
    QStringLiteral("O:BAD:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)");

// Why a file of the configuration (the school's classes, the teacher's code) cannot be
// trusted: a pupil's account may change it, or the folder that holds it (a file put in its
// place); in a teacher's words, ending with what the administrator does. None on Debian, and
// where only administrators may.
std::optional<QString> configurationOuverteAuxEleves(const QString& fichier);
