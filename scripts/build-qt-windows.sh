#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (static, release, Widgets only) from Debian's qt6-base
# source package with mingw-w64, using Debian's own Qt of the same version as the host
# tools, and installs it into a cache folder named by Qt's version and a hash of the
# configure options. A finished cache is reused as it is.
#
#   bash scripts/build-qt-windows.sh          # build when missing; prints the cache folder last
#   bash scripts/build-qt-windows.sh --path   # only print the cache folder (built or not)
#
# ZARVEL_QT_CACHE (default /var/cache/zarvel-qt) holds the installations and the work folder.
# Run as root on Debian (it may add a deb-src entry and install dpkg-dev).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cache_root=${ZARVEL_QT_CACHE:-/var/cache/zarvel-qt}
jobs=${ZARVEL_QT_JOBS:-$(nproc 2>/dev/null || echo 2)}
# Lowest priority by default, for a build started by hand beside other work; the test
# command, whose critical path it is, runs it at normal priority (ZARVEL_QT_NICE=0).
niceness=${ZARVEL_QT_NICE:-19}
# The Debian source package Qt is built from (a name of its own only to try a failure).
source_package=${ZARVEL_QT_SOURCE_PACKAGE:-qt6-base}
start=$(date +%s)
stage_start=$start
say() { echo "[qt-windows $(date +%H:%M:%S) +$(($(date +%s) - start))s] $*"; }
stage_done() {
    say "$1 took $(($(date +%s) - stage_start)) s"
    stage_start=$(date +%s)
}

# Debian's Qt is the host side (moc, rcc, uic and the CMake host information), so the
# target must be the same version.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
qt_version=${host_version%%+*}
if [ -z "$qt_version" ]; then
    echo "qt6-base-dev is not installed: Debian's Qt is needed as the host tools" >&2
    exit 2
fi

# What decides the result: the configure options, the toolchain and the source version.
# Static, release optimised for size, Widgets and Test only (Test for the GUI tests of the
# Windows build), the windows and offscreen platforms and the windowsvista style; no
# OpenGL, SQL, network, D-Bus, ICU, printing, XML, concurrent or tablets; the third-party
# libraries Qt bundles rather than the system's; and none of the widgets, formats and
# services the program does not use, each of which would cost build time on every fresh
# machine (the first build is the longest stage of the test command).
qt_options=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DFEATURE_optimize_size=ON
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DINPUT_opengl=no
    -DFEATURE_opengl=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_jpeg=OFF
    # No HarfBuzz: the program shows only Latin text (French, English, German, Italian),
    # which Qt lays out without it, from the font's own advances; HarfBuzz alone was an
    # eighth of this build. No ICO reader (the program's icon is a resource of the .exe)
    # and no style sheets (no window of the program sets one).
    -DFEATURE_harfbuzz=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_style_stylesheet=OFF
    # Debian's source leaves out the Wacom tablet header (wintab.h) that the windows
    # platform's tablet support needs; the program has no use for tablets.
    -DFEATURE_tabletevent=OFF
    # The Direct2D platform (the program uses the windows one) and what no window of the
    # program shows: graphics view, MDI, calendars and date editors, dials, LCD numbers,
    # font and colour dialogs, wizards, undo, column views, splash screens, tool boxes,
    # command links, syntax highlighting, PDF, ODF and Markdown, movies, tray icons,
    # shared memory, the Jalali and Islamic calendars, two proxy models, GIF, PPM and XBM.
    -DFEATURE_direct2d=OFF
    # The DirectWrite font database is built only with Direct2D, yet the windows platform
    # refers to it whenever DirectWrite 3 is there: off too (the GDI one is the default).
    -DFEATURE_directwrite3=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_undoview=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_sharedmemory=OFF
    -DFEATURE_systemsemaphore=OFF
    -DFEATURE_jalalicalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF
    -DFEATURE_hijricalendar=OFF
    -DFEATURE_transposeproxymodel=OFF
    -DFEATURE_concatenatetablesproxymodel=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_imageformat_ppm=OFF
    -DFEATURE_imageformat_xbm=OFF
)
toolchain_text='set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
'
compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)
key=$(printf '%s\n' "$host_version" "$compiler_version" "$toolchain_text" "${qt_options[@]}" | sha256sum | cut -c1-12)
prefix=$cache_root/qt-$qt_version-mingw64-static-$key

