#!/usr/bin/env bash
# The installer under Wine, silently, for this account and for the whole computer: the program
# and its Start menu entry are there, the entry starts the program (its window shows in an X
# server), and the uninstaller removes them and leaves the class folder and the pupils' files.
#   installation.sh INSTALLER.exe      (Wine's settings come from the caller)
set -euo pipefail
installateur=$1
ici=$(cd "$(dirname "$0")" && pwd)
c="$WINEPREFIX/drive_c"
classe="$c/users/Public/Documents/Suites numériques"
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

essayer() {
    local mode=$1 dossier=$2 menu=$3
    wineserver --kill 2>/dev/null || true
    rm -rf "$c/ProgramData/Suites numériques"
    wine "$installateur" /S "/$mode" || echec "l'installation ($mode) a échoué"
    wineserver --wait
    [ -f "$dossier/suites-numeriques.exe" ] || echec "$mode : le programme n'est pas dans $dossier"
    [ -f "$dossier/platforms/qwindows.dll" ] || echec "$mode : le module d'affichage manque"
    [ -f "$menu/Suites numériques.lnk" ] || echec "$mode : pas d'entrée dans le menu Démarrer"
    # The Start menu entry starts the launcher, which opens the class folder and the window.
    local raccourci
    raccourci="C:${menu#"$c"}/Suites numériques.lnk"
    bash "$ici/../sous_x.sh" 161 1280x800x24 bash -c '
        wine start "${1//\//\\}" >/dev/null 2>&1 &
        xdotool search --sync --onlyvisible --name "Compléter des suites numériques" \
            >/dev/null & attente=$!
        for _ in $(seq 600); do kill -0 $attente 2>/dev/null || break; sleep 0.1; done
        kill $attente 2>/dev/null && { echo "aucune fenêtre" >&2; exit 1; }
        wineserver --kill; exit 0' essai "$raccourci" || echec "$mode : le raccourci n'ouvre pas le programme"
    [ -d "$classe/Eleves/KORALI" ] || echec "$mode : le dossier de classe n'a pas été fait"
    # For the whole computer, the configuration's folder is made by the installer, shut to the
    # pupils' accounts (rights Wine does not keep: only the folder is looked at here).
    if [ "$mode" = AllUsers ]; then
        [ -d "$c/ProgramData/Suites numériques" ] ||
            echec "$mode : le dossier de la configuration n'a pas été fait"
    fi
    printf '*_*\r\n1\r\nTes résultats :\r\n' >"$classe/Eleves/KORALI/Zoé"
    wine "$dossier/desinstaller.exe" /S "/$mode" || echec "$mode : la désinstallation a échoué"
    wineserver --wait
    [ ! -e "$dossier/suites-numeriques.exe" ] || echec "$mode : le programme est resté"
    [ ! -e "$menu/Suites numériques.lnk" ] || echec "$mode : l'entrée du menu est restée"
    [ -f "$classe/Eleves/KORALI/Zoé" ] || echec "$mode : le fichier de l'élève a disparu"
    echo "$mode : installé, lancé par le menu Démarrer, désinstallé ; la classe reste."
}

compte=$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
essayer CurrentUser "$c/users/$compte/AppData/Local/Programs/Suites numeriques" \
    "$c/users/$compte/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
essayer AllUsers "$c/Program Files/Suites numeriques" \
    "$c/ProgramData/Microsoft/Windows/Start Menu/Programs"
