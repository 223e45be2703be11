#pragma once

// The journal of a pupil's checked rows: one record each time "Vérifier" is pressed on a row,
// appended to a CSV file per pupil (cheminDuJournal: UTF-8, a
// header, semicolons), never rewritten. A record cut short (a crash, a full disk) is skipped
// when read; the records before it stay whole.

#include "CheminsEleve.h"
#include "GenresErreurs.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <array>
#include <optional>

struct EnregistrementJournal {
    QDateTime moment;
    QString mode; // the level played, or "paramètres"
    RangeeVerifiee rangee;
};

// The header and one record, as the file holds them (CR LF after each).
QByteArray enteteDuJournal();
QByteArray ligneDuJournal(const EnregistrementJournal& e);
// A record read back; none for a line that is not a whole record.
std::optional<EnregistrementJournal> lireLigneDuJournal(QByteArrayView ligne);

// Appends one record; throws ErreurFichier when the journal cannot be written.
void ajouterAuJournal(const QString& chemin, const EnregistrementJournal& e);

// What the journal says of the pupil's mistakes.
struct BilanErreurs {
    int casesARemplir = 0;
    int casesFausses = 0;
    std::array<int, nombreDeGenres> parGenre{};
    // Per month ("2026-12"), the wrong boxes of each kind.
    QMap<QString, std::array<int, nombreDeGenres>> parMois;
    // A few real examples of each kind, the most recent last.
    struct Exemple {
        RangeeVerifiee rangee;
        int indice = 0;
        QString texte() const { return exempleDErreur(rangee, indice); }
    };
    std::array<QVector<Exemple>, nombreDeGenres> exemples;
    int enregistrements = 0;

    void ajouter(const BilanErreurs& autre); // for the class as a whole
    double partDesCasesFausses() const;
};
constexpr int exemplesParGenre = 3;

// Reads the whole journal into its summary; an absent journal gives an empty one.
BilanErreurs lireBilanDuJournal(const QString& chemin);

// The kind of mistake that stands out for the pupil against the class: the one whose share of
// the pupil's wrong boxes most exceeds its share in the class. None without wrong boxes. On a
// tie, what the pupil typed (swapped digits, a step off), then the crossing of a ten, tell more
// than where the box stood.
std::optional<GenreErreur> genreMarquant(const BilanErreurs& eleve, const BilanErreurs& classe);
// The kind the pupil makes most, ties settled the same way; none without wrong boxes.
std::optional<GenreErreur> genrePrincipal(const BilanErreurs& eleve);
