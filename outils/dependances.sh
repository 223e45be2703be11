#!/usr/bin/env bash
# Installs from Debian's packages what one of the README's commands needs, and nothing more:
#   dependances.sh programme   building and running the program (outils/lancer.sh)
#   dependances.sh paquet      the above, and what makes its Debian package (outils/paquet.sh)
#   dependances.sh tests       the above, and the tools of the tests (outils/tester.sh, the CI)
# Does nothing when everything is already there. Installing needs root: run by another user,
# it asks sudo for the installation alone, or says what to ask the administrator.
# A package that comes with a service (samba's file server) is installed with that service
# left stopped and disabled: the tests start their own server on the loopback and stop it.
set -euo pipefail
usage="usage : dependances.sh programme|paquet|tests"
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
case "$1" in
    programme) paquets=("${programme[@]}") ;;
    paquet) paquets=("${programme[@]}" "${outils_du_paquet[@]}") ;;
    tests) paquets=("${programme[@]}" "${outils_du_paquet[@]}" "${outils_des_tests[@]}") ;;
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
[ ${#manquants[@]} -eq 0 ] && exit 0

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

echo "Installation des paquets : ${manquants[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${manquants[@]}"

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
