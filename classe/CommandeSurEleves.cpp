/*
 * Runs an action on each chosen pupil in turn, under that pupil's lock, and gathers what there is
 * to say into a report. Giving settings to a group is one such action: it reads the pupil's file,
 * works out the new settings and writes them, all while the lock is held.
 */
#include "CommandeSurEleves.h"

#include "CheminsEleve.h"
#include "Erreurs.h"
#include "FichierParametres.h"
#include "VerrouEleve.h"
#include "VersionsRemplacees.h"

QStringList agirSurLesElevesLibres(const QString& dossierEleves, const QStringList& noms,
                                   const std::function<QString(const QString& nom)>& agir) {
    QStringList rapport;
    for (const QString& nom : noms) {
        try {
            // Made anew on each turn and destroyed at its end, by a skip or an exception too, so
            // no pupil's lock object outlives that pupil's turn.
            VerrouEleve verrou(dossierEleves);
            if (const auto detenteur = verrou.prendre(nom)) {
                // Only the first line of the message is kept, since the report has one line per
                // pupil.
                rapport << messagePrisAilleurs(nom, *detenteur).section(u'\n', 0, 0);
                continue;
            }
            if (const QString dit = agir(nom); !dit.isEmpty())
                rapport << dit;
        } catch (const Erreur& e) {
            rapport << QStringLiteral("« %1 » : %2").arg(extrait(nom), e.texte());
        }
    }
    return rapport;
}

QStringList donnerParametresAuGroupe(const QString& dossierEleves, const QStringList& noms,
                                     const std::optional<Parametres>& panneau,
                                     const QDateTime& maintenant) {
    return agirSurLesElevesLibres(dossierEleves, noms, [&](const QString& nom) {
        const QString chemin = cheminParametres(dossierDesParametres(dossierEleves), nom);
        // Taken before the file is read: a change made between the two then shows as a difference
        // when writing, whereas a later fingerprint would hide it.
        const EmpreinteFichier lu = empreinteDe(chemin);
        // A pupil without an ordinary settings file starts from the defaults, with no existing
        // lines to preserve.
        const ParametresLus actuel = estFichierOrdinaire(chemin)
                                         ? lireFichierParametres(chemin)
                                         : ParametresLus{parametresParDefaut(), {}};
        const Parametres nouveaux = panneau ? parametresEnVigueur(actuel.parametres, *panneau)
                                            : parametresHorsVigueur(actuel.parametres);
        // A copy kept aside is not a pupil left out: the report names only those.
        remplacerFichierDeLEleve(chemin, contenuParametres(nouveaux, actuel.lignes), lu,
                                 dossierEleves, maintenant);
        return QString();
    });
}
