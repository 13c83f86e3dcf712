#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy on every source file of src and tests, as the
# dev build compiles them (its compile_commands.json); any warning fails. Needs the dev build
# configured (scripts/test.sh does it).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/dev/compile_commands.json ] || cmake --preset dev >/dev/null
# Qt's generated sources (moc, resources) are compiled in the build folder, not checked.
run-clang-tidy -quiet -p build/dev -j "$(nproc)" \
    "^$(pwd)/(src|tests)/.*\.cpp$" > build/dev/clang-tidy.log 2>&1 || {
    sed 's/\x1b\[[0-9;]*m//g' build/dev/clang-tidy.log | grep -E 'warning:|error:' -A3 >&2 || true
    echo "clang-tidy found problems (whole log: build/dev/clang-tidy.log)" >&2
    exit 1
}
echo "clang-tidy: no warnings"
