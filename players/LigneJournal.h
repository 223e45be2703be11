#pragma once

// The journal of a pupil's checked rows: one record each time "Vérifier" is pressed on a row,
// appended to a CSV file per pupil (cheminDuJournal: UTF-8, a header, semicolons), never
// rewritten. A record cut short (a crash, a full disk) is skipped when read; the records before
// it stay whole. One reader of a line serves every use: the overview's figures and the rows it
// shows as examples.

#include "GenresErreurs.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

struct EnregistrementJournal {
    QDateTime moment;
    QString mode; // the level played, or "paramètres"
    RangeeVerifiee rangee;
    QDateTime partie = {}; // when the row's game started ("Commencer"); none in older records
};

inline constexpr char bomDuJournal[] = "\xEF\xBB\xBF";

// The header and one record, as the file holds them (CR LF after each).
QByteArray enteteDuJournal();
QByteArray ligneDuJournal(const EnregistrementJournal& e);

// A row longer than this is not a record of the game's.
constexpr int casesLuesMax = 64;

// One record as its line holds it, every field checked: a moment that exists, the mode in UTF-8,
// the direction, whole numbers, as many boxes in each field. The texts are views into the line.
struct ChampsDuJournal {
    QByteArrayView date, mode, sens, ecartTexte, nombresTexte, donneesTexte;
    bool decroissante = false;
    int ecart = 0;
    int taille = 0;
    std::array<int, casesLuesMax> nombres{};
    std::array<bool, casesLuesMax> donnees{};
    std::array<QByteArrayView, casesLuesMax> reponses{}; // "_" empty, "=" given
    std::optional<GenreErreur> visee; // the cause the row was drawn for; none in older records
    QByteArrayView partie;            // when the row's game started; empty in older records
};
// False for a line that is not a whole record.
bool lireChampsDuJournal(QByteArrayView ligne, ChampsDuJournal& champs);
// A record read back; none for a line that is not a whole record.
std::optional<EnregistrementJournal> lireLigneDuJournal(QByteArrayView ligne);

// Appends one record; throws ErreurFichier when the journal cannot be written.
void ajouterAuJournal(const QString& chemin, const EnregistrementJournal& e);
