#pragma once

// A pupil's own choices, each kept beside the pupil's files ("oui" when on, no file when off),
// so that the player file and the parameter file stay as they are: hearing the game read aloud
// (cheminDeLaVoix) and aimed practice (cheminDeLEntrainement).

#include <QString>

// Whether the pupil chose it; false without a file or with a file that does not say "oui".
bool lectureAVoixHaute(const QString& dossierEleves, const QString& nom);
// Sets or clears the choice; throws ErreurFichier when the file cannot be written or removed.
void choisirLectureAVoixHaute(const QString& dossierEleves, const QString& nom, bool oui);

bool entrainementCible(const QString& dossierEleves, const QString& nom);
void choisirEntrainementCible(const QString& dossierEleves, const QString& nom, bool oui);
