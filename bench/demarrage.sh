#!/usr/bin/env bash
# Start-up time to the first shown window, and peak memory, of the program next to a bare Qt
# window built the same way, in a real X server; prints the ratios.
# Usage: bash bench/demarrage.sh [RUNS]   (after bash outils/tester.sh; needs xvfb-run)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
tours=${1:-10}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" bash "$0" "$@"
fi

# One start: prints "milliseconds kilobytes" once the window is mapped.
mesurer() {
    local programme=$1 dossier debut pid fin memoire
    dossier=$(mktemp -d)
    cd "$dossier"
    debut=$(date +%s%N)
    "$programme" 2>/dev/null &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        sleep 0.005
    done
    fin=$(date +%s%N)
    sleep 0.3 # what the window does right after it shows counts in its memory
    memoire=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    cd / && rm -rf "$dossier"
    echo "$(( (fin - debut) / 1000000 )) $memoire"
}

# The medians of the runs: "milliseconds kilobytes".
mediane() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
serie() {
    local programme=$1 mesures
    mesures=$(for _ in $(seq "$tours"); do mesurer "$programme"; done)
    echo "$(cut -d' ' -f1 <<<"$mesures" | mediane) $(cut -d' ' -f2 <<<"$mesures" | mediane)"
}

read -r t_prog m_prog < <(serie "$racine/build/suites-numeriques")
read -r t_nu m_nu < <(serie "$racine/build/bench/fenetre-nue")
printf 'Démarrage jusqu'"'"'à la fenêtre : programme %d ms, fenêtre nue %d ms, rapport %.2f\n' \
    "$t_prog" "$t_nu" "$(echo "$t_prog / $t_nu" | bc -l)"
printf 'Mémoire maximale : programme %d Kio, fenêtre nue %d Kio, rapport %.2f\n' \
    "$m_prog" "$m_nu" "$(echo "$m_prog / $m_nu" | bc -l)"
