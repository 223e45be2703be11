#!/usr/bin/env bash
# Two copies of the real program on one class folder, as two computers of a classroom: the
# second cannot take the pupil the first holds, and takes her at once once the first was
# killed. The folder is a fresh local one, or the one given (a share).
# Usage (inside an X server): deux_postes.sh PROGRAM OUTPUT_FOLDER [CLASS_FOLDER]
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
programme=$1
sortie=$2
rm -rf "$sortie" && mkdir -p "$sortie"
classe=${3:-$sortie/classe}
mkdir -p "$classe/Eleves/KORALI/Param"
cd "$classe"
# shellcheck source=outils.sh
source "$ici/outils.sh"
printf '*_*\r\n1\r\nTes r\xc3\xa9sultats :\r\n' > Eleves/KORALI/Alice
printf 'non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n' > Eleves/KORALI/Param/Alice.param

# The place "x y" of the window of a copy that was started.
place_de() {
    local fenetre
    fenetre=$(attendre_fenetre_de "$1") || echec "la fenêtre ne s'ouvre pas"
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$fenetre")"
    local menu=$(($(xdotool getwindowgeometry "$fenetre" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p') - 423))
    echo "$X $((Y + menu))"
}
# Types a pupil's name into "Qui joue ?" of the copy whose window is at x y.
choisir() {
    clic $(($2 + 8 + 42 + 120)) $(($3 + 7 + 152 + 25))
    xdotool key ctrl+a
    taper "$1"
    pause
}
titres_de() { for w in $(xdotool search --pid "$1" 2>/dev/null); do xdotool getwindowname "$w"; done; }

# Started from this shell, which reaps them when they end, as a desktop session does.
"$programme" 2>>"$sortie/programmes.err" &
pid_a=$!
pid_b=""
trap 'kill $pid_a $pid_b 2>/dev/null || true' EXIT
read -r ax ay < <(place_de $pid_a)
choisir Alice "$ax" "$ay"
attendre_titre "Tu es Alice et tu joues au niveau 1\.$" >/dev/null || echec "Alice n'est pas chargée par le premier"
[ -e Eleves/Verrous/Alice.lock ] || echec "pas de verrou pour Alice"

"$programme" 2>>"$sortie/programmes.err" &
pid_b=$!
read -r bx by < <(place_de $pid_b)
choisir Alice "$bx" "$by"
# The second copy says where Alice plays and does not load her.
for _ in $(seq 50); do titres_de "$pid_b" | grep -q 'Tu es Alice' && break; [ "$(titres_de "$pid_b" | wc -l)" -ge 2 ] && break; sleep 0.1; done
photo deja-pris
titres_de "$pid_b" | grep -q 'Tu es Alice' && echec "le second a chargé Alice"
[ "$(titres_de "$pid_b" | grep -c .)" -ge 2 ] || echec "le second ne dit pas qu'Alice est prise"
# The message box is the window named after the program; a click on its OK button closes it.
nom_boite=$(printf 'Suites num\xc3\xa9riques')
for w in $(xdotool search --onlyvisible --pid "$pid_b"); do
    [ "$(xdotool getwindowname "$w")" = "$nom_boite" ] && boite=$w
done
[ -n "${boite:-}" ] || echec "pas de message"
eval "$(xdotool getwindowgeometry --shell "$boite")"
clic $((X + WIDTH - 51)) $((Y + HEIGHT - 23))
pause
photo message-ferme

# The first copy is killed while it holds Alice: the second takes her at once.
kill -9 "$pid_a"
wait "$pid_a" 2>/dev/null || true
choisir Alice "$bx" "$by"
for _ in $(seq 50); do titres_de "$pid_b" | grep -q 'Tu es Alice' && break; sleep 0.1; done
photo repris
titres_de "$pid_b" | grep -q 'Tu es Alice' || echec "le second ne prend pas Alice après l'arrêt du premier : $(titres_de "$pid_b")"
kill "$pid_b"
echo "Deux postes : réussi ; captures dans $sortie"
