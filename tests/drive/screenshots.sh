#!/usr/bin/env bash
# Screenshots of every editor and dialog, on a virtual screen (Xvfb), of the Linux build
# (xcb platform) and of the Windows build under Wine (its windows platform, not offscreen),
# side by side for a person to compare: OUT/linux-<keyword>.png and OUT/windows-<keyword>.png.
# Needs Xvfb, Wine and ImageMagick (import).
#
#   screenshots.sh SOURCE_DIR LINUX_BUILD WINDOWS_BUILD OUT [KEYWORD...]
set -euo pipefail
source_dir=$(cd "$1" && pwd)
linux_build=$(cd "$2" && pwd)
windows_build=$(cd "$3" && pwd)
out=$4
shift 4
keywords=("$@")
[ ${#keywords[@]} -gt 0 ] || keywords=(VArm VGene VMetal VRipa VPrefa VTreil VMaps VAbout Chooser)
mkdir -p "$out"
out=$(cd "$out" && pwd)
wine_dir=/usr/lib/wine

work=$(mktemp -d /tmp/zarvel-shots.XXXXXX)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.2
done
display=:$(cat "$work/display")
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() {
    "$wine_dir/wineserver" -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display LANG=C.UTF-8
unset QT_QPA_PLATFORM
"$wine_dir/wine64" wineboot -i >/dev/null 2>&1
# Debian's Wine ships Tahoma (fonts-wine) but does not show it to programs: without it the
# dialog font falls back to a math font whose tall lines push a text box's text out of
# sight. A Windows machine has its Tahoma in its Fonts folder; so does this one.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true

mkdir -p "$work/windows" "$work/variables/Demo" "$work/zarvel/Lang"
cp "$source_dir"/data/Lang/ZarvelMsg_*.txt "$work/zarvel/Lang/"
shot() { # kind keyword command...
    local kind=$1 keyword=$2 pid
    shift 2
    "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "${ZARVEL_SHOT_WAIT:-6}"
    import -window root "$out/$kind-$keyword.png"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ "$kind" = windows ] && "$wine_dir/wineserver" -k 2>/dev/null
    echo "$out/$kind-$keyword.png"
}
for keyword in "${keywords[@]}"; do
    argument=$keyword
    [ "$keyword" = Chooser ] && argument=""
    sed -e "s|@INSTALL@|$work/zarvel|" -e "s|@VARIABLES@|$work/variables|" "$source_dir/data/zarvel.ini" \
        >"$work/windows/zarvel.ini"
    ZARVEL_WINDIR=$work/windows shot linux "$keyword" "$linux_build/zarvel-vars" $argument
    sed -e "s|@INSTALL@|Z:${work//\//\\\\}\\\\zarvel|" -e "s|@VARIABLES@|Z:${work//\//\\\\}\\\\variables|" \
        "$source_dir/data/zarvel.ini" >"$work/windows/zarvel.ini"
    ZARVEL_WINDIR="Z:${work//\//\\}\\windows" shot windows "$keyword" "$wine_dir/wine64" \
        "$windows_build/zarvel-vars.exe" $argument
done
