#pragma once

#include "Parametres.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A teacher's command on chosen pupils (take out of the class, give parameters to a group, read
// aloud): each pupil is taken with the lock for the time of the act, so a pupil playing on a
// computer now is skipped and named, never changed under the game; a pupil's failure is
// collected and the others go on. The act returns what to say of a pupil it served (empty:
// nothing). Returns the report, one line per pupil said.
QStringList agirSurLesElevesLibres(const QString& dossierEleves, const QStringList& noms,
                                   const std::function<QString(const QString& nom)>& agir);

// Gives the chosen pupils the panel's row settings, in force (or, with none, takes their record
// out of force), through the writer of the pupil's own session: the lines it does not change go
// back byte for byte, and a file changed by hand meanwhile is kept whole in "Remplaces/" first.
// Returns the report of the pupils not served.
QStringList donnerParametresAuGroupe(const QString& dossierEleves, const QStringList& noms,
                                     const std::optional<Parametres>& panneau,
                                     const QDateTime& maintenant);
