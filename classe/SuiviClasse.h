#pragma once

// The teacher's overview of a class, read from the pupils' files without ever writing them.

#include "EntrainementCible.h"
#include "JournalEleve.h"
#include "LignesResultat.h"
#include <QByteArray>
#include <QHash>
#include <QString>

#include <QStringList>
#include <QVector>
#include <optional>

inline const QString parametresIllisibles = QStringLiteral("fichier illisible");

// Where a pupil stands.
struct SuiviEleve {
    QString nom;
    QString erreur;                  // why the file could not be read; empty when it was
    int niveau = 0;                  // the level held
    QVector<ResultatPartie> parties; // the recorded games, oldest first
    QStringList historique;          // the history lines as the file holds them
    QString parametres;   // in force: "oui", "non" (also without a file), parametresIllisibles
    BilanErreurs erreurs; // what the journal of checked rows says
    std::optional<GenreErreur> genreMarquant; // the cause that stands out against the class
    QString erreurMarquante;                  // the same in words, with its context
    QString aide;                             // why the pupil needs help; empty when all goes well
    bool lectureAVoixHaute = false;           // the game is read aloud to this pupil
    bool entrainement = false;                // aimed practice is on for this pupil
    EtatEntrainement etatEntrainement;        // its target and the causes mastered, when on
    // The rows the pupil plays now (the level's, or the parameters'); none when the parameters
    // cannot be read. The causes to aim at that no such row asks for (causeAuNiveau).
    std::optional<ReglagesRangee> reglages;
    std::array<bool, nombreDeGenres> pasAuNiveau{};
    int rangeesRecentes = 0; // the recent rows it was read from
    int rangeesVisees = 0;   // of which drawn for a cause

    bool lisible() const { return erreur.isEmpty(); }
    std::optional<int> derniersPoints() const;
    std::optional<int> meilleursPoints() const;
};

// Aimed practice in the teacher's words, each cause with its state and day: "non", or "oui —
// passage de la dizaine : en cours (dernière erreur le 14/12) ; décalé d'un pas : ensuite ;
// case laissée vide : maîtrisé le 15/12 ; rangées ciblées : 48 %". A cause no row of the
// pupil's level or parameters asks for is "pas à ce niveau": the game passes it over.
QString entrainementEnClair(const SuiviEleve& eleve);

// The whole class of the players' directory, sorted by name (the kind of mistake that stands
// out for each pupil is weighed against the whole class).
// With journaux, what was read of each journal before is kept there (by the journal's path)
// and only what was appended since is read; the journals of pupils no longer in the class are
// forgotten.
using JournauxLus = QHash<QString, LectureDuJournal>;
QVector<SuiviEleve> suivreClasse(const QString& dossierEleves, const QString& dossierParam,
                                 JournauxLus* journaux = nullptr);
