#pragma once

// Worksheets on paper: rows of boxes to fill with a pencil, drawn with the game's own rules
// (the level's or the pupil's settings, the given boxes, the direction, the range), one page
// per pupil, the answers on a last page.

#include "GenresErreurs.h"
#include "JournalEleve.h"
#include "Suite.h"

#include <QDate>
#include <QString>
#include <QVector>

class Generateur;
class QPagedPaintDevice;

// The settings a sheet is drawn with, and how they read at the top of the page.
struct ReglagesFiche {
    ReglagesRangee rangee;
    QString origine;     // "Niveau 12" or "Paramètres individuels"
    QString description; // the teacher's: "Niveau 12 : suites croissantes, écart 2, nombres de
                         // 0 à 99", with the cause aimed at; on the answers' page
    QString consigne;    // the pupil's, on the sheet: "Complète les suites. On avance de 2 en 2."
};

// The settings of a level of the table (a level above it is played as the last).
ReglagesFiche reglagesDuNiveauPourFiche(int niveau);
// The pupil's: the parameters when they are in force, else the level of the pupil's file.
// Throws Erreur when the files cannot be read or the record holds a value that is no number.
ReglagesFiche reglagesDeLEleve(const QString& dossierEleves, const QString& dossierParam,
                               const QString& nom);

// One row of a sheet: its numbers, and which boxes show theirs.
struct RangeeFiche {
    QVector<int> nombres;
    QVector<bool> donnees;
};

// The rows, drawn as the game draws them; on paper no row comes twice and at most one starts at
// 0 (up to 200 draws a row, where the settings leave room for it). Throws ErreurReglages for
// settings with which no sequence can be drawn.
constexpr int rangeesParFiche = 10;
QVector<RangeeFiche> tirerRangees(const ReglagesRangee& r, int nombre, Generateur& hasard);

// A sheet aimed at a cause of mistakes: the pupil's settings, in the descending direction when
// the cause is "monte au lieu de descendre" (no ascending row can ask for it) or the pupil makes
// it mostly in decreasing rows, and the cause named at the top of the page with its context.
ReglagesFiche reglagesVisant(ReglagesFiche reglages, GenreErreur genre,
                             const BilanErreurs& eleve = {});

// Whether a row drawn with these settings asks for a kind of mistake: exactly when a mistake on
// it would be classed so (the classifier of the class overview decides).
bool rangeeVise(const RangeeFiche& rangee, const ReglagesRangee& r, GenreErreur genre);
// The rows, drawn as the game draws them, favouring those that ask for the kind of mistake: up
// to 200 draws for each row keep the first that does and that follows the rows before it as the
// game's rules want (starts apart), so a rare kind cannot fill a whole sheet.
QVector<RangeeFiche> tirerRangeesVisant(const ReglagesRangee& r, int nombre, GenreErreur genre,
                                        Generateur& hasard);

struct Fiche {
    QString eleve; // empty: a line to write the name on
    ReglagesFiche reglages;
    QVector<RangeeFiche> rangees;
};

// What to look at on a sheet aimed at a cause, in a child's words, with an example taken among
// the sheet's numbers and in its direction: "Attention quand tu passes une centaine, comme de
// 100 à 99."; empty for a cause with no advice of its own.
QString conseilALEleve(GenreErreur genre, const ReglagesRangee& r);
// The heading of a sheet's answers, for the teacher: the pupil and the settings, or the
// settings alone for a sheet with no name.
QString enTeteDesReponses(const Fiche& fiche);

// Draws the sheets, one page each (the pupil's instruction only), and the answers on a last page
// (with the teacher's words).
void dessinerFiches(QPagedPaintDevice& support, const QVector<Fiche>& fiches, const QDate& jour);
// The same into a PDF file; throws ErreurFichier when it cannot be written.
void ecrireFichesPdf(const QString& chemin, const QVector<Fiche>& fiches, const QDate& jour);
