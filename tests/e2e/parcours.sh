#!/usr/bin/env bash
# A class's first minutes, in a real window: the built program is started in a fresh folder
# and used with the mouse and the keyboard (xdotool), then its files are read back.
# Usage (inside an X server): parcours.sh PROGRAM OUTPUT_FOLDER
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
programme=$1
sortie=$2
rm -rf "$sortie" && mkdir -p "$sortie/travail"
cd "$sortie/travail"

# shellcheck source=outils.sh
source "$ici/outils.sh"

"$programme" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

fenetre=$(attendre_fenetre_de $pid) || echec "la fenêtre ne s'ouvre pas"
# Titles are compared as bytes, whatever the locale.
[ "$(LC_ALL=C xdotool getwindowname "$fenetre")" = "$(printf 'Compl\xc3\xa9ter des suites num\xc3\xa9riques.')" ] ||
    echec "titre inattendu : $(xdotool getwindowname "$fenetre")"
[ -d Eleves/KORALI ] || echec "le dossier des élèves n'est pas créé"
pause
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
# The client area starts under the menu bar; the controls' places are those of the layout.
menu=$(( $(xdotool getwindowgeometry "$fenetre" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p') - 423 ))
gx=$X; gy=$((Y + menu))
ex=$((gx + 8)); ey=$((gy + 7)) # the entry panel
photo demarrage

inscrire() {
    double_clic $((ex + 153 + 120)) $((ey + 24 + 14))
    taper "$1"
    clic $((ex + 233 + 47)) $((ey + 61 + 13))
    pause
}
inscrire "Alice"
attendre_fichier Eleves/KORALI/Alice || echec "Alice n'est pas inscrite"
inscrire "Bruno"
attendre_fichier Eleves/KORALI/Bruno || echec "Bruno n'est pas inscrit"
inscrire "a/b"
photo inscriptions

# Choose Alice by typing her name in "Qui joue ?".
clic $((ex + 42 + 120)) $((ey + 152 + 25))
xdotool key ctrl+a
taper "Alice"
attendre_titre "Tu es Alice et tu joues au niveau 1\.$" >/dev/null || echec "Alice n'est pas chargée"
photo choix

clic $((ex + 112 + 77)) $((ey + 224 + 75)) # Jouer
pause
clic $((gx + 362 + 136)) $((gy + 309 + 50)) # Commencer
pause
photo partie

# The last box of the row is never given: a wrong answer goes there.
largeur=$(( $(xdotool getwindowgeometry "$fenetre" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p') - 1000 + 945 ))
case_l=$(( (largeur - 8 - 4 * 4) / 5 ))
cx=$((gx + 16 + 9 + largeur - 4 - case_l / 2)); cy=$((gy + 141 + 16 + 47))
clic "$cx" "$cy"
taper "999"
clic $((gx + 408 + 94)) $((gy + 326 + 30)) # Vérifier
pause
photo verification
# Waits (at most 5 s) for the wrong box to be drawn red.
for _ in $(seq 50); do
    rouge=$(couleur $((cx - case_l / 2 + 6)) $((cy + 30)))
    [ "$rouge" = "#FF0000" ] && break
    sleep 0.1
done
[ "$rouge" = "#FF0000" ] || echec "la case fausse n'est pas rouge ($rouge en $cx,$cy)"

# Fichier > Changer de joueur, then Fichier > Quitter, by the keyboard in the menu.
ouvrir_fichier() { # opens the "Fichier" menu and waits for it to be drawn
    clic $((gx + 25)) $((Y + menu / 2))
    pause
}
ouvrir_fichier
xdotool key Down Down Return
# The entry panel comes back: wait for its colour where the row was.
for _ in $(seq 50); do
    [ "$(couleur $((gx + 200)) $((gy + 120)))" = "#DDDDFF" ] && break
    sleep 0.1
done
[ "$(couleur $((gx + 200)) $((gy + 120)))" = "#DDDDFF" ] || echec "le panneau d'entrée ne revient pas"
photo changer
ouvrir_fichier
xdotool key Down Down Down Return
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
kill -0 $pid 2>/dev/null && echec "le programme ne se termine pas"
trap - EXIT

# The files, byte for byte: two new pupils, nothing for the refused name, nothing written for
# a game left with 0 points.
attendu=$(printf '*_*\r\n1\r\nTes r\xc3\xa9sultats :\r\n' | od -An -tx1)
parametres=$(printf 'non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n' | od -An -tx1)
for nom in Alice Bruno; do
    [ "$(od -An -tx1 "Eleves/KORALI/$nom")" = "$attendu" ] || echec "fichier de $nom"
    [ "$(od -An -tx1 "Eleves/KORALI/Param/$nom.param")" = "$parametres" ] || echec "paramètres de $nom"
done
# Besides the pupils, only their parameters; the program's own folders lie beside them, the
# locks' empty once the program ended, and no save left a temporary file.
[ "$(ls Eleves/KORALI | sort | tr '\n' ' ')" = "Alice Bruno Param " ] || echec "fichiers en trop : $(ls Eleves/KORALI)"
[ -z "$(ls Eleves/Temporaires 2>/dev/null)" ] || echec "fichiers temporaires restés"
[ -z "$(ls Eleves/Verrous)" ] || echec "verrous restés : $(ls Eleves/Verrous)"
[ "$(ls Eleves/KORALI/Param | tr '\n' ' ')" = "Alice.param Bruno.param " ] || echec "paramètres en trop"
[ ! -e Eleves/a ] || echec "le nom refusé a créé un dossier"
echo "Parcours réussi ; captures dans $sortie"
