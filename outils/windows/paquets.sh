#!/usr/bin/env bash
# From the Windows build: the program's folder with only what it needs (its two programs, the
# Qt libraries it uses, the Windows platform and style plugins, Qt's French texts, the C++
# runtime of mingw-w64, its icon), then the portable zip and the installer.
#   paquets.sh BUILD QT
set -euo pipefail
racine=$(cd "$(dirname "$0")/../.." && pwd)
construction=$1
qt=$2
version=$(sed -n 's/^project(suites-numeriques VERSION \([0-9.]*\).*/\1/p' "$racine/CMakeLists.txt")
dossier="$construction/Suites-numeriques"
rm -rf "$dossier"
mkdir -p "$dossier/platforms" "$dossier/styles" "$dossier/translations"
cp "$construction/suites-numeriques.exe" "$construction/suites-numeriques-lanceur.exe" "$dossier/"
for module in Core Gui Widgets PrintSupport; do
    cp "$qt/bin/Qt6$module.dll" "$dossier/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$dossier/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dossier/styles/"
for bibliotheque in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$bibliotheque")" "$dossier/"
done
# Qt's own texts in French (the same file on every system), found through qt.conf.
cp /usr/share/qt6/translations/qtbase_fr.qm "$dossier/translations/"
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$dossier/qt.conf"
convert "$construction/dessins/icone.png" -define icon:auto-resize=256,64,48,32,16 \
    "$dossier/suites-numeriques.ico"
# The libraries lose their debugging symbols: the folder is what a school copies.
x86_64-w64-mingw32-strip --strip-unneeded "$dossier"/*.exe "$dossier"/*.dll \
    "$dossier"/platforms/*.dll "$dossier"/styles/*.dll

archive="$construction/suites-numeriques-$version-windows.zip"
rm -f "$archive"
(cd "$construction" && TZ=UTC zip -qrX "$archive" Suites-numeriques)
installateur="$construction/suites-numeriques-$version-installation.exe"
makensis -V2 -DVERSION="$version" -DDOSSIER="$dossier" -DSORTIE="$installateur" \
    "$racine/outils/windows/installation.nsi"
echo "Programme pour Windows : $dossier"
echo "Archive : $archive ($(du -h "$archive" | cut -f1))"
echo "Installation : $installateur ($(du -h "$installateur" | cut -f1))"
