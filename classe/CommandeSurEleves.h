#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// A teacher's command on chosen pupils (take out of the class, give parameters to a group, read
// aloud): each pupil is taken with the lock for the time of the act, so a pupil playing on a
// computer now is skipped and named, never changed under the game; a pupil's failure is
// collected and the others go on. The act returns what to say of a pupil it served (empty:
// nothing). Returns the report, one line per pupil said.
QStringList agirSurLesElevesLibres(const QString& dossierEleves, const QStringList& noms,
                                   const std::function<QString(const QString& nom)>& agir);
