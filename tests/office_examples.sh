#!/usr/bin/env bash
# README's examples for CAD managers, run as written (zarvel-vars meaning the program) in
# their order on an office of users of every kind, from a server in the C locale whose
# workstations use the comma: each ends with status 0, and afterwards no user's var.ini holds
# a number his own editor would refuse.
#
#   office_examples.sh PROGRAM SOURCE_DIR
set -uo pipefail
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
source_dir=$(cd "$2" && pwd)
readme=$source_dir/README.md
office=$(mktemp -d /tmp/zarvel-office.XXXXXX)
trap 'rm -rf "$office"' EXIT
mkdir -p "$office/windows" "$office/install/Lang" "$office/variables"
cp "$source_dir"/data/Lang/ZarvelMsg_*.txt "$office/install/Lang/"
# The office's workstations use the comma, set once for all of them.
printf '[Chemins]\r\nZarvel=%s\r\nVariables=%s\r\n[Users]\r\nactuel=Jean\r\n[Bureau]\r\nSeparateur=,\r\n' \
    "$office/install" "$office/variables" >"$office/windows/zarvel.ini"
user() { mkdir -p "$office/variables/$1" && printf "$2" >"$office/variables/$1/var.ini"; }
user Jean '[Var_arm]\r\nenrob_arm=3,5\r\n'
user Marie '[Var_metal]\r\nxm_co_axes=4\r\nxm_lay_axes=AXES_M\r\n[Var_gene]\r\nx_nom_bureau=Bureau Genève\r\nx_ht_gc1=2,5\r\n'
user Paul '[Var_metal]\r\nxm_co_axes=5\r\n[Var_gene]\r\nx_nom_bureau=Dupont & Fils\r\n'
user Karim '[Var_gene]\r\nx_nom_bureau=Karim\r\n'
mkdir -p "$office/variables/Zoe"                      # a new draughtsman: no var.ini yet
user .trash '[Var_metal]\r\nxm_co_axes=9\r\n'            # a dot folder is no user
# Marie's workstation noted its separator at her last OK.
printf '[Poste]\r\nSeparateur=,\r\n' >"$office/variables/Marie/.zarvel-poste.ini"
export ZARVEL_WINDIR=$office/windows LC_ALL=C LANG=C
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
cd "$office" || exit 1

# The examples: every line of the section for CAD managers that starts with the command.
mapfile -t examples < <(sed -n '/^## For CAD managers/,/^## [^#]/p' "$readme" |
    sed -n 's/^    \(zarvel-vars .*\)$/\1/p' | sed 's/ \+# .*$//')
[ "${#examples[@]}" -ge 10 ] || { echo "README: only ${#examples[@]} examples found"; exit 1; }
zarvel-vars() { "$program" "$@"; }
failures=0
for example in "${examples[@]}"; do
    if [[ $example == *"--restore "* ]]; then
        # The snapshot's name is the example's; here it is Karim's newest.
        id=$("$program" --history --user Karim | awk 'NR == 1 {print $1}')
        example=$(sed "s/--restore [^ ]*/--restore $id/" <<<"$example")
    fi
    status=0
    eval "$example" >"$office/out.txt" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $example: status $status"
        sed 's/^/    /' "$office/out.txt" | head -20
        failures=$((failures + 1))
    else
        echo "   $example: 0"
    fi
done
# Every user's numbers are his editor's: a comma workstation finds nothing to say.
status=0
"$program" --check --all-users --decimal-separator , all >"$office/out.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: after the examples, a comma workstation's --check: status $status"
    sed 's/^/    /' "$office/out.txt" | head -20
    failures=$((failures + 1))
fi
if grep -l $'^[A-Za-z_0-9]*=-\\?[0-9]*\\.[0-9][0-9]*\r$' "$office"/variables/*/var.ini; then
    echo "FAIL: a number written with the server's point for a comma workstation (above)"
    failures=$((failures + 1))
fi
[ -f "$office/variables/Zoe/var.ini" ] || { echo "FAIL: the new user got no var.ini"; failures=$((failures + 1)); }
[ ! -e "$office/variables/.trash/VAR_MET.LSP" ] || { echo "FAIL: a dot folder was taken for a user"; failures=$((failures + 1)); }
((failures == 0)) || exit 1
echo "README's office examples: ${#examples[@]} run as written, each with status 0"
