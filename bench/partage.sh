#!/usr/bin/env bash
# The class on a local folder and on a class folder served over SMB (samba on the loopback,
# mounted with smbnetfs), and how many times slower the share is.
# Usage: bash bench/partage.sh     (as root, after bash outils/tester.sh)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
banc=$racine/build/bench/bench_partage
local=$(mktemp -d)
trap 'rm -rf "$local"' EXIT
SUITES_BANC_DOSSIER=$local "$banc" 2>/dev/null > "$local.mesures"
bash "$racine/tests/partage/serveur.sh" bash -c \
    'mkdir -p "$PARTAGE/banc" && SUITES_BANC_DOSSIER="$PARTAGE/banc" "$1" 2>/dev/null' _ "$banc" \
    > "$local.partage"
printf '%-40s %10s %10s %8s\n' "mesure (médiane, ms)" "local" "partage" "rapport"
paste -d'|' <(sed 's/ \([0-9.]*\)$/|\1/' "$local.mesures") <(sed 's/.* \([0-9.]*\)$/\1/' "$local.partage") |
    awk -F'|' '{ printf "%-40s %10.1f %10.1f %7.1fx\n", $1, $2, $3, ($2 > 0 ? $3 / $2 : 0) }'
rm -f "$local.mesures" "$local.partage"
