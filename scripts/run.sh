#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake --preset run >/dev/null
# Without a display the program would say so only after the whole build: its own check,
# built alone in seconds, asks first.
cmake --build --preset run --target rhk31_need_display >/dev/null
build/run/rhk31_need_display "$@"
cmake --build --preset run
exec build/run/rhk31 "$@"
