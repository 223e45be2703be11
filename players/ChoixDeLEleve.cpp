/*
 * Keeps two on-or-off choices per pupil, each in a small file of its own. The public functions
 * differ only in the path and label they pass on: reading goes through choixPris, which takes a
 * failed read as off, and setting through prendreLeChoix, which reports failures by exception.
 * Nothing is cached, so each call looks at the disk again.
 */
#include "ChoixDeLEleve.h"

#include "CheminsEleve.h"
#include "Erreurs.h"
#include "FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool choixPris(const QString& chemin) {
    // The size is checked before reading, so a large file is not loaded: a choice written here
    // takes 5 bytes, "oui" and its line end.
    if (!estFichierOrdinaire(chemin) || QFileInfo(chemin).size() > 64)
        return false;
    try {
        // Trimming drops that line end; the comparison is exact, so "Oui" counts as off.
        return lireFichier(chemin).trimmed() == "oui";
    } catch (const Erreur&) {
        return false;
    }
}

void prendreLeChoix(const QString& dossierEleves, const QString& chemin, const QString& choix,
                    const QString& nom, bool oui) {
    if (oui) {
        creerDossiers(QFileInfo(chemin).path());
        ecrireFichier(chemin, "oui\r\n", dossierDesTemporaires(dossierEleves));
        return;
    }
    // Nothing is removed through a link: what it leads to may be anybody's.
    if (const auto lien = lienSurLeChemin(chemin))
        throw ErreurFichier(
            QStringLiteral("Le choix « %1 » de « %2 » ne peut pas être retiré : son chemin passe "
                           "par un lien symbolique (« %3 »). Le programme ne suit pas les liens : "
                           "remplacez le lien par le dossier ou le fichier lui-même.")
                .arg(choix, extrait(nom), QDir::toNativeSeparators(*lien)));
    // A choice already off has no file, so clearing it again succeeds.
    if (QFileInfo(chemin).exists() && !QFile::remove(chemin))
        throw ErreurFichier(QStringLiteral("Le choix « %1 » de « %2 » ne peut pas être retiré.")
                                .arg(choix, extrait(nom)));
}

} // namespace

bool lectureAVoixHaute(const QString& dossierEleves, const QString& nom) {
    return choixPris(cheminDeLaVoix(dossierEleves, nom));
}

void choisirLectureAVoixHaute(const QString& dossierEleves, const QString& nom, bool oui) {
    prendreLeChoix(dossierEleves, cheminDeLaVoix(dossierEleves, nom),
                   QStringLiteral("Lire à voix haute"), nom, oui);
}

bool entrainementCible(const QString& dossierEleves, const QString& nom) {
    return choixPris(cheminDeLEntrainement(dossierEleves, nom));
}

void choisirEntrainementCible(const QString& dossierEleves, const QString& nom, bool oui) {
    prendreLeChoix(dossierEleves, cheminDeLEntrainement(dossierEleves, nom),
                   QStringLiteral("Entraînement ciblé"), nom, oui);
}
