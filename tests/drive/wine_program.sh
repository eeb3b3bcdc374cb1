#!/usr/bin/env bash
# The Windows program under Wine against the Linux program, on installations laid out like
# the demo's. Everything the two write must be equal byte for byte:
#   1. the command line: --version, --check --json all and --write all;
#   2. each editor opened and closed with OK, a table over the seven keywords; the dialogs
#      open (chooser, about, bar list, automatic reinforcement);
#   3. the MSI installs silently into a throw-away Wine installation (per machine,
#      ALLUSERS=1, into the default folder, and into INSTALLDIR=; per user, into the user's
#      programs folder with its remembered folder in HKCU), the installed program
#      answers --version and, with zarvel.ini in the Windows folder, writes the demo's files;
#      a newer MSI replaces it; the uninstall (by the MSI file, and by the product code)
#      leaves the installation folder empty.
#
#   wine_program.sh SOURCE_DIR LINUX_BUILD WINDOWS_BUILD [MSI]
# LINUX_BUILD and WINDOWS_BUILD each hold zarvel-vars and zarvel-drive (.exe for Windows).
# WINEPREFIX must name a prepared Wine installation (wineboot done); the MSI test makes
# its own.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
linux_build=$(cd "$2" && pwd)
windows_build=$(cd "$3" && pwd)
msi=${4:-}
[ -n "$msi" ] && msi=$(cd "$(dirname "$msi")" && pwd)/$(basename "$msi") # used from other folders
wine_dir=/usr/lib/wine
wine=${ZARVEL_WINE:-$wine_dir/wine64} # another Wine launcher may be named
export WINEDEBUG=-all LANG=C.UTF-8 LC_ALL=C.UTF-8 # the same decimal separator for both
unset DISPLAY WAYLAND_DISPLAY
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
stage_start=$(date +%s)
stage() {
    local now
    now=$(date +%s)
    echo "   ($((now - stage_start)) s)"
    stage_start=$now
    echo "-- $*"
}

work=$(mktemp -d /tmp/zarvel-wine-program.XXXXXX)
# Where each program runs: the Linux program on Qt's offscreen platform, without any
# display; the Windows program on Qt's own "windows" platform, its windows real Wine
# windows on a private Xvfb. Wine passes no QT_* variable to a Windows program (so none is
# set for it here); every driver run says its platform, and a run on another platform than
# the one named here fails the test.
wine_display=
xvfb_pid=
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.2
    done
    wine_display=:$(cat "$work/display")
