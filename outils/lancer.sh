#!/usr/bin/env bash
# Builds the program if needed, then starts it in the current folder: the pupils' files go
# into ./Eleves/KORALI/ there.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/outils/construire.sh"
exec "$racine/build/suites-numeriques"
