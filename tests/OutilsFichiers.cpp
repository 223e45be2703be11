#include "OutilsFichiers.h"

#ifdef Q_OS_WIN
#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The reparse data of a junction, as mklink /J writes it: the target, as the system reads it,
// then as it is shown.
bool jonction(const QString& cible, const QString& lien) {
    const std::wstring dossier = QDir::toNativeSeparators(lien).toStdWString();
    const std::wstring montre =
        QDir::toNativeSeparators(QFileInfo(cible).absoluteFilePath()).toStdWString();
    const std::wstring lu = L"\\??\\" + montre;
    if (!CreateDirectoryW(dossier.c_str(), nullptr))
        return false;
    HANDLE h = CreateFileW(dossier.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        RemoveDirectoryW(dossier.c_str());
        return false;
    }
    const std::size_t octetsLu = lu.size() * 2, octetsMontre = montre.size() * 2;
    const std::size_t chemins = octetsLu + 2 + octetsMontre + 2;
    std::vector<char> tampon(8 + 8 + chemins, 0);
    auto mot = [&](std::size_t ou, std::uint16_t valeur) { std::memcpy(&tampon[ou], &valeur, 2); };
    const DWORD etiquette = IO_REPARSE_TAG_MOUNT_POINT;
    std::memcpy(&tampon[0], &etiquette, 4);
    mot(4, std::uint16_t(8 + chemins)); // the data after the 8 bytes of the header
    mot(8, 0);
    mot(10, std::uint16_t(octetsLu));
    mot(12, std::uint16_t(octetsLu + 2));
    mot(14, std::uint16_t(octetsMontre));
    std::memcpy(&tampon[16], lu.c_str(), octetsLu);
    std::memcpy(&tampon[16 + octetsLu + 2], montre.c_str(), octetsMontre);
    DWORD rendu = 0;
    const bool fait = DeviceIoControl(h, FSCTL_SET_REPARSE_POINT, tampon.data(),
                                      DWORD(tampon.size()), nullptr, 0, &rendu, nullptr);
    CloseHandle(h);
    if (!fait)
        RemoveDirectoryW(dossier.c_str());
    return fait;
}

} // namespace
#endif

bool lierDossier(const QString& cible, const QString& lien) {
#ifdef Q_OS_WIN
    if (jonction(cible, lien))
        return true;
    // Wine makes no junction, but runs a Debian program, and shows its link as a reparse point.
    if (!commandeDeDebian(QFileInfo(lien).absolutePath(),
                          {QStringLiteral("ln"), QStringLiteral("-s"), QFileInfo(cible).fileName(),
                           QFileInfo(lien).fileName()}))
        return false;
    // Wine does not wait for a Debian program: its link is looked for, a bounded while.
    for (int essai = 0; essai < 500 && !QFileInfo::exists(lien); ++essai)
        Sleep(10);
    return QFileInfo::exists(lien);
#else
    return QFile::link(cible, lien);
#endif
}

bool sousWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

void retirerLien(const QString& lien) {
#ifdef Q_OS_WIN
    // A junction goes as an empty folder; Wine's Unix link by Debian's own command.
    if (RemoveDirectoryW(QDir::toNativeSeparators(lien).toStdWString().c_str()))
        return;
    commandeDeDebian(QFileInfo(lien).absolutePath(),
                     {QStringLiteral("rm"), QFileInfo(lien).fileName()});
    for (int essai = 0; essai < 500 && QFileInfo::exists(lien); ++essai)
        Sleep(10);
#else
    QFile::remove(lien);
#endif
}

bool commandeDeDebian(const QString& dossier, const QStringList& mots) {
#ifdef Q_OS_WIN
    // Named whole: the system would look for « ln.exe ».
    QStringList cites;
    for (const QString& mot : mots)
        cites << u'"' + mot + u'"';
    std::wstring ligne = cites.join(u' ').toStdWString();
    const std::wstring programme = L"Z:\\bin\\" + mots.first().toStdWString();
    const std::wstring ici = QDir::toNativeSeparators(dossier).toStdWString();
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    PROCESS_INFORMATION processus{};
    if (!CreateProcessW(programme.c_str(), ligne.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        ici.c_str(), &demarrage, &processus))
        return false;
    CloseHandle(processus.hThread);
    CloseHandle(processus.hProcess);
    return true;
#else
    Q_UNUSED(dossier);
    Q_UNUSED(mots);
    return false;
#endif
}
