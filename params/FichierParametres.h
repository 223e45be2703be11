#pragma once

#include "Parametres.h"

#include <QString>

#include <QByteArray>
#include <QList>

// A record as its file holds it: the entries, and each line's bytes as read, so that an entry
// the program does not change goes back to the file exactly as it was (bytes from an older
// computer that are not UTF-8 included).
struct ParametresLus {
    Parametres parametres;
    QList<QByteArray> lignes;
};

// Reads the first nine lines of the file into the record; missing lines give empty entries and
// lines after the ninth are ignored. Throws ErreurFichier when the file cannot be read.
ParametresLus lireFichierParametres(const QString& chemin);
ParametresLus lireParametresDe(const QByteArray& octets); // the same, from the file's bytes
Parametres lireParametres(const QString& chemin);

// The file's bytes: the nine entries, one a line. An entry whose text is still that of the line
// read keeps the line's bytes.
QByteArray contenuParametres(const Parametres& p, const QList<QByteArray>& lues = {});
