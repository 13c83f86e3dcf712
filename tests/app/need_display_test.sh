#!/usr/bin/env bash
# The program's check for a display in the environments a user may start it from, asked
# through the check alone (what scripts/run.sh runs before it builds), and the program itself
# without a display. Usage: need_display_test.sh <rhk31_need_display> <rhk31>
set -uo pipefail
check=$1 program=$2
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
mkdir "$runtime/sockets" "$runtime/empty"
for name in wayland-0 wayland-1; do
    python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
        "$runtime/sockets/$name"
done
touch "$runtime/empty/wayland-0" # a plain file is no socket

failures=0
fault() {
    echo "FAIL $*" >&2
    failures=$((failures + 1))
}
said_no_display() { grep -q "chýba displej" <<<"$1" && grep -q "no display" <<<"$1"; }

# expected exit code, what the case is, then the environment and any arguments
expect() {
    local code=$1 what=$2
    shift 2
    local err
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM "$@" \
        2>&1 >/dev/null)
    local got=$?
    if [ "$got" -ne "$code" ]; then
        fault "$what: exit $got, expected $code"
    elif [ "$code" -ne 0 ] && ! said_no_display "$err"; then
        fault "$what: no Slovak and English message: $err"
    elif [ "$code" -eq 0 ] && [ -n "$err" ]; then
        fault "$what: said something although a display is there: $err"
    fi
}

expect 1 "nothing at all" "$check"
expect 1 "runtime folder without a socket" XDG_RUNTIME_DIR="$runtime/empty" "$check"
expect 1 "named Wayland socket missing" XDG_RUNTIME_DIR="$runtime/sockets" \
    WAYLAND_DISPLAY=wayland-7 "$check"
expect 1 "xcb chosen without a display" QT_QPA_PLATFORM=xcb "$check"
expect 1 "xcb chosen by argument over offscreen" QT_QPA_PLATFORM=offscreen "$check" -platform xcb
expect 0 "X display" DISPLAY=:0 "$check"
expect 0 "default Wayland socket" XDG_RUNTIME_DIR="$runtime/sockets" "$check"
expect 0 "named Wayland socket" XDG_RUNTIME_DIR="$runtime/sockets" WAYLAND_DISPLAY=wayland-1 "$check"
expect 0 "Wayland socket by full path" WAYLAND_DISPLAY="$runtime/sockets/wayland-1" "$check"
expect 0 "offscreen platform" QT_QPA_PLATFORM=offscreen "$check"
expect 0 "offscreen platform by argument" "$check" --platform offscreen

# The program itself, as from a menu or a terminal without a display: the message and exit
# code 1 before Qt starts (Qt would abort with 134 and an English message of its own).
expect 1 "the program without a display" XDG_RUNTIME_DIR="$runtime/empty" "$program"
exit $((failures > 0))
