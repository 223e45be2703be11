#!/usr/bin/env bash
# The Windows program under Wine: its start-up to the shown window against a bare Qt window
# built the same way (bench/demarrage.sh, both from one folder with the same libraries), and the
# size of the installer and of the archive. After bash outils/windows.sh.
#   bash bench/windows.sh [RUNS]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=$racine/build-windows
banc=$construction/banc
rm -rf "$banc"
cp -r "$construction/Suites-numeriques" "$banc"
cp "$construction/fenetre-nue.exe" "$banc/"
x86_64-w64-mingw32-strip --strip-unneeded "$banc/fenetre-nue.exe"
# shellcheck source=outils/windows/wine.sh
. "$racine/outils/windows/wine.sh" "$construction" \
    "${SUITES_CACHE_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/suites-numeriques-windows}/qt-6.4.2"
# Wine's server stays up between the runs: each start is the program's, not the server's.
wineserver --persistent
SUITES_LANCEUR=wine SUITES_PROGRAMME="$banc/suites-numeriques.exe" \
    SUITES_NUE="$banc/fenetre-nue.exe" bash "$racine/bench/demarrage.sh" "${1:-15}"
wineserver --kill
for f in "$construction"/suites-numeriques-*-installation.exe "$construction"/suites-numeriques-*-windows.zip; do
    printf '%s : %s octets (%s)\n' "$(basename "$f")" "$(stat -c %s "$f")" "$(du -h "$f" | cut -f1)"
done
