#!/usr/bin/env bash
# Builds everything, then runs the whole test suite: every test offscreen, the window tests once
# more in a real X server (Xvfb); then the rule, window and fuzz tests once more, built with
# AddressSanitizer and UndefinedBehaviorSanitizer (a report fails the run); then the Windows
# program is built and its tests run under Wine (outils/windows.sh --tests).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/outils/construire.sh"
cd "$racine/build"
ctest --output-on-failure --parallel 2

echo "Tests sous AddressSanitizer et UndefinedBehaviorSanitizer"
cmake -S "$racine" -B "$racine/build-san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DSUITES_BANCS=OFF >/dev/null
cmake --build "$racine/build-san" --parallel 2
cd "$racine/build-san"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure --parallel 2 -L 'regles|fenetre|fuzz'

echo "Programme pour Windows et ses tests sous Wine"
bash "$racine/outils/windows.sh" --tests
