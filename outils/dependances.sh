#!/usr/bin/env bash
# Installs from Debian's packages what one of the README's commands needs, and nothing more:
#   dependances.sh programme   building and running the program (outils/lancer.sh)
#   dependances.sh paquet      the above, and what makes its Debian package (outils/paquet.sh)
#   dependances.sh tests       the above, and the tools of the tests (outils/tester.sh, the CI)
#   dependances.sh windows     the above, and what builds, packs and tries the Windows program
#                              (outils/windows.sh): mingw-w64, NSIS, Wine, and the source
#                              packages of Debian's Qt (a deb-src entry for the same archive)
# Does nothing when everything is already there. Installing needs root: run by another user,
# it asks sudo for the installation alone, or says what to ask the administrator.
# A package that comes with a service (samba's file server) is installed with that service
# left stopped and disabled: the tests start their own server on the loopback and stop it.
set -euo pipefail
usage="usage : dependances.sh programme|paquet|tests|windows"
[ $# -eq 1 ] || { echo "$usage" >&2; exit 2; }

# The voice that reads aloud: Qt's speech module (its header needs qt6-declarative-dev's
# QtQmlIntegration), its speech-dispatcher plugin, and espeak-ng's French voice.
programme=(cmake ninja-build g++ pkg-config
           qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
           qt6-translations-l10n fonts-liberation fonts-dejavu-core
           qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher-espeak-ng)
# cpack's dependencies of the libraries (dpkg-shlibdeps) and its look at the programs (file).
outils_du_paquet=(dpkg-dev file)
outils_des_tests=(libxcb1-dev desktop-file-utils appstream lintian bc clang-format
                  xvfb xauth xdotool imagemagick samba smbnetfs poppler-utils
                  pulseaudio pulseaudio-utils espeak-ng)
# Wine runs the 64-bit programs and the installer, built for 64 bits; zip makes the portable
# archive; dpkg-dev unpacks Qt's source package; python3 checks the teacher's code written
# under Wine.
outils_windows=(g++-mingw-w64-x86-64-posix nsis wine64 wine zip dpkg-dev python3)
case "$1" in
    programme) paquets=("${programme[@]}") ;;
    paquet) paquets=("${programme[@]}" "${outils_du_paquet[@]}") ;;
    tests) paquets=("${programme[@]}" "${outils_du_paquet[@]}" "${outils_des_tests[@]}") ;;
    windows) paquets=("${programme[@]}" "${outils_du_paquet[@]}" "${outils_des_tests[@]}"
                      "${outils_windows[@]}") ;;
    *) echo "$usage" >&2; exit 2 ;;
esac

# One query for every package: a start with nothing to install costs one call of dpkg-query.
# A package dpkg does not know at all is not in its answer, and counts as missing too.
installes=$(dpkg-query -W -f='${Package}\t${Status}\n' "${paquets[@]}" 2>/dev/null |
    awk -F'\t' '$2 == "install ok installed" { print $1 }' || true)
manquants=()
for p in "${paquets[@]}"; do
    grep -qxF "$p" <<<"$installes" || manquants+=("$p")
done
# Qt's sources come from the same archive as the packages: a deb-src entry beside its deb one.
sources_debian=/etc/apt/sources.list.d/suites-numeriques-sources.sources
sources_a_ajouter=0
if [ "$1" = windows ] && ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version: 6\.4\.2'; then
    sources_a_ajouter=1
fi
[ ${#manquants[@]} -eq 0 ] && [ "$sources_a_ajouter" -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then
        echo "Il manque des paquets Debian : ${manquants[*]}. Leur installation demande le mot de passe administrateur (sudo)."
        exec sudo bash "$0" "$1"
    fi
    echo "Il manque des paquets Debian : ${manquants[*]}." >&2
    echo "Demandez à l'administrateur de lancer : bash $(cd "$(dirname "$0")" && pwd)/dependances.sh $1" >&2
    exit 1
fi

# Services of the packages installed now are neither started by the installation (policy-rc.d
# refuses it) nor left enabled after it; one that was already there is left as it was.
services=()
for p in "${manquants[@]}"; do
    [ "$p" = samba ] && services+=(smbd nmbd samba-ad-dc)
done
politique=/usr/sbin/policy-rc.d
politique_posee=0
if [ ${#services[@]} -gt 0 ] && [ ! -e "$politique" ]; then
    printf '#!/bin/sh\nexit 101\n' > "$politique"
    chmod 755 "$politique"
    politique_posee=1
fi
retirer_politique() { [ "$politique_posee" -eq 1 ] && rm -f "$politique"; return 0; }
trap retirer_politique EXIT

if [ "$sources_a_ajouter" -eq 1 ]; then
    # The deb entries of the system's own sources, made deb-src.
    for f in /etc/apt/sources.list.d/*.sources; do
        [ "$f" = "$sources_debian" ] && continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types:[^\n]*deb/ && /URIs:[^\n]*debian/ {
                 sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done > "$sources_debian.tmp"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list > /etc/apt/sources.list.d/suites-numeriques-sources.list
    fi
    mv "$sources_debian.tmp" "$sources_debian"
fi
apt-get update -qq
if [ ${#manquants[@]} -gt 0 ]; then
    echo "Installation des paquets : ${manquants[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi

for s in "${services[@]}"; do
    if command -v systemctl >/dev/null; then
        systemctl disable --now "$s.service" >/dev/null 2>&1 || true
    fi
    if command -v deb-systemd-helper >/dev/null; then
        deb-systemd-helper disable "$s.service" >/dev/null 2>&1 || true
    fi
    if command -v update-rc.d >/dev/null; then
        update-rc.d "$s" disable >/dev/null 2>&1 || true
    fi
done
exit 0
