#!/usr/bin/env bash
# A Debian computer and a Windows computer (the Windows build under Wine) on one class folder
# served over SMB (tests/partage/serveur.sh, which sets PARTAGE, the share, and SERVEUR, the
# same folder on the server's disk). Wine has no SMB client, and through the FUSE mount of the
# tests (smbnetfs) it cannot rename a file it holds open, as Windows does at every save: the
# Windows program works on the server's disk, the Debian program over the share. The same pupil
# played by both, files byte for byte the same, each taking up the other's folder; a pupil held
# by one is refused to the other, both ways; both adding rows to one pupil's journal at once
# (on the server's disk), every record whole and the header once.
#   sur_le_partage.sh DEBIAN_TESTS WINDOWS_TESTS    (the two builds' tests/ folders)
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
debian=$1
windows=$2
echec() { echo "ÉCHEC : $*" >&2; exit 1; }
en_windows() { local c="Z:$1"; echo "${c//\//\\}"; }

bash "$ici/deux_systemes.sh" "$debian/tst_deux_systemes" "$windows/tst_deux_systemes.exe" \
    "$PARTAGE" "$SERVEUR"

# One pupil, one computer: held by one system, refused to the other.
eleves="$PARTAGE/verrous/Eleves/KORALI/"
mkdir -p "$eleves"
eleves_serveur="$SERVEUR/verrous/Eleves/KORALI/"
tenir() { # SYSTEM PUPIL: starts a holder in the background, returns once it holds
    local sortie="$PARTAGE/verrous/$2.pris"
    if [ "$1" = debian ]; then
        "$debian/tenir_verrou" "$eleves" "$2" >"$sortie" &
    else
        wine "$windows/tenir_verrou.exe" "$(en_windows "$eleves_serveur")" "$2" >"$sortie" &
    fi
    teneur=$!
    for _ in $(seq 300); do grep -q pris "$sortie" 2>/dev/null && return 0; sleep 0.1; done
    echec "$1 ne prend pas $2"
}
refuse() { # SYSTEM PUPIL: the other system's holder keeps it
    local code=0
    if [ "$1" = debian ]; then
        timeout 60 "$debian/tenir_verrou" "$eleves" "$2" >/dev/null || code=$?
    else
        timeout 60 wine "$windows/tenir_verrou.exe" "$(en_windows "$eleves_serveur")" "$2" \
            >/dev/null || code=$?
    fi
    [ "$code" = 1 ] || echec "$2, tenue par l'autre système, n'est pas refusée à $1 ($code)"
}
tenir debian Léa
refuse windows Léa
kill "$teneur"; wait "$teneur" 2>/dev/null || true
tenir windows Zoé
refuse debian Zoé
kill "$teneur"; wait "$teneur" 2>/dev/null || true
wineserver --kill 2>/dev/null || true
echo "Un élève tenu par un système est refusé à l'autre, dans les deux sens."

# Rows added by both at once to one journal: each record whole, the journal made once. On the
# server's disk for both: the FUSE mount of the tests does not pass a lock to the server (a
# Debian computer mounts a school's share with cifs, which does); over it, records of the two
# are lost (README).
journal="$SERVEUR/Journal-Léa.csv"
wine "$windows/ajouter_au_journal.exe" "$(en_windows "$journal")" 4000 10000 &
ecrivain=$!
for _ in $(seq 300); do [ -s "$journal" ] && break; sleep 0.1; done
"$debian/ajouter_au_journal" "$journal" 2000 1 || echec "Debian n'ajoute pas"
wait "$ecrivain" || echec "Windows n'ajoute pas"
compte=$("$debian/ajouter_au_journal" --compter "$journal")
[ "$compte" = "6000 entières, 0 abîmées" ] || echec "journal après deux systèmes : $compte"
[ "$(grep -c 'date;niveau' "$journal")" = 1 ] || echec "l'en-tête du journal n'y est pas une fois"
tours=$(awk -F';' 'NR>1{print ($5+0<10000?"D":"W")}' "$journal" | uniq | wc -l)
echo "Debian et Windows ajoutent au même journal en même temps ($tours passages de l'un à l'autre) : $compte."
