#!/usr/bin/env bash
# Installs what is missing, builds, lays out a demo installation under build/demo-install
# and opens the program on it. Usage: scripts/demo.sh [VArm|VGene|VMetal|VRipa|VPrefa|VTreil|VMaps|VAbout]
# or scripts/demo.sh --write|--check MODULE... (no window, no display needed)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
zarvel_install_missing

# --write and --check need no display.
if [[ "${1:-}" != --* ]] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "zarvel-vars demo: no display found (DISPLAY is not set); run it in a desktop session, or under Xvfb: xvfb-run -a scripts/demo.sh $*" >&2
    exit 2
fi

cmake -S . -B build/demo -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARVEL_TESTS=OFF >/dev/null
cmake --build build/demo -j"$(nproc 2>/dev/null || echo 2)"

# The installation: zarvel.ini in its own "Windows" folder, the legends, a user folder.
root=$(pwd)/build/demo-install
mkdir -p "$root/windows" "$root/variables/Demo" "$root/zarvel/Lang"
cp data/Lang/ZarvelMsg_*.txt "$root/zarvel/Lang/"
sed -e "s|@INSTALL@|$root/zarvel|" -e "s|@VARIABLES@|$root/variables|" data/zarvel.ini >"$root/windows/zarvel.ini"

echo "Demo installation: $root (the editors write into $root/variables/Demo)"
ZARVEL_WINDIR="$root/windows" exec build/demo/zarvel-vars "$@"
