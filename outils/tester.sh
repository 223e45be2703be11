#!/usr/bin/env bash
# Builds everything, then runs the whole test suite: every test offscreen, and the window
# tests once more in a real X server (Xvfb).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/outils/construire.sh"
cd "$racine/build"
ctest --output-on-failure --parallel 2
