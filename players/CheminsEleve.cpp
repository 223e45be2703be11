#include "CheminsEleve.h"

#include "FichierTexte.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

QString cheminEleve(const QString& dossierEleves, const QString& nom) {
    return dossierEleves + nom;
}

QStringList nomsDesDossiersParmiLesEleves() {
    return {QStringLiteral("Param"), nomDuDossierTemporaireVoisin};
}

QString dossierDesParametres(const QString& dossierEleves) {
    return dossierEleves + nomsDesDossiersParmiLesEleves().first() + u'/';
}

QString cheminParametres(const QString& dossierParam, const QString& nom) {
    return dossierParam + nom + QStringLiteral(".param");
}

QString dossierDuProgramme(const QString& dossierEleves) {
    const QString parent = QFileInfo(QDir::cleanPath(dossierEleves)).path();
    return parent == QStringLiteral(".") ? QString() : parent + u'/';
}

namespace {

// "<folder>Journal/<name>.csv": beside the pupils' folder, and inside an archive.
QString journauxDans(const QString& dossier) {
    return dossier + QStringLiteral("Journal/");
}

QString journalDans(const QString& dossier, const QString& nom) {
    return journauxDans(dossier) + nom + QStringLiteral(".csv");
}

QString voixDans(const QString& dossier, const QString& nom) {
    return dossier + QStringLiteral("Voix/") + nom + QStringLiteral(".txt");
}

QString entrainementDans(const QString& dossier, const QString& nom) {
    return dossier + QStringLiteral("Entrainement/") + nom + QStringLiteral(".txt");
}

} // namespace

QString cheminDuJournal(const QString& dossierEleves, const QString& nom) {
    return journalDans(dossierDuProgramme(dossierEleves), nom);
}

QString dossierDesJournaux(const QString& dossierEleves) {
    return journauxDans(dossierDuProgramme(dossierEleves));
}

QString cheminDeLaVoix(const QString& dossierEleves, const QString& nom) {
    return voixDans(dossierDuProgramme(dossierEleves), nom);
}

QString cheminDeLEntrainement(const QString& dossierEleves, const QString& nom) {
    return entrainementDans(dossierDuProgramme(dossierEleves), nom);
}

QString dossierDesVerrous(const QString& dossierEleves) {
    return dossierDuProgramme(dossierEleves) + QStringLiteral("Verrous/");
}

QString cheminDuVerrou(const QString& dossierEleves, const QString& nom) {
    // "<name>.lock": with QLockFile's own ".rmlock" it stays within the longest file name.
    return dossierDesVerrous(dossierEleves) + nom + QStringLiteral(".lock");
}

QString cheminDeLaNoteDuVerrou(const QString& dossierEleves, const QString& nom) {
    return dossierDesVerrous(dossierEleves) + nom + QStringLiteral(".qui");
}

QString dossierDesVersionsRemplacees(const QString& dossierEleves) {
    return dossierDuProgramme(dossierEleves) + QStringLiteral("Remplaces/");
}

QString dossierDesArchives(const QString& dossierEleves) {
    return dossierDuProgramme(dossierEleves) + QStringLiteral("Archives/");
}

QString dossierArchive(const QString& dossierEleves, const QString& annee) {
    return dossierDesArchives(dossierEleves) + annee + u'/';
}

PlacesDesFichiers placesDansLaClasse(const QString& dossierEleves, const QString& nom) {
    return {cheminEleve(dossierEleves, nom),
            cheminParametres(dossierDesParametres(dossierEleves), nom),
            cheminDuJournal(dossierEleves, nom), cheminDeLaVoix(dossierEleves, nom),
            cheminDeLEntrainement(dossierEleves, nom)};
}

QString elevesDeLArchive(const QString& dossierEleves, const QString& annee) {
    return dossierArchive(dossierEleves, annee) +
           QFileInfo(QDir::cleanPath(dossierEleves)).fileName() + u'/';
}

