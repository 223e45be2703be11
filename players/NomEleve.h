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
// ".XXXXXX" of the temporary file a save writes beside it where the folder of temporary files
// lies on another file system.
constexpr int suffixeTemporaire = 7;
constexpr int octetsNomEleveMax = longueurNomMax - 6 - suffixeTemporaire;

// Why a name typed at registration is refused, or none. An empty reason means a silent refusal
// (empty, one space, the prompt, not a plain file name, already registered); a text is shown to
// the user.
struct Refus {
    QString message; // empty: refused without a word
};
std::optional<Refus> refusInscription(const QString& nom, bool dejaInscrit);

// Why a name cannot be a pupil's file on a Windows computer, in a teacher's words, or none: a
// name Windows keeps for a device (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9, with or
// without an extension), a character it refuses in a file name (< > : " | ? *), a dot or a
// space at the end (Windows drops them: « Léa. » would be « Léa »'s file). The Windows program
// refuses these names; the Debian program registers them and says so.
std::optional<QString> raisonHorsWindows(const QString& nom);
// Another pupil whose file is the same as this name's where case is not told apart (NTFS, a
// Windows share): « léa » beside « Léa ». None when there is none.
std::optional<QString> memeFichierSousWindows(const QString& nom, const QStringList& eleves);
// What the teacher is told once a name is registered on a system that takes it (Debian) when
// it cannot go to a Windows computer (eleves: the pupils registered before it); none when it can.
std::optional<QString> avisPourWindows(const QString& nom, const QStringList& eleves);

// The regular files of the players' directory (no directory, link, FIFO, device or socket), as
// one listing gives them. Nothing is listed through a symbolic link.
QStringList fichiersDuDossier(const QString& dossier);

// Whether a name comes before another as a French reader expects (Célia, Chloé, Éléonore, Eva):
// the one order of names, in "Qui joue ?", the overview and its exports.
bool avantEnFrancais(const QString& a, const QString& b);

// What two names of one pupil typed twice share: apostrophes of any kind (’ as word processors
// write it, '), case, accents, spaces and hyphens aside. "Léa D’Almeida" and "lea d'almeida" look
// alike; they are still two names to the file system.
QString cleDeRessemblance(const QString& nom);

// The pupils: every regular file of the players' directory, sorted by name as a French reader
// expects. A save never leaves a file of its own there.
QStringList elevesParmi(QStringList fichiers);
QStringList listerEleves(const QString& dossier);

// Whether the name is a registered pupil: a plain file name with a regular file in the directory.
bool estEleveInscrit(const QString& dossier, const QString& nom);
// Whether the name is taken for a registration: a pupil has it, or something else that is no
// folder lies in its place (a link, a FIFO), which a new pupil's file can never replace.
bool nomPris(const QString& dossier, const QString& nom);