fi
cleanup() {
    "$wine_dir/wineserver" -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Windows' view of a Linux path (Wine maps the Linux root to Z:).
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# A fresh installation at $1 as the demo lays it out; $2 = linux or windows decides the
# form of the paths in zarvel.ini.
make_installation() {
    local root=$1 kind=$2 install variables
    rm -rf "$root"
    mkdir -p "$root/windows" "$root/variables/Demo" "$root/zarvel/Lang"
    cp "$source_dir"/data/Lang/ZarvelMsg_*.txt "$root/zarvel/Lang/"
    if [ "$kind" = windows ]; then
        install=$(windows_path "$root/zarvel")
        variables=$(windows_path "$root/variables")
    else
        install=$root/zarvel
        variables=$root/variables
    fi
    # The same bytes as the demo's zarvel.ini, with Windows line ends either way.
    sed -e "s|@INSTALL@|${install//\\/\\\\}|" -e "s|@VARIABLES@|${variables//\\/\\\\}|" \
        "$source_dir/data/zarvel.ini" | sed 's/\r*$/\r/' >"$root/windows/zarvel.ini"
}

# Runs the Linux (linux) or Windows (windows) build's program $2 on installation $3.
run_on() {
    local kind=$1 program=$2 root=$3
    shift 3
    if [ "$kind" = windows ]; then
        DISPLAY=$wine_display ZARVEL_WINDIR=$(windows_path "$root/windows") "$wine" "$windows_build/$program.exe" "$@"
    else
        ZARVEL_WINDIR=$root/windows QT_QPA_PLATFORM=offscreen "$linux_build/$program" "$@"
    fi
}

# The user folder's files, compared byte for byte; paths inside them (none expected) would
# differ by their form, so any occurrence of an installation root is a difference too.
compare_folders() {
    local what=$1 linux=$2 windows=$3
    if ! diff -r -x .zarvel-history "$linux" "$windows" >"$work/diff.txt"; then
        fail "$what: the Windows build wrote other files than the Linux build"
        head -n 20 "$work/diff.txt"
        return 1
    fi
    local count
    count=$(find "$linux" -type f | wc -l)
    if [ "$count" -eq 0 ]; then
        fail "$what: nothing was written"
        return 1
    fi
    echo "   $what: $count files equal"
}

strip_cr() { tr -d '\r'; }

# The platform a driver run said it ran on ($1: its output), against the one it must use.
platform_of() { strip_cr <"$1" | sed -n 's/^platform //p' | head -n 1; }
expected_platform() { [ "$1" = windows ] && echo windows || echo offscreen; }
check_platform() { # kind output what
    local said
    said=$(platform_of "$2")
    [ "$said" = "$(expected_platform "$1")" ] ||
        fail "$3: the $1 program ran on the \"$said\" platform, not \"$(expected_platform "$1")\""
}

echo "-- 1. command line"
make_installation "$work/linux" linux
make_installation "$work/windows" windows
linux_version=$(run_on linux zarvel-vars "$work/linux" --version)
windows_version=$(run_on windows zarvel-vars "$work/windows" --version | strip_cr)
echo "   --version: Linux \"$linux_version\", Windows \"$windows_version\""
[ -n "$linux_version" ] && [ "$linux_version" = "$windows_version" ] || fail "--version differs"

# --check on a var.ini with a fault of each kind, then on a fresh user (nothing found).
fault_ini=$'[Var_treil]\r\nch_artec=x\r\nrec_min_trans=-5\r\nrec_min_long=abc\r\n[Var_metal]\r\nxm_tl_vu='
fault_ini+=$(printf 'a%.0s' $(seq 300))$'\r\n'
for kind in linux windows; do
    printf '%s' "$fault_ini" >"$work/$kind/variables/Demo/var.ini"
    status=0
    run_on "$kind" zarvel-vars "$work/$kind" --check --json all >"$work/check-$kind.json" 2>&1 || status=$?
    if [ "$kind" = windows ] && [ ! -s "$work/check-$kind.json" ]; then
        # Once on a fresh CI machine the program's first run on a file ended without a
        # word, its status unrecorded; what it was is said, and the run made once more.
        echo "   the Windows program said nothing, status $status (Wine's own end?): run once more"
        status=0
        run_on "$kind" zarvel-vars "$work/$kind" --check --json all >"$work/check-$kind.json" 2>&1 || status=$?
    fi
    echo "$status" >"$work/check-$kind.status"
    rm "$work/$kind/variables/Demo/var.ini"
done
# The user's folder is named in each system's own form (Z:\... under Wine): the one line
# that differs by nature, compared as the path it names.
folder_of() { sed -n 's/^ *"folder": "\(.*\)",\{0,1\}$/\1/p' "$1"; }
[ "$(folder_of "$work/check-linux.json")" = "$work/linux/variables/Demo" ] ||
    fail "--check --json names the Linux user's folder as \"$(folder_of "$work/check-linux.json")\""
strip_cr <"$work/check-windows.json" >"$work/check-windows.lf"
[ "$(folder_of "$work/check-windows.lf")" = "$(windows_path "$work/windows/variables/Demo" | sed 's/\\/\\\\/g')" ] ||
    fail "--check --json names the Windows user's folder as \"$(folder_of "$work/check-windows.lf")\""
for file in "$work/check-linux.json" "$work/check-windows.lf"; do
    grep -v '^ *"folder": ' "$file" >"$file.nofolder"
    mv "$file.nofolder" "$file"
done
if cmp -s "$work/check-linux.json" "$work/check-windows.lf" &&
    cmp -s "$work/check-linux.status" "$work/check-windows.status"; then
    echo "   --check --json all on a var.ini with faults: equal ($(wc -l <"$work/check-linux.json") lines, status $(cat "$work/check-linux.status"))"
else
    fail "--check --json all differs (status: Linux $(cat "$work/check-linux.status"), Windows $(cat "$work/check-windows.status"))"
    diff "$work/check-linux.json" "$work/check-windows.lf" | head -n 20 || true
fi
[ "$(cat "$work/check-linux.status")" = 1 ] || fail "--check found nothing in a var.ini with faults"

for kind in linux windows; do
    run_on "$kind" zarvel-vars "$work/$kind" --write all >"$work/write-$kind.txt" 2>&1 ||
        { fail "--write all failed on $kind"; cat "$work/write-$kind.txt"; }
done
compare_folders "--write all" "$work/linux/variables/Demo" "$work/windows/variables/Demo" || true
grep -rlF "$work" "$work/windows/variables" && fail "a written file names the installation" || true
for kind in linux windows; do
    status=0
    run_on "$kind" zarvel-vars "$work/$kind" --check --json all >"$work/recheck-$kind.json" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "--check after --write all found something on $kind (status $status)"
done

stage "2. each editor closed with OK (Linux: offscreen; Windows: the windows platform), against the Linux build's OK and --write"
forms=(VArm:CArmatureForm VGene:CGeneralForm VMetal:CMetalForm VRipa:CRipaForm VPrefa:CPrefaForm
    VTreil:CTreillisForm VMaps:CMapsForm)
for entry in "${forms[@]}"; do
    keyword=${entry%%:*}
    form=${entry#*:}
    for kind in linux windows; do
        make_installation "$work/$kind" "$kind"
        status=0
        run_on "$kind" zarvel-drive "$work/$kind" "$keyword" "$form/CmdOK" >"$work/ok-$kind.txt" 2>&1 || status=$?
        if [ "$status" != 0 ]; then
            fail "$keyword: OK under $kind ended with status $status"
            strip_cr <"$work/ok-$kind.txt" | head -n 10 || true
        fi
        grep -q "^start $keyword: windows \[$form\]" <(strip_cr <"$work/ok-$kind.txt") ||
            fail "$keyword: $form did not open under $kind"
        check_platform "$kind" "$work/ok-$kind.txt" "$keyword"
    done
    compare_folders "$keyword OK" "$work/linux/variables/Demo" "$work/windows/variables/Demo" || continue
    # OK on an untouched editor writes what --write writes (OK notes its workstation's
    # decimal separator too, for the command line: the one file --write does not write).
    make_installation "$work/write" linux
    run_on linux zarvel-vars "$work/write" --write "$keyword" >/dev/null
    grep -qx 'Separateur=\.' <(strip_cr <"$work/windows/variables/Demo/.zarvel-poste.ini") ||
        fail "$keyword: OK under Wine noted no decimal separator"
    diff -r -x .zarvel-history -x .zarvel-poste.ini "$work/write/variables/Demo" "$work/windows/variables/Demo" >/dev/null ||
        fail "$keyword: OK under Wine wrote other files than --write"
done

stage "2b. the dialogs open (the same windows and messages as on Linux)"
dialogs=("" "VAbout" "x CChoixForm/Command1" "x CChoixForm/CmdChoixArmAuto" "VTreil CTreillisForm/Command1"
    "VAbout CAboutForm/CmdOK")
for steps in "${dialogs[@]}"; do
    read -r -a words <<<"$steps"
    [ ${#words[@]} -eq 0 ] && words=("")
    for kind in linux windows; do
        make_installation "$work/$kind" "$kind"
        run_on "$kind" zarvel-drive "$work/$kind" "${words[@]}" 2>"$work/dialog-$kind.err" | strip_cr \
            >"$work/dialog-$kind.all" || true
        check_platform "$kind" "$work/dialog-$kind.all" "dialogs [${steps}]"
        grep -v '^style \|^platform ' "$work/dialog-$kind.all" >"$work/dialog-$kind.txt" || true
    done
    if cmp -s "$work/dialog-linux.txt" "$work/dialog-windows.txt" && grep -q 'windows \[C' "$work/dialog-linux.txt"; then
        echo "   [${steps:-no keyword}]: $(tail -n 1 "$work/dialog-linux.txt")"
    else
        fail "dialogs [${steps}]: Linux and Windows differ"
        diff "$work/dialog-linux.txt" "$work/dialog-windows.txt" | head -n 10 || true
    fi
done
grep -h '^style\|^platform' <(run_on windows zarvel-drive "$work/windows" VAbout 2>/dev/null | strip_cr) |
    sed 's/^/   Windows /'

if [ -n "$msi" ]; then
    stage "3. the MSI in a throw-away Wine installation"
    prefix=$(mktemp -d /tmp/zarvel-msi-wine.XXXXXX)
    (
        # No menu entries or icons of the host's desktop made from the Start menu (winemenubuilder).
        export WINEPREFIX=$prefix WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
        trap '"$wine_dir/wineserver" -k 2>/dev/null || true; rm -rf "$prefix"' EXIT
        # The installation made, and every process of its making ended, before msiexec
        # runs: a msiexec started while the making still wrote the system folder could not
        # be started by Wine ("ShellExecuteEx failed"). Made again once if msiexec is missing.
        make_prefix() {
            "$wine" wineboot -i >"$work/wineboot.log" 2>&1 || true
            "$wine_dir/wineserver" -w
            [ -f "$prefix/drive_c/windows/system32/msiexec.exe" ]
        }
        if ! make_prefix; then
            echo "   the Wine installation lacked msiexec.exe after wineboot: made again"
            "$wine_dir/wineserver" -k 2>/dev/null || true
            find "$prefix" -mindepth 1 -delete
            make_prefix || {
                echo "FAIL: no Wine installation could be made for the MSI (wineboot said:)"
                tail -n 20 "$work/wineboot.log"
                exit 0
            }
        fi
        # msiexec, waited for to its end (with every process it started). Should Wine fail to
        # start it at all, that is said with what Wine printed, and it is run once more:
        # nothing was installed or removed by a msiexec that never ran.
        msiexec() {
            local attempt
            for attempt in 1 2; do
                "$wine" msiexec "$@" >"$work/msiexec.log" 2>&1 || true
                "$wine_dir/wineserver" -w
                grep -q 'ShellExecuteEx failed\|could not be started' "$work/msiexec.log" || break
                echo "   Wine could not start msiexec $1 (attempt $attempt): $(tr '\r\n' '  ' <"$work/msiexec.log")"
                sleep 2
            done
            cat "$work/msiexec.log"
        }
        msi_windows=$(windows_path "$(cd "$(dirname "$msi")" && pwd)/$(basename "$msi")")
        # Windows puts a per-machine shortcut in All Users' Start menu; Wine in the user's.
        shortcut() { find "$prefix/drive_c" -path '*Start Menu/Programs/Zarvel variables.lnk'; }
        # A newer MSI of the same product, to show that it replaces the installed one.
        wxs=$(dirname "$msi")/zarvel-vars.wxs
        newer_wxs=$(dirname "$msi")/zarvel-vars-newer-test.wxs
        sed 's/Version="\([0-9]*\)\.\([0-9]*\)\.0"/Version="\1.\2.1"/' "$wxs" >"$newer_wxs"
        # As the "msi" target makes it: wixl, then the registry root HKMU set right.
        (cd "$(dirname "$msi")" && wixl --arch x64 -o "$work/newer.msi" "$newer_wxs" &&
            msibuild "$work/newer.msi" -q "UPDATE Registry SET Root = -1 WHERE Root = 4") ||
            echo "FAIL: the newer MSI could not be made"
        rm -f "$newer_wxs"
        newer_windows=$(windows_path "$work/newer.msi")
        # Windows registers a per-user product under HKCU, Wine under HKLM: both are read.
        uninstall_keys() {
            local root
            for root in HKLM HKCU; do
                "$wine" reg query "$root\Software\Microsoft\Windows\CurrentVersion\Uninstall" /s 2>/dev/null
            done
        }
        products() {
            uninstall_keys |
                strip_cr | grep -A12 'Zarvel variables editor' | grep -oE 'DisplayVersion +REG_SZ +[0-9.]+' |
                awk '{print $3}' | sort | tr '\n' ' '
        }
        # Where the installation folder is remembered: HKLM per machine, HKCU per user.
        scope_root=HKLM
        other_root=HKCU
        check_installed() { # folder
            local folder=$1 installed_version
            [ -f "$folder/zarvel-vars.exe" ] || { echo "FAIL: msiexec /qn installed nothing in $folder"; return 1; }
            echo "   installed in ${folder#"$prefix/drive_c/"}: $(cd "$folder" && find . -type f | sort | tr '\n' ' ')"
            remembered=$("$wine" reg query "$scope_root\Software\Zarvel\Variables editor" /v InstallDir 2>/dev/null |
                strip_cr | sed -n 's/^ *InstallDir *REG_SZ *//p')
            [ -n "$remembered" ] && echo "   remembered in $scope_root: $remembered" ||
                echo "FAIL: the installation folder is not remembered in $scope_root"
            ! "$wine" reg query "$other_root\Software\Zarvel\Variables editor" /v InstallDir >/dev/null 2>&1 ||
                echo "FAIL: the installation folder is remembered in $other_root too"
            [ -n "$(shortcut)" ] && echo "   Start-menu shortcut: $(shortcut | sed "s|$prefix/drive_c/||")" ||
                echo "FAIL: no Start-menu shortcut"
            installed_version=$("$wine" "$folder/zarvel-vars.exe" --version | strip_cr)
            [ "$installed_version" = "$linux_version" ] || echo "FAIL: the installed program says \"$installed_version\""
            # The demo installation with the installed legends; its files equal the Linux build's.
            make_installation "$work/msi" windows
            rm -rf "$work/msi/zarvel"
            local drive_c=${folder#"$prefix/drive_c/"}
            drive_c='C:\'${drive_c//\//\\}
            sed -i "s|^Zarvel=.*|Zarvel=$(printf '%s' "$drive_c" | sed 's/[\\&|]/\\&/g')\r|" "$work/msi/windows/zarvel.ini"
            # zarvel.ini where the add-on puts it: in the Windows folder.
            cp "$work/msi/windows/zarvel.ini" "$prefix/drive_c/windows/zarvel.ini"
            (unset ZARVEL_WINDIR && "$wine" "$folder/zarvel-vars.exe" --write all >/dev/null)
            rm "$prefix/drive_c/windows/zarvel.ini"
            make_installation "$work/linux" linux
            run_on linux zarvel-vars "$work/linux" --write all >/dev/null
            if diff -r -x .zarvel-history "$work/linux/variables/Demo" "$work/msi/variables/Demo" >/dev/null; then
                echo "   the installed program's --write all: $(find "$work/msi/variables/Demo" -type f | wc -l) files equal to Linux's"
            else
                echo "FAIL: the installed program wrote other files"
            fi
        }
        check_removed() { # folder
            local folder=$1 left
            left=$(find "$folder" -mindepth 1 2>/dev/null | wc -l)
            [ "$left" -eq 0 ] || { echo "FAIL: the uninstall left $left entries in $folder"; find "$folder"; }
            [ -z "$(shortcut)" ] || echo "FAIL: the uninstall left the shortcut"
            [ -z "$(products)" ] || echo "FAIL: still registered after the uninstall: $(products)"
            local root
            for root in HKLM HKCU; do
                ! "$wine" reg query "$root\Software\Zarvel\Variables editor" /v InstallDir >/dev/null 2>&1 ||
                    echo "FAIL: the uninstall left the remembered installation folder in $root"
            done
            [ "$left" -eq 0 ] && echo "   uninstalled: the installation folder is $([ -d "$folder" ] && echo empty || echo gone)"
        }

        # The product code of the installed product: the name of its Uninstall key.
        product_code() {
            uninstall_keys |
                strip_cr | awk '/^HKEY/ {key = $0} /Zarvel variables editor/ {print key}' |
                grep -oE '\{[0-9A-Fa-f-]+\}' | head -n 1
        }

        # Per machine and silent, as an office deploys it.
        folder="$prefix/drive_c/Program Files/Zarvel"
        msiexec /i "$msi_windows" ALLUSERS=1 /qn
        check_installed "$folder" || exit 0
        echo "   registered versions: $(products)"
        msiexec /i "$newer_windows" /qn
        registered=$(products)
        echo "   after the newer MSI: registered versions: $registered"
        [ "$(echo "$registered" | wc -w)" -eq 1 ] && [[ "$registered" == *".1 " ]] ||
            echo "FAIL: the newer MSI did not replace the older one"
        msiexec /x "$newer_windows" /qn
        check_removed "$folder"

        folder="$prefix/drive_c/Zarvel Custom"
        msiexec /i "$msi_windows" /qn 'INSTALLDIR=C:\Zarvel Custom'
        check_installed "$folder" || exit 0
        # Removed by its product code, as a deployment tool does (no MSI file at hand).
        code=$(product_code)
        [ -n "$code" ] || echo "FAIL: no product code registered"
        echo "   removed by its product code $code"
        msiexec /x "$code" /qn
        check_removed "$folder"

        # Per user, without administrator rights. On Windows (Installer 5):
        #   msiexec /i X.msi ALLUSERS=2 MSIINSTALLPERUSER=1 /qn
        # puts the program in %LOCALAPPDATA%\Programs\Zarvel (Program Files redirected), the
        # shortcut in the user's Start menu, HKMU's value in HKCU, and the uninstall finds the
        # context by itself. Wine's msiexec ignores MSIINSTALLPERUSER (ALLUSERS=2 is per machine
        # there), installs per user only with ALLUSERS empty, does not redirect Program Files
        # (so the user's programs folder is given as INSTALLDIR), and its uninstall must be
        # told ALLUSERS empty again, else it looks for the value in HKLM and leaves it in HKCU.
        scope_root=HKCU
        other_root=HKLM
        local_app_data=$("$wine" cmd /c echo '%LOCALAPPDATA%' | strip_cr)
        user_folder="$local_app_data\\Programs\\Zarvel"
        folder=$prefix/drive_c/$(printf '%s' "${user_folder#C:\\}" | tr '\\' /)
        echo "   per user, into $user_folder"
        msiexec /i "$msi_windows" 'ALLUSERS=""' "INSTALLDIR=$user_folder" /qn
        check_installed "$folder" || exit 0
        [ -z "$(find "$prefix/drive_c/Program Files" -path '*Zarvel*')" ] ||
            echo "FAIL: the per-user install wrote into Program Files"
        echo "   registered versions: $(products)"
        msiexec /x "$msi_windows" 'ALLUSERS=""' /qn
        check_removed "$folder"
        echo "   MSI checks complete"
    ) >"$work/msi.txt" 2>&1 || true
    cat "$work/msi.txt"
    failures=$((failures + $(grep -c '^FAIL' "$work/msi.txt" || true)))
    grep -q '^   MSI checks complete' "$work/msi.txt" || fail "the MSI checks stopped before their end"
fi
stage "4. one folder saved by both programs: each waits while the other holds the lock, and saves at once lose nothing"
make_installation "$work/shared" linux
make_installation "$work/shared-w" windows
rm -rf "$work/shared-w/variables"
ln -s "$work/shared/variables" "$work/shared-w/variables"
shared_ini=$work/shared/variables/Demo/var.ini
lock=$work/shared/variables/Demo/.var.ini.zarvel-lock
printf '[Var_treil]\r\nrec_min_trans=30\r\n' >"$shared_ini"
root_of() { [ "$1" = windows ] && echo "$work/shared-w" || echo "$work/shared"; }
# The lock held for 4 s by one build's holder (tests/drive/hold_lock.cpp); the other
# build's --write, started once it is held, must end after it is let go.
waits_for() {
    local holder=$1 saver=$2 pid start end took
    : >"$work/held"
    if [ "$holder" = windows ]; then
        "$wine" "$windows_build/zarvel-hold-lock.exe" "$(windows_path "$lock")" 4 >"$work/held" 2>&1 &
    else
        "$linux_build/zarvel-hold-lock" "$lock" 4 >"$work/held" 2>&1 &
    fi
    pid=$!
    for _ in $(seq 300); do
        grep -q held "$work/held" && break
        sleep 0.1
    done
    if ! grep -q held "$work/held"; then
        fail "the $holder build's holder did not take the lock: $(strip_cr <"$work/held")"
        kill "$pid" 2>/dev/null || true
        return
    fi
    start=$(date +%s%N)
    run_on "$saver" zarvel-vars "$(root_of "$saver")" --write VTreil >"$work/saver.txt" 2>&1 ||
        fail "the $saver build's --write failed while the $holder build held the lock: $(strip_cr <"$work/saver.txt")"
    end=$(date +%s%N)
    wait "$pid" || true
    took=$(((end - start) / 1000000))
    if [ "$took" -lt 3000 ]; then
        fail "the $saver build wrote after $took ms while the $holder build held the lock for 4 s"
    else
        echo "   the $saver build waited for the $holder build's lock: wrote after $took ms"
    fi
}
waits_for linux windows
waits_for windows linux
# The Linux build applies a welded-mesh value, the Windows build a steel one, at once.
lost=0
for round in $(seq 8); do
    printf '[Var_Treil]\r\nrec_min_trans=%s\r\n' $((40 + round)) >"$work/std-linux.ini"
    printf '[Var_Metal]\r\nxm_co_axes=%s\r\n' "$round" >"$work/std-windows.ini"
    run_on linux zarvel-vars "$work/shared" --apply "$work/std-linux.ini" >/dev/null 2>&1 &
    linux_pid=$!
    run_on windows zarvel-vars "$work/shared-w" --apply "$(windows_path "$work/std-windows.ini")" >/dev/null 2>&1 ||
        fail "round $round: the Windows build's --apply failed"
    wait "$linux_pid" || fail "round $round: the Linux build's --apply failed"
    grep -q "^rec_min_trans=$((40 + round))" <(strip_cr <"$shared_ini") || lost=$((lost + 1))
    grep -q "^xm_co_axes=$round" <(strip_cr <"$shared_ini") || lost=$((lost + 1))
done
[ "$lost" -eq 0 ] && echo "   8 rounds of --apply by both builds at once: nothing lost" ||
    fail "$lost of 16 values applied by the two builds at once were lost"

stage "done"

if [ "$failures" -ne 0 ]; then
    echo "Windows program under Wine: $failures failures"
    exit 1
fi
echo "Windows program under Wine: all equal to the Linux build"
