#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless:
# the short fuzzing runs, the benchmarks (each bound a ratio against plain work measured
# in the same run, never an absolute time), the unit and GUI tests, then the core's
# tests built for Windows and run under Wine, and the whole Windows program and its MSI,
# tested under Wine against the Linux build (Qt for Windows is built into a cache the
# first time: scripts/build-qt-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
zarvel_install_missing "${ZARVEL_TEST_PACKAGES[@]}" "${ZARVEL_WINDOWS_PACKAGES[@]}" "${ZARVEL_PACKAGING_PACKAGES[@]}"

jobs=$(nproc 2>/dev/null || echo 2)
fuzz_seconds=${ZARVEL_FUZZ_SECONDS:-20}
test_start=$(date +%s)
stage_start=$test_start
stage_end() {
    echo "   $1: $(($(date +%s) - stage_start)) s"
    stage_start=$(date +%s)
}

echo "== fuzzing (libFuzzer, ${fuzz_seconds}s each)"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZARVEL_FUZZ=ON -DZARVEL_GUI=OFF -DZARVEL_TESTS=OFF -DZARVEL_SANITIZE=ON >/dev/null
cmake --build build/fuzz -j"$jobs"
for fuzzer in build/fuzz/fuzz_*; do
    [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    corpus=build/fuzz/corpus-$name
    mkdir -p "$corpus"
    seeds=()
    [ -d "tests/data/fuzz/$name" ] && seeds=("tests/data/fuzz/$name")
    "$fuzzer" -max_total_time="$fuzz_seconds" -rss_limit_mb=4096 -print_final_stats=0 "$corpus" "${seeds[@]}" \
        >"build/fuzz/$name.log" 2>&1 || { tail -n 60 "build/fuzz/$name.log"; echo "$name found a fault"; exit 1; }
    echo "$name: $(grep -E '^(#[0-9]+|Done)' "build/fuzz/$name.log" | tail -n 1)"
done

stage_end "fuzzing"

echo "== benchmark (release build)"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZARVEL_BENCH=ON -DZARVEL_GUI=ON -DZARVEL_TESTS=OFF >/dev/null
cmake --build build/bench -j"$jobs"
for bench in build/bench/bench_*; do
    [ -x "$bench" ] && QT_QPA_PLATFORM=offscreen "$bench"
done

stage_end "benchmark"

echo "== the .deb of the release build"
bash tests/packaging/check_deb.sh . build/bench
stage_end ".deb"

echo "== unit and GUI tests (AddressSanitizer, UndefinedBehaviorSanitizer, offscreen)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARVEL_SANITIZE=ON >/dev/null
cmake --build build/test -j"$jobs"
# A German locale in the build tree, so that the tests can show that number reading does
# not follow the process locale (the decimal separator is always passed in).
mkdir -p build/test/locale
localedef -i de_DE -f UTF-8 build/test/locale/de_DE.UTF-8 2>/dev/null || echo "no de_DE locale: one test will be skipped"
(cd build/test && LOCPATH=$(pwd)/locale QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

stage_end "unit and GUI tests"

# Qt for Windows is built once into a cache outside the work tree (about 35 minutes on two
# cores the first time, nothing afterwards). ZARVEL_QT_WINDOWS=skip leaves it out when it is
# not there yet: the Windows build is then the core and its tests only.
qt_windows=$(bash scripts/build-qt-windows.sh --path)
if [ ! -f "$qt_windows/.complete" ] && [ "${ZARVEL_QT_WINDOWS:-build}" != skip ]; then
    echo "== Qt for Windows, built once into its cache ($qt_windows)"
    # Qt is this machine's tooling, not the program: a build that fails (its source out of
    # reach) leaves the Windows program's tests out, loudly, rather than stopping the rest.
    bash scripts/build-qt-windows.sh ||
        echo "   Qt for Windows could not be built (see above): THE WINDOWS PROGRAM IS NOT TESTED IN THIS RUN"
    stage_end "Qt for Windows"
fi
windows_gui=OFF
if [ -f "$qt_windows/.complete" ]; then
    windows_gui=ON
    echo "== core tests and the whole program built for Windows (mingw-w64, static, Qt from $qt_windows), run under Wine"
else
    echo "== core tests built for Windows (mingw-w64, static), run under Wine"
    echo "   Qt for Windows is not in the cache ($qt_windows): the Windows program, its MSI and"
    echo "   their Wine tests are left out. Build it once with: bash scripts/build-qt-windows.sh"
fi
# Without optimisation or debug information: the quickest to build and link.
cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE= \
    -DZARVEL_GUI=$windows_gui -DZARVEL_WINDOWS_QT="$([ $windows_gui = ON ] && echo "$qt_windows")" >/dev/null
if [ $windows_gui = ON ]; then
    cmake --build build/win -j"$jobs" --target all msi
else
    cmake --build build/win -j"$jobs"
fi
stage_end "Windows build"
wine_dir=/usr/lib/wine # where Debian puts wine64 and wineserver
# A throw-away Wine installation, made once before the tests start side by side.
WINEPREFIX=$(mktemp -d /tmp/zarvel-wine.XXXXXX)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '"$wine_dir/wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
"$wine_dir/wine64" wineboot -i >/dev/null 2>&1
# Tahoma where a Windows machine has it (Debian's Wine ships it but does not show it).
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
(cd build/win && ctest --output-on-failure -j"$jobs" --timeout 600)
stage_end "core tests under Wine"

if [ $windows_gui = ON ]; then
    echo "== the Windows program under Wine against the Linux build (command line, editors, dialogs, MSI)"
    LSAN_OPTIONS=suppressions=$(pwd)/tests/lsan.supp \
        bash tests/drive/wine_program.sh . build/test build/win build/win/zarvel-vars-*-win64.msi
    stage_end "Windows program under Wine"
fi
if [ $windows_gui = ON ]; then
    echo "All tests passed in $(($(date +%s) - test_start)) s"
else
    echo "All tests that ran passed in $(($(date +%s) - test_start)) s; the Windows program was NOT tested (no Qt for Windows)"
fi
