/*
 * Keeps a yes/no choice for each pupil as a small file: "oui" inside means yes, and no file means
 * no.
 */
#include "LectureAVoixHaute.h"

#include "CheminsEleve.h"
#include "Erreurs.h"
#include "FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool lectureAVoixHaute(const QString& dossierEleves, const QString& nom) {
    const QString chemin = cheminDeLaVoix(dossierEleves, nom);
    // The expected "oui" and its line break take 5 bytes; anything above 64 is a no, without being
    // read.
    if (!estFichierOrdinaire(chemin) || QFileInfo(chemin).size() > 64)
        return false;
    try {
        return lireFichier(chemin).trimmed() == "oui";
    } catch (const Erreur&) {
        // A failed reading also counts as no, instead of reaching the caller.
        return false;
    }
}

void choisirLectureAVoixHaute(const QString& dossierEleves, const QString& nom, bool oui) {
    const QString chemin = cheminDeLaVoix(dossierEleves, nom);
    if (oui) {
        QDir().mkpath(QFileInfo(chemin).path());
        ecrireFichier(chemin, "oui\r\n", dossierDesTemporaires(dossierEleves));
        return;
    }
    // With no file the choice is already no: nothing to remove, no error.
    if (QFileInfo(chemin).exists() && !QFile::remove(chemin))
        throw ErreurFichier(QStringLiteral("Le choix « Lire à voix haute » de « %1 » ne peut pas "
                                           "être retiré.")
                                .arg(extrait(nom)));
}
