#!/usr/bin/env bash
# The .deb of a Linux release build: what it holds is what `cmake --install` lays out, its
# dependencies name Debian's Qt, its documentation is where Debian keeps a package's, and
# the program unpacked from it answers --version and writes an installation's files with
# the legends it carries, from the example zarvel.ini it carries.
#
#   check_deb.sh SOURCE_DIR BUILD_DIR      (BUILD_DIR: a release build with the GUI)
set -euo pipefail
source_dir=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work=$(mktemp -d /tmp/zarvel-deb.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$build"/zarvel-vars_*_amd64.deb)
echo "   $(basename "$deb"): $(stat -c %s "$deb") bytes"

# The same files as an installation made by CMake.
DESTDIR="$work/installed" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/installed" && find . -type f | sort) >"$work/installed.txt"
dpkg-deb -x "$deb" "$work/unpacked"
(cd "$work/unpacked" && find . -type f | sort) >"$work/deb.txt"
if cmp -s "$work/installed.txt" "$work/deb.txt"; then
    echo "   files: $(wc -l <"$work/deb.txt"), as cmake --install lays them out"
else
    fail "the .deb holds other files than cmake --install lays out"
    diff "$work/installed.txt" "$work/deb.txt" || true
fi
for f in ./usr/bin/zarvel-vars ./usr/share/applications/zarvel-vars.desktop \
    ./usr/share/icons/hicolor/256x256/apps/zarvel-vars.png ./usr/share/man/man1/zarvel-vars.1.gz \
    ./usr/share/zarvel-vars/Lang/ZarvelMsg_FRA.txt ./usr/share/zarvel-vars/Lang/ZarvelMsg_ENG.txt \
    ./usr/share/zarvel-vars/Lang/ZarvelMsg_DEU.txt ./usr/share/zarvel-vars/Lang/ZarvelMsg_ITA.txt \
    ./usr/share/doc/zarvel-vars/copyright ./usr/share/doc/zarvel-vars/changelog.gz \
    ./usr/share/doc/zarvel-vars/README.md ./usr/share/doc/zarvel-vars/examples/zarvel.ini; do
    grep -qxF "$f" "$work/deb.txt" || fail "the .deb lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    [[ "$depends" == *"$package"* ]] || fail "the .deb does not depend on $package ($depends)"
done
# The desktop entry opens the chooser; the manual page reads.
grep -qx 'Exec=zarvel-vars' "$work/unpacked/usr/share/applications/zarvel-vars.desktop" ||
    fail "the desktop entry does not start zarvel-vars"
zcat "$work/unpacked/usr/share/man/man1/zarvel-vars.1.gz" | grep -qF -- '.B \-\-write' || fail "the manual page lacks --write"
# The documentation: a copyright file in Debian's format, a changelog whose last entry is
# this version, README's links to its longer parts leading to files the package holds.
doc=$work/unpacked/usr/share/doc/zarvel-vars
head -n 1 "$doc/copyright" | grep -qF 'copyright-format/1.0' || fail "the copyright file is not in Debian's format"
package_version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$doc/changelog.gz" | sed -n '1s/^zarvel-vars (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$package_version" ] ||
    fail "the changelog's last entry is \"$changelog_version\", the package $package_version"
for link in $(grep -o '](docs/[^)#]*' "$doc/README.md" | sed 's/^](//' | sort -u); do
    [ -f "$doc/$link" ] || fail "README links to $link, which the package lacks"
done

# The unpacked program on an installation that uses the unpacked legends.
program=$work/unpacked/usr/bin/zarvel-vars
version=$("$program" --version)
[ "$version" = "$("$build/zarvel-vars" --version)" ] || fail "the packaged program says \"$version\""
# The example zarvel.ini as a user makes it his: its two folders written (its user is
# Default: the variables folder itself holds var.ini and the LISP files).
example=$doc/examples/zarvel.ini
grep -qx $'Zarvel=/usr/share/zarvel-vars\r' "$example" || fail "the example zarvel.ini does not name the package's legends"
mkdir -p "$work/windows" "$work/variables"
sed -e "s|^Zarvel=/usr/share/zarvel-vars|Zarvel=$work/unpacked/usr/share/zarvel-vars|" \
    -e "s|^Variables=[^\r]*|Variables=$work/variables|" "$example" >"$work/windows/zarvel.ini"
ZARVEL_WINDIR=$work/windows "$program" --write all >/dev/null || fail "the packaged program's --write all failed"
written=$(find "$work/variables" -maxdepth 1 -type f | wc -l)
[ "$written" -ge 8 ] || fail "the packaged program's --write all wrote $written files"
echo "   the packaged program: \"$version\", --write all wrote $written files"

if [ "$failures" -ne 0 ]; then
    echo ".deb: $failures failures"
    exit 1
fi
echo ".deb: complete"
