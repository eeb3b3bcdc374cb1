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

printf '[Var_treil]\r\nch_artec=x\r\n' >"$root/variables/Demo/var.ini"
status=0
"$program" --check all || status=$?
[ "$status" -eq 1 ] || { echo "--check gave status $status for a var.ini with a fault"; exit 1; }
echo "command line on a demo installation: fine"
