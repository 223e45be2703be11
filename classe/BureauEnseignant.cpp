/*
 * Judges from a pupil's recorded games and mistakes whether help is needed, and moves one pupil's
 * files between the class folder and the archive of a school year. Taking out and bringing back
 * both check the pupil first, then hand two sets of places to deplacerEleve, which renames the
 * files one by one and undoes its work on failure. Archives have two layouts on disk: the listing
 * reads both, the return looks in the older one first, and a pupil taken out goes to the current
 * one. No state is kept between calls: the folders themselves say who is where.
 */
#include "BureauEnseignant.h"

#include "CheminsEleve.h"
#include "Erreurs.h"
#include "FichierTexte.h"
#include "JournalEleve.h"
#include "NomEleve.h"
#include "TableNiveaux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The three signs are tried in a fixed order and the first that holds is the one told, so a pupil
// stuck at a level whose points also fall is reported as stuck.
std::optional<QString> besoinDAide(const QVector<ResultatPartie>& parties, bool surParametres,
                                   const BilanErreurs& erreurs, int niveauTenu) {
    const qsizetype n = parties.size();
    if (!surParametres && n >= partiesSansMonter) {
        // n is at least partiesSansMonter here, so there is a last game to read.
        const auto niveau = parties.last().niveau;
        // A line names the level the game was played at: a pupil who climbed with the last
        // game, or holds a level above the run's, is climbing.
        const bool aMonte =
            niveau && (niveauTenu > *niveau ||
                       niveauApresPartie(*niveau, parties.last().points, true, false) > *niveau);
        // A last game that names no level makes this false at once, so the level is dereferenced
        // below only when there is one.
        bool memeNiveau = niveau.has_value() && !aMonte;
        for (qsizetype i = n - partiesSansMonter; i < n && memeNiveau; ++i)
            memeNiveau = parties[i].niveau == niveau;
        if (memeNiveau) {
            // The run is counted back beyond the games required, so the sentence gives its true
            // length: eight games in a row at level 12 give "8 parties au niveau 12 sans monter".
            qsizetype suite = 0;
            while (suite < n && parties[n - 1 - suite].niveau == niveau)
                ++suite;
            return QStringLiteral("%1 parties au niveau %2 sans monter").arg(suite).arg(*niveau);
        }
    }
    if (n >= 3) {
        const int a = parties[n - 3].points, b = parties[n - 2].points, c = parties[n - 1].points;
        // Both falls must be strict: 9, 6, 3 is reported, 9, 6, 6 is not.
        if (a > b && b > c)
            return QStringLiteral("les points baissent : %1, %2, %3").arg(a).arg(b).arg(c);
    }
    // A missing percentage counts as 0, below the threshold, so the value is dereferenced in the
    // message only when it exists.
    if (erreurs.casesARemplir >= casesPourJuger &&
        erreurs.pourcentFaux().value_or(0) >= pourcentBeaucoupDeFautes)
        return QStringLiteral("beaucoup de cases fausses : %1 %").arg(*erreurs.pourcentFaux());
    return std::nullopt;
}

QString anneeScolaire(const QDate& jour) {
    // March 2027 gives 2026, so "2026-2027"; September 2027 already gives 2027, so "2027-2028".
    const int debut = jour.month() >= 9 ? jour.year() : jour.year() - 1;
    return QStringLiteral("%1-%2").arg(debut).arg(debut + 1);
}

