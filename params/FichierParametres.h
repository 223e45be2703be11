#pragma once

#include "Parametres.h"

#include <QString>

// Reads the first nine lines of the file into the record; missing lines give empty entries and
// lines after the ninth are ignored. Throws ErreurFichier when the file cannot be read.
Parametres lireParametres(const QString& chemin);

// The file's bytes: the nine entries, one a line.
QByteArray contenuParametres(const Parametres& p);

// Writes the nine entries, one a line, through the folder of temporary files. Throws
// ErreurFichier on failure; the old file stays.
void ecrireParametres(const QString& chemin, const Parametres& p, const QString& dossierTemporaire);
