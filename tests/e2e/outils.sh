# Helpers of the end-to-end runs: screenshots, waiting for windows and files, the mouse and
# the keyboard (xdotool). Sourced by the runs, which set $sortie first.

etape=0
photo() { # a screenshot of the screen for each step, kept in the output folder
    etape=$((etape + 1))
    import -window root "$sortie/$(printf %02d "$etape")-$1.png"
}
echec() {
    echo "ÉCHEC : $*" >&2
    # What the programs said on their way, when the run kept it.
    { [ -s "$sortie/programmes.err" ] && grep -v XDG_RUNTIME_DIR "$sortie/programmes.err" >&2; } || true
    photo echec || true
    exit 1
}
# Waits (at most 10 s) until a window whose title matches is there; prints its id.
attendre_titre() {
    for _ in $(seq 200); do
        if id=$(xdotool search --name "$1" 2>/dev/null | head -n1) && [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    return 1
}
# Waits until a file exists, at most 5 s.
attendre_fichier() {
    for _ in $(seq 100); do [ -e "$1" ] && return 0; sleep 0.05; done
    return 1
}
# The colour of one pixel of the screen, as #RRGGBB.
couleur() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1
}
clic() { xdotool mousemove "$1" "$2" click "${3:-1}"; }
double_clic() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1; }
taper() { xdotool type --delay 30 "$1"; }
pause() { sleep 0.3; } # lets the program draw what it just did

# Waits (at most 10 s) until the process shows a window; prints its id. Found by the process,
# not by its accented title, so that it works in any locale.
attendre_fenetre_de() {
    for _ in $(seq 200); do
        if id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1) && [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

