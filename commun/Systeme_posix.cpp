// The system's side of the program on Debian (POSIX).
#include "Systeme.h"

#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace systeme {

namespace {

// The bytes live as long as the returned array: a caller either uses constData() within the same
// call or keeps the array in a variable.
QByteArray nomSysteme(const QString& chemin) {
    return QFile::encodeName(chemin);
}

// One write call and no second try: a short count gives false, since a rest written later could
// land after another program's line. An empty array succeeds (0 == 0).
bool toutEcrire(int descripteur, const QByteArray& octets) {
    return ::write(descripteur, octets.constData(), size_t(octets.size())) == octets.size();
}

} // namespace

int derniereErreur() {
    return errno;
}

void oublierErreur() {
    errno = 0;
}

int remplacer(const QString& source, const QString& cible) {
    errno = 0;
    if (std::rename(nomSysteme(source).constData(), nomSysteme(cible).constData()) == 0)
        return 0;
    // A failure must never come back as 0, which callers read as success, hence EIO when errno
    // says nothing.
    return errno != 0 ? errno : EIO;
}

int poserSiAbsent(const QString& source, const QString& cible) {
    // A hard link fails when the name is taken, whoever took it; the name aside then goes.
    errno = 0;
    // After success, source and cible are two names of one file; source is not removed here.
    if (::link(nomSysteme(source).constData(), nomSysteme(cible).constData()) == 0)
        return 0;
    return errno != 0 ? errno : EIO;
}

bool fichierOrdinaireNonLie(const QString& chemin) {
    struct stat etat {};
    // lstat looks at the link itself, so a link to a regular file answers false, as does a failed
    // look-up.
    return ::lstat(nomSysteme(chemin).constData(), &etat) == 0 && S_ISREG(etat.st_mode);
}

Nature natureSansSuivre(const QString& chemin, qint64* taille) {
    struct stat etat {};
    errno = 0;
    // ENOTDIR means a name on the way is not a folder ("a/b" where a is a file), so nothing can
    // lie there. After another failure, such as EACCES, existence stays unknown.
    if (::lstat(nomSysteme(chemin).constData(), &etat) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Nature::absent : Nature::inaccessible;
    // Left untouched when the look-up failed: the caller's value then stands.
    if (taille)
        *taille = etat.st_size;
    if (S_ISLNK(etat.st_mode))
        return Nature::lien;
    return S_ISREG(etat.st_mode) ? Nature::fichier : Nature::autre;
}

namespace {

// A lock of the whole file, of POSIX's records kind: the kind a Windows share's client (cifs)
// sends to the server as a byte-range lock, and Wine takes for Windows' own; Windows' program
// locks the same bytes (LockFileEx), so both systems wait for each other.
int verrouillerTout(int descripteur, short sorte) {
    struct flock tout {};
    tout.l_type = sorte;
    tout.l_whence = SEEK_SET;
    tout.l_start = 0;
    tout.l_len = 0; // to the end, however far it goes
    int code = 0;
    // F_SETLKW waits for the lock; a signal caught meanwhile ends the wait with EINTR, and the
    // request is made again.
    do
        code = ::fcntl(descripteur, F_SETLKW, &tout);
    while (code != 0 && errno == EINTR);
    return code;
}

} // namespace

// Without O_CREAT, the file must already exist. F_WRLCK needs a descriptor open for writing, and
// dernierOctet() one open for reading. O_NOFOLLOW refuses a link as last name, and O_NONBLOCK
// keeps the opening of a FIFO from waiting.
AjoutVerrouille::AjoutVerrouille(const QString& chemin)
    : poignee_(::open(nomSysteme(chemin).constData(),
                      O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)) {
    if (poignee_ >= 0)
        verrouillerTout(int(poignee_), F_WRLCK);
}

AjoutVerrouille::~AjoutVerrouille() {
    if (poignee_ < 0)
        return;
    verrouillerTout(int(poignee_), F_UNLCK);
    ::close(int(poignee_));
}

bool AjoutVerrouille::ouvert() const {
    return poignee_ >= 0;
}

// 0 stands for an empty file and for a failed look-up alike.
qint64 AjoutVerrouille::taille() const {
    struct stat etat {};
    return ::fstat(int(poignee_), &etat) == 0 ? qint64(etat.st_size) : 0;
}

std::optional<char> AjoutVerrouille::dernierOctet() const {
    const qint64 n = taille();
    char octet = 0;
    // Offsets start at 0: in a file of 5 bytes the last is at 4.
    if (n > 0 && ::pread(int(poignee_), &octet, 1, off_t(n - 1)) == 1)
        return octet;
    return std::nullopt;
}

bool AjoutVerrouille::ajouter(const QByteArray& octets) {
    return toutEcrire(int(poignee_), octets);
}

int creerEtEcrire(const QString& chemin, const QByteArray& octets, bool* cree) {
    const QByteArray nom = nomSysteme(chemin);
    errno = 0;
    const int d = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (cree)
        *cree = d >= 0;
    if (d < 0)
        return errno != 0 ? errno : EIO;
    const bool ecrit = toutEcrire(d, octets);
    // Read before close, which may change errno. A short write leaves errno at 0, so the code
    // becomes EIO.
    const int code = errno != 0 ? errno : EIO;
    ::close(d);
    if (ecrit)
        return 0;
    ::unlink(nom.constData());
    return code;
}

bool processusTermine(qint64 pid) {
    // Signal 0 sends nothing and just checks the process. EPERM means that it runs under another
    // account, hence the test for ESRCH alone. Zero and negative numbers would address groups of
    // processes.
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

QString dossierDeLaConfiguration(const QProcessEnvironment&) {
    return QStringLiteral("/etc/suites-numeriques");
}

QString dossierDuCompte(const QProcessEnvironment& environnement) {
    QString donnees = environnement.value(QStringLiteral("XDG_DATA_HOME"));
    // With HOME at /home/eleve and no XDG_DATA_HOME, the result is
    // /home/eleve/.local/share/suites-numeriques.
    if (donnees.isEmpty())
        donnees = environnement.value(QStringLiteral("HOME")) + QStringLiteral("/.local/share");
    return donnees + QStringLiteral("/suites-numeriques");
}

QString dossierDeClasseParDefaut(const QProcessEnvironment& environnement) {
    return dossierDuCompte(environnement);
}

QString cheminDeCeProgramme() {
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

void lancerALaPlace(const QString& programme) {
    const QByteArray nom = nomSysteme(programme);
    // execv wants a list ended by a null pointer. When it succeeds nothing after it runs, so
    // coming back means failure.
    char* arguments[] = {const_cast<char*>(nom.constData()), nullptr};
    ::execv(nom.constData(), arguments);
}

QString nomDuCompte() {
    if (const passwd* compte = getpwuid(geteuid()))
        return QString::fromLocal8Bit(compte->pw_name);
    return qEnvironmentVariable("USER");
}

void ignorerLimiteDeTailleFatale() {
    // The write then fails with EFBIG, which toutEcrire tells as false.
    std::signal(SIGXFSZ, SIG_IGN);
}

QString nomDeCetOrdinateur() {
    return QSysInfo::machineHostName();
}

bool nomsDeWindowsSeulement() {
    return false;
}

std::optional<QString> compteOrdinaireQuiPeutChanger(const QString&) {
    return std::nullopt;
}

int fermerDossierDeConfiguration(const QString&) {
    return 0;
}

} // namespace systeme
