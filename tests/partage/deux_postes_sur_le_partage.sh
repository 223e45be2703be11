#!/usr/bin/env bash
# Runs the two copies of the program on a class folder of the share that serveur.sh mounted.
# Usage (from serveur.sh, in an X server): deux_postes_sur_le_partage.sh RUN PROGRAM OUTPUT
set -euo pipefail
exec bash "$1" "$2" "$3" "$PARTAGE/deux_postes"
