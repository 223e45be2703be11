#pragma once

#include <QDateTime>
#include <QString>

#include "FichierTexte.h"

// Keeps a whole copy of the file about to be replaced in the folder "Remplaces/<date and time>/"
// of the players' folder; returns the copy's path. Throws ErreurFichier when it cannot: the
// save then does not go on, so nothing is lost.
QString garderVersionRemplacee(const QString& chemin, const QString& dossierEleves,
                               const QDateTime& maintenant);

// The message that says a changed file was kept, and where.
QString messageVersionGardee(const QString& nom, const QString& copie);
