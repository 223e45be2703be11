#pragma once

#include "CheminsEleve.h"

// The teacher's desk: who needs help, and the pupils taken out of the class at the end of a
// school year and brought back.

#include "SuiviClasse.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// Why a pupil needs help, in words, from the last recorded games and the journal; none when
// all goes well. A pupil on the level table who played the last games (5 at least) at one
// level without climbing: "5 parties au niveau 12 sans monter" (never said of a pupil on
// individual parameters, whose level does not change, nor of one who climbed with the last game
// or holds, niveauTenu, a level above the run's). Points that fell over the last three
// games: "les points baissent : 9, 6, 3". Many wrong boxes: "beaucoup de cases fausses : 45 %".
constexpr int partiesSansMonter = 5;
constexpr int casesPourJuger = 20; // boxes to fill before the share of wrong boxes says much
constexpr int pourcentBeaucoupDeFautes = 40;
std::optional<QString> besoinDAide(const QVector<ResultatPartie>& parties, bool surParametres,
                                   const BilanErreurs& erreurs, int niveauTenu);

// The school year a date belongs to: "2026-2027" from September to August.
QString anneeScolaire(const QDate& jour);

// A pupil taken out of the class: the pupil's name and the school year of the archive.
struct EleveArchive {
    QString nom;
    QString annee;
    bool operator==(const EleveArchive&) const = default;
};

// Moves the pupil's files into the archive of the school year; nothing is deleted. Throws
// ErreurFichier (nothing moved) when the pupil is not in the class or is already archived that
// year.
void retirerDeLaClasse(const QString& dossierEleves, const QString& nom, const QString& annee);
// Brings them back; throws ErreurFichier (nothing moved) when a pupil of that name is in the
// class.
void remettreDansLaClasse(const QString& dossierEleves, const EleveArchive& eleve);
// The archived pupils, by year then name.
QVector<EleveArchive> elevesArchives(const QString& dossierEleves);
