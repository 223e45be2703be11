#!/usr/bin/env bash
# Builds Qt for Windows once, from Debian's own source package of Qt (qt6-base, the version of
# Debian's Qt, whose tools are the host tools), into the cache folder given, and reuses it
# afterwards: nothing is downloaded from anywhere but Debian's archive. Only what the program
# uses: Core, Gui, Widgets, PrintSupport, Test, the Windows platform and styles, DirectWrite.
#   qt.sh CACHE   ->  CACHE/qt-6.4.2 (CACHE/qt-6.4.2/.construit says it is whole)
set -euo pipefail
racine=$(cd "$(dirname "$0")/../.." && pwd)
cache=$1
version=6.4.2
installe="$cache/qt-$version"
options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
    # Debian's source leaves out the Wacom tablet header (its licence): no tablet events.
    -DFEATURE_tabletevent=OFF
    # No OpenGL: the program paints with the CPU (and Windows' GDI, DirectWrite).
    -DFEATURE_dynamicgl=OFF
    -DFEATURE_testlib=ON -DFEATURE_printsupport=ON -DFEATURE_widgets=ON
)
# The build is redone when its options or its compilers change.
empreinte=$(printf '%s\n' "$version" "${options[@]}" | cat - "$racine/outils/windows/mingw-w64.cmake" |
    sha256sum | cut -c1-16)
if [ -f "$installe/.construit" ] && [ "$(cat "$installe/.construit")" = "$empreinte" ]; then
    exit 0
fi
echo "Construction de Qt $version pour Windows dans $installe (une fois ; une demi-heure environ)"
sources="$cache/sources"
mkdir -p "$sources"
if [ ! -d "$sources/qtbase" ]; then
    (cd "$sources" && apt-get source --download-only qt6-base >/dev/null &&
        dpkg-source -x qt6-base_"$version"*.dsc qtbase >/dev/null)
fi
construction="$cache/construction-qtbase"
rm -rf "$construction" "$installe"
SUITES_QT_WINDOWS="$installe" cmake -S "$sources/qtbase" -B "$construction" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$racine/outils/windows/mingw-w64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$installe" "${options[@]}" >"$cache/configuration-qt.log"
cmake --build "$construction" --parallel 2 >"$cache/construction-qt.log"
cmake --install "$construction" >/dev/null
rm -rf "$construction"
echo "$empreinte" >"$installe/.construit"
