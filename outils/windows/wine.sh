# Sourced: Wine's settings for the Windows build in BUILD (its Windows, "prefix", lives in
# BUILD/wine, made at the first use), and the libraries of Qt and of mingw-w64 on its path.
#   . outils/windows/wine.sh BUILD QT
enWindows() { local chemin=$1; echo "Z:${chemin//\//\\}"; }
export WINEPREFIX="$1/wine"
# Wine writes a Windows name into a Unix one in the locale's encoding: without a UTF-8 locale
# (a CI run, a fresh machine with no LANG), « Léa » or the Start menu's « Suites numériques »
# cannot be made at all, where Windows itself always can.
export LC_ALL=C.UTF-8
export WINEDEBUG=-all
# No .NET nor browser engine: Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$(enWindows "$2/bin");$(enWindows "$runtime");$(enWindows "$pthread")"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1 || true
    # Wine has no Arial nor Times New Roman, Windows' own fonts that the program names: their
    # metric twins from Debian stand in for them, as on a Debian computer.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f \
        >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' \
        /d 'Liberation Serif' /f >/dev/null 2>&1 || true
    wineserver --wait || true
fi
