#!/usr/bin/env bash
# Real keystrokes, typed through the X server (xdotool, XTEST) into each editor's own
# window: the Linux program on Qt's xcb platform and the Windows program under Wine on its
# windows platform, each on a private Xvfb. For every editor the same keys: a value typed
# into a ruled box and into a list (or a second box where the editor has no list), moves
# with Tab and Ctrl+Tab, Enter at the end; the files written must be equal byte for byte.
# Then Escape after typing: nothing written; and a refused value: the program's message
# box comes, Enter closes it, the focus is back in the box (a value typed next is saved).
#
#   keystrokes.sh SOURCE_DIR LINUX_BUILD WINDOWS_BUILD
# WINEPREFIX must name a prepared Wine installation (wineboot done). Needs Xvfb and xdotool.
set -uo pipefail
source_dir=$(cd "$1" && pwd)
linux_build=$(cd "$2" && pwd)
windows_build=$(cd "$3" && pwd)
wine_dir=/usr/lib/wine
wine=${ZARVEL_WINE:-$wine_dir/wine64}
export WINEDEBUG=-all LANG=C.UTF-8 LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
command -v xdotool >/dev/null || { echo "FAIL: xdotool is missing (Debian: xdotool)"; exit 1; }
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
work=$(mktemp -d /tmp/zarvel-keys.XXXXXX)
xvfb_pids=()
start_display() { # file for the display number
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$1" >/dev/null 2>&1 &
    xvfb_pids+=($!)
    for _ in $(seq 100); do
        [ -s "$1" ] && break
        sleep 0.1
    done
    echo ":$(cat "$1")"
}
cleanup() {
    "$wine_dir/wineserver" -k 2>/dev/null
    for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null; done
    [ -n "${ZARVEL_KEYS_KEEP:-}" ] && echo "kept: $work" || rm -rf "$work"
}
trap cleanup EXIT
display_linux=$(start_display "$work/display-linux")
display_windows=$(start_display "$work/display-windows")
# No window manager on these displays: Wine's windows unmanaged (no wait for one).
DISPLAY=$display_windows "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

windows_path() { printf 'Z:%s' "${1//\//\\}"; }
make_installation() { # root kind
    local root=$1 kind=$2 install variables
    rm -rf "$root"
    mkdir -p "$root/windows" "$root/variables/Demo" "$root/zarvel/Lang"
    cp "$source_dir"/data/Lang/ZarvelMsg_*.txt "$root/zarvel/Lang/"
    install=$root/zarvel variables=$root/variables
    if [ "$kind" = windows ]; then
        install=$(windows_path "$install") variables=$(windows_path "$variables")
    fi
    sed -e "s|@INSTALL@|${install//\\/\\\\}|" -e "s|@VARIABLES@|${variables//\\/\\\\}|" \
        "$source_dir/data/zarvel.ini" | sed 's/\r*$/\r/' >"$root/windows/zarvel.ini"
}

# The program's visible windows with a title on display $1, one id a line.
windows_on() { DISPLAY=$1 xdotool search --onlyvisible --name '.' 2>/dev/null; }
# Waits until display $1 shows $2 windows (at most about a minute); the last one's id.
wait_windows() {
    local display=$1 count=$2 ids
    for _ in $(seq 600); do # Wine on two busy cores takes its time
        ids=$(windows_on "$display")
        if [ "$(printf '%s' "$ids" | grep -c .)" -eq "$count" ]; then
            printf '%s\n' "$ids" | tail -n 1
            return 0
        fi
        sleep 0.1
    done
    return 1
}
# Sends the keys: words as xdotool names them (Tab, ctrl+Tab, ctrl+a, Return, Escape),
# "=TEXT" types TEXT, "box" waits for a message box and "nobox" for it to be gone.
send_keys() { # display keys...
    local display=$1 key
    shift
    for key in "$@"; do
        case $key in
        box) wait_windows "$display" 2 >/dev/null || { echo "no message box came"; return 1; } ;;
        nobox) wait_windows "$display" 1 >/dev/null || { echo "the message box stayed"; return 1; } ;;
        =*) DISPLAY=$display xdotool type --delay 30 -- "${key#=}" ;;
        *) DISPLAY=$display xdotool key --delay 30 -- "$key" ;;
        esac
        sleep 0.15
    done
}
# Starts the kind's program with the keyword on a fresh installation, types the keys into
# its window and waits for it to end: "status N" or what went wrong.
run_keys() { # kind keyword keys...
    local kind=$1 keyword=$2 display pid window status
    shift 2
    make_installation "$work/$kind" "$kind"
    if [ "$kind" = windows ]; then
        display=$display_windows
        DISPLAY=$display ZARVEL_WINDIR=$(windows_path "$work/$kind/windows") \
            "$wine" "$windows_build/zarvel-vars.exe" "$keyword" >/dev/null 2>&1 &
    else
        display=$display_linux
        DISPLAY=$display QT_QPA_PLATFORM=xcb ZARVEL_WINDIR=$work/$kind/windows \
            "$linux_build/zarvel-vars" "$keyword" >/dev/null 2>&1 &
    fi
    pid=$!
    if ! window=$(wait_windows "$display" 1); then
        echo "no window opened"
        kill "$pid" 2>/dev/null
        return
    fi
    DISPLAY=$display xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.3
    send_keys "$display" "$@" || { kill "$pid" 2>/dev/null; return; }
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "still open after the keys"
        kill "$pid" 2>/dev/null
        [ "$kind" = windows ] && "$wine_dir/wineserver" -k 2>/dev/null
        return
    fi
    wait "$pid"
    status=$?
    echo "status $status"
}
user_files() { (cd "$work/$1/variables/Demo" && find . -path ./.zarvel-history -prune -o -type f -print | sort | tr '\n' ' '); }

