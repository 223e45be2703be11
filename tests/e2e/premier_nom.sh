#!/usr/bin/env bash
# The pupil's first minute in a real window: a name typed the moment the window is there goes
# into « Qui joue ? » and chooses the pupil; Enter goes on to « Jouer », Enter again sets the
# game up. Usage (inside an X server): premier_nom.sh PROGRAM OUTPUT_FOLDER
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
programme=$1
sortie=$2
rm -rf "$sortie" && mkdir -p "$sortie/travail/Eleves/KORALI"
cd "$sortie/travail"
printf '*_*\r\n1\r\nTes r\xc3\xa9sultats :\r\n' > Eleves/KORALI/Bob

# shellcheck source=outils.sh
source "$ici/outils.sh"

"$programme" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
fenetre=$(attendre_fenetre_de $pid) || echec "la fenêtre ne s'ouvre pas"
# No window manager here: the keys go where the pointer is. They are sent at once, before the
# program has had time to fill its list.
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
xdotool mousemove $((X + 500)) $((Y + 300))
xdotool type --delay 20 "Bob"
attendre_titre "Tu es Bob et tu joues au niveau 1\.$" >/dev/null || echec "Bob n'est pas choisi"
photo choisi
xdotool key Return Return
menu=$(($(xdotool getwindowgeometry "$fenetre" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p') - 423))
# The entry panel gone, "Commencer" waits on the game screen.
for _ in $(seq 50); do
    [ "$(couleur $((X + 200)) $((Y + menu + 120)))" != "#DDDDFF" ] && break
    sleep 0.1
done
[ "$(couleur $((X + 200)) $((Y + menu + 120)))" != "#DDDDFF" ] || echec "Entrée, Entrée ne prépare pas la partie"
photo partie
echo "Premier nom réussi ; captures dans $sortie"
