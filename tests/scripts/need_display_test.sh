#!/usr/bin/env bash
# scripts/need-display.sh in the environments a user may start scripts/run.sh from.
set -uo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/need-display.sh
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
mkdir "$runtime/sockets" "$runtime/empty"
for name in wayland-0 wayland-1; do
    python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
        "$runtime/sockets/$name"
done
touch "$runtime/empty/wayland-0" # a plain file is no socket

failures=0
# expected exit code, what the case is, then the environment
expect() {
    local code=$1 what=$2
    shift 2
    local err
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM "$@" \
        "$check" 2>&1 >/dev/null)
    local got=$?
    if [ "$got" -ne "$code" ]; then
        echo "FAIL $what: exit $got, expected $code" >&2
        failures=$((failures + 1))
    elif [ "$code" -ne 0 ] && ! { grep -q "chýba displej" <<<"$err" && grep -q "no display" <<<"$err"; }; then
        echo "FAIL $what: no Slovak and English message: $err" >&2
        failures=$((failures + 1))
    elif [ "$code" -eq 0 ] && [ -n "$err" ]; then
        echo "FAIL $what: said something although a display is there: $err" >&2
        failures=$((failures + 1))
    fi
}

expect 1 "nothing at all"
expect 1 "runtime folder without a socket" XDG_RUNTIME_DIR="$runtime/empty"
expect 1 "named Wayland socket missing" XDG_RUNTIME_DIR="$runtime/sockets" WAYLAND_DISPLAY=wayland-7
expect 1 "xcb chosen without a display" QT_QPA_PLATFORM=xcb
expect 0 "X display" DISPLAY=:0
expect 0 "default Wayland socket" XDG_RUNTIME_DIR="$runtime/sockets"
expect 0 "named Wayland socket" XDG_RUNTIME_DIR="$runtime/sockets" WAYLAND_DISPLAY=wayland-1
expect 0 "Wayland socket by full path" WAYLAND_DISPLAY="$runtime/sockets/wayland-1"
expect 0 "offscreen platform" QT_QPA_PLATFORM=offscreen
exit $((failures > 0))