# Per editor: the keys from the focus the window opens with (a ruled box, then a list's
# entry added with its button, or a second box where the editor has no list), and what
# var.ini must then hold that an untouched OK does not write.
# clang-format off
scenarios=(
    "VArm|Tab Tab ctrl+a =12 ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab Tab Tab Tab ctrl+a =Autre Tab space ctrl+Tab Return|val_trich=12 ;Autre"
    "VGene|ctrl+a =2.5 Tab ctrl+a =7 Return|x_color_zm10=2.5 x_color_zm20=7"
    "VMetal|ctrl+a =4 Tab ctrl+a =9 Return|xm_lay_metal=4 xm_co_metal=9"
    "VRipa|Tab ctrl+a =3 ctrl+Tab ctrl+Tab ctrl+Tab Tab ctrl+a =Autre Tab space ctrl+Tab Return|xr_color_bl=3 ;Autre"
    "VPrefa|Tab ctrl+a =3 ctrl+Tab ctrl+Tab ctrl+Tab Tab Tab ctrl+a =Autre Tab space ctrl+Tab Return|xf_lay_prefa=3 ;Autre"
    "VTreil|space Tab ctrl+a =3 ctrl+Tab ctrl+a =25 Return|fact_ins_tpast=3 rec_min_trans=25"
    "VMaps|ctrl+a =5 ctrl+Tab ctrl+a =8 Return|ep_poly_maps=5 maps_color_barre=8"
)
# clang-format on
for scenario in "${scenarios[@]}"; do
    keyword=${scenario%%|*}
    rest=${scenario#*|}
    read -r -a keys <<<"${rest%%|*}"
    read -r -a wanted <<<"${rest#*|}"
    [ -n "${ZARVEL_KEYS_ONLY:-}" ] && [ "$keyword" != "$ZARVEL_KEYS_ONLY" ] && continue
    result_linux=$(run_keys linux "$keyword" "${keys[@]}")
    result_windows=$(run_keys windows "$keyword" "${keys[@]}")
    [ "$result_linux" = "status 0" ] || fail "$keyword: the Linux program after the keys: $result_linux"
    [ "$result_windows" = "status 0" ] || fail "$keyword: the Windows program after the keys: $result_windows"
    # What OK writes without a key: the keys must have changed it.
    make_installation "$work/untouched" linux
    ZARVEL_WINDIR=$work/untouched/windows "$linux_build/zarvel-vars" --write "$keyword" >/dev/null 2>&1
    if ! diff -r -x .zarvel-history "$work/linux/variables/Demo" "$work/windows/variables/Demo" >"$work/diff.txt"; then
        fail "$keyword: after the same keys the Windows program wrote other files than the Linux one"
        head -n 20 "$work/diff.txt"
    else
        # Both typed controls reached: their values in var.ini, unlike an untouched OK's.
        changed=$(diff <(tr -d '\r' <"$work/untouched/variables/Demo/var.ini") \
            <(tr -d '\r' <"$work/windows/variables/Demo/var.ini") | sed -n 's/^> //p')
        missing=()
        for text in "${wanted[@]}"; do
            grep -qF -- "$text" <<<"$changed" || missing+=("$text")
        done
        if ((${#missing[@]} == 0)); then
            echo "   $keyword [${keys[*]}]: $(user_files windows)equal; holds ${wanted[*]}"
        else
            fail "$keyword: the keys did not reach their controls: no ${missing[*]} (changed: ${changed:-nothing})"
        fi
    fi
done

# Escape after typing writes nothing.
for kind in linux windows; do
    result=$(run_keys "$kind" VTreil Tab ctrl+a =3 Escape)
    [ "$result" = "status 0" ] || fail "Escape on $kind: $result"
    [ -z "$(user_files "$kind")" ] || fail "Escape on $kind wrote $(user_files "$kind")"
done
echo "   Escape after typing: nothing written (Linux and Windows)"

# A refused value: the message box, Enter closes it, the focus back in the box, where the
# value typed next is the one saved.
refused=(Tab ctrl+a =abc Tab box Return nobox ctrl+a =4 Return)
for kind in linux windows; do
    result=$(run_keys "$kind" VTreil "${refused[@]}")
    [ "$result" = "status 0" ] || fail "refused value on $kind: $result"
done
if diff -r -x .zarvel-history "$work/linux/variables/Demo" "$work/windows/variables/Demo" >/dev/null &&
    grep -q '4) ;' "$work/windows/variables/Demo/VAR_TREI.LSP" 2>/dev/null; then
    echo "   refused value: the message box came, Enter closed it, the box took the next value (Linux and Windows)"
else
    fail "refused value: the value typed after the message box was not saved alike"
fi

if ((failures)); then
    echo "keystrokes: $failures failures"
    exit 1
fi
echo "keystrokes: every editor wrote the same files on Linux and on Windows"
