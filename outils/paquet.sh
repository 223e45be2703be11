#!/usr/bin/env bash
# Builds the Debian package for a school's administrator, without the tests: installs from
# Debian what building the program and its package needs, builds the program alone in
# build-paquet/ (beside the sources), and makes suites-numeriques_<version>_amd64.deb there.
# The tests (outils/tester.sh) are the developers' and the CI's.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/outils/dependances.sh" paquet
construction="$racine/build-paquet"
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$construction"
cd "$construction"
cpack -G DEB >/dev/null
paquet=$(ls -t suites-numeriques_*_amd64.deb | head -n1)
echo "Paquet : $construction/$paquet"
