// The system's side of the program on Windows (Win32).
#include "Systeme.h"

#include "DroitsWindows.h"

#include <QDir>
#include <cerrno>
#include <cstring>
#include <iterator>

#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>
#include <winioctl.h>

namespace systeme {

namespace {

// "C:/a/b" becomes "C:\a\b". Callers use c_str() within the same expression, or keep the string in
// a variable for as long as the pointer serves.
std::wstring nomSysteme(const QString& chemin) {
    return QDir::toNativeSeparators(chemin).toStdWString();
}

// Windows' failures in the errno codes the rest of the program says in words.
int enCode(DWORD erreur) {
    switch (erreur) {
    case ERROR_SUCCESS:
        return 0;
    // A missing drive or share counts as a missing file. natureSansSuivre answers absent on
    // ENOENT, so a code added to this group changes its answer too.
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
        return EINVAL;
    // Network troubles that may pass: EAGAIN is among the codes estPassagere is declared to accept
    // for another try.
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_SEM_TIMEOUT:
        return EAGAIN;
    // An unknown failure still gives a code other than 0, since 0 means success to the callers.
    default:
        return EIO;
    }
}

// To be called straight after the call that failed: another system call in between may replace the
// last error. When Windows recorded none, EIO keeps the failure from looking like success.
int echec() {
    const int code = enCode(GetLastError());
    return code != 0 ? code : EIO;
}

// The count is compared as well as the result, so a write cut short is a failure too.
bool toutEcrire(HANDLE fichier, const QByteArray& octets) {
    DWORD ecrits = 0;
    return WriteFile(fichier, octets.constData(), DWORD(octets.size()), &ecrits, nullptr) &&
           qsizetype(ecrits) == octets.size();
}

HANDLE enPoignee(std::intptr_t p) {
    return reinterpret_cast<HANDLE>(p);
}

// Whether a mount point's reparse data names a volume (a disk an administrator mounted in a
// folder, not a junction to another folder).
bool monteUnVolume(const QString& chemin) {
    // Access 0 is enough to query the reparse data. FILE_FLAG_BACKUP_SEMANTICS is needed to open a
    // folder, and FILE_FLAG_OPEN_REPARSE_POINT opens the mount point itself instead of the place
    // it leads to.
    HANDLE h = CreateFileW(
        nomSysteme(chemin).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // Here and below, a failure answers false, which nommeUnAutreEndroit turns into "names another
    // place": in doubt, the path counts as a link.
    if (h == INVALID_HANDLE_VALUE)
        return false;
    alignas(DWORD) char donnees[MAXIMUM_REPARSE_DATA_BUFFER_SIZE];
    DWORD lus = 0;
    const bool lu = DeviceIoControl(h, FSCTL_GET_REPARSE_POINT, nullptr, 0, donnees, sizeof donnees,
                                    &lus, nullptr);
    CloseHandle(h);
    // The header (tag, length, reserved), then the offsets and lengths of the names.
    if (!lu || lus < 16)
        return false;
    WORD debut = 0, longueur = 0;
    // The first pair of fields gives the offset and length, in bytes, of the name the system
    // really follows; the offset counts from byte 16, where the names begin.
    std::memcpy(&debut, donnees + 8, 2);
    std::memcpy(&longueur, donnees + 10, 2);
    // The name must lie within the bytes received: with debut 0 and longueur 98, lus must be at
    // least 114. Without this test the next step could read past them.
    if (16u + debut + longueur > lus)
        return false;
    // The length is in bytes and a wchar_t takes two here: 98 bytes make 49 characters.
    const QString cible = QString::fromWCharArray(
        reinterpret_cast<const wchar_t*>(donnees + 16 + debut), longueur / 2);
    return cible.startsWith(QStringLiteral("\\??\\Volume{"), Qt::CaseInsensitive);
}

// Whether the reparse point at the path sends to another name: a symbolic link, a junction, a
// Linux link; tag 0 is how Wine shows a Unix symbolic link (and a Unix mount point, which it
// does not tell apart).
bool nommeUnAutreEndroit(const QString& chemin) {
    WIN32_FIND_DATAW trouve{};
    // The search returns the entry of the name itself without following it, and dwReserved0 then
    // holds the reparse tag. natureSansSuivre calls this after seeing the reparse attribute,
    // without which that field means nothing.
    HANDLE recherche = FindFirstFileW(nomSysteme(chemin).c_str(), &trouve);
    if (recherche == INVALID_HANDLE_VALUE)
        return true; // unknown: not followed
    FindClose(recherche);
    const DWORD etiquette = trouve.dwReserved0;
    // Junctions and mounted volumes share this tag, so the data stored in the reparse point has to
    // tell them apart.
    if (etiquette == IO_REPARSE_TAG_MOUNT_POINT)
        return !monteUnVolume(chemin);
    return etiquette == 0 || IsReparseTagNameSurrogate(etiquette);
}

} // namespace

int derniereErreur() {
    // Windows' own error comes first, and errno serves when there is none. That is why
    // oublierErreur clears both: an old value left in either could be told as the new failure.
    if (const DWORD erreur = GetLastError(); erreur != ERROR_SUCCESS)
        return enCode(erreur);
    return errno;
}

void oublierErreur() {
    SetLastError(ERROR_SUCCESS);
    errno = 0;
}

int remplacer(const QString& source, const QString& cible) {
    // MOVEFILE_COPY_ALLOWED is left out, so a move to another volume fails with EXDEV instead of
    // becoming a copy, which would not be one step. MOVEFILE_WRITE_THROUGH returns once the move
    // has reached the disk.
    if (MoveFileExW(nomSysteme(source).c_str(), nomSysteme(cible).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return echec();
}

int poserSiAbsent(const QString& source, const QString& cible) {
    // Without MOVEFILE_REPLACE_EXISTING, a name already taken is refused.
    if (MoveFileExW(nomSysteme(source).c_str(), nomSysteme(cible).c_str(), MOVEFILE_WRITE_THROUGH))
        return 0;
    return echec();
}

Nature natureSansSuivre(const QString& chemin, qint64* taille) {
    WIN32_FILE_ATTRIBUTE_DATA donnees{};
    if (!GetFileAttributesExW(nomSysteme(chemin).c_str(), GetFileExInfoStandard, &donnees)) {
        const int code = echec();
        // EINVAL comes from a name Windows cannot hold, such as one with "?": no file can bear it,
        // so it is absent. Other failures, such as a refused access, leave the question open.
        return code == ENOENT || code == EINVAL ? Nature::absent : Nature::inaccessible;
    }
    // The size comes in two halves of 32 bits: high 1 and low 5 give 4294967301. After a failed
    // look-up the caller's value is left as it was.
    if (taille)
        *taille = (qint64(donnees.nFileSizeHigh) << 32) | donnees.nFileSizeLow;
    // A link or a junction is a reparse point that names another place; so is a file the system
    // keeps elsewhere (a cloud copy), which is no plain file either, but no link: a folder of
    // OneDrive is followed like any folder.
    if (donnees.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return nommeUnAutreEndroit(chemin) ? Nature::lien : Nature::autre;
    // Tested after the reparse attribute, because a junction also carries the directory attribute
    // and would otherwise be answered as autre instead of lien.
    if (donnees.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        return Nature::autre;
    return Nature::fichier;
}

bool fichierOrdinaireNonLie(const QString& chemin) {
    return natureSansSuivre(chemin) == Nature::fichier;
}

// OPEN_EXISTING never creates the file, and FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, not
// its target. FILE_READ_DATA is there for dernierOctet(). Sharing is wide open so that other
// programs can open the file too and wait their turn at the lock.
AjoutVerrouille::AjoutVerrouille(const QString& chemin) {
    // FILE_APPEND_DATA alone: every write goes at the end, whoever else writes.
    HANDLE h =
        CreateFileW(nomSysteme(chemin).c_str(), FILE_APPEND_DATA | FILE_READ_DATA,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    poignee_ = reinterpret_cast<std::intptr_t>(h);
    if (h == INVALID_HANDLE_VALUE)
        return;
    // The zeroed structure starts the range at byte 0, and the two MAXDWORD stretch it over any
    // possible size. Without LOCKFILE_FAIL_IMMEDIATELY, the call waits until the other holder lets
    // go.
    OVERLAPPED tout{};
    LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &tout);
}

AjoutVerrouille::~AjoutVerrouille() {
    if (!ouvert())
        return;
    // The range released must be exactly the one locked in the constructor: change both together.
    OVERLAPPED tout{};
    UnlockFileEx(enPoignee(poignee_), 0, MAXDWORD, MAXDWORD, &tout);
    CloseHandle(enPoignee(poignee_));
}

bool AjoutVerrouille::ouvert() const {
    // A failed CreateFileW gives INVALID_HANDLE_VALUE, not a null handle, so a test against 0
    // would take a failure for an open file.
    return enPoignee(poignee_) != INVALID_HANDLE_VALUE;
}

qint64 AjoutVerrouille::taille() const {
    LARGE_INTEGER n{};
    return GetFileSizeEx(enPoignee(poignee_), &n) ? qint64(n.QuadPart) : 0;
}

std::optional<char> AjoutVerrouille::dernierOctet() const {
    const qint64 n = taille();
    if (n <= 0)
        return std::nullopt;
    OVERLAPPED ou{};
    // The position is split into two halves of 32 bits. For a file of 4294967297 bytes, n - 1 is
    // 4294967296: Offset 0 and OffsetHigh 1.
    ou.Offset = DWORD(quint64(n - 1) & 0xffffffffu);
    ou.OffsetHigh = DWORD(quint64(n - 1) >> 32);
    char octet = 0;
    DWORD lus = 0;
    if (ReadFile(enPoignee(poignee_), &octet, 1, &lus, &ou) && lus == 1)
        return octet;
    return std::nullopt;
}

bool AjoutVerrouille::ajouter(const QByteArray& octets) {
    return toutEcrire(enPoignee(poignee_), octets);
}

int creerEtEcrire(const QString& chemin, const QByteArray& octets, bool* cree) {
    const std::wstring nom = nomSysteme(chemin);
    // CREATE_NEW checks the name and creates the file in one step, and fails when the name is
    // taken. FILE_SHARE_READ lets others read meanwhile, but neither write nor delete.
    HANDLE h = CreateFileW(nom.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (cree)
        *cree = h != INVALID_HANDLE_VALUE;
    if (h == INVALID_HANDLE_VALUE)
        return echec();
    // Flushing is part of the success: bytes the system accepted but could not put on the disk
    // count as a failed write.
    const bool ecrit = toutEcrire(h, octets) && FlushFileBuffers(h);
    // Taken before CloseHandle, which may replace the last error.
    const int code = ecrit ? 0 : echec();
    CloseHandle(h);
    // Comes after CloseHandle, since the handle does not share deletion and the removal would be
    // refused while it is open. The file is this call's own, made by CREATE_NEW.
    if (!ecrit)
        DeleteFileW(nom.c_str());
    return code;
}

bool processusTermine(qint64 pid) {
    if (pid <= 0)
        return false;
    HANDLE processus =
        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    // A refusal for another reason, such as ERROR_ACCESS_DENIED, does not prove the process ended,
    // so the answer is false.
    if (!processus)
        return GetLastError() == ERROR_INVALID_PARAMETER; // no process of that number
    // Opening it is no proof that it runs: Windows keeps an ended process known while someone
    // holds a handle to it. A wait of 0 returns at once and succeeds if it has ended.
    const bool fini = WaitForSingleObject(processus, 0) == WAIT_OBJECT_0;
    CloseHandle(processus);
    return fini;
}

namespace {

QString dossierDeLEnvironnement(const QProcessEnvironment& environnement, const QString& variable,
                                const QString& sinon) {
    const QString dossier = environnement.value(variable);
    // An empty variable counts as a missing one. The value "C:\ProgramData" comes out as
    // "C:/ProgramData", ready for the parts the callers add with "/".
    return QDir::fromNativeSeparators(dossier.isEmpty() ? sinon : dossier);
}

} // namespace

QString dossierDeLaConfiguration(const QProcessEnvironment& environnement) {
    return dossierDeLEnvironnement(environnement, QStringLiteral("ProgramData"),
                                   QStringLiteral("C:/ProgramData")) +
           QStringLiteral("/Suites numériques");
}

QString dossierDuCompte(const QProcessEnvironment& environnement) {
    return dossierDeLEnvironnement(environnement, QStringLiteral("LOCALAPPDATA"),
                                   QDir::homePath() + QStringLiteral("/AppData/Local")) +
           QStringLiteral("/Suites numériques");
}

QString dossierDeClasseParDefaut(const QProcessEnvironment& environnement) {
    return dossierDeLEnvironnement(environnement, QStringLiteral("PUBLIC"),
                                   QStringLiteral("C:/Users/Public")) +
           QStringLiteral("/Documents/Suites numériques");
}

QString cheminDeCeProgramme() {
    // Room for the longest path Windows handles, so the name is not cut at MAX_PATH. On failure n
    // is 0 and the result is an empty string.
    wchar_t chemin[32768] = {};
    const DWORD n = GetModuleFileNameW(nullptr, chemin, DWORD(std::size(chemin)));
    return QDir::fromNativeSeparators(QString::fromWCharArray(chemin, int(n)));
}

void lancerALaPlace(const QString& programme) {
    // CreateProcessW may write into the command line, so it gets a string of its own that can be
    // changed. The quotes keep a path with spaces as one argument.
    std::wstring ligne = L"\"" + nomSysteme(programme) + L"\"";
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    PROCESS_INFORMATION processus{};
    if (!CreateProcessW(nomSysteme(programme).c_str(), ligne.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &demarrage, &processus))
        return;
    CloseHandle(processus.hThread);
    // The launcher stays until the program ends, then leaves with the same exit code through
    // ExitProcess, which does not return: the caller goes on just when the start failed.
    WaitForSingleObject(processus.hProcess, INFINITE);
    DWORD fin = 0;
    GetExitCodeProcess(processus.hProcess, &fin);
    CloseHandle(processus.hProcess);
    ExitProcess(fin);
}

QString nomDuCompte() {
    wchar_t nom[257] = {};
    DWORD taille = 257;
    if (GetUserNameW(nom, &taille))
        return QString::fromWCharArray(nom);
    return qEnvironmentVariable("USERNAME");
}

void ignorerLimiteDeTailleFatale() {
    // Windows has no such signal: a write past a limit fails with an error code.
}

QString nomDeCetOrdinateur() {
    return qEnvironmentVariable("COMPUTERNAME");
}

bool nomsDeWindowsSeulement() {
    return true;
}

namespace {

// The account running the program, as its SID, and whether it runs as an administrator (a
// filtered administrator's account does not: its administrators' group only keeps others out).
std::pair<QString, bool> compteCourant() {
    QString sid;
    HANDLE jeton = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &jeton)) {
        // The SID lies in this same buffer, behind the structure that points to it, so it must be
        // turned into text while the buffer exists. After any failure here sid stays empty.
        alignas(TOKEN_USER) char tampon[256];
        DWORD taille = 0;
        if (GetTokenInformation(jeton, TokenUser, tampon, sizeof tampon, &taille)) {
            LPWSTR texte = nullptr;
            if (ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(tampon)->User.Sid, &texte)) {
                sid = QString::fromWCharArray(texte);
                LocalFree(texte);
            }
        }
        CloseHandle(jeton);
    }
    BYTE administrateurs[SECURITY_MAX_SID_SIZE];
    DWORD taille = sizeof administrateurs;
    BOOL membre = FALSE;
    // The null token stands for the one the thread runs under. A group kept just to refuse access
    // is not counted, which gives the answer described above for a filtered account. If the SID
    // cannot be made, membre stays FALSE.
    if (CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrateurs, &taille))
        CheckTokenMembership(nullptr, administrateurs, &membre);
    return {sid, membre != FALSE};
}

} // namespace

std::optional<QString> compteOrdinaireQuiPeutChanger(const QString& chemin) {
    // The owner is read along with the access list, because an owner can change the list even when
    // no entry lets him write.
    const SECURITY_INFORMATION quoi = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    PSECURITY_DESCRIPTOR descripteur = nullptr;
    std::wstring nom = nomSysteme(chemin);
    // When the rights cannot be read, the answer is a text and not nullopt, which would tell the
    // caller that no ordinary account can change the file.
    if (GetNamedSecurityInfoW(nom.data(), SE_FILE_OBJECT, quoi, nullptr, nullptr, nullptr, nullptr,
                              &descripteur) != ERROR_SUCCESS)
        return QStringLiteral("des comptes inconnus (ses droits ne peuvent pas être lus)");
    LPWSTR texte = nullptr;
    const bool converti = ConvertSecurityDescriptorToStringSecurityDescriptorW(
        descripteur, SDDL_REVISION_1, quoi, &texte, nullptr);
    // Released before the test, so that both outcomes free it; the text is a separate allocation,
    // freed once copied.
    LocalFree(descripteur);
    if (!converti)
        return QStringLiteral("des comptes inconnus (ses droits ne peuvent pas être lus)");
    const QString sddl = QString::fromWCharArray(texte);
    LocalFree(texte);
    const auto [sid, administrateur] = compteCourant();
    return compteOrdinaireQuiPeutEcrire(sddl, sid, administrateur);
}

int fermerDossierDeConfiguration(const QString& dossier) {
    if (!QDir().mkpath(dossier))
        return echec();
    PSECURITY_DESCRIPTOR descripteur = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
            droitsDeLaConfiguration.toStdWString().c_str(), SDDL_REVISION_1, &descripteur, nullptr))
        return echec();
    BOOL present = FALSE, parDefaut = FALSE;
    PACL liste = nullptr;
    PSID proprietaire = nullptr;
    // liste and proprietaire point inside descripteur and are not copies: it must stay allocated
    // until the last SetNamedSecurityInfoW below.
    GetSecurityDescriptorDacl(descripteur, &present, &liste, &parDefaut);
    GetSecurityDescriptorOwner(descripteur, &proprietaire, &parDefaut);
    // The folder's entries reach the files it holds; their owner is set one by one.
    std::wstring nom = nomSysteme(dossier);
    // PROTECTED_DACL_SECURITY_INFORMATION cuts off what the parent folder hands down; without it,
    // the parent's inheritable entries would still apply beside these.
    DWORD code = SetNamedSecurityInfoW(nom.data(), SE_FILE_OBJECT,
                                       OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION |
                                           PROTECTED_DACL_SECURITY_INFORMATION,
                                       proprietaire, nullptr, liste, nullptr);
    for (const QString& fichier : QDir(dossier).entryList(QDir::Files | QDir::Hidden)) {
        // The first failure ends the loop, including one on the folder itself, so code still holds
        // that failure at the return.
        if (code != ERROR_SUCCESS)
            break;
        std::wstring chemin = nomSysteme(dossier + u'/' + fichier);
        code = SetNamedSecurityInfoW(chemin.data(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION,
                                     proprietaire, nullptr, nullptr, nullptr);
    }
    LocalFree(descripteur);
    // SetNamedSecurityInfoW returns its error instead of leaving it to GetLastError, hence
    // enCode(code) and not echec().
    return code == ERROR_SUCCESS ? 0 : enCode(code);
}

} // namespace systeme
