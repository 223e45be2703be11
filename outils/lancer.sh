#!/usr/bin/env bash
# Builds the program if needed (the program only: no test, no measure), then starts it in the
# current folder: the pupils' files go into ./Eleves/KORALI/ there. A second start with nothing
# changed goes straight to the window.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/outils/dependances.sh"
if [ ! -f "$racine/build/build.ninja" ]; then
    cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$racine/build" --target suites-numeriques
exec "$racine/build/suites-numeriques"
