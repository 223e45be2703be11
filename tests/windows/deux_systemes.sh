#!/usr/bin/env bash
# The same pupil played the same way by the Debian build (offscreen) and by the Windows build
# (under Wine, in an X server): every file the two programs write, byte for byte the same; then
# each build takes up the other's class folder, and they are the same again.
#   deux_systemes.sh DEBIAN_TEST WINDOWS_TEST.exe [FOLDER [WINDOWS_FOLDER]]
# The two class folders are made in FOLDER (a share, mounted), else in /tmp; the Windows build
# reaches FOLDER as WINDOWS_FOLDER (the same folder on the server's disk) when it is given.
# Wine's settings (WINEPREFIX, WINEPATH...) come from the caller.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
debian=$1
windows=$2
travail=$(mktemp -d -p "${3:-${TMPDIR:-/tmp}}")
travail_windows=$travail
[ -n "${4:-}" ] && travail_windows="$4/$(basename "$travail")"
trap 'rm -rf "$travail"' EXIT
SUITES_DOSSIER_PARCOURS="$travail/debian" QT_QPA_PLATFORM=offscreen "$debian" -silent
chemin=$travail_windows/windows
# A message box nobody closes ends the run in a minute, not in Qt Test's five.
SUITES_DOSSIER_PARCOURS="Z:${chemin//\//\\}" QTEST_FUNCTION_TIMEOUT=60000 \
    bash "$ici/../sous_x.sh" 160 1280x800x24 wine "$windows" -silent
diff -r "$travail/debian" "$travail/windows"
nombre=$(find "$travail/debian" -type f | wc -l)
[ "$nombre" -ge 3 ] || { echo "Trop peu de fichiers écrits : $nombre" >&2; exit 1; }
echo "Les $nombre fichiers écrits sous Debian et sous Windows sont identiques."

# And back: each build takes up the class folder the other wrote, plays Zoé's next game there,
# and the two folders are again the same, byte for byte.
SUITES_DOSSIER_REPRISE="$travail/windows" QT_QPA_PLATFORM=offscreen "$debian" -silent \
    repriseDuDossier
chemin=$travail_windows/debian
SUITES_DOSSIER_REPRISE="Z:${chemin//\//\\}" QTEST_FUNCTION_TIMEOUT=60000 \
    bash "$ici/../sous_x.sh" 160 1280x800x24 wine "$windows" -silent repriseDuDossier
diff -r "$travail/debian" "$travail/windows"
echo "Chacun a repris le dossier de l'autre : les fichiers restent identiques."
