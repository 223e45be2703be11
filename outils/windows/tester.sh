#!/usr/bin/env bash
# Runs the Windows build's tests under Wine: every rule test, as a Windows program, then the
# same pupil played by the Debian build and by the Windows build, their files compared.
#   tester.sh BUILD QT
# Wine keeps its Windows (its "prefix") in the build folder, made at the first run.
set -euo pipefail
construction=$(cd "$1" && pwd)
qt=$2
enWindows() { local chemin=$1; echo "Z:${chemin//\//\\}"; }
export WINEPREFIX="$construction/wine"
export WINEDEBUG=-all
# No .NET nor browser engine: Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$(enWindows "$qt/bin");$(enWindows "$runtime");$(enWindows "$pthread")"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1 || true
    wineserver --wait || true
fi
cd "$construction"
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel 2 -L regles --timeout 600 || status=$?
racine=$(cd "$(dirname "$0")/../.." && pwd)
bash "$racine/tests/windows/deux_systemes.sh" "$racine/build/tests/tst_deux_systemes" \
    "$construction/tests/tst_deux_systemes.exe" || status=$?
wineserver --kill || true
exit "$status"
