#!/usr/bin/env bash
# Builds the program if needed (the program and its launcher only: no test, no measure), then
# starts it through the launcher, in the folder the installed program uses: the class folder
# the school set for this account, else ~/.local/share/suites-numeriques/. The pupils' files
# never land in the sources, so a teacher who deletes or clones them again loses no class. A
# second start with nothing changed goes straight to the window.
# Started by a user of the desktop, it builds and runs as that user and asks for root (sudo)
# only to install missing packages; started with sudo, it installs, then builds and runs as the
# user who called sudo; started by root alone, it does everything as root.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/outils/dependances.sh" programme
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    exec runuser -u "$SUDO_USER" -- bash "$racine/outils/lancer.sh"
fi
# The build goes beside the sources when this user can write there, else into the user's cache.
construction="$racine/build"
if ! { [ -d "$construction" ] && [ -w "$construction" ]; } &&
    ! { [ ! -e "$construction" ] && [ -w "$racine" ]; }; then
    construction="${XDG_CACHE_HOME:-$HOME/.cache}/suites-numeriques/build"
fi
if [ ! -f "$construction/build.ninja" ]; then
    cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$construction" --target suites-numeriques suites-numeriques-lanceur
exec "$construction/suites-numeriques-lanceur"
