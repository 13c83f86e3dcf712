#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Without a display Qt would give up only after the whole build.
scripts/need-display.sh
scripts/install-deps.sh run
cmake --preset run >/dev/null
cmake --build --preset run
exec build/run/rhk31 "$@"
