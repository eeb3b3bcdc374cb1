#!/usr/bin/env bash
# Builds the packages into dist/ (on Debian, as root; installs what is missing):
#   zarvel-vars_<version>_amd64.deb        Linux: the program, legends, desktop entry, icon, manual page
#   zarvel-vars-<version>-win64.msi        Windows: per-machine install into Program Files\Zarvel
#   zarvel-vars-<version>-win64.zip        Windows: the same files in a plain archive
# The Windows program needs Qt built for Windows: the first run builds it from Debian's
# source into a cache under /var/cache (an hour or more on two cores), later runs reuse it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
zarvel_install_missing "${ZARVEL_WINDOWS_PACKAGES[@]}" "${ZARVEL_PACKAGING_PACKAGES[@]}"
jobs=$(nproc 2>/dev/null || echo 2)
export CCACHE_BASEDIR=$(pwd)
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
start=$(date +%s)
stage_start=$start
stage_end() {
    echo "   $1: $(($(date +%s) - stage_start)) s"
    stage_start=$(date +%s)
}
rm -rf dist
mkdir -p dist

echo "== the .deb (Linux, release build)"
cmake -S . -B build/package-linux -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARVEL_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build build/package-linux -j"$jobs"
(cd build/package-linux && cpack -G DEB >/dev/null)
cp build/package-linux/zarvel-vars_*.deb dist/
stage_end ".deb"

echo "== Qt for Windows (from the cache, or built once)"
qt=$(bash scripts/build-qt-windows.sh | tail -n 1)
stage_end "Qt for Windows"

echo "== the Windows program, its MSI and its .zip"
cmake -S . -B build/package-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DZARVEL_TESTS=OFF -DZARVEL_WINDOWS_QT="$qt" "${launcher[@]}" >/dev/null
cmake --build build/package-windows -j"$jobs" --target all msi
(cd build/package-windows && cpack -G ZIP >/dev/null)
cp build/package-windows/zarvel-vars-*-win64.msi build/package-windows/zarvel-vars-*-win64.zip dist/
stage_end "Windows packages"

echo "Packages in dist/ (made in $(($(date +%s) - start)) s):"
ls -l dist
