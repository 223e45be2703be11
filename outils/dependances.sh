#!/usr/bin/env bash
# Installs what the program needs to build, run and be tested, from Debian's packages.
# Does nothing when everything is already there.
set -euo pipefail

paquets=(cmake ninja-build g++ pkg-config dpkg-dev file desktop-file-utils appstream bc clang-format
         qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
         qt6-translations-l10n fonts-liberation fonts-dejavu-core
         xvfb xauth xdotool imagemagick samba smbnetfs poppler-utils)

manquants=()
for p in "${paquets[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
    echo "Installation des paquets : ${manquants[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