if [ "${1:-}" = "--path" ]; then
    echo "$prefix"
    exit 0
fi
if [ -f "$prefix/.complete" ]; then
    say "Qt $qt_version for Windows is in the cache: $prefix"
    echo "$prefix"
    exit 0
fi

say "building Qt $qt_version for Windows into $prefix"
# Tools: apt-get source needs dpkg-dev; the compiler, ccache and Ninja.
needed=(dpkg-dev g++-mingw-w64-x86-64-posix ccache ninja-build cmake qt6-base-dev)
missing=()
for p in "${needed[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    say "installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A deb-src entry mirroring the deb entry of Debian's archive, when there is none.
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    entry=/etc/apt/sources.list.d/zarvel-debian-src.sources
    uri=$(grep -hsE '^URIs:' /etc/apt/sources.list.d/debian.sources | head -n1 | awk '{print $2}')
    uri=${uri:-http://deb.debian.org/debian}
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    say "adding a deb-src entry for $uri $suite ($entry)"
    cat >"$entry" <<EOF
Types: deb-src
URIs: $uri
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    apt-get update -qq
fi
stage_done "preparation"

work=$cache_root/work-$qt_version
mkdir -p "$work"
source_dir=$(find "$work" -maxdepth 1 -type d -name "qt*base-$qt_version*" -print -quit)
if [ -z "$source_dir" ] || [ ! -f "$work/.source-complete" ]; then
    say "fetching the qt6-base source package into $work"
    rm -rf "$work"/*
    (cd "$work" && apt-get source -qq "$source_package=$host_version" >"$work/apt-source.log" 2>&1) ||
        { tail -n 30 "$work/apt-source.log"; exit 1; }
    source_dir=$(find "$work" -maxdepth 1 -type d -name "qt*base-$qt_version*" -print -quit)
    touch "$work/.source-complete"
fi
say "source: $source_dir"
stage_done "source"

printf '%s' "$toolchain_text" >"$work/toolchain.cmake"
build=$work/build-$key
mkdir -p "$build"
export CCACHE_BASEDIR=$work CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
if [ ! -f "$build/build.ninja" ]; then
    say "configuring"
    nice -n "$niceness" cmake -S "$source_dir" -B "$build" "${qt_options[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
        -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
        -DCMAKE_INSTALL_PREFIX="$prefix" >"$build/configure.log" 2>&1 ||
        { tail -n 60 "$build/configure.log"; rm -f "$build/build.ninja"; exit 1; }
    grep -E 'Qt is now configured|^-- Configuring done' "$build/configure.log" || true
fi
stage_done "configure"

say "building with $jobs jobs (nice $niceness); progress every 5 minutes"
nice -n "$niceness" cmake --build "$build" -j"$jobs" >"$build/build.log" 2>&1 &
builder=$!
while kill -0 "$builder" 2>/dev/null; do
    for _ in $(seq 60); do
        kill -0 "$builder" 2>/dev/null || break
        sleep 5
    done
    say "$(grep -oE '^\[[0-9]+/[0-9]+\]' "$build/build.log" | tail -n 1)"
done
if ! wait "$builder"; then
    grep -E 'error|FAILED' "$build/build.log" | head -n 20
    tail -n 30 "$build/build.log"
    exit 1
fi
stage_done "build"

rm -rf "$prefix"
cmake --install "$build" >"$build/install.log" 2>&1 || { tail -n 30 "$build/install.log"; exit 1; }
printf '%s\n' "$host_version" "$compiler_version" "${qt_options[@]}" >"$prefix/configure-options.txt"
touch "$prefix/.complete"
stage_done "install"
say "Qt $qt_version for Windows built in $(($(date +%s) - start)) s: $(du -sh "$prefix" | cut -f1) in $prefix"
echo "$prefix"