namespace {

// The pupil's files, from their places to the others; the ones absent (no parameters, no
// journal) are passed over. All or nothing: a move that fails puts back what had moved.
void deplacerEleve(const PlacesDesFichiers& depuis, const PlacesDesFichiers& vers,
                   const QString& nom) {
    // A kind of file missing from this list would stay behind when its pupil moves.
    const QList<std::pair<QString, QString>> mouvements{{depuis.eleve, vers.eleve},
                                                        {depuis.parametres, vers.parametres},
                                                        {depuis.journal, vers.journal},
                                                        {depuis.voix, vers.voix},
                                                        {depuis.entrainement, vers.entrainement}};
    QList<std::pair<QString, QString>> faits;
    for (const auto& [source, cible] : mouvements) {
        if (!QFileInfo::exists(source))
            continue;
        QString echec;
        // The order matters: links and an existing target are ruled out before the last test,
        // which is the one that acts on the disk, creating the target's folders and then renaming.
        if (lienSurLeChemin(source) || lienSurLeChemin(cible))
            echec = QStringLiteral("un lien symbolique est sur le chemin");
        else if (QFileInfo::exists(cible))
            echec = QStringLiteral("« %1 » existe déjà").arg(QDir::toNativeSeparators(cible));
        else if (!creerDossiers(QFileInfo(cible).path()) || !renommerFichier(source, cible))
            echec = QStringLiteral("« %1 » ne peut pas être déplacé")
                        .arg(QDir::toNativeSeparators(QFileInfo(source).absoluteFilePath()));
        if (!echec.isEmpty()) {
            // The pairs are read the other way round, from the new place to the old. Folders
            // created on the way are left.
            for (const auto& [avant, apres] : faits)
                renommerFichier(apres, avant);
            throw ErreurFichier(
                QStringLiteral("Rien n'a été déplacé pour « %1 » : %2.").arg(extrait(nom), echec));
        }
        // Noted only once the rename has succeeded, so the undo above does not touch the file that
        // failed or those not yet tried.
        faits.append({source, cible});
    }
}

} // namespace

void retirerDeLaClasse(const QString& dossierEleves, const QString& nom, const QString& annee) {
    if (!estEleveInscrit(dossierEleves, nom))
        throw ErreurFichier(
            QStringLiteral("« %1 » n'est pas un élève de la classe.").arg(extrait(nom)));
    // Archived under that name that year by an earlier version too: left as it is.
    const QFileInfo ancien(placesDansUneArchiveAncienne(dossierEleves, annee, nom).eleve);
    // A folder at that place is not a pupil's file and does not stop the move. A namesake in the
    // current layout needs no test here, as deplacerEleve refuses a target that exists.
    if (ancien.exists() && !ancien.isDir())
        throw ErreurFichier(QStringLiteral("Rien n'a été déplacé pour « %1 » : un élève de ce nom "
                                           "est déjà dans les archives %2.")
                                .arg(extrait(nom), annee));
    deplacerEleve(placesDansLaClasse(dossierEleves, nom),
                  placesDansLArchive(dossierEleves, annee, nom), nom);
}

namespace {

// Where the archived pupil lies: as archives are laid out now, or as an earlier version did.
PlacesDesFichiers placesDeLArchive(const QString& dossierEleves, const EleveArchive& eleve) {
    const PlacesDesFichiers ancienne =
        placesDansUneArchiveAncienne(dossierEleves, eleve.annee, eleve.nom);
    const QFileInfo fichier(ancienne.eleve);
    // Only an ordinary file counts as a pupil of the older layout; with a folder, a link or
    // nothing there, the current layout is taken.
    if (fichier.isFile() && !fichier.isSymLink())
        return ancienne;
    return placesDansLArchive(dossierEleves, eleve.annee, eleve.nom);
}

} // namespace

void remettreDansLaClasse(const QString& dossierEleves, const EleveArchive& eleve) {
    // Tested before any move, so that the message can tell the teacher to rename one of the two
    // pupils.
    if (QFileInfo::exists(cheminEleve(dossierEleves, eleve.nom)))
        throw ErreurFichier(
            QStringLiteral("Un élève « %1 » est déjà dans la classe : renommez l'un "
                           "des deux avant de le remettre.")
                .arg(extrait(eleve.nom)));
    deplacerEleve(placesDeLArchive(dossierEleves, eleve),
                  placesDansLaClasse(dossierEleves, eleve.nom), eleve.nom);
}

QVector<EleveArchive> elevesArchives(const QString& dossierEleves) {
    QVector<EleveArchive> archives;
    const QDir racine(dossierDesArchives(dossierEleves));
    for (const QString& annee : racine.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Archived by an earlier version (the pupils in the year's folder itself), then now.
        QStringList noms = listerEleves(dossierArchive(dossierEleves, annee)) +
                           listerEleves(elevesDeLArchive(dossierEleves, annee));
        // A name found in both layouts of one year gives a single entry; bringing it back then
        // takes the older layout's files.
        noms.removeDuplicates();
        for (const QString& nom : elevesParmi(noms))
            archives.append({nom, annee});
    }
    return archives;
}
