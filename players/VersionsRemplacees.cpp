/*
 * Saves a pupil's file without losing changes made to it by someone else since it was loaded. The
 * state seen at load is compared with the file on disk, and a difference sends the old content to
 * a dated folder before the new content is written. The copy's path comes back to the caller,
 * which can build the message from it; an empty path means that nothing was set aside.
 */
#include "VersionsRemplacees.h"

#include "CheminsEleve.h"
#include "Erreurs.h"
#include "FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString garderVersionRemplacee(const QString& chemin, const QString& dossierEleves,
                               const QDateTime& maintenant) {
    // A folder per moment keeps the pupil's own name for the copy, whatever its length.
    const QString dossier = dossierDesVersionsRemplacees(dossierEleves) +
                            maintenant.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + u'/';
    // For a save on 15 December 2026 at 09:30:05, the copy of "Z" ends in "2026-12-15 09-30-05/Z".
    const QString copie = dossier + QFileInfo(chemin).fileName();
    // Checked before any folder is created, so that nothing is made or written through a link.
    if (const auto lien = lienSurLeChemin(dossier))
        throw ErreurFichier(QStringLiteral("Le dossier des anciennes versions passe par un lien "
                                           "symbolique (« %1 ») : rien n'a été enregistré.")
                                .arg(QDir::toNativeSeparators(*lien)));
    if (!creerDossiers(dossier))
        throw ErreurFichier(QStringLiteral("Le dossier « %1 » ne peut pas être créé pour garder "
                                           "l'ancienne version : rien n'a été enregistré.")
                                .arg(QDir::toNativeSeparators(QFileInfo(dossier).absolutePath())));
    ecrireFichier(copie, lireFichier(chemin));
    return copie;
}

QString remplacerFichierDeLEleve(const QString& chemin, const QByteArray& contenu,
                                 const EmpreinteFichier& lu, const QString& dossierEleves,
                                 const QDateTime& maintenant) {
    // Taken afresh at each save; a file gone since the load leaves nothing to copy.
    const EmpreinteFichier actuelle = empreinteDe(chemin);
    QString copie;
    if (actuelle.existe && lu.existe && actuelle != lu)
        copie = garderVersionRemplacee(chemin, dossierEleves, maintenant);
    // Comes after the copy: an exception there skips this write and leaves the pupil's file
    // untouched.
    ecrireFichier(chemin, contenu, dossierDesTemporaires(dossierEleves));
    return copie;
}

// Expects the path of a copy really made, not the empty one.
QString messageVersionGardee(const QString& nom, const QString& copie) {
    return QStringLiteral("Le fichier de « %1 » avait été modifié depuis son chargement (par un "
                          "éditeur ou sur un autre ordinateur). Il est enregistré quand même, et "
                          "la version qu'il remplace est gardée entière dans :\n%2")
        .arg(extrait(nom), QDir::toNativeSeparators(QFileInfo(copie).absoluteFilePath()));
}
