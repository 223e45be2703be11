#pragma once

#include "FichierTexte.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct ContenuEleve;

// What the pupil's file is still to receive and could not yet: the result lines of the games
// played, oldest first, and the level those games gave. One per pupil; it goes into that
// pupil's file, and into no other, as soon as the disk takes it.
struct ResultatEnAttente {
    QString eleve;
    int niveau = 1;
    QStringList lignes; // none when only the level is still to write
    // The history edited in the view, to write before them: only when the view changed it.
    std::optional<QList<QByteArray>> histoire;
    EmpreinteFichier lu; // the file as the load saw it
    int niveauLu = 1;    // and its level then
    // Where it is kept on this computer's account while the class folder refuses it; empty
    // while it is not.
    QString garde;
    // What the last try to write it wrote into the file, to know after a stop whether that
    // try went through: how many history lines, and their digest.
    std::optional<std::pair<qsizetype, QByteArray>> tente;
};

// The content a held result writes into the pupil's file as the file now is (actuel), under the
// pupil's lock: every line the file holds, as it is, then the held lines; the level the games
// gave, unless the file's level changed since the load (a teacher, another computer): that one
// stands. Nothing another computer or a teacher wrote is pushed out.
QByteArray contenuAvecLeResultat(const ContenuEleve& actuel, const ResultatEnAttente& attente);

// The content of a try to write, and the record of that try (ResultatEnAttente::tente).
std::pair<qsizetype, QByteArray> empreinteDeLaTentative(const QByteArray& contenu);
// Whether the file (actuel) already holds what the last try wrote: that try went through
// before the program stopped, and writing again would add the lines twice. Only a result
// with lines can tell; a level alone is written again, to no harm.
bool dejaEcrit(const ResultatEnAttente& attente, const ContenuEleve& actuel);

// The results held are also kept on the computer, in a folder of the account's own, so that a
// program stopped before the class folder took them (a logout, a power cut) loses nothing: one
// file per held result, "<id>.attente", naming the class folder (its pupils' folder, absolute)
// and the pupil.
//
// Writes (or rewrites) the held result's file in that folder; sets attente.garde. False when
// the folder refuses it too.
bool garderSurLOrdinateur(ResultatEnAttente& attente, const QString& dossierGarde,
                          const QString& dossierEleves);
// Removes the held result's file, once the pupil's file holds it.
void oublierSurLOrdinateur(ResultatEnAttente& attente);
// The results kept for this class folder, oldest first; files that cannot be read, or that
// are another class's, are left where they are.
QList<ResultatEnAttente> resultatsGardesPour(const QString& dossierGarde,
                                             const QString& dossierEleves);

// The bytes of a held result's file, and back; none when they cannot be read as one.
QByteArray enregistrementGarde(const ResultatEnAttente& attente, const QString& classe);
struct ResultatGarde {
    QString classe;
    ResultatEnAttente attente;
};
std::optional<ResultatGarde> lireEnregistrementGarde(const QByteArray& octets);
