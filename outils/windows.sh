#!/usr/bin/env bash
# Makes the Windows program from the same sources, with nothing but Debian's packages: Qt for
# Windows built once from Debian's source package into a cache (outils/windows/qt.sh), the
# program cross-built with mingw-w64, then
#   build-windows/Suites-numeriques/                 the program's folder, as installed
#   build-windows/suites-numeriques-VERSION-windows.zip        the same, to carry on a key
#   build-windows/suites-numeriques-VERSION-installation.exe  the installer (NSIS)
#   windows.sh            builds all three
#   windows.sh --tests    builds them and the tests, and runs the tests under Wine
# The cache: $SUITES_CACHE_WINDOWS, else ~/.cache/suites-numeriques-windows.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
tests=OFF
[ "${1:-}" = --tests ] && tests=ON
bash "$racine/outils/dependances.sh" windows
cache=${SUITES_CACHE_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/suites-numeriques-windows}
qt="$cache/qt-6.4.2"
bash "$racine/outils/windows/qt.sh" "$cache"

# The pictures are drawn by a tool of the Debian build (Debian's Qt draws SVG).
cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$racine/build" --target svg-en-png >/dev/null

construction="$racine/build-windows"
export SUITES_QT_WINDOWS="$qt"
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$racine/outils/windows/mingw-w64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DSUITES_SVG_EN_PNG="$racine/build/svg-en-png" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DBUILD_TESTING="$tests" -DSUITES_BANCS=OFF >/dev/null
cmake --build "$construction" --parallel 2
bash "$racine/outils/windows/paquets.sh" "$construction" "$qt"

if [ "$tests" = ON ]; then
    bash "$racine/outils/windows/tester.sh" "$construction" "$qt"
fi
