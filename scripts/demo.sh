#!/usr/bin/env bash
# Installs what building and running the program need, builds it, lays out a demo
# installation under build/demo-install and opens the program on it.
# Usage: scripts/demo.sh [VArm|VGene|VMetal|VRipa|VPrefa|VTreil|VMaps|VAbout]
#    or: scripts/demo.sh --write|--check|--export|--apply ... (no window, no display needed)
# Standard output carries only the program's own output (so that --check --json can be
# piped); this script's lines go to the error stream, the installation and the build to
# build/demo.log.
#
# Without a display, the window opens on a virtual display of its own: the script saves a
# picture of it (build/demo-window.png), says so, and ends the program after
# ZARVEL_DEMO_SECONDS (60) or on Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

log=build/demo.log
mkdir -p build
: >"$log"
say() { echo "zarvel-vars demo: $*" >&2; }
failed() {
    say "$1 failed; the end of $log:"
    tail -n 40 "$log" >&2
    exit 2
}

if [ -n "$(zarvel_missing_packages "${ZARVEL_DEMO_PACKAGES[@]}")" ]; then
    say "installing $(zarvel_missing_packages "${ZARVEL_DEMO_PACKAGES[@]}" | tr '\n' ' ')(log: $log)"
    zarvel_install_missing "${ZARVEL_DEMO_PACKAGES[@]}" >>"$log" 2>&1 || failed "installing the packages"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/demo -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARVEL_TESTS=OFF "${launcher[@]}" >>"$log" 2>&1 ||
    failed "configuring the build"
# The build runs every time (ninja first re-checks the source folders for new files, so a
# dry run never says "no work to do"); it is said only once it builds something, with its
# progress on one line of the terminal.
set +e
cmake --build build/demo -j"$(nproc 2>/dev/null || echo 2)" 2>&1 | tee -a "$log" | {
    building=false
    while IFS= read -r line; do
        [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\]\ (.*)$ ]] || continue
        [[ "${BASH_REMATCH[3]}" == "Re-checking globbed directories..." ]] && continue
        if ! $building; then
            building=true
            say "building (the first build takes a few minutes; log: $log)"
        fi
        if [ -t 2 ]; then
            printf '\rzarvel-vars demo: built %s of %s steps' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >&2
        fi
    done
    if $building; then
        [ -t 2 ] && echo >&2
        say "built"
    fi
}
built=${PIPESTATUS[0]}
set -e
[ "$built" -eq 0 ] || failed "the build"

# The installation: zarvel.ini in its own "Windows" folder, the legends, a user folder
# whose var.ini holds a few values that --check reports (kept once the user has saved).
root=$(pwd)/build/demo-install
mkdir -p "$root/windows" "$root/variables/Demo" "$root/zarvel/Lang"
cp data/Lang/ZarvelMsg_*.txt "$root/zarvel/Lang/"
sed -e "s|@INSTALL@|$root/zarvel|" -e "s|@VARIABLES@|$root/variables|" data/zarvel.ini >"$root/windows/zarvel.ini"
[ -e "$root/variables/Demo/var.ini" ] || cp data/demo-var.ini "$root/variables/Demo/var.ini"
say "program: $(pwd)/build/demo/zarvel-vars; zarvel.ini: $root/windows/zarvel.ini (ZARVEL_WINDIR=$root/windows); the editors write into $root/variables/Demo"
export ZARVEL_WINDIR="$root/windows"
# Qt wants a private runtime folder; a login session has one, a root shell often not.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$root/runtime"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
fi

# The command line (--write, --check, -h, -V, ...) needs no display; a window needs one.
if [[ "${1:-}" == -* ]] || [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
    exec build/demo/zarvel-vars "$@"
fi

# No display: a virtual one of our own, whose screen Xvfb keeps in a file; the picture of
# the window is made from it once the program has drawn.
seconds=${ZARVEL_DEMO_SECONDS:-60}
picture=$(pwd)/build/demo-window.png
screen=$(mktemp -d)
display=""
for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
[ -n "$display" ] || { say "no free X display number for the virtual display"; exit 2; }
Xvfb "$display" -screen 0 1280x1024x24 -fbdir "$screen" -nolisten tcp >>"$log" 2>&1 &
xvfb=$!
program=""
finish() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$screen"
}
trap finish EXIT
trap 'echo >&2; say "stopped"; exit 0' INT TERM
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done
say "no display found: the window opens on a virtual display ($display) that nobody sees"
DISPLAY=$display QT_QPA_PLATFORM=xcb build/demo/zarvel-vars "$@" >&2 &
program=$!

# The window is drawn once the screen stops being blank and stays the same for a moment.
blank=$(md5sum <"$screen/Xvfb_screen0")
last="" same=0
for _ in $(seq 100); do
    sleep 0.2
    kill -0 "$program" 2>/dev/null || break
    now=$(md5sum <"$screen/Xvfb_screen0")
    if [ "$now" != "$blank" ] && [ "$now" = "$last" ]; then
        same=$((same + 1))
        [ "$same" -ge 3 ] && break
    else
        same=0
    fi
    last=$now
done
if ! kill -0 "$program" 2>/dev/null; then
    wait "$program" && status=0 || status=$?
    program=""
    say "the program ended (status $status) before its window could be seen"
    exit "$status"
fi
if xwdtopnm "$screen/Xvfb_screen0" 2>>"$log" | pnmcrop 2>>"$log" | pnmtopng >"$picture" 2>>"$log"; then
    say "a picture of the window: $picture"
else
    say "the picture of the window could not be made (see $log)"
fi
say "the program runs for ${seconds} s (ZARVEL_DEMO_SECONDS), or until Ctrl+C; to use the window, run this in a desktop session"
for _ in $(seq "$seconds"); do
    kill -0 "$program" 2>/dev/null || break
    sleep 1
done
if kill -0 "$program" 2>/dev/null; then
    say "${seconds} s: the demo ends"
else
    wait "$program" && status=0 || status=$?
    program=""
    say "the program ended (status $status)"
fi
