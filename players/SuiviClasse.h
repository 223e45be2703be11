#pragma once

// The teacher's overview of a class, read from the pupils' files without ever writing them.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// One recorded game, as a result line tells it.
struct ResultatPartie {
    int points = 0;
    std::optional<int> niveau; // the level played, where the line names it
    bool operator==(const ResultatPartie&) const = default;
};

// The points (and level) of a result line: the short line, the level line or the parameter
// line. None for any other line (the heading, a line a teacher typed).
std::optional<ResultatPartie> lireLigneResultat(const QString& ligne);

// Where a pupil stands.
struct SuiviEleve {
    QString nom;
    QString erreur;                  // why the file could not be read; empty when it was
    int niveau = 0;                  // the level held
    QVector<ResultatPartie> parties; // the recorded games, oldest first
    QStringList historique;          // the history lines as the file holds them
    QString parametres;              // "oui", "non", or empty without a parameter file

    bool lisible() const { return erreur.isEmpty(); }
    std::optional<int> derniersPoints() const;
    std::optional<int> meilleursPoints() const;
};

// One pupil of the players' directory, and the whole class sorted by name.
SuiviEleve suivreEleve(const QString& dossierEleves, const QString& dossierParam,
                       const QString& nom);
QVector<SuiviEleve> suivreClasse(const QString& dossierEleves, const QString& dossierParam);

// The overview as a spreadsheet file: UTF-8 with a byte-order mark, semicolons, CR LF. A text
// cell a spreadsheet would take for a formula is kept as text.
QByteArray exporterCsv(const QVector<SuiviEleve>& classe);
QString celluleCsv(const QString& texte);

// The overview as an HTML table, for printing.
QString tableauHtml(const QVector<SuiviEleve>& classe);
