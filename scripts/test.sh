#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless:
# the short fuzzing runs, the benchmarks (each bound a ratio against plain work measured
# in the same run, never an absolute time), the unit and GUI tests (with them the check
# that the translations hold every marked text of src/, finished), then the core's
# tests built for Windows and run under Wine, and the whole Windows program and its MSI,
# tested under Wine against the Linux build (Qt for Windows is built into a cache the
# first time: scripts/build-qt-windows.sh).
#
# Time budget: CI gives a run 90 minutes on a fresh machine; this command must stay within
# two thirds of it there (Qt for Windows built, every cache empty) and within 15 minutes
# with its caches (Qt for Windows, ccache). Each stage's time is printed against it.
#
# Under CI (CI set) nothing may be left out: a Qt for Windows that cannot be built, a
# locale that cannot be made, or a test skipped that tests/allowed_skips.txt does not allow
# on its system, fails the run. ZARVEL_QT_WINDOWS=skip, for a developer's own
# quick run, leaves the Windows program out and says so in the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
fresh_budget=3600
cached_budget=900
test_start=$(date +%s)
stage_start=$test_start
stage_end() {
    local took=$(($(date +%s) - stage_start))
    echo "   $1: $took s ($((took * 100 / fresh_budget))% of the ${fresh_budget} s budget of a fresh machine)"
    stage_start=$(date +%s)
}
die() {
    echo "FAILED: $*" >&2
    exit 1
}
under_ci() { [ -n "${CI:-}" ] && [ "${CI:-}" != false ]; }
if under_ci && [ "${ZARVEL_QT_WINDOWS:-build}" = skip ]; then
    die "ZARVEL_QT_WINDOWS=skip under CI: the Windows program must be tested"
fi

echo "== packages"
source scripts/packages.sh
zarvel_install_missing "${ZARVEL_TEST_PACKAGES[@]}" "${ZARVEL_WINDOWS_PACKAGES[@]}" "${ZARVEL_PACKAGING_PACKAGES[@]}"
stage_end "packages"

