#!/usr/bin/env bash
# Refreshes docs/screenshot.png: builds the screenshot tool and runs it headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake --preset run >/dev/null
cmake --build --preset run --target rhk31_screenshot
QT_QPA_PLATFORM=offscreen build/run/rhk31_screenshot docs/screenshot.png
echo "Wrote docs/screenshot.png"
