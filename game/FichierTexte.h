#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's text files: UTF-8 without a byte-order mark, CR LF after every line written.
// When reading, a line ends at CR LF, at LF or at a lone CR; a break after the last line gives
// no empty line, and a last line without a break is kept.
QStringList decouperLignes(const QString& texte);
QByteArray assemblerLignes(const QStringList& lignes);

// Whether a regular file (not a directory, not a symbolic link) lies at this path.
bool estFichierOrdinaire(const QString& chemin);

// Reads the whole file; throws ErreurFichier when it cannot be opened or read.
QStringList lireLignes(const QString& chemin);

// Replaces the file as a whole: the new content is written beside it and put in its place, so
// a failed write leaves the old file intact. Never writes through a symbolic link. Throws
// ErreurFichier on any failure.
void ecrireLignes(const QString& chemin, const QStringList& lignes);
void ecrireFichier(const QString& chemin, const QByteArray& octets);
