#pragma once

#include <QString>
#include <QStringList>

// A pupil's file: a marker line, the level, then the history (the heading first).
struct ContenuEleve {
    int niveau = 1;
    QStringList historique;
};

inline const QString marqueurEleve = QStringLiteral("*_*");
inline const QString enteteHistorique = QStringLiteral("Tes résultats :");

// The lines of a new pupil's file.
QStringList lignesNouvelEleve(const QString& premierNiveau);

// The lines written by a save: marker, level, the history as the view holds it, the new line.
QStringList lignesSauvegarde(int niveau, const QStringList& historique, const QString& resultat);

// Reads a pupil's file: line 1 is ignored, line 2 is the level (ErreurConversion when it is not
// an integer, a missing line included), every further line is history. ErreurFichier when the
// file cannot be read.
ContenuEleve lireFichierEleve(const QString& chemin);

// The history lines the view holds: none for an empty view.
QStringList lignesDeLaVue(const QString& texte);
