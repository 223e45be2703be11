#pragma once

// The figures a pupil's journal gives the teacher (its line format: LigneJournal.h): the wrong
// boxes by cause, with their context and examples, the cause that stands out.

#include "CheminsEleve.h"
#include "EntrainementCible.h"
#include "GenresErreurs.h"
#include "LigneJournal.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <array>
#include <exception>
#include <optional>

// What the journal says of the pupil's mistakes. A row checked again (the same row pressed
// "Vérifier" on once more) counts once, as first checked: each box to fill counts once.
struct BilanErreurs {
    int rangees = 0; // rows checked
    int casesARemplir = 0;
    int casesFausses = 0;
    std::array<int, nombreDeGenres> parGenre{};
    // The context of the causes: the row's direction and the box's place, for the boxes to
    // fill and for the wrong boxes of each cause.
    int casesARemplirDecroissantes = 0;
    std::array<int, nombreDePlaces> casesARemplirParPlace{};
    std::array<int, nombreDeGenres> decroissantesParGenre{};
    std::array<std::array<int, nombreDePlaces>, nombreDeGenres> placesParGenre{};
    // Per month ("2026-12"), the wrong boxes of each cause.
    QMap<QString, std::array<int, nombreDeGenres>> parMois;
    // A few real examples of each cause, the most recent last.
    struct Exemple {
        RangeeVerifiee rangee;
        int indice = 0;
        QString texte() const { return exempleDErreur(rangee, indice); }
    };
    std::array<QVector<Exemple>, nombreDeGenres> exemples;
    // Records the program could not read at all (no date, a row that is no row): counted, and
    // said to the teacher, never silently dropped.
    int lignesIllisibles = 0;

    void ajouter(const BilanErreurs& autre); // for the class as a whole
    double partDesCasesFausses() const;
    // The share of wrong boxes as a whole percentage, rounded; none without a box to fill.
    std::optional<int> pourcentFaux() const;
};
constexpr int exemplesParGenre = 3;

// What aimed practice reads of a journal: the boxes to fill of its last rangeesPourLEntrainement
// first checks, oldest first, and how many of those rows were drawn for a cause.
constexpr int rangeesPourLEntrainement = 400;
// With the last games, for the pause of aimed practice (records that name their game only).
constexpr int partiesLuesPourLaPause = 3;
struct EntrainementLu {
    QVector<ChanceDeLaCase> chances;
    int rangees = 0;
    int rangeesVisees = 0;
    QList<PartieVisee> parties; // oldest first
};

// The bytes a reading of a journal brings, read apart from their judging.
struct OctetsDuJournal {
    bool journal = false;             // the journal is there
    std::optional<QByteArray> octets; // from its print on; none: it is shorter than that
    std::exception_ptr echec;         // the reading failed
};

// What was read of one journal, kept so that the next reading takes only what was appended
// since (a journal is only ever appended to): the bytes read, to the end of the last whole
// line; the last of them, the journal's print; and the figures. A journal found shorter than
// what was read, or whose print is no longer where it was (a journal put in its place), is read
// again from its start; a journal gone reads as empty.
class LectureDuJournal {
public:
    // avecBilan: the summary of mistakes too; aimed practice alone needs only the last rows.
    explicit LectureDuJournal(bool avecBilan = true) : avecBilan_(avecBilan) {}
    // Throws ErreurFichier for a journal that cannot be read; the next reading then starts over.
    void lireLaSuite(const QString& chemin);
    // The same in two steps: the bytes are read (octetsALire, which changes nothing and may run
    // on another thread, over a file server while another journal is judged), then taken.
    OctetsDuJournal octetsALire(const QString& chemin) const;
    void prendre(const QString& chemin, OctetsDuJournal lu);
    const BilanErreurs& bilan() const { return bilan_; }
    EntrainementLu entrainement() const;
    qint64 octetsLus() const { return lus_; }

private:
    void recommencer();
    // Reads these bytes of the journal, which follow what was read; returns how many it took
    // (up to the end of the last whole line).
    qsizetype lireDesOctets(QByteArrayView texte, bool debutDuJournal);

    bool avecBilan_ = true;
    qint64 lus_ = 0;
    QByteArray empreinte_;
    std::array<QByteArray, 5> rangeePrecedente_; // to pass over the same row checked again
    BilanErreurs bilan_;
    QVector<QByteArray> recentes_; // the last first checks, as records
};

// Reads the whole journal into its summary; an absent journal gives an empty one.
BilanErreurs lireBilanDuJournal(const QString& chemin);
// The same for aimed practice. Throws ErreurFichier for a journal that cannot be read.
EntrainementLu lireEntrainement(const QString& cheminDuJournal);

// The cause that stands out for the pupil against the class: the one whose share of the
// pupil's wrong boxes most exceeds its share in the class ("autre erreur" only when nothing
// else is wrong). None without wrong boxes. On a tie, the earlier cause of the order.
std::optional<GenreErreur> genreMarquant(const BilanErreurs& eleve, const BilanErreurs& classe);
// The cause the pupil makes most, ties settled the same way; none without wrong boxes.
std::optional<GenreErreur> genrePrincipal(const BilanErreurs& eleve);
// Where the pupil's wrong boxes of a cause stand out from the boxes the pupil had to fill:
// "surtout dans les suites décroissantes", "surtout la dernière case"; empty when they do not.
QString contexteDuGenre(const BilanErreurs& eleve, GenreErreur genre);
bool surtoutDecroissantes(const BilanErreurs& eleve, GenreErreur genre);
// "case laissée vide, surtout la dernière case": the cause and its context.
QString genreEnContexte(const BilanErreurs& eleve, GenreErreur genre);
