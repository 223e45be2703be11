#pragma once

#include "FichierTexte.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Every path of a class folder, named here and nowhere else.
//
// The pupils' folder ("Eleves/KORALI/") holds the pupils' files, each named by its pupil, and
// the parameter folder "Param/" with "<name>.param" for each; nothing else of the program's.
// The program's own folders lie beside it, in its parent folder ("Eleves/"), on the same file
// system so that a file can be renamed from one to the other in one step: no pupil's name can
// ever meet one of them.

// The class folder as the program uses it, relative to the working directory:
// dossierElevesDeLaClasse, "Eleves/KORALI/" (FichierTexte.h, whose link rule knows it).
// The class folder: the one that holds "Eleves/".
QString dossierDeLaClasse(const QString& dossierEleves);

QString cheminEleve(const QString& dossierEleves, const QString& nom);
// "Eleves/KORALI/Param/": the pupils' parameter files.
QString dossierDesParametres(const QString& dossierEleves);
// The folders the program keeps in the pupils' folder ("Param", and ".temporaires" where a save
// prepares a file when the program's own folder cannot serve): names no pupil can take.
QStringList nomsDesDossiersParmiLesEleves();
QString cheminParametres(const QString& dossierParam, const QString& nom);

// "Eleves/": the folder that holds the pupils' folder and the program's own folders.
QString dossierDuProgramme(const QString& dossierEleves);

// Each pupil's journal of checked rows: "Eleves/Journal/<name>.csv", in dossierDesJournaux.
QString dossierDesJournaux(const QString& dossierEleves);
QString cheminDuJournal(const QString& dossierEleves, const QString& nom);
// A pupil's choice to hear the game read aloud: "Eleves/Voix/<name>.txt".
QString cheminDeLaVoix(const QString& dossierEleves, const QString& nom);
// A pupil's choice of aimed practice: "Eleves/Entrainement/<name>.txt".
QString cheminDeLEntrainement(const QString& dossierEleves, const QString& nom);
// The locks of the pupils in play: "Eleves/Verrous/<name>.lock", and beside each the note
// that names the account, "<name>.qui".
QString dossierDesVerrous(const QString& dossierEleves);
QString cheminDuVerrou(const QString& dossierEleves, const QString& nom);
QString cheminDeLaNoteDuVerrou(const QString& dossierEleves, const QString& nom);
// Whole copies of files changed elsewhere, kept before being replaced: "Eleves/Remplaces/".
QString dossierDesVersionsRemplacees(const QString& dossierEleves);
// The pupils taken out of the class, by school year: "Eleves/Archives/<year>/", laid out as the
// class folder is: "KORALI/" with the pupils' files and "KORALI/Param/", and beside it
// "Journal/", "Voix/" and "Entrainement/".
QString dossierDesArchives(const QString& dossierEleves);
QString dossierArchive(const QString& dossierEleves, const QString& annee);
// The pupils' folder of a year's archive: "Eleves/Archives/<year>/KORALI/".
QString elevesDeLArchive(const QString& dossierEleves, const QString& annee);
// Where a pupil's files lie: in the class, or in the archive of a school year.
struct PlacesDesFichiers {
    QString eleve, parametres, journal, voix, entrainement;
};
PlacesDesFichiers placesDansLaClasse(const QString& dossierEleves, const QString& nom);
PlacesDesFichiers placesDansLArchive(const QString& dossierEleves, const QString& annee,
                                     const QString& nom);
// Where an earlier version archived a pupil: the pupil's file in the year's folder itself,
// beside "Param/", "Journal/" and "Voix/". Still read, never written.
PlacesDesFichiers placesDansUneArchiveAncienne(const QString& dossierEleves, const QString& annee,
                                               const QString& nom);
// Where a save writes the new file before renaming it into place: "Eleves/Temporaires/".
QString dossierDesTemporaires(const QString& dossierEleves);

// The names of the program's own folders, as an earlier version kept them inside the pupils'
// folder.
QStringList nomsDesDossiersDuProgramme();

// Moves what an earlier version kept inside the pupils' folder (journals, locks, archives, kept
// versions, leftovers) to its place beside it. Nothing is moved over an existing file: such a
// file stays where it was. Returns the paths that could not be moved.
QStringList demenagerDossiersDuProgramme(const QString& dossierEleves);

// What saves cut short left in the program's folders (temporary files of Temporaires/ and of
// the folders beside the pupils' files, notes of locks half written, new journals written
// aside) and that is certainly no
// longer in use: older than an hour, far longer than any save. A pupil's file is never touched.
constexpr int heuresAvantNettoyage = 1;
void nettoyerLesRestes(const QString& dossierEleves, const QDateTime& maintenant);
