#include "VerrouEleve.h"

#include "CheminsEleve.h"
#include "Erreurs.h"
#include "FichierTexte.h"
#include "Systeme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QThread>

namespace {

QString compteCourant() {
    const QString nom = systeme::nomDuCompte();
    return nom.isEmpty() ? QStringLiteral("inconnu") : nom;
}

// A lock left by a program that ended without letting it go: its process is gone from this
// computer, or it is older than any session.
bool estAbandonne(const QLockFile& verrou, const QString& chemin) {
    qint64 pid = 0;
    QString ordinateur;
    if (!verrou.getLockInfo(&pid, &ordinateur, nullptr))
        return false;
    if (ordinateur == systeme::nomDeCetOrdinateur() && systeme::processusTermine(pid))
        return true;
    // Old, never merely odd: a lock dated in the future (a clock far off) stays.
    const QDateTime depuis = QFileInfo(chemin).lastModified();
    return depuis.isValid() &&
           depuis.secsTo(QDateTime::currentDateTime()) > VerrouEleve::heuresAvantReprise * 3600;
}

// Whether the lock names this very program, on this computer.
bool tenuParCeProgramme(const QLockFile& verrou) {
    qint64 pid = 0;
    QString ordinateur;
    return verrou.getLockInfo(&pid, &ordinateur, nullptr) &&
           pid == QCoreApplication::applicationPid() && ordinateur == systeme::nomDeCetOrdinateur();
}

// Removes a file, trying again for a short, bounded time: a network share refuses to remove a
// file while it still holds a handle that a program (one just ended, or this one) has closed.
bool retirer(const QString& chemin) {
    for (int essai = 0; essai < 15; ++essai) {
        if (retirerFichier(chemin) || !QFileInfo::exists(chemin))
            return true;
        QThread::msleep(100);
    }
    return false;
}

// The account named in a lock's note, as a message may show it: only a small regular file is
// read (a FIFO would never end, a huge file would freeze the window), and only its first line,
// short and cleaned.
QString lireLaNote(const QString& chemin) {
    constexpr qint64 octetsMax = 512;
    if (!estFichierOrdinaire(chemin))
        return {};
    QFile note(chemin);
    if (!note.open(QIODevice::ReadOnly))
        return {};
    const QByteArray debut = note.read(octetsMax);
    const QString premiere = decouperLignes(QString::fromUtf8(debut)).value(0);
    return extrait(premiere, 40);
}

} // namespace

VerrouEleve::VerrouEleve(QString dossierEleves) : dossier_(std::move(dossierEleves)) {}

VerrouEleve::~VerrouEleve() {
    liberer();
}

QString VerrouEleve::cheminDeLaNote(const QString& nom) const {
    return cheminDeLaNoteDuVerrou(dossier_, nom);
}

QString VerrouEleve::cheminDuVerrou(const QString& nom) const {
    return ::cheminDuVerrou(dossier_, nom);
}

