#!/usr/bin/env bash
# Start-up time to the first shown window, and peak memory, in a real X server, in alternating
# runs (each first in turn); prints the medians and their ratio, and the median of the ratios
# of the runs side by side (the machine's ups and downs fall on both runs of a pair alike).
#   bash bench/demarrage.sh [RUNS]           the program next to a bare Qt window built the
#                                            same way, each in an empty folder
#   bash bench/demarrage.sh RUNS FOLDER      the program started in FOLDER (a class folder)
#                                            next to the program in an empty folder (made in
#                                            SUITES_VIDES when set: on the same share)
#   bash bench/demarrage.sh RUNS FOLDER nue  the program started in FOLDER next to the bare
#                                            window (in an empty local folder)
# (after bash outils/tester.sh; needs xvfb-run)
# The Windows program under Wine, against the bare window built the same way (after
# bash outils/windows.sh; Wine's settings as outils/windows/tester.sh sets them):
#   SUITES_LANCEUR=wine SUITES_PROGRAMME=build-windows/Suites-numeriques/suites-numeriques.exe \
#   SUITES_NUE=build-windows/Suites-numeriques/fenetre-nue.exe bash bench/demarrage.sh
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
tours=${1:-15}
classe=${2:-}
reference=${3:-}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" bash "$0" "$@"
fi
chrono=$racine/build/bench/jusqua-la-fenetre
programme=${SUITES_PROGRAMME:-$racine/build/suites-numeriques}
nue=${SUITES_NUE:-$racine/build/bench/fenetre-nue}
# shellcheck disable=SC2206
lanceur=(${SUITES_LANCEUR:-})

# One start, in the folder given, or in a new empty one (":vide": in SUITES_VIDES when set, else
# in /tmp; ":vide-local": in /tmp): "milliseconds kilobytes". A start that shows no window (the
# X server refused the connection) is tried again, at most three times.
mesurer() {
    local dossier=$1 vide="" essai
    case $dossier in
    :vide) dossier=$(mktemp -d -p "${SUITES_VIDES:-/tmp}"); vide=$dossier ;;
    :vide-local) dossier=$(mktemp -d); vide=$dossier ;;
    esac
    for essai in 1 2 3; do
        if (cd "$dossier" && "$chrono" "${@:2}" 2>/dev/null); then break; fi
        [ "$essai" -lt 3 ] || { echo "aucune fenêtre : ${*:2}" >&2; exit 1; }
    done
    [ -z "$vide" ] || rm -rf "$vide"
}

if [ -n "$classe" ] && [ "$reference" = nue ]; then
    nom_a="dans $classe"; nom_b="fenêtre nue"
    a=(mesurer "$classe" "${lanceur[@]}" "$programme"); b=(mesurer :vide-local "${lanceur[@]}" "$nue")
elif [ -n "$classe" ]; then
    nom_a="dans $classe"; nom_b="dans un dossier vide"
    a=(mesurer "$classe" "${lanceur[@]}" "$programme"); b=(mesurer :vide "${lanceur[@]}" "$programme")
else
    nom_a="programme"; nom_b="fenêtre nue"
    a=(mesurer :vide "${lanceur[@]}" "$programme"); b=(mesurer :vide "${lanceur[@]}" "$nue")
fi
"${b[@]}" >/dev/null # the first start of all fills the disk cache for both
mesures_a=() mesures_b=()
for tour in $(seq "$tours"); do
    if [ $((tour % 2)) -eq 1 ]; then
        mesures_a+=("$("${a[@]}")")
        mesures_b+=("$("${b[@]}")")
    else
        mesures_b+=("$("${b[@]}")")
        mesures_a+=("$("${a[@]}")")
    fi
done

# The median of one column of the runs.
mediane() { printf '%s\n' "${@:2}" | cut -d' ' -f"$1" | sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
t_a=$(mediane 1 "${mesures_a[@]}") t_b=$(mediane 1 "${mesures_b[@]}")
m_a=$(mediane 2 "${mesures_a[@]}") m_b=$(mediane 2 "${mesures_b[@]}")
printf 'Démarrage jusqu'"'"'à la fenêtre (médiane de %d) : %s %.1f ms, %s %.1f ms, rapport %.2f\n' \
    "$tours" "$nom_a" "$t_a" "$nom_b" "$t_b" "$(echo "$t_a / $t_b" | bc -l)"
printf 'Mémoire maximale : %s %d Kio, %s %d Kio, rapport %.2f\n' \
    "$nom_a" "$m_a" "$nom_b" "$m_b" "$(echo "$m_a / $m_b" | bc -l)"
# Run against run: the median ratio and the middle half of the ratios.
for i in "${!mesures_a[@]}"; do
    echo "${mesures_a[$i]%% *} ${mesures_b[$i]%% *}"
done | awk '{print $1 / $2}' | sort -g | awk '{v[NR]=$1} END {
    printf "Démarrage, course contre course : rapport médian %.3f (moitié centrale de %.3f à %.3f)\n",
        v[int((NR+1)/2)], v[int((NR+3)/4)], v[int((3*NR+3)/4)]}'
