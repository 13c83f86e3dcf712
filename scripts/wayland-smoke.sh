#!/usr/bin/env bash
# Smoke test on a real Wayland compositor: starts Weston headless, opens the program's window
# on it through Qt's Wayland plugin, draws a generated graph and checks that it was drawn.
# Usage: scripts/wayland-smoke.sh [build preset]   (default: dev, which must be configured)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
cmake --build --preset "$preset" --target rhk31_screenshot >/dev/null

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
socket=rhk31-smoke
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 50); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "Weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
    timeout 30 "build/$preset/rhk31_screenshot" "$runtime/window.png"