std::optional<VerrouEleve::Detenteur> VerrouEleve::prendre(const QString& nom) {
    liberer();
    const QString chemin = cheminDuVerrou(nom);
    if (const auto lien = lienSurLeChemin(chemin)) {
        if (QFileInfo(*lien) == QFileInfo(chemin))
            throw ErreurFichier(
                QStringLiteral("Le fichier de réservation « %1 » est un lien symbolique : le "
                               "programme n'y touche pas. Retirez-le du dossier pour que « %2 » "
                               "puisse jouer.")
                    .arg(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath()),
                         extrait(nom)));
        throw ErreurFichier(QStringLiteral("Le dossier des verrous passe par un lien symbolique : "
                                           "le programme ne l'utilise pas."));
    }
    creerDossiers(dossierDesVerrous(dossier_));
    // Only a small regular file is a lock: anything else there is never read (a FIFO would
    // hang the window).
    const QFileInfo existant(chemin);
    if ((existant.exists() || existant.isSymLink()) &&
        (!existant.isFile() || existant.size() > 4096))
        throw ErreurFichier(
            QStringLiteral("« %1 » n'est pas un fichier de réservation : le programme n'y touche "
                           "pas. Retirez-le du dossier pour que « %2 » puisse jouer.")
                .arg(QDir::toNativeSeparators(existant.absoluteFilePath()), extrait(nom)));
    auto verrou = std::make_unique<QLockFile>(chemin);
    // Qt's own test of age takes a lock dated in the future for an old one: only the tests
    // below decide, on a lock that is really old or whose program has ended on this computer.
    verrou->setStaleLockTime(0);
    bool pris = verrou->tryLock(0);
    // QLockFile removes an abandoned lock under a lock of the file system's own, which a network
    // share may not offer: the lock is then removed here, on the same grounds, and taken.
    if (!pris && verrou->error() == QLockFile::LockFailedError && estAbandonne(*verrou, chemin) &&
        retirer(chemin))
        pris = verrou->tryLock(0);
    // A lock this very program let go a moment ago may still stand on a share, its removal
    // pending there: tried again for a short, bounded time before it counts as held.
    for (int essai = 0; !pris && essai < 10 && verrou->error() == QLockFile::LockFailedError &&
                        tenuParCeProgramme(*verrou);
         ++essai) {
        QThread::msleep(100);
        pris = verrou->tryLock(0);
    }
    if (!pris) {
        if (verrou->error() != QLockFile::LockFailedError)
            throw ErreurFichier(
                QStringLiteral(
                    "Impossible de réserver « %1 » pour cet ordinateur : le dossier « %2 » "
                    "n'accepte pas le fichier de réservation.")
                    .arg(extrait(nom), QDir::toNativeSeparators(
                                           QFileInfo(dossierDesVerrous(dossier_)).absolutePath())));
        Detenteur d;
        qint64 pid = 0;
        verrou->getLockInfo(&pid, &d.ordinateur, nullptr);
        d.surCetOrdinateur = d.ordinateur == systeme::nomDeCetOrdinateur();
        d.depuis = QFileInfo(chemin).lastModified();
        d.compte = lireLaNote(cheminDeLaNote(nom));
        return d;
    }
    verrou_ = std::move(verrou);
    nom_ = nom;
    try {
        ecrireLignes(cheminDeLaNote(nom), {compteCourant()});
    } catch (const Erreur&) {
        // The note only helps the message of another window: the lock itself holds.
    }
    return std::nullopt;
}

void VerrouEleve::reprendre(const QString& nom) {
    liberer();
    retirerFichier(cheminDuVerrou(nom)); // the teacher said the other computer no longer plays
    if (const auto detenteur = prendre(nom))
        throw ErreurFichier(QStringLiteral("« %1 » n'a pas pu être repris : un autre ordinateur "
                                           "vient de le prendre.")
                                .arg(extrait(nom)));
}

void VerrouEleve::liberer() {
    if (!verrou_)
        return;
    const QString chemin = cheminDuVerrou(nom_);
    retirerFichier(cheminDeLaNote(nom_));
    verrou_.reset(); // unlocks, and removes the file once
    // A share may refuse that removal while it still lets go of the handle just closed: the
    // file, still ours, is removed again, never one another window took meanwhile.
    if (QFileInfo::exists(chemin) && tenuParCeProgramme(QLockFile(chemin)))
        retirer(chemin);
    nom_.clear();
}

QString messagePrisAilleurs(const QString& nom, const VerrouEleve::Detenteur& detenteur) {
    const QLocale francais(QLocale::French, QLocale::France);
    const QString quand =
        detenteur.depuis.isValid()
            ? QStringLiteral(" depuis le %1 à %2")
                  .arg(francais.toString(detenteur.depuis.date(), QStringLiteral("d MMMM")),
                       francais.toString(detenteur.depuis.time(), QStringLiteral("HH:mm")))
            : QString();
    const QString qui = detenteur.compte.isEmpty()
                            ? QString()
                            : QStringLiteral(" (compte « %1 »)").arg(detenteur.compte);
    QString texte = QStringLiteral("« %1 » joue déjà sur l'ordinateur « %2 »%3%4.")
                        .arg(extrait(nom), extrait(detenteur.ordinateur, 40), qui, quand);
    // A date ahead of this computer's clock: one of the two clocks is wrong.
    if (detenteur.depuis.isValid() &&
        QDateTime::currentDateTime().secsTo(detenteur.depuis) > 10 * 60)
        texte += QStringLiteral("\nLa réservation est datée plus tard que l'heure de cet "
                                "ordinateur : l'horloge de l'un des deux est fausse.");
    if (detenteur.surCetOrdinateur)
        texte += QStringLiteral("\nUne autre fenêtre du programme l'a choisi sur cet ordinateur : "
                                "choisissez un autre élève dans cette fenêtre-là d'abord.");
    else
        texte += QStringLiteral("\nUn élève ne joue que sur un ordinateur à la fois. Si cet "
                                "ordinateur-là est éteint ou que l'élève n'y joue plus, "
                                "l'enseignant peut le reprendre ici.");
    return texte;
}
