#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The prompts of the entry panel, which are never names.
inline const QString invitationInscription = QStringLiteral("Inscrire nouveau joueur ici.");
inline const QString invitationChoix = QStringLiteral("Qui joue ?");
// The pupil "null" means no pupil chosen.
inline const QString aucunJoueur = QStringLiteral("null");

// A plain file name: no "\" nor "/", not "." nor "..", not empty. Only such a name names a pupil,
// so every file of a pupil stays inside its directory.
bool estNomDeFichierSimple(const QString& nom);

// The longest file name the file system takes, in bytes.
constexpr int longueurNomMax = 255;
// What the pupil's longest file name adds to the name: the parameter file's ".param", and the
// ".XXXXXX" of the temporary file a save writes beside it before putting it in place.
constexpr int suffixeTemporaire = 7;
constexpr int octetsNomEleveMax = longueurNomMax - 6 - suffixeTemporaire;

// Why a name typed at registration is refused, or none. An empty reason means a silent refusal
// (empty, one space, the prompt, not a plain file name); a text is shown to the user. inscrits
// are the pupils already registered.
struct Refus {
    QString message; // empty: refused without a word
};
std::optional<Refus> refusInscription(const QString& nom, bool dejaInscrit,
                                      const QStringList& inscrits = {});

// Whether the entry is the temporary file of a save of a pupil among the names: the pupil's
// name, a dot and six letters or digits. A save killed on a file system that cannot write
// unnamed files leaves one behind.
bool estResteDeSauvegarde(const QString& nom, const QStringList& noms);

// The regular files of the players' directory (no directory, link, FIFO, device or socket), as
// one listing gives them. Nothing is listed through a symbolic link.
QStringList fichiersDuDossier(const QString& dossier);

// The pupils among those files: less the leftovers of killed saves, sorted by name as a French
// reader expects.
QStringList elevesParmi(const QStringList& fichiers);
QStringList listerEleves(const QString& dossier);

// Moves the leftovers of killed saves older than an hour into the folder "Temporaires" of the
// players' directory, where nobody takes them for pupils; nothing is deleted. Returns how many
// were moved.
int rangerRestesDeSauvegarde(const QString& dossier, const QStringList& fichiers,
                             const QDateTime& maintenant);

// Whether the name is a registered pupil: a plain file name with a regular file in the directory.
bool estEleveInscrit(const QString& dossier, const QString& nom);
