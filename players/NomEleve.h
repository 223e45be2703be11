#pragma once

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

// Why a name typed at registration is refused, or none. An empty reason means a silent refusal
// (empty, one space, the prompt, not a plain file name); a text is shown to the user.
struct Refus {
    QString message; // empty: refused without a word
};
std::optional<Refus> refusInscription(const QString& nom, bool dejaInscrit);

// The pupils of the players' directory: every entry but directories and symbolic links,
// sorted by name as a French reader expects.
QStringList listerEleves(const QString& dossier);

// Whether the name is a registered pupil: a plain file name with a regular file in the directory.
bool estEleveInscrit(const QString& dossier, const QString& nom);
