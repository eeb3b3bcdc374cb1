#!/usr/bin/env bash
# Runs a Windows program under Wine with windows of its own: on a private Xvfb (its Qt
# platform is "windows", since Wine hands it no QT_* variable) and in a private copy of the
# Wine installation WINEPREFIX names, so that programs run side by side (ctest's shards)
# never take the keyboard focus or the foreground window from each other.
#
#   private_display.sh WINE PROGRAM [ARGUMENT]...
# Exit status: the program's.
set -uo pipefail
wine=$1
shift
wine_dir=$(dirname "$(readlink -f "$wine")")
[ -x "$wine_dir/wineserver" ] || wine_dir=/usr/lib/wine
work=$(mktemp -d /tmp/zarvel-display.XXXXXX)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "private_display.sh: Xvfb did not start" >&2
    kill "$xvfb" 2>/dev/null
    rm -rf "$work"
    exit 2
fi
if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    cp -a "$WINEPREFIX" "$work/wine"
    export WINEPREFIX=$work/wine
fi
cleanup() {
    WINEPREFIX=$work/wine "$wine_dir/wineserver" -k 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=:$(cat "$work/display")
unset WAYLAND_DISPLAY
# No window manager runs on the Xvfb: Wine is told so (its windows unmanaged), else it waits
# for one at each window shown and hidden (about a second each).
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
"$wine" "$@"
