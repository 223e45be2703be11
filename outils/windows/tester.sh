#!/usr/bin/env bash
# Runs the Windows build's tests under Wine: every rule test, as a Windows program, and the
# voice through Windows' own speech; the same
# pupil played by the Debian build and by the Windows build, their files compared; the
# installer, silent, for this account and for the whole computer, and its uninstaller.
#   tester.sh BUILD QT
set -euo pipefail
construction=$(cd "$1" && pwd)
qt=$2
racine=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=outils/windows/wine.sh
. "$racine/outils/windows/wine.sh" "$construction" "$qt"
cd "$construction"
status=0
ctest --output-on-failure --parallel 2 -L 'regles|windows' --timeout 600 || status=$?
bash "$racine/tests/windows/deux_systemes.sh" "$racine/build/tests/tst_deux_systemes" \
    "$construction/tests/tst_deux_systemes.exe" || status=$?
wineserver --kill || true
# The installed program finds its libraries beside it, not on Wine's path.
WINEPATH="" bash "$racine/tests/windows/installation.sh" \
    "$(ls "$construction"/suites-numeriques-*-installation.exe)" || status=$?
wineserver --kill || true
exit "$status"
