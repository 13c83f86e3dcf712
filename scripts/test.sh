#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests (Debug) and runs every test
# headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
