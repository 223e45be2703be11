#!/usr/bin/env bash
# Runs a command in a fresh X server (Xvfb, display NUMBER, screen WIDTHxHEIGHTxDEPTH). Once in
# a while a server started on this machine never answers; the command then cannot start, and
# the run is tried once more on another display instead of failing for the server's sake.
# Usage: sous_x.sh NUMBER SCREEN COMMAND...
numero=$1
ecran=$2
shift 2
for essai in 1 2; do
    xvfb-run --server-num="$numero" --server-args="-screen 0 $ecran" bash -c '
        for _ in $(seq 100); do
            xdotool getdisplaygeometry >/dev/null 2>&1 && exec "$@"
            sleep 0.1
        done
        echo "Le serveur X (essai '"$essai"') ne répond pas." >&2
        exit 75' sous_x "$@"
    code=$?
    [ "$code" -ne 75 ] && exit "$code"
    numero=$((numero + 50))
done
exit 75
