#pragma once

#include "FichierTexte.h"

#include <QString>
#include <QStringList>
#include <optional>

// A pupil's file: a marker line, the level, then the history (the heading first). The history
// is kept as the file's bytes, so that a save writes back exactly the lines it read.
struct ContenuEleve {
    int niveau = 1;
    LignesBrutes historique;
};

inline const QString marqueurEleve = QStringLiteral("*_*");
inline const QString enteteHistorique = QStringLiteral("Tes résultats :");

// The lines of a new pupil's file.
QStringList lignesNouvelEleve(const QString& premierNiveau);

// The bytes written by a save: marker, level, the history lines, the new result lines.
QByteArray contenuSauvegarde(int niveau, const QList<QByteArray>& historique,
                             const QStringList& resultats);
inline QByteArray contenuSauvegarde(int niveau, const QList<QByteArray>& historique,
                                    const QString& resultat) {
    return contenuSauvegarde(niveau, historique, QStringList{resultat});
}

// Reads a pupil's file: line 1 is ignored, line 2 is the level (ErreurConversion when it is not
// an integer, a missing line included), every further line is history. ErreurFichier when the
// file cannot be read.
ContenuEleve lireFichierEleve(const QString& chemin);
// The same, from the file's bytes.
ContenuEleve lireContenuEleve(QByteArray octets);

// How the history view shows the file's history: its head (« Tes résultats : » and the first
// lines), one line that says how many lines it leaves out (the file keeps them), then the last
// lines, lignesVueMax lines of the file in all; each cut after largeurVueMax characters. A
// history of any size then loads at once; the save writes back every line as read.
constexpr qsizetype lignesVueMax = 5000;
constexpr qsizetype lignesDeTeteVue = 20;
constexpr qsizetype largeurVueMax = 2000;
struct LignesDeLaVue {
    qsizetype tete;  // lines 0 to tete - 1 are shown first
    qsizetype queue; // then lines queue to the last; those between are left out
    qsizetype cachees() const { return queue - tete; }
};
LignesDeLaVue lignesDeLaVue(const LignesBrutes& historique);
QString ligneDesLignesCachees(qsizetype cachees);
QString texteDeLaVue(const LignesBrutes& historique);
// One line as the view's plain text gives it back while nobody has edited it (the view turns
// a few separators into line breaks and a no-break space into a space).
QString ligneCommeLaVueLaRend(QByteArrayView ligne);

// The history lines a save writes: every line as it was read, except where the view was edited
// (texteVueModifie holds its text then); the lines that differ are taken from the view, a line
// the view showed cut with the rest of it as read. The lines returned share the bytes of lu,
// which must outlive them.
QList<QByteArray> historiqueAEcrire(const LignesBrutes& lu,
                                    const std::optional<QString>& texteVueModifie);
