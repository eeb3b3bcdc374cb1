#!/usr/bin/env bash
# The Windows program's windows under Wine at 96, 144 and 192 dots per inch (100, 150 and
# 200 %), set as Windows users set it: the Wine installation's LogPixels value (no QT_*
# variable, which Wine would not pass anyway). For the chooser and each editor, on every
# page (zarvel-drive's geometry step): each caption's text fits its label, no two controls
# overlap, and the window fits the 1280x1024 screen at 144 dpi (and is said at 96 and 192).
# The pictures of every page stay in OUT for a person: OUT/<dpi>-<window>-<page>.png.
#
#   high_dpi.sh SOURCE_DIR WINDOWS_BUILD OUT
# WINEPREFIX must name a prepared Wine installation (wineboot done); it is copied, not changed.
set -uo pipefail
source_dir=$(cd "$1" && pwd)
windows_build=$(cd "$2" && pwd)
mkdir -p "$3"
out=$(cd "$3" && pwd)
wine_dir=/usr/lib/wine
wine=${ZARVEL_WINE:-$wine_dir/wine64}
export WINEDEBUG=-all
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
work=$(mktemp -d /tmp/zarvel-dpi.XXXXXX)
cp -a "$WINEPREFIX" "$work/wine"
export WINEPREFIX=$work/wine
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$work/display")
cleanup() {
    "$wine_dir/wineserver" -k 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

root=$work/installation
mkdir -p "$root/windows" "$root/variables/Demo" "$root/zarvel/Lang"
cp "$source_dir"/data/Lang/ZarvelMsg_*.txt "$root/zarvel/Lang/"
windows_root=$(printf 'Z:%s' "${root//\//\\}")
sed -e "s|@INSTALL@|${windows_root//\\/\\\\}\\\\zarvel|" -e "s|@VARIABLES@|${windows_root//\\/\\\\}\\\\variables|" \
    "$source_dir/data/zarvel.ini" | sed 's/\r*$/\r/' >"$root/windows/zarvel.ini"

windows=(x:CChoixForm VArm:CArmatureForm VGene:CGeneralForm VMetal:CMetalForm VRipa:CRipaForm
    VPrefa:CPrefaForm VTreil:CTreillisForm VMaps:CMapsForm)
for dpi in 96 144 192; do
    # Where Windows keeps the system DPI, and the user's setting of it.
    "$wine" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
        /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    "$wine_dir/wineserver" -k 2>/dev/null
    "$wine_dir/wineserver" -w 2>/dev/null
    for entry in "${windows[@]}"; do
        keyword=${entry%%:*}
        form=${entry#*:}
        ZARVEL_WINDIR=$(printf 'Z:%s' "${root//\//\\}")\\windows "$wine" "$windows_build/zarvel-drive.exe" \
            "$keyword" "geometry=$(printf 'Z:%s' "${out//\//\\}")\\$dpi-$form" 2>/dev/null |
            tr -d '\r' >"$work/run.txt"
        grep -q '^platform windows$' "$work/run.txt" || fail "$dpi dpi, $form: not on the windows platform"
        said=$(grep "^geometry $form: " "$work/run.txt")
        if [ -z "$said" ]; then
            fail "$dpi dpi, $form: no window checked"
            head -n 5 "$work/run.txt"
            continue
        fi
        echo "   ${said#geometry }"
        [[ "$said" == *" $dpi dpi,"* ]] || fail "$dpi dpi, $form: the program did not see $dpi dpi"
        while IFS= read -r fault; do
            # A window larger than the screen counts at 144 dpi (a 1280x1024 screen at 150 %).
            [[ "$fault" == *"larger than the screen"* ]] && [ "$dpi" != 144 ] && continue
            fail "$dpi dpi, $form: ${fault#geometry fault: }"
        done < <(grep '^geometry fault' "$work/run.txt")
    done
done
echo "   pictures: $(find "$out" -name '*.png' | wc -l) in $out"
if ((failures)); then
    echo "high DPI: $failures faults"
    exit 1
fi
echo "high DPI: every window fits at 96, 144 and 192 dpi"
