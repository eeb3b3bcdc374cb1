#!/usr/bin/env bash
# The command line on an installation laid out like the demo, with no display at all:
# --check finds nothing for a fresh user, --write all writes every editor's files, and a
# var.ini with a fault makes --check say so with status 1.
set -euo pipefail
program=$1
source_dir=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/windows" "$root/variables/Demo" "$root/zarvel/Lang"
cp "$source_dir"/data/Lang/ZarvelMsg_*.txt "$root/zarvel/Lang/"
sed -e "s|@INSTALL@|$root/zarvel|" -e "s|@VARIABLES@|$root/variables|" "$source_dir/data/zarvel.ini" \
    >"$root/windows/zarvel.ini"
export ZARVEL_WINDIR="$root/windows"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

"$program" --check all
"$program" --write all
for file in VAR_TREI.LSP VAR_MET.LSP var.ini; do
    [ -s "$root/variables/Demo/$file" ] || { echo "missing: $file"; exit 1; }
done
"$program" --check all

# The demo user's var.ini: what README's examples show.
cp "$source_dir/data/demo-var.ini" "$root/variables/Demo/var.ini"
status=0
"$program" --check all >"$root/check.txt" || status=$?
[ "$status" -eq 1 ] || { echo "--check gave status $status for the demo's var.ini"; exit 1; }
for key in ch_artec rec_min_trans xm_co_axes; do
    grep -q " $key = " "$root/check.txt" || { echo "--check did not report $key:"; cat "$root/check.txt"; exit 1; }
done

# --json: one JSON document on standard output whatever happens, as Python's reader sees it.
json_case() {
    local what=$1 expected=$2 status=0
    shift 2
    "$program" "$@" >"$root/out.json" 2>/dev/null || status=$?
    [ "$status" -eq "$expected" ] || { echo "$what: status $status, not $expected"; exit 1; }
    python3 -m json.tool "$root/out.json" >/dev/null || { echo "$what: not JSON:"; cat "$root/out.json"; exit 1; }
}
if command -v python3 >/dev/null; then
    mkdir -p "$root/variables/Paul"
    printf '[Var_treil]\r\nch_artec=\xff\r\n' >"$root/variables/Paul/var.ini"
    json_case "findings, and a byte that is no text" 1 --check --json --all-users all
    mkdir -p "$root/variables/Broken/var.ini"
    json_case "an unreadable var.ini under --all-users" 2 --check --json --all-users all
    json_case "--write under --all-users" 2 --write --json --all-users VMetal
    json_case "a usage error" 64 --check --json --user
    mv "$root/windows/zarvel.ini" "$root/windows/zarvel.ini.away"
    json_case "a missing zarvel.ini" 3 --check --json all
    mv "$root/windows/zarvel.ini.away" "$root/windows/zarvel.ini"
else
    echo "no python3: the JSON is checked by the unit tests only"
fi
# --export: a file or a pipe gets the standard's Windows-1252 bytes; a UTF-8 terminal is
# shown UTF-8, lines ending as its own, a value's escape sequence made harmless.
printf '[Var_gene]\r\nx_lieu_bureau=Gen\xe8ve\x1b[2J\r\n' >"$root/variables/Demo/var.ini"
"$program" --export --keys x_lieu_bureau VGene >"$root/standard.ini"
grep -q $'^x_lieu_bureau=Gen\xe8ve\x1b\\[2J\r$' "$root/standard.ini" ||
    { echo "--export into a file did not keep the stored bytes:"; od -c "$root/standard.ini"; exit 1; }
if command -v script >/dev/null; then
    LC_ALL=C.UTF-8 script -qec "'$program' --export --keys x_lieu_bureau VGene" /dev/null | tr -d '\r' >"$root/shown.txt"
    grep -qx 'x_lieu_bureau=Genève\\x1B\[2J' "$root/shown.txt" ||
        { echo "--export to a terminal was not shown in UTF-8, escaped:"; od -c "$root/shown.txt"; exit 1; }
else
    echo "no script(1): --export to a terminal is not tried"
fi
echo "command line on a demo installation: fine"
