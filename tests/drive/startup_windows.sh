#!/usr/bin/env bash
# Start-up of the Windows program under Wine, on its windows platform on a private Xvfb:
# from process creation to the first editor window shown (bench/bench_startup_windows.cpp),
# against a bare static Qt window of the same size built the same way, the two alternating,
# one process each. Prints the medians and the ratio per editor; fails only when a ratio is
# beyond a loose bound, never on a time (the machine may be busy).
#
#   startup_windows.sh SOURCE_DIR WINDOWS_BUILD
# WINEPREFIX must name a prepared Wine installation; ZARVEL_STARTUP_ROUNDS (default 5).
set -uo pipefail
source_dir=$(cd "$1" && pwd)
windows_build=$(cd "$2" && pwd)
wine_dir=/usr/lib/wine
wine=${ZARVEL_WINE:-$wine_dir/wine64}
rounds=${ZARVEL_STARTUP_ROUNDS:-5}
# Today the ratios are near 1 (Wine's own start dominates both); a start-up several times
# the bare window's is a fault, the noise of a shared machine is not.
bound=3
export WINEDEBUG=-all
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d /tmp/zarvel-startup.XXXXXX)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$work/display")
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
root=$work/installation
mkdir -p "$root/windows" "$root/variables/Demo" "$root/zarvel/Lang"
cp "$source_dir"/data/Lang/ZarvelMsg_*.txt "$root/zarvel/Lang/"
windows_root=$(printf 'Z:%s' "${root//\//\\}")
sed -e "s|@INSTALL@|${windows_root//\\/\\\\}\\\\zarvel|" -e "s|@VARIABLES@|${windows_root//\\/\\\\}\\\\variables|" \
    "$source_dir/data/zarvel.ini" | sed 's/\r*$/\r/' >"$root/windows/zarvel.ini"
export ZARVEL_WINDIR=$windows_root\\windows
bench=$windows_build/bench_startup_windows.exe
# One Wine server for every run, as on a desktop session, started here once any server of
# this Wine installation has ended: started while the one that had just changed its registry
# was still running, the first program hung without a window.
"$wine_dir/wineserver" -w
"$wine_dir/wineserver" -p 60
# No run may hold the test command up: one that shows no window within two minutes is
# ended, and the editor it measured fails.
run_limit=120
timeout "$run_limit" "$wine" "$bench" bare 100 100 >/dev/null 2>&1 # the first run loads Wine's files

# One measurement. A run that shows no window (seen once in some hundred runs on a fresh
# machine, never here) is said with its status (124: ended at the limit) and made once more;
# a second loss in a row fails the editor.
measure_once() {
    timeout "$run_limit" "$wine" "$bench" "$@" 2>/dev/null | tr -d '\r' | awk '/^startup /{print $2, $3}'
    return "${PIPESTATUS[0]}"
}
measure() {
    local line status
    line=$(measure_once "$@")
    status=$?
    if [ -z "$line" ]; then
        echo "   note: '$*' showed no window (status $status); run once more" >&2
        line=$(measure_once "$@")
    fi
    [ -n "$line" ] && echo "$line"
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
failures=0
for keyword in VArm VGene VMetal VRipa VPrefa VTreil VMaps; do
    read -r _ size < <(measure "$keyword")
    if [ -z "${size:-}" ]; then
        echo "FAIL: $keyword: no window was shown"
        failures=$((failures + 1))
        continue
    fi
    : >"$work/editor" && : >"$work/bare"
    for _ in $(seq "$rounds"); do
        measure "$keyword" | awk '{print $1}' >>"$work/editor"
        measure bare "${size%x*}" "${size#*x}" | awk '{print $1}' >>"$work/bare"
    done
    if [ "$(grep -c . "$work/editor")" -ne "$rounds" ] || [ "$(grep -c . "$work/bare")" -ne "$rounds" ]; then
        echo "FAIL: $keyword: a run showed no window within $run_limit s"
        failures=$((failures + 1))
        continue
    fi
    editor=$(median <"$work/editor")
    bare=$(median <"$work/bare")
    ratio=$(awk -v e="$editor" -v b="$bare" 'BEGIN {printf "%.2f", e / b}')
    echo "   $keyword ($size): editor $editor ms, bare window $bare ms (medians of $rounds), ratio $ratio"
    if awk -v r="$ratio" -v b="$bound" 'BEGIN {exit !(r > b)}'; then
        echo "FAIL: $keyword starts $ratio times as slowly as a bare window (bound $bound)"
        failures=$((failures + 1))
    fi
done
"$wine_dir/wineserver" -k 2>/dev/null
((failures == 0)) || exit 1
echo "start-up under Wine: every editor within $bound times a bare window"
