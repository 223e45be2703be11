#pragma once

// The class overview on paper and in a spreadsheet, and the scale of its chart.

#include "SuiviClasse.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The columns of the overview, in the window, the spreadsheet and on paper.
const QStringList& colonnesSuivi();
// A pupil's cells under those columns, as every form of the overview shows them: numbers in
// digits (empty where there is none), "Fichier illisible" and three empty cells for a file that
// cannot be read.
QStringList cellulesSuivi(const SuiviEleve& e);
constexpr int colonneNiveau = 1;

// The overview as a spreadsheet file: UTF-8 with a byte-order mark, semicolons, CR LF. A text
// cell a spreadsheet would take for a formula is kept as text.
QByteArray exporterCsv(const QVector<SuiviEleve>& classe);
QString celluleCsv(const QString& texte);

// The overview as an HTML table, for printing.
QString tableauHtml(const QVector<SuiviEleve>& classe);

// The share of wrong boxes, as a whole percentage; none without a journal.
std::optional<int> pourcentFaux(const SuiviEleve& e);

// The pupil's mistakes in words: the kinds over the months, and a few real examples of each.
QString detailDesErreurs(const SuiviEleve& e);

// The top of the chart's scale: the best points of the games shown, 10 at least.
int echelleDesPoints(const QVector<ResultatPartie>& parties);
// The height of a bar for these points in a chart of that height.
int hauteurDeBarre(int points, int echelle, int hauteur);