PlacesDesFichiers placesDansLArchive(const QString& dossierEleves, const QString& annee,
                                     const QString& nom) {
    // An archive is laid out as the class folder is: the pupils apart from the program's
    // folders, so that no pupil's name ("Journal", "Voix") meets one of them.
    return placesDansLaClasse(elevesDeLArchive(dossierEleves, annee), nom);
}

PlacesDesFichiers placesDansUneArchiveAncienne(const QString& dossierEleves, const QString& annee,
                                               const QString& nom) {
    const QString archive = dossierArchive(dossierEleves, annee);
    return {cheminEleve(archive, nom), cheminParametres(dossierDesParametres(archive), nom),
            journalDans(archive, nom), voixDans(archive, nom), entrainementDans(archive, nom)};
}

QString dossierDesTemporaires(const QString& dossierEleves) {
    return dossierDuProgramme(dossierEleves) + QStringLiteral("Temporaires/");
}

QStringList nomsDesDossiersDuProgramme() {
    return {QStringLiteral("Journal"), QStringLiteral("Verrous"), QStringLiteral("Archives"),
            QStringLiteral("Remplaces"), QStringLiteral("Temporaires")};
}

namespace {

// Moves every file of a folder to the same place in another, none over an existing file;
// emptied folders are removed. Returns the files left behind.
QStringList fusionner(const QString& depuis, const QString& vers,
                      const QSet<QString>& laisses = {}) {
    QStringList restes;
    const QString racine = QDir(depuis).absolutePath() + u'/';
    QDirIterator it(racine, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString cible = vers + source.mid(racine.size());
        if (laisses.contains(source)) {
            restes << source;
            continue;
        }
        if (it.fileInfo().isSymLink() || QFileInfo::exists(cible) || QFileInfo(cible).isSymLink() ||
            !creerDossiers(QFileInfo(cible).path()) || !renommerFichier(source, cible))
            restes << source;
    }
    // The folders emptied, deepest first; rmdir leaves any that still hold something.
    QStringList dossiers;
    QDirIterator d(depuis, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                   QDirIterator::Subdirectories);
    while (d.hasNext())
        dossiers.prepend(d.next());
    for (const QString& dossier : dossiers)
        QDir().rmdir(dossier);
    QDir().rmdir(depuis);
    return restes;
}

} // namespace

namespace {

// An earlier version's archives, merged into the archives already beside the pupils' folder:
// each archived pupil's files (the pupil's file, its parameters, journal and voice choice) move
// together, or, when any of them would meet a file already there (another pupil of that name),
// all stay where they were. Returns the files left.
QSet<QString> laissesDesArchives(const QString& dossierEleves, const QString& depuis,
                                 const QString& vers) {
    QSet<QString> laisses;
    const QDir racine(depuis);
    for (const QString& annee : racine.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString ancienne = QDir(depuis + annee).absolutePath() + u'/';
        const QString nouvelle = vers + annee + u'/';
        QSet<QString> noms;
        for (const QString& f : QDir(ancienne).entryList(QDir::Files | QDir::Hidden))
            noms.insert(f);
        const auto suffixes = {std::pair{QStringLiteral("Param/"), QStringLiteral(".param")},
                               std::pair{QStringLiteral("Journal/"), QStringLiteral(".csv")},
                               std::pair{QStringLiteral("Voix/"), QStringLiteral(".txt")}};
        for (const auto& [dossier, fin] : suffixes)
            for (const QString& f : QDir(ancienne + dossier).entryList(QDir::Files | QDir::Hidden))
                if (f.endsWith(fin))
                    noms.insert(f.chopped(fin.size()));
        for (const QString& nom : noms) {
            QStringList relatifs{nom};
            for (const auto& [dossier, fin] : suffixes)
                relatifs << dossier + nom + fin;
            // Another pupil of that name archived that year, in either layout.
            bool rencontre = QFileInfo::exists(elevesDeLArchive(dossierEleves, annee) + nom);
            for (const QString& r : relatifs)
                rencontre = rencontre || QFileInfo::exists(nouvelle + r) ||
                            QFileInfo(nouvelle + r).isSymLink();
            if (!rencontre)
                continue;
            for (const QString& r : relatifs)
                if (QFileInfo::exists(ancienne + r))
                    laisses.insert(ancienne + r);
        }
    }
    return laisses;
}

} // namespace

