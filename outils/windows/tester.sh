#!/usr/bin/env bash
# Runs the Windows build's tests under Wine: every rule test, as a Windows program, and the
# voice through Windows' own speech; the same pupil played by the Debian build and by the
# Windows build, their files compared, locally and over an SMB share, with locks and a journal
# shared by both; the administrator's code typed in its window; the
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
# Wine shows no console window for a console program; Windows would, beside the game, for the
# whole game: the two programs must be programs with windows.
for programme in suites-numeriques suites-numeriques-lanceur; do
    entete=$(x86_64-w64-mingw32-objdump -p "Suites-numeriques/$programme.exe")
    grep -q 'Subsystem.*(Windows GUI)' <<<"$entete" ||
        { echo "ÉCHEC : $programme.exe ouvrirait une console sous Windows" >&2; status=1; }
done
ctest --output-on-failure --parallel 2 -L 'regles|windows' --timeout 600 || status=$?
bash "$racine/tests/windows/deux_systemes.sh" "$racine/build/tests/tst_deux_systemes" \
    "$construction/tests/tst_deux_systemes.exe" || status=$?
wineserver --kill || true
# The same with the class folder on an SMB share of this machine, and the two systems on it at
# once (skipped, 77, where SMB cannot be served).
code=0
bash "$racine/tests/partage/serveur.sh" bash "$racine/tests/windows/sur_le_partage.sh" \
    "$racine/build/tests" "$construction/tests" || code=$?
[ "$code" = 0 ] || [ "$code" = 77 ] || status=$code
wineserver --kill || true
bash "$racine/tests/windows/code.sh" "$construction/suites-numeriques-lanceur.exe" || status=$?
# The installed program finds its libraries beside it, not on Wine's path.
WINEPATH="" bash "$racine/tests/windows/installation.sh" \
    "$(ls "$construction"/suites-numeriques-*-installation.exe)" || status=$?
wineserver --kill || true
exit "$status"
