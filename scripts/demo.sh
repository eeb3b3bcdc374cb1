#!/usr/bin/env bash
# Installs what building and running the program need, builds it, lays out a demo
# installation under build/demo-install and opens the program on it.
# Usage: scripts/demo.sh [VArm|VGene|VMetal|VRipa|VPrefa|VTreil|VMaps|VAbout]
#    or: scripts/demo.sh --write|--check [OPTIONS] MODULE...   (no window, no display needed)
# Standard output carries only the program's own output (so that --check --json can be
# piped); this script's lines go to the error stream, the installation and the build to
# build/demo.log.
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

if [ -n "$(zarvel_missing_packages)" ]; then
    say "installing $(zarvel_missing_packages | tr '\n' ' ')(log: $log)"
    zarvel_install_missing >>"$log" 2>&1 || failed "installing the packages"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
say "building, first time takes a few minutes… (log: $log)"
cmake -S . -B build/demo -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARVEL_TESTS=OFF "${launcher[@]}" >>"$log" 2>&1 ||
    failed "configuring the build"
cmake --build build/demo -j"$(nproc 2>/dev/null || echo 2)" >>"$log" 2>&1 || failed "the build"

# The installation: zarvel.ini in its own "Windows" folder, the legends, a user folder.
root=$(pwd)/build/demo-install
mkdir -p "$root/windows" "$root/variables/Demo" "$root/zarvel/Lang"
cp data/Lang/ZarvelMsg_*.txt "$root/zarvel/Lang/"
sed -e "s|@INSTALL@|$root/zarvel|" -e "s|@VARIABLES@|$root/variables|" data/zarvel.ini >"$root/windows/zarvel.ini"
say "program: $(pwd)/build/demo/zarvel-vars; zarvel.ini: $root/windows/zarvel.ini (ZARVEL_WINDIR=$root/windows); the editors write into $root/variables/Demo"
export ZARVEL_WINDIR="$root/windows"

# A window needs a display; without one, a virtual display (Xvfb) stands in. The command
# line (--write, --check, -h, -V) needs none.
if [[ "${1:-}" != -* ]] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    if command -v xvfb-run >/dev/null; then
        say "no display found: the window opens on a virtual display (Xvfb), where nobody sees it"
        QT_QPA_PLATFORM=xcb exec xvfb-run -a build/demo/zarvel-vars "$@"
    fi
    say "no display found (DISPLAY is not set) and no xvfb-run: run it in a desktop session, or install xvfb and xauth"
    exit 2
fi
exec build/demo/zarvel-vars "$@"
