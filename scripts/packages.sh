# Debian packages the build, the tests and the demo need; sourced by the other scripts.
ZARVEL_PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev libgl-dev
                 libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core locales)
# The Windows build of the core and its tests, run under Wine: the cross compiler (POSIX
# threads), Wine, and GoogleTest's sources to build it with that compiler.
ZARVEL_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 googletest)
# The packages (scripts/package.sh) and the Windows program's tests: the MSI is made with
# wixl; the .deb's dependencies are found by dpkg-shlibdeps (dpkg-dev), which also
# fetches Qt's source for Windows; Qt for Windows is built with ccache; Wine shows the
# Windows program's windows on a virtual X display, with the fonts Windows has (fonts-wine).
ZARVEL_PACKAGING_PACKAGES=(wixl msitools dpkg-dev ccache xvfb fonts-wine)

# Installs whatever is missing (as root on Debian; nothing is done when all is there).
zarvel_install_missing() {
    local missing=() p
    for p in "${ZARVEL_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}
