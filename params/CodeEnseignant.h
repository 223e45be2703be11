#pragma once

// A teacher's code, if the school wants one: set by an administrator in the system-wide
// configuration, stored as a salted hash ("sha256:<iterations>:<salt>:<hash>", hexadecimal),
// never in the clear.

#include <QByteArray>
#include <QString>
#include <optional>

#include "Systeme.h"

// /etc/suites-numeriques/code-enseignant, or its Windows place (systeme.h).
inline const QString fichierCodeEnseignant =
    systeme::dossierDeLaConfiguration(QProcessEnvironment::systemEnvironment()) +
    QStringLiteral("/code-enseignant");

// The line to store for a code, with a fresh random salt.
QByteArray empreinteDuCode(const QString& code);
// Whether the code matches the stored line; false for a line that is not of that form.
bool codeJuste(const QString& code, const QByteArray& empreinte);
// The stored line, when the school set a code; none otherwise. Throws Erreur, naming the file
// and what is wrong for the administrator, when the file exists but cannot be read or used (not
// a small regular file, a line of another form, more than a million iterations, a salt of more
// than 64 bytes): the teacher's commands then stay shut rather than open.
std::optional<QByteArray> lireEmpreinteDuCode(const QString& chemin);
