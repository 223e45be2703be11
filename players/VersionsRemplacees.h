#pragma once

#include <QDateTime>
#include <QString>

#include "FichierTexte.h"

// Keeps a whole copy of the file about to be replaced in the folder of replaced versions
// ("Remplaces/<date and time>/"); returns the copy's path. Throws ErreurFichier when it cannot: the
// save then does not go on, so nothing is lost.
QString garderVersionRemplacee(const QString& chemin, const QString& dossierEleves,
                               const QDateTime& maintenant);

// Replaces a pupil's file (or parameter file) with new content, through the folder of temporary
// files. A file changed since the load saw it (lu) is kept whole first; returns the copy's
// path, empty when none was needed. Throws ErreurFichier, the file as it was.
QString remplacerFichierDeLEleve(const QString& chemin, const QByteArray& contenu,
                                 const EmpreinteFichier& lu, const QString& dossierEleves,
                                 const QDateTime& maintenant);

// The message that says a changed file was kept, and where.
QString messageVersionGardee(const QString& nom, const QString& copie);
