#!/usr/bin/env bash
# Two workstations on one share: two FUSE mounts (bindfs, locks forwarded to the folder
# underneath, the mounts' default caching) of one variables folder, and the command line
# run through each at the same moment, round after round, each applying a value of its own.
# Nothing may be lost: every round, var.ini holds both values.
#
#   shared_mounts.sh PROGRAM [ROUNDS]
# Exits 77 (skipped, with the reason) where FUSE or bindfs is missing.
set -euo pipefail
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
rounds=${2:-30}
[ -e /dev/fuse ] || { echo "skipped: this machine has no /dev/fuse"; exit 77; }
command -v bindfs >/dev/null || { echo "skipped: bindfs is not installed (Debian: bindfs)"; exit 77; }
work=$(mktemp -d /tmp/zarvel-share.XXXXXX)
mounted=()
cleanup() {
    for m in "${mounted[@]}"; do fusermount -u "$m" 2>/dev/null || umount "$m" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/share/Demo" "$work/install/Lang"
cp "$(dirname "$0")"/../../data/Lang/ZarvelMsg_*.txt "$work/install/Lang/" # a whole installation
printf '[Var_treil]\r\nrec_min_trans=30\r\n[Var_metal]\r\nxm_co_axes=3\r\n' >"$work/share/Demo/var.ini"
for station in a b; do
    mkdir -p "$work/$station" "$work/windows-$station"
    bindfs --multithreaded --enable-lock-forwarding "$work/share" "$work/$station"
    mounted+=("$work/$station")
    printf '[Chemins]\r\nZarvel=%s\r\nVariables=%s\r\n[Users]\r\nactuel=Demo\r\n' "$work/install" "$work/$station" \
        >"$work/windows-$station/zarvel.ini"
done
lost=0
failed=0
for round in $(seq "$rounds"); do
    printf '[Var_Treil]\r\nrec_min_trans=%s\r\n' $((100 + round)) >"$work/std-a.ini"
    printf '[Var_Metal]\r\nxm_co_axes=%s\r\n' $((round % 200 + 1)) >"$work/std-b.ini"
    ZARVEL_WINDIR=$work/windows-a "$program" --apply "$work/std-a.ini" >"$work/a.txt" 2>&1 &
    a=$!
    ZARVEL_WINDIR=$work/windows-b "$program" --apply "$work/std-b.ini" >"$work/b.txt" 2>&1 || { failed=$((failed + 1)); cat "$work/b.txt"; }
    wait "$a" || { failed=$((failed + 1)); cat "$work/a.txt"; }
    ini=$(tr -d '\r' <"$work/share/Demo/var.ini")
    grep -qx "rec_min_trans=$((100 + round))" <<<"$ini" || lost=$((lost + 1))
    grep -qx "xm_co_axes=$((round % 200 + 1))" <<<"$ini" || lost=$((lost + 1))
done
leftovers=$(find "$work/share/Demo" -maxdepth 1 -name '*.zarvel-tmp-*' | wc -l)
echo "two mounts of one share, $rounds rounds of --apply through each at once: $lost of $((2 * rounds)) values lost, $failed runs failed, $leftovers temporary files left"
[ "$lost" -eq 0 ] && [ "$failed" -eq 0 ] && [ "$leftovers" -eq 0 ]
