#include "FichierTexte.h"

#include "Erreurs.h"
#include "Systeme.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <QUuid>
#include <cstdio>

namespace {

// Where each line of the bytes lies, breaks excluded.
template <typename Texte, typename Ajouter>
void parcourirLignes(const Texte& texte, Ajouter ajouter) {
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = texte[i];
        if (c != '\r' && c != '\n')
            continue;
        ajouter(debut, i - debut);
        if (c == '\r' && i + 1 < n && texte[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    if (debut < n)
        ajouter(debut, n - debut);
}

[[noreturn]] void refuserLien(const QString& lien) {
    throw ErreurFichier(
        QStringLiteral("« %1 » est un lien symbolique : le programme ne lit et n'écrit rien à "
                       "travers un lien.")
            .arg(QDir::toNativeSeparators(QFileInfo(lien).absoluteFilePath())));
}

} // namespace

QStringList decouperLignes(const QString& texte) {
    QStringList lignes;
    parcourirLignes(
        texte, [&](qsizetype debut, qsizetype taille) { lignes.append(texte.mid(debut, taille)); });
    return lignes;
}

QByteArray assemblerLignes(const QStringList& lignes) {
    QByteArray octets;
    qsizetype taille = 0;
    for (const QString& l : lignes)
        taille += l.size() + 2;
    octets.reserve(taille);
    for (const QString& l : lignes) {
        octets += l.toUtf8();
        octets += "\r\n";
    }
    return octets;
}

LignesBrutes::LignesBrutes(QByteArray octets) : octets_(std::move(octets)) {
    parcourirLignes(octets_, [&](qsizetype debut, qsizetype taille) {
        etendues_.append({debut, taille});
    });
}

QByteArrayView LignesBrutes::ligne(qsizetype i) const {
    const Etendue& e = etendues_[i];
    return QByteArrayView(octets_.constData() + e.debut, e.taille);
}

LignesBrutes LignesBrutes::aPartirDe(qsizetype premiere) const {
    LignesBrutes suite;
    suite.octets_ = octets_;
    if (premiere < etendues_.size())
        suite.etendues_ = etendues_.sliced(premiere);
    return suite;
}

QStringList LignesBrutes::textes() const {
    QStringList lignes;
    lignes.reserve(taille());
    for (qsizetype i = 0; i < taille(); ++i)
        lignes.append(texte(i));
    return lignes;
}

EmpreinteFichier empreinteDe(const QString& chemin) {
    const QFileInfo info(chemin);
    if (!info.exists())
        return {};
    EmpreinteFichier empreinte{true, info.size(), info.lastModified(), {}};
    // Only a regular file is read (a FIFO would never end), in pieces.
    QFile fichier(chemin);
    if (info.isFile() && fichier.open(QIODevice::ReadOnly)) {
        QCryptographicHash condense(QCryptographicHash::Sha1);
        condense.addData(&fichier);
        empreinte.condense = condense.result();
    }
    return empreinte;
}

namespace {

// The class folder the program works in and the folders above it, which may be links: that
// path is the administrator's. Inside it, every account of the class may write (the folder is
// the group's), so a link there may have been placed by any of them.
bool lienPermis(const QString& prefixe) {
    const QString absolu = QDir::cleanPath(QFileInfo(prefixe).absoluteFilePath());
    const QString classe = QDir::cleanPath(QDir::currentPath());
    return classe == absolu || classe.startsWith(absolu + u'/');
}

} // namespace

bool estLien(const QString& chemin) {
    // Asked of the system, not of QFileInfo: on Windows a junction (which any account can make
    // in a folder it writes) is no symbolic link to Qt, yet every call goes through it.
    return systeme::natureSansSuivre(chemin) == systeme::Nature::lien;
}

std::optional<QString> lienSurLeChemin(const QString& chemin) {
    // Each prefix of the path, from its first folder to the file itself.
    const QString propre = QDir::cleanPath(chemin);
    qsizetype fin = propre.startsWith(u'/') ? 1 : 0;
    while (fin <= propre.size()) {
        qsizetype barre = propre.indexOf(u'/', fin);
        if (barre < 0)
            barre = propre.size();
        const QString prefixe = propre.left(barre);
        if (!prefixe.isEmpty() && prefixe != "." && prefixe != ".." && estLien(prefixe) &&
            !lienPermis(prefixe))
            return prefixe;
        fin = barre + 1;
    }
    return std::nullopt;
}

bool creerDossiers(const QString& dossier) {
    if (lienSurLeChemin(dossier))
        return false;
    return QDir().mkpath(dossier) && !lienSurLeChemin(dossier);
}

bool retirerFichier(const QString& chemin) {
    const QFileInfo info(chemin);
    if (lienSurLeChemin(info.path()))
        return false;
    return QFile::remove(chemin);
}

bool renommerFichier(const QString& source, const QString& cible) {
    if (lienSurLeChemin(QFileInfo(source).path()) || lienSurLeChemin(QFileInfo(cible).path()))
        return false;
    return QFile::rename(source, cible);
}

bool estFichierOrdinaire(const QString& chemin) {
    // One look-up of the file itself, not followed, answers all (over a file server, each
    // look-up is a round trip); the file being no link, only the folders above it are left.
    return systeme::fichierOrdinaireNonLie(chemin) && !lienSurLeChemin(QFileInfo(chemin).path());
}

namespace {

// Why a file operation failed, in words for a teacher, with what to do about it.
struct Raison {
    QString pourquoi;
    QString conseil;
};

Raison raisonDe(int code) {
    switch (code) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return {QStringLiteral("le disque est plein ou la taille maximale des fichiers est "
                               "atteinte (quota)"),
                QStringLiteral("Libérez de la place ou demandez à l'administrateur d'augmenter la "
                               "limite, puis recommencez.")};
    case EACCES:
    case EPERM:
        return {QStringLiteral("accès refusé"),
                QStringLiteral("Ce compte n'a pas le droit de modifier ce dossier : demandez à "
                               "l'administrateur de vérifier ses droits.")};
    case EROFS:
        return {QStringLiteral("le disque ou le partage n'accepte que la lecture"),
                QStringLiteral("Vérifiez que la clé ou le partage n'est pas protégé en écriture.")};
    case ENOENT:
        return {QStringLiteral("dossier introuvable"),
                QStringLiteral("Vérifiez que le dossier existe et que le disque ou le partage "
                               "réseau est bien branché.")};
    case EEXIST:
    case ENOTDIR:
        return {QStringLiteral("un fichier porte le nom de ce dossier ou d'un dossier au-dessus"),
                QStringLiteral("Renommez ou déplacez ce fichier, puis recommencez.")};
    case EISDIR:
        return {QStringLiteral("c'est un dossier, pas un fichier"),
                QStringLiteral("Renommez ou déplacez ce dossier, qui porte le nom du fichier.")};
    case ENAMETOOLONG:
        return {QStringLiteral("le nom est trop long pour le disque"),
                QStringLiteral("Choisissez un nom plus court.")};
    case EIO:
    case EAGAIN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case ENOTCONN:
        return {QStringLiteral("le disque ou le partage réseau ne répond pas"),
                QStringLiteral("Vérifiez la connexion au disque ou au réseau, puis recommencez.")};
    case EMFILE:
    case ENFILE:
        return {QStringLiteral("trop de fichiers sont ouverts"),
                QStringLiteral("Fermez d'autres programmes, puis recommencez.")};
    case ELOOP:
        return {QStringLiteral("le chemin passe par un lien symbolique"),
                QStringLiteral("Le programme ne suit pas les liens : remplacez le lien par le "
                               "dossier lui-même.")};
    default:
        return {QStringLiteral("erreur du système (code %1)").arg(code),
                QStringLiteral("Recommencez ; si l'erreur revient, montrez ce message à "
                               "l'administrateur.")};
    }
}

// The reason a failure on this path has: what the path shows first (a folder in the way, a
// missing folder), else what the system said.
int codeDeLEchec(const QString& chemin, int codeSysteme) {
    const QFileInfo info(chemin);
    if (info.isDir())
        return EISDIR;
    // A folder of the path that is in fact a file is said as such, not as a missing folder.
    for (QString d = info.path(); !d.isEmpty() && d != "." && d != "/"; d = QFileInfo(d).path()) {
        const QFileInfo dossier(d);
        if (dossier.isDir())
            break;
        if (dossier.exists())
            return ENOTDIR;
    }
    if (!info.dir().exists())
        return ENOENT;
    return codeSysteme != 0 ? codeSysteme : EIO;
}

[[noreturn]] void signalerEchec(const QString& action, const QString& chemin, int codeSysteme) {
    const int code = codeDeLEchec(chemin, codeSysteme);
    const Raison r = raisonDe(code);
    const QFileInfo info(chemin);
    throw ErreurFichier(
        QStringLiteral("Impossible %1 le fichier « %2 » dans le dossier « %3 » : %4.\n%5")
            .arg(action, extrait(info.fileName(), 80),
                 QDir::toNativeSeparators(info.absolutePath()), r.pourquoi, r.conseil),
        code);
}

QString messageDossier(const QString& dossier, int code) {
    const Raison r = raisonDe(code);
    return QStringLiteral("Le dossier des élèves « %1 » ne peut pas être créé ou lu : %2.\n%3")
        .arg(QDir::toNativeSeparators(QFileInfo(dossier).absoluteFilePath()), r.pourquoi,
             r.conseil);
}

// A link inside the class folder: an administrator who made it to put the class elsewhere is
// told what to do instead.
QString messageLienDansLaClasse(const QString& lien) {
    return QStringLiteral(
               "Le dossier « %1 » est un lien symbolique : le programme ne lit et n'écrit rien "
               "à travers un lien placé dans le dossier de la classe, où chaque compte de la "
               "classe peut écrire.\nPour mettre la classe ailleurs (un partage, un plus grand "
               "disque), remplacez le lien par le dossier lui-même, ou nommez le dossier de la "
               "classe à cet autre endroit dans la configuration de l'école.")
        .arg(QDir::toNativeSeparators(QFileInfo(lien).absoluteFilePath()));
}

constexpr int reprisesMax = 10;
constexpr int attenteEntreReprisesMs = 150;

const QString lire = QStringLiteral("de lire");
const QString ecrire = QStringLiteral("d'enregistrer");

} // namespace

QString raisonDeLEchec(int code) {
    const Raison r = raisonDe(code);
    return r.pourquoi + ". " + r.conseil;
}

bool estPassagere(int code) {
    return code == EIO || code == EAGAIN || code == ETIMEDOUT || code == ENOTCONN ||
           code == EHOSTDOWN || code == ESTALE || code == EINTR;
}

namespace {

// Runs a file operation again while it fails for a reason a network share gets over in a
// moment, for a bounded time; then lets the last failure go on.
template <typename Operation> auto avecReprises(Operation operation) {
    for (int essai = 1;; ++essai) {
        try {
            return operation();
        } catch (const ErreurFichier& e) {
            if (!estPassagere(e.code()) || essai >= reprisesMax)
                throw;
        }
        QThread::msleep(attenteEntreReprisesMs);
    }
}

QByteArray lireUneFois(const QString& chemin) {
    QFile fichier(chemin);
    systeme::oublierErreur();
    if (!fichier.open(QIODevice::ReadOnly))
        signalerEchec(lire, chemin, systeme::derniereErreur());
    QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        signalerEchec(lire, chemin, systeme::derniereErreur());
    return octets;
}

void ecrireUneFois(const QString& chemin, const QByteArray& octets) {
    QSaveFile fichier(chemin);
    systeme::oublierErreur();
    if (!fichier.open(QIODevice::WriteOnly))
        signalerEchec(ecrire, chemin, systeme::derniereErreur());
    // QSaveFile::commit() does not notice a write that fails while its buffer is flushed (a
    // full disk): flush first and give up on the new file if anything was lost.
    if (fichier.write(octets) != octets.size() || !fichier.flush()) {
        const int code = systeme::derniereErreur();
        fichier.cancelWriting();
        fichier.commit(); // removes the new file; the old one stays as it was
        signalerEchec(ecrire, chemin, code);
    }
    systeme::oublierErreur();
    if (!fichier.commit())
        signalerEchec(ecrire, chemin, systeme::derniereErreur());
}

} // namespace

QString preparerDossier(const QString& dossier) {
    // A freshly mounted share may refuse a folder just after its parent was made, or show it
    // only a moment later: made and listed again for a short, bounded time.
    int code = 0;
    for (int essai = 1; essai <= reprisesMax; ++essai) {
        if (const auto lien = lienSurLeChemin(dossier))
            return messageLienDansLaClasse(*lien);
        systeme::oublierErreur();
        const bool fait = QDir().mkpath(dossier);
        code = systeme::derniereErreur();
        const QFileInfo info(dossier);
        if (fait && info.isDir() && QDir(dossier).isReadable())
            return {};
        if (code != 0 && !estPassagere(code))
            break;
        QThread::msleep(attenteEntreReprisesMs);
    }
    return messageDossier(dossier, code != 0 ? code : EIO);
}

QByteArray lireFichier(const QString& chemin) {
    if (const auto lien = lienSurLeChemin(chemin))
        refuserLien(*lien);
    return avecReprises([&] { return lireUneFois(chemin); });
}

std::optional<QByteArray> lireFichierDepuis(const QString& chemin, qint64 depuis) {
    if (const auto lien = lienSurLeChemin(chemin))
        refuserLien(*lien);
    return avecReprises([&]() -> std::optional<QByteArray> {
        QFile fichier(chemin);
        systeme::oublierErreur();
        if (!fichier.open(QIODevice::ReadOnly))
            signalerEchec(lire, chemin, systeme::derniereErreur());
        if (fichier.size() < depuis)
            return std::nullopt;
        if (!fichier.seek(depuis))
            signalerEchec(lire, chemin, systeme::derniereErreur());
        QByteArray octets = fichier.readAll();
        if (fichier.error() != QFileDevice::NoError)
            signalerEchec(lire, chemin, systeme::derniereErreur());
        return octets;
    });
}

QStringList lireLignes(const QString& chemin) {
    return decouperLignes(QString::fromUtf8(lireFichier(chemin)));
}

void ecrireLignes(const QString& chemin, const QStringList& lignes) {
    ecrireFichier(chemin, assemblerLignes(lignes));
}

void ecrireFichier(const QString& chemin, const QByteArray& octets) {
    if (const auto lien = lienSurLeChemin(chemin))
        refuserLien(*lien);
    avecReprises([&] { ecrireUneFois(chemin, octets); });
}

QString dossierTemporaireDans(const QString& dossier) {
    return QDir::cleanPath(dossier) + u'/' + nomDuDossierTemporaireVoisin + u'/';
}

QString dossierTemporaireVoisin(const QString& chemin) {
    return dossierTemporaireDans(QFileInfo(chemin).path());
}

namespace {

// How one try of a save through a folder of temporary files ended.
enum class Issue { fait, dossierInutilisable, autreSysteme };

// Writes the new content into a fresh file of the folder, then renames it over the file: the
// file is replaced in one step, whole or not at all. A folder that cannot take the temporary
// file, or that lies on another file system, lets the caller try another; any other failure
// is said of the file being saved.
Issue ecrirePar(const QString& chemin, const QByteArray& octets, const QString& dossier,
                int& codeDuDossier) {
    if (lienSurLeChemin(dossier) || !QDir().mkpath(dossier) || !QFileInfo(dossier).isDir()) {
        const int code = systeme::derniereErreur();
        codeDuDossier = code != 0 ? code : ENOTDIR;
        return Issue::dossierInutilisable;
    }
    // A fresh name each time: two computers saving at once never share a temporary file.
    const QString temporaire =
        dossier + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
    try {
        avecReprises([&] { ecrireUneFois(temporaire, octets); });
    } catch (const ErreurFichier& e) {
        QFile::remove(temporaire);
        // A full disk is the file's as much as the folder's: said of the file.
        if (e.code() == ENOSPC || e.code() == EDQUOT || e.code() == EFBIG)
            signalerEchec(ecrire, chemin, e.code());
        codeDuDossier = e.code();
        return Issue::dossierInutilisable;
    }
    // The new file keeps the rights of the one it replaces, as a save beside it would, and the
    // group's rights that a new file gets here (a class folder shared by a group).
    if (QFileInfo::exists(chemin)) {
        constexpr auto groupe = QFile::ReadGroup | QFile::WriteGroup;
        QFile::setPermissions(temporaire, QFile::permissions(chemin) |
                                              (QFile::permissions(temporaire) & groupe));
    }
    Issue issue = Issue::fait;
    try {
        avecReprises([&] {
            const int code = systeme::remplacer(temporaire, chemin);
            if (code == 0)
                return;
            if (code == EXDEV) {
                issue = Issue::autreSysteme;
                return;
            }
            signalerEchec(ecrire, chemin, code);
        });
    } catch (const Erreur&) {
        QFile::remove(temporaire);
        throw;
    }
    if (issue != Issue::fait)
        QFile::remove(temporaire);
    return issue;
}

} // namespace

void ecrireFichier(const QString& chemin, const QByteArray& octets,
                   const QString& dossierTemporaire) {
    if (const auto lien = lienSurLeChemin(chemin))
        refuserLien(*lien);
    // The program's folder of temporary files first; when it cannot be used, or lies on another
    // file system than the file (a share mounted on the pupils' folder), a folder of the
    // program's beside the file, on its file system: never a file beside it that a crash would
    // leave among the pupils.
    int codeDuDossier = 0;
    const Issue premiere = ecrirePar(chemin, octets, dossierTemporaire, codeDuDossier);
    if (premiere == Issue::fait)
        return;
    int codeVoisin = 0;
    const Issue seconde = ecrirePar(chemin, octets, dossierTemporaireVoisin(chemin), codeVoisin);
    if (seconde == Issue::fait)
        return;
    // Neither folder could be used: the one that blocks is named, with what to do.
    const QString bloque = premiere == Issue::dossierInutilisable ? dossierTemporaire
                                                                  : dossierTemporaireVoisin(chemin);
    const int code = premiere == Issue::dossierInutilisable ? codeDuDossier : codeVoisin;
    throw ErreurFichier(
        QStringLiteral("Impossible d'enregistrer le fichier « %1 » : le dossier « %2 », où le "
                       "programme prépare chaque enregistrement, ne peut pas servir (%3).\n"
                       "Ce dossier doit être un dossier où ce compte peut écrire : %4")
            .arg(extrait(QFileInfo(chemin).fileName(), 80),
                 QDir::toNativeSeparators(QFileInfo(bloque).absoluteFilePath()),
                 raisonDe(code).pourquoi, raisonDe(code).conseil),
        code);
}

int retirerLesRestes(const QString& dossier, bool (*estUnReste)(QStringView nom),
                     const QDateTime& avant) {
    if (lienSurLeChemin(dossier))
        return 0;
    int retires = 0;
    // Names first: only a leftover's name costs a look at the file (a round trip over a file
    // server), not every journal of the class.
    const QDir lieu(dossier);
    for (const QString& fichier :
         lieu.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDir::Unsorted)) {
        if (!estUnReste(fichier))
            continue;
        const QFileInfo f(lieu.filePath(fichier));
        if (f.isFile() && !f.isSymLink() && f.lastModified() < avant && QFile::remove(f.filePath()))
            ++retires;
    }
    return retires;
}

void creerFichierNeuf(const QString& chemin, const QByteArray& octets) {
    if (const auto lien = lienSurLeChemin(chemin))
        refuserLien(*lien);
    avecReprises([&] {
        QFile fichier(chemin);
        systeme::oublierErreur();
        // Created only if absent, in one step of the file system, a network share included.
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const int code = systeme::derniereErreur();
            signalerEchec(ecrire, chemin, code != 0 ? code : EEXIST);
        }
        if (fichier.write(octets) != octets.size() || !fichier.flush()) {
            const int code = systeme::derniereErreur();
            fichier.close();
            fichier.remove(); // the file was ours: nobody else's is lost
            signalerEchec(ecrire, chemin, code != 0 ? code : EIO);
        }
    });
}
