#!/usr/bin/env bash
# Runs the file and pupil tests once more as an ordinary account, in a folder it owns: as root,
# a save that gives a file rights its own account cannot use goes unseen. Run by an ordinary
# account already, the suite has done just that.
set -euo pipefail
if [ "$(id -u)" != 0 ]; then
    echo "Déjà lancé par un compte ordinaire ($(id -un)) : rien de plus à faire."
    exit 0
fi
compte=65534
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
chown "$compte:$compte" "$dossier"
cd "$dossier"
echec=0
for test in "$@"; do
    if ! setpriv --reuid="$compte" --regid="$compte" --clear-groups \
        env -i PATH="$PATH" HOME="$dossier" XDG_RUNTIME_DIR="$dossier" QT_QPA_PLATFORM=offscreen \
        "$test" >"$dossier/sortie.txt" 2>&1; then
        echo "Échec de $(basename "$test") sous le compte $compte :"
        grep -E '^(FAIL|   )' "$dossier/sortie.txt" || cat "$dossier/sortie.txt"
        echec=1
    fi
done
exit $echec
