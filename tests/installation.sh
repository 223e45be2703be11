#!/usr/bin/env bash
# What an installation puts in place, and the package CPack makes of it.
# Usage: installation.sh BUILD_FOLDER
set -euo pipefail
construction=$1
racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
DESTDIR="$racine" cmake --install "$construction" --prefix /usr >/dev/null
for f in usr/bin/suites-numeriques usr/bin/suites-numeriques-lanceur \
         usr/share/applications/org.example.suitesnumeriques.desktop \
         usr/share/metainfo/org.example.suitesnumeriques.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/suites-numeriques.svg \
         usr/share/doc/suites-numeriques/copyright usr/share/doc/suites-numeriques/changelog.gz \
         usr/share/man/man1/suites-numeriques.1.gz usr/share/man/man1/suites-numeriques-lanceur.1.gz; do
    [ -e "$racine/$f" ] || { echo "manque $f"; exit 1; }
done
[ -x "$racine/usr/bin/suites-numeriques-lanceur" ] || { echo "lanceur non exécutable"; exit 1; }
desktop-file-validate "$racine/usr/share/applications/org.example.suitesnumeriques.desktop"
appstreamcli validate --no-net --pedantic "$racine/usr/share/metainfo/"*.xml
grep -q '^Categories=Education;' "$racine/usr/share/applications/org.example.suitesnumeriques.desktop"

# The launcher starts the program in a folder of the user's own, or in the class folder.
faux=$(mktemp -d)
printf '#!/bin/sh\npwd > "%s/ici"\n' "$faux" > "$racine/usr/bin/suites-numeriques"
(cd / && env -u SUITES_NUMERIQUES_DOSSIER HOME="$faux/maison" XDG_DATA_HOME= \
    "$racine/usr/bin/suites-numeriques-lanceur")
[ "$(cat "$faux/ici")" = "$faux/maison/.local/share/suites-numeriques" ] || { echo "dossier"; exit 1; }
(cd / && PATH="$racine/usr/bin:$PATH" SUITES_NUMERIQUES_DOSSIER="$faux/classe" suites-numeriques-lanceur)
[ "$(cat "$faux/ici")" = "$faux/classe" ] || { echo "dossier de la classe"; exit 1; }
# The school's configuration: one class is entered at once; with several, the pupil picks one
# in a window (here with the keyboard: Enter on the first class).
printf '# École\nCM1 = %s/cm1\n' "$faux" > "$faux/une.conf"
(cd / && env -u SUITES_NUMERIQUES_DOSSIER SUITES_NUMERIQUES_CLASSES="$faux/une.conf" \
    "$racine/usr/bin/suites-numeriques-lanceur")
[ "$(cat "$faux/ici")" = "$faux/cm1" ] || { echo "classe unique"; exit 1; }
if command -v xvfb-run >/dev/null; then
    printf 'CE2 = %s/ce2\nCM2 = %s/cm2\n' "$faux" "$faux" > "$faux/deux.conf"
    rm -f "$faux/ici"
    xvfb-run --server-num=140 bash -c '
        env -u SUITES_NUMERIQUES_DOSSIER SUITES_NUMERIQUES_CLASSES="$1/deux.conf" "$2" & pid=$!
        for _ in $(seq 100); do
            id=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -n1) && [ -n "$id" ] && break
            sleep 0.05
        done
        [ -n "$id" ] || { echo "pas de choix de classe"; kill $pid; exit 1; }
        sleep 0.3
        xdotool windowfocus --sync "$id"
        xdotool key Return
        for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
        kill $pid 2>/dev/null || true
    ' _ "$faux" "$racine/usr/bin/suites-numeriques-lanceur"
    [ "$(cat "$faux/ici")" = "$faux/ce2" ] || { echo "choix de classe : $(cat "$faux/ici" 2>&1)"; exit 1; }
fi
# A folder it cannot make is said in a window, in French.
if command -v xvfb-run >/dev/null; then
    touch "$faux/fichier"
    xvfb-run --server-num=141 bash -c '
        SUITES_NUMERIQUES_DOSSIER="$1/fichier/classe" "$2" & pid=$!
        for _ in $(seq 100); do
            id=$(xdotool search --pid $pid 2>/dev/null | head -n1) && [ -n "$id" ] && break
            sleep 0.05
        done
        texte=$(xdotool search --pid $pid 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done)
        kill $pid 2>/dev/null || true
        case "$texte" in *"Suites numériques"*) ;; *) echo "pas de fenêtre : $texte"; exit 1 ;; esac
    ' _ "$faux" "$racine/usr/bin/suites-numeriques-lanceur"
fi
rm -rf "$faux"

# The package names what the program needs from Debian.
cd "$construction"
cpack -G DEB >/dev/null
paquet=$(ls suites-numeriques_*_amd64.deb | head -n1)
depends=$(dpkg-deb -f "$paquet" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 qt6-qpa-plugins qt6-translations-l10n \
         fonts-liberation fonts-dejavu-core; do
    case "$depends" in *"$d"*) ;; *) echo "le paquet ne dépend pas de $d"; exit 1 ;; esac
done
# The programs are stripped; the copyright file is there.
dossier=$(mktemp -d)
dpkg-deb -x "$paquet" "$dossier"
file "$dossier/usr/bin/suites-numeriques" | grep -q 'stripped' && ! file "$dossier/usr/bin/suites-numeriques" | grep -q 'not stripped' || { echo "programme non dépouillé"; exit 1; }
[ -s "$dossier/usr/share/doc/suites-numeriques/copyright" ] || { echo "copyright"; exit 1; }
rm -rf "$dossier"
# Debian's own checks find nothing to say (lintian, where it is installed).
if command -v lintian >/dev/null; then
    remarques=$(lintian --tag-display-limit 0 "$paquet" 2>&1 | grep -v '^running with root' || true)
    [ -z "$remarques" ] || { echo "lintian : $remarques"; exit 1; }
fi
echo "Installation et paquet conformes"
