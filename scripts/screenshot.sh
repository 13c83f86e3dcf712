#!/usr/bin/env bash
# Refreshes the README's pictures: builds the screenshot tool and runs it headless at device
# pixel ratios 1, 1.5 and 2 (docs/screenshot.png, docs/screenshot-1.5x.png,
# docs/screenshot-2x.png), the same seeded graph in each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake --preset run >/dev/null
cmake --build --preset run --target rhk31_screenshot
QT_QPA_PLATFORM=offscreen build/run/rhk31_screenshot docs/screenshot.png
for ratio in 1.5 2; do
    QT_SCALE_FACTOR=$ratio QT_QPA_PLATFORM=offscreen \
        build/run/rhk31_screenshot "docs/screenshot-${ratio}x.png"
done
