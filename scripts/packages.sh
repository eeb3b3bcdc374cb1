# Debian packages, sourced by the other scripts.
# What building and running the program needs (the demo installs these): the compiler and
# build tools, Qt, its translation compiler and its own translations, the command line's
# header-only libraries (CLI11, JSON), a font, and a virtual display for machines without
# one.
ZARVEL_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core
                 libcli11-dev nlohmann-json3-dev
                 xvfb xauth)
# What the demo needs besides: the tools that turn the virtual display's screen into a
# picture, when there is no display.
ZARVEL_DEMO_PACKAGES=(netpbm)
# What only the tests need: clang and its sanitizer runtimes for the fuzzers, GoogleTest,
# and locales for the German-locale test.
# bindfs mounts one folder twice (two workstations on one share, tests/drive/shared_mounts.sh).
ZARVEL_TEST_PACKAGES=(clang libclang-rt-14-dev libgtest-dev libgmock-dev locales bindfs)
# The Windows build of the core and its tests, run under Wine: the cross compiler (POSIX
# threads), Wine, and GoogleTest's sources to build it with that compiler.
ZARVEL_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 googletest)
# The packages (scripts/package.sh) and the Windows program's tests: the MSI is made with
# wixl; the .deb's dependencies are found by dpkg-shlibdeps (dpkg-dev), which also
# fetches Qt's source for Windows; Qt for Windows is built with ccache; Wine shows the
# Windows program's windows on a virtual X display, with the fonts Windows has (fonts-wine);
# xdotool types the keystroke tests' keys through that display.
ZARVEL_PACKAGING_PACKAGES=(wixl msitools dpkg-dev ccache xvfb fonts-wine xdotool)

# The packages of ZARVEL_PACKAGES and of the arguments that are not installed, one a line.
zarvel_missing_packages() {
    local p
    for p in "${ZARVEL_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

# Installs whatever is missing of ZARVEL_PACKAGES and the arguments (as root on Debian;
# nothing is done when all is there). Says what it installs on the error stream.
zarvel_install_missing() {
    local missing
    mapfile -t missing < <(zarvel_missing_packages "$@")
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}" >&2
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}