QStringList demenagerDossiersDuProgramme(const QString& dossierEleves) {
    QStringList restes;
    if (lienSurLeChemin(dossierEleves))
        return restes;
    for (const QString& nom : nomsDesDossiersDuProgramme()) {
        const QString ancien = dossierEleves + nom;
        if (estLien(ancien) || !QFileInfo(ancien).isDir())
            continue;
        const QString nouveau = dossierDuProgramme(dossierEleves) + nom;
        if (lienSurLeChemin(nouveau))
            continue;
        // The whole folder in one step when its new place is free, else file by file.
        if (!QFileInfo::exists(nouveau) && creerDossiers(dossierDuProgramme(dossierEleves)) &&
            QDir().rename(ancien, nouveau))
            continue;
        const QSet<QString> laisses =
            nom == QStringLiteral("Archives")
                ? laissesDesArchives(dossierEleves, ancien + u'/', nouveau + u'/')
                : QSet<QString>{};
        restes << fusionner(ancien + u'/', nouveau + u'/', laisses);
    }
    return restes;
}

QString dossierDeLaClasse(const QString& dossierEleves) {
    return QDir::cleanPath(dossierEleves + QStringLiteral("/../.."));
}

namespace {

// The names are told by hand: the start compiles no regular expression for them.
bool enHexadecimal(QStringView texte) {
    return std::all_of(texte.begin(), texte.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
}

// The six letters or digits a file written through a temporary file of its own name adds.
bool suffixeDeSixCaracteres(QStringView fin) {
    return fin.size() == 6 && std::all_of(fin.begin(), fin.end(), [](QChar c) {
               return c.unicode() < 128 && c.isLetterOrNumber();
           });
}

// A save's file being written: 32 hexadecimal digits and ".tmp"; where the file system has no
// unnamed temporary files (a share), the file written in its stead: "<that>.<6 characters>".
bool estUnTemporaire(QStringView nom) {
    if (nom.size() == 43 && nom[36] == u'.' && suffixeDeSixCaracteres(nom.last(6)))
        nom = nom.first(36);
    return nom.size() == 36 && nom.endsWith(u".tmp") && enHexadecimal(nom.first(32));
}

// A lock's note written through a file of its own name and six more characters, then renamed:
// "<note>.qui.<6 letters or digits>".
bool estUneNoteEnCours(QStringView nom) {
    return nom.size() >= 11 && nom.chopped(6).endsWith(u".qui.") &&
           suffixeDeSixCaracteres(nom.last(6));
}

// A new journal written aside before it is linked into place: "<journal>.csv.<32 hex>.nouveau".
bool estUnJournalNouveau(QStringView nom) {
    return nom.size() >= 45 && nom.endsWith(u".nouveau") &&
           enHexadecimal(nom.chopped(8).last(32)) && nom.chopped(40).endsWith(u".csv.");
}

} // namespace

void nettoyerLesRestes(const QString& dossierEleves, const QDateTime& maintenant) {
    const QDateTime avant = maintenant.addSecs(-3600LL * heuresAvantNettoyage);
    retirerLesRestes(dossierDesTemporaires(dossierEleves), estUnTemporaire, avant);
    retirerLesRestes(dossierTemporaireDans(dossierEleves), estUnTemporaire, avant);
    retirerLesRestes(dossierTemporaireDans(dossierDesParametres(dossierEleves)), estUnTemporaire,
                     avant);
    retirerLesRestes(dossierDesVerrous(dossierEleves), estUneNoteEnCours, avant);
    retirerLesRestes(dossierDesJournaux(dossierEleves), estUnJournalNouveau, avant);
}
