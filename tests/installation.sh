#!/usr/bin/env bash
# What an installation puts in place, and the package CPack makes of it.
# Usage: installation.sh BUILD_FOLDER
set -euo pipefail
construction=$1
racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
DESTDIR="$racine" cmake --install "$construction" --prefix /usr >/dev/null
for f in usr/bin/suites-numeriques usr/bin/suites-numeriques-lanceur \
         usr/share/applications/org.example.SuitesNumeriques.desktop \
         usr/share/metainfo/org.example.SuitesNumeriques.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/suites-numeriques.svg; do
    [ -e "$racine/$f" ] || { echo "manque $f"; exit 1; }
done
[ -x "$racine/usr/bin/suites-numeriques-lanceur" ] || { echo "lanceur non exécutable"; exit 1; }
desktop-file-validate "$racine/usr/share/applications/org.example.SuitesNumeriques.desktop"
appstreamcli validate --no-net --pedantic "$racine/usr/share/metainfo/"*.xml >/dev/null
grep -q '^Categories=Education;' "$racine/usr/share/applications/org.example.SuitesNumeriques.desktop"

# The launcher starts the program in a folder of the user's own.
faux=$(mktemp -d)
printf '#!/bin/sh\npwd > "%s/ici"\n' "$faux" > "$racine/usr/bin/suites-numeriques"
HOME="$faux/maison" XDG_DATA_HOME= "$racine/usr/bin/suites-numeriques-lanceur"
[ "$(cat "$faux/ici")" = "$faux/maison/.local/share/suites-numeriques" ] || { echo "dossier"; exit 1; }
rm -rf "$faux"

# The package names what the program needs from Debian.
cd "$construction"
cpack -G DEB >/dev/null
paquet=$(ls suites-numeriques_*_amd64.deb | head -n1)
depends=$(dpkg-deb -f "$paquet" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 qt6-qpa-plugins fonts-liberation; do
    case "$depends" in *"$d"*) ;; *) echo "le paquet ne dépend pas de $d"; exit 1 ;; esac
done
echo "Installation et paquet conformes"