jobs=$(nproc 2>/dev/null || echo 2)
fuzz_seconds=${ZARVEL_FUZZ_SECONDS:-20}
# Every build goes through ccache: the second run rebuilds nothing that did not change.
export CCACHE_BASEDIR=$(pwd) CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Objects with debug information are shared between clones too (ccache would otherwise
# hash the build folder into them): a test binary's debug information may then name the
# folder of the clone that compiled it first, which no test reads.
export CCACHE_NOHASHDIR=true
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
ccache=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Qt for Windows, when its cache does not hold it yet, is built from here on beside the
# Linux stages, at the lowest priority: it takes only the time they leave (its configure
# runs on one core; tests wait on timers and locks), and has the machine to itself once
# they are done. Its output goes to build/qt-windows.log, shown at the Windows stage.
descendants() {
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        echo "$child"
        descendants "$child"
    done
}
qt_build_pid=
stop_qt_build() {
    if [ -n "$qt_build_pid" ] && kill -0 "$qt_build_pid" 2>/dev/null; then
        kill $(descendants "$qt_build_pid") "$qt_build_pid" 2>/dev/null || true
    fi
}
trap stop_qt_build EXIT
qt_windows=$(bash scripts/build-qt-windows.sh --path)
if [ ! -f "$qt_windows/.complete" ] && [ "${ZARVEL_QT_WINDOWS:-build}" != skip ]; then
    mkdir -p build
    ZARVEL_QT_NICE=19 bash scripts/build-qt-windows.sh >build/qt-windows.log 2>&1 &
    qt_build_pid=$!
    echo "   Qt for Windows is built beside the stages below, at the lowest priority (build/qt-windows.log)"
fi

echo "== fuzzing (libFuzzer, ${fuzz_seconds}s each, $jobs side by side)"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZARVEL_FUZZ=ON -DZARVEL_GUI=OFF -DZARVEL_TESTS=OFF -DZARVEL_SANITIZE=ON "${ccache[@]}" >/dev/null
# Only the fuzzers: the library of the command line, which none of them links, would be
# the longest file of this build.
fuzz_targets=()
for source in fuzz/fuzz_*.cpp; do
    fuzz_targets+=("$(basename "$source" .cpp)")
done
cmake --build build/fuzz -j"$jobs" --target "${fuzz_targets[@]}"
fuzz_one() {
    local fuzzer=$1 name corpus seeds=()
    name=$(basename "$fuzzer")
    corpus=build/fuzz/corpus-$name
    mkdir -p "$corpus"
    [ -d "tests/data/fuzz/$name" ] && seeds=("tests/data/fuzz/$name")
    if "$fuzzer" -max_total_time="$fuzz_seconds" -rss_limit_mb=4096 -print_final_stats=0 "$corpus" "${seeds[@]}" \
        >"build/fuzz/$name.log" 2>&1; then
        echo "$name: $(grep -E '^(#[0-9]+|Done)' "build/fuzz/$name.log" | tail -n 1)"
    else
        tail -n 60 "build/fuzz/$name.log"
        echo "$name found a fault"
        return 1
    fi
}
fuzzers=()
for fuzzer in build/fuzz/fuzz_*; do
    [ -x "$fuzzer" ] && fuzzers+=("$fuzzer")
done
((${#fuzzers[@]})) || die "no fuzzer was built"
pids=()
fuzz_failed=0
for fuzzer in "${fuzzers[@]}"; do
    fuzz_one "$fuzzer" &
    pids+=($!)
    if ((${#pids[@]} >= jobs)); then
        wait "${pids[0]}" || fuzz_failed=1
        pids=("${pids[@]:1}")
    fi
done
for pid in "${pids[@]}"; do
    wait "$pid" || fuzz_failed=1
done
((fuzz_failed == 0)) || die "a fuzzer found a fault"

stage_end "fuzzing"

echo "== benchmark (release build)"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZARVEL_BENCH=ON -DZARVEL_GUI=ON -DZARVEL_TESTS=OFF "${ccache[@]}" >/dev/null
cmake --build build/bench -j"$jobs"
for bench in build/bench/bench_*; do
    [ -x "$bench" ] && QT_QPA_PLATFORM=offscreen "$bench"
done

stage_end "benchmark"

echo "== the .deb of the release build"
bash tests/packaging/check_deb.sh . build/bench
stage_end ".deb"

echo "== unit and GUI tests (AddressSanitizer, UndefinedBehaviorSanitizer, offscreen)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARVEL_SANITIZE=ON "${ccache[@]}" >/dev/null
cmake --build build/test -j"$jobs"
# A German locale in the build tree, so that the tests can show that number reading does
# not follow the process locale (the decimal separator is always passed in).
mkdir -p build/test/locale
localedef -i de_DE -f UTF-8 build/test/locale/de_DE.UTF-8 ||
    die "the de_DE locale could not be made (Debian: locales): the number tests need it"
rm -rf build/test/results
(cd build/test && LOCPATH=$(pwd)/locale QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
bash tests/test_results.sh build/test/results

stage_end "unit and GUI tests"

# Qt for Windows is built once into a cache outside the work tree (about half an hour on
# two cores the first time, begun beside the stages above; nothing afterwards).
# ZARVEL_QT_WINDOWS=skip leaves it out when it is not there yet: the Windows build is then
# the core and its tests only.
windows_start=$(date +%s)
if [ -n "$qt_build_pid" ]; then
    echo "== Qt for Windows, built into its cache beside the stages above ($qt_windows)"
    # Nothing else runs now: back to normal priority where this user may raise it.
    renice -n 0 -p "$qt_build_pid" $(descendants "$qt_build_pid") >/dev/null 2>&1 || true
    qt_status=0
    wait "$qt_build_pid" || qt_status=$?
    qt_build_pid=
    sed 's/^/   /' build/qt-windows.log
    if ((qt_status != 0)); then
        # Outside CI, Qt is this machine's tooling rather than the program: the other
        # tests go on, and the last line says the Windows program was not tested.
        under_ci && die "Qt for Windows could not be built (see above): the Windows program cannot be tested"
        echo "   Qt for Windows could not be built (see above): THE WINDOWS PROGRAM IS NOT TESTED IN THIS RUN"
    fi
    stage_end "Qt for Windows (what was left of it after the stages above)"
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
cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE= "${ccache[@]}" \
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
"$wine_dir/wine64" wineboot -i >build/wineboot.log 2>&1 || true
# Every process of its making ended before the first test starts a program in it.
"$wine_dir/wineserver" -w
[ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] ||
    { cat build/wineboot.log; die "no Wine installation could be made in $WINEPREFIX (wineboot said the above)"; }
# Tahoma where a Windows machine has it (Debian's Wine ships it but does not show it).
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
# No window manager runs on the tests' Xvfb: Wine's windows unmanaged, else Wine waits for
# one at every window shown or hidden (about a second each).
"$wine_dir/wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
# The core's tests, and the GUI tests on the windows platform, each shard on its own Xvfb
# and copy of this Wine installation (tests/drive/private_display.sh).
rm -rf build/win/results
(cd build/win && ctest --output-on-failure -j"$jobs" --timeout 600)
bash tests/test_results.sh build/win/results windows
stage_end "core and GUI tests under Wine"

if [ $windows_gui = ON ]; then
    echo "== the Windows program under Wine against the Linux build (command line, editors, dialogs, MSI)"
    LSAN_OPTIONS=suppressions=$(pwd)/tests/lsan.supp \
        bash tests/drive/wine_program.sh . build/test build/win build/win/zarvel-vars-*-win64.msi
    stage_end "Windows program under Wine"
    echo "== real keystrokes into each editor's window: the Windows program under Wine against the Linux build (xcb)"
    # The release build's program: no sanitizer of its own reporting the X libraries.
    bash tests/drive/keystrokes.sh . build/bench build/win
    stage_end "keystrokes"
    # One after the other: beside the keystrokes on two cores, a window under Wine was
    # not up within the keystrokes' wait.
    echo "== the chooser and the editors under Wine at 96, 144 and 192 dpi (pictures in build/win/high-dpi)"
    rm -rf build/win/high-dpi
    bash tests/drive/high_dpi.sh . build/win build/win/high-dpi
    stage_end "high DPI"
    echo "== start-up under Wine: each editor against a bare window of its size (medians, ratio bounded)"
    ZARVEL_STARTUP_ROUNDS=${ZARVEL_STARTUP_ROUNDS:-3} bash tests/drive/startup_windows.sh . build/win
    stage_end "start-up under Wine"
fi
if [ $windows_gui = ON ]; then
    windows_took=$(($(date +%s) - windows_start))
    echo "   the Windows stages together: $windows_took s ($((windows_took * 100 / fresh_budget))% of the ${fresh_budget} s budget)"
fi
total=$(($(date +%s) - test_start))
if ((total <= cached_budget)); then
    budget="within the ${cached_budget} s of a run with its caches"
elif ((total <= fresh_budget)); then
    budget="within the ${fresh_budget} s of a fresh machine (a run with its caches should take ${cached_budget} s at most)"
else
    budget="OVER THE ${fresh_budget} s BUDGET of a fresh machine: CI stops at 5400 s"
fi
if [ $windows_gui = ON ]; then
    echo "All tests passed in $total s, $budget"
else
    echo "All tests that ran passed in $total s, $budget; the Windows program was NOT tested (no Qt for Windows)"
fi
