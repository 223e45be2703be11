#!/usr/bin/env bash
# The administrator's « --definir-code » on Windows: the launcher, a program with windows, asks
# for the code twice in a window and writes its line where the program reads it (the school's
# configuration folder in Windows' ProgramData, Wine's own). Typed by the keyboard in an X
# server: the line written is the code's (checked by the same derivation), and two codes that
# differ write nothing.
#   code.sh LAUNCHER.exe      (Wine's settings come from the caller)
set -euo pipefail
lanceur=$1
ici=$(cd "$(dirname "$0")" && pwd)
configuration="$WINEPREFIX/drive_c/ProgramData/Suites numériques"
fichier="$configuration/code-enseignant"
rm -rf "$configuration"
trap 'rm -rf "$configuration"' EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

# Types the two codes, then Enter on the box that tells the result.
taper() {
    bash "$ici/../sous_x.sh" 162 1280x800x24 bash -c '
        wine "$1" --definir-code >/dev/null 2>&1 & programme=$!
        # Each box in turn, once the one before has gone; no window manager gives it the
        # keyboard: the test does.
        precedente=
        for code in "$2" "$3" ""; do
            fenetre=
            for _ in $(seq 300); do
                fenetre=$(xdotool search --onlyvisible --name \
                    "Code de l.enseignant|Suites numériques" 2>/dev/null | tail -1)
                [ -n "$fenetre" ] && [ "$fenetre" != "$precedente" ] && break
                fenetre=
                sleep 0.1
            done
            [ -n "$fenetre" ] || { echo "aucune fenêtre" >&2; exit 1; }
            precedente=$fenetre
            sleep 1
            xdotool windowfocus --sync "$fenetre"
            [ -n "$code" ] && xdotool type --delay 50 "$code"
            xdotool key Return
            sleep 1
        done
        for _ in $(seq 100); do kill -0 $programme 2>/dev/null || exit 0; sleep 0.1; done
        echo "le lanceur ne finit pas" >&2; exit 1' essai "$lanceur" "$1" "$2"
    wineserver --kill 2>/dev/null || true
}

taper "Maîtresse 2027" "Maîtresse 2027" || echec "la saisie du code"
[ -f "$fichier" ] || echec "aucun fichier de code dans $fichier"
python3 - "$fichier" "Maîtresse 2027" <<'EOF' || echec "la ligne écrite n'est pas celle du code"
import hashlib, re, sys
ligne = open(sys.argv[1], "rb").read()
m = re.fullmatch(rb"sha256:(\d+):([0-9a-f]{32}):([0-9a-f]{64})\n", ligne)
assert m, ligne
tours, sel, attendu = int(m[1]), bytes.fromhex(m[2].decode()), m[3].decode()
secret = sys.argv[2].encode()
h = hashlib.sha256(sel + secret).digest()
for _ in range(1, tours):
    h = hashlib.sha256(h + sel + secret).digest()
assert h.hex() == attendu
EOF
avant=$(cat "$fichier")
taper "premier" "second" || echec "la saisie de deux codes différents"
[ "$(cat "$fichier")" = "$avant" ] || echec "deux codes différents ont changé le fichier"
echo "Le code de l'enseignant, tapé dans sa fenêtre, est enregistré à sa place (et rien quand les deux diffèrent)."

# The configuration's folder shut again by the administrator's command, silently as the
# installer runs it: done, and the code kept (the rights themselves Wine does not keep).
wine "$lanceur" --proteger-configuration --silencieux || echec "« --proteger-configuration » a échoué"
wineserver --wait
[ "$(cat "$fichier")" = "$avant" ] || echec "« --proteger-configuration » a changé le code"
echo "Le dossier de la configuration se ferme par « --proteger-configuration »."
