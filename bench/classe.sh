#!/usr/bin/env bash
# A class after a school year (bench_classe: 30 pupils, a year of journals, five years of
# archives), in a group-writable class folder, on a local disk and over the SMB share of the
# tests: the start-up against an empty class folder and against a bare Qt window, the overview's
# first opening and "Actualiser" after one more game; then the overview's opening on the local
# disk and over the share alternately.
# Usage: bash bench/classe.sh [RUNS]     (as root, after bash outils/tester.sh)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
banc=$racine/build/bench/bench_classe
tours=${1:-15}
local=$(mktemp -d)
trap 'rm -rf "$local"' EXIT
install -d -m 2770 "$local/classe"
"$banc" preparer "$local/classe" 2>/dev/null
echo "== dossier local"
bash "$racine/bench/demarrage.sh" "$tours" "$local/classe"
bash "$racine/bench/demarrage.sh" "$tours" "$local/classe" nue
"$banc" suivi "$local/classe" 2>/dev/null
echo "== partage SMB (samba + smbnetfs)"
# The class is written on the server's disk, then used through the share.
bash "$racine/tests/partage/serveur.sh" bash -c '
    install -d -m 2770 "$SERVEUR/classe" "$SERVEUR/vides"
    "$1" preparer "$SERVEUR/classe" >/dev/null 2>&1
    SUITES_VIDES="$PARTAGE/vides" bash "$2/bench/demarrage.sh" "$3" "$PARTAGE/classe"
    bash "$2/bench/demarrage.sh" "$3" "$PARTAGE/classe" nue
    "$1" suivi "$PARTAGE/classe" 2>/dev/null
    echo "== le suivi, en local et sur le partage en alternance"
    "$1" alterner "$4" "$PARTAGE/classe" 2>/dev/null' _ "$banc" "$racine" "$tours" "$local/classe"
