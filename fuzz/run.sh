#!/bin/sh
# Builds the graph file fuzzer with the fuzz preset and runs it for about a minute on the
# seed corpus. Exits non-zero on any crash, leak, timeout or sanitizer report; what was
# found is kept in build/fuzz/findings.
set -eu

cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"

cmake --preset fuzz
cmake --build --preset fuzz --parallel "${FUZZ_JOBS:-2}"

# Temporary files of the run go to memory when possible: saving flushes to disk each time.
base="${TMPDIR:-/tmp}"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    base=/dev/shm
fi
work="$(mktemp -d "$base/rhk31-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$work/corpus" build/fuzz/findings
log=build/fuzz/fuzz.log

# New inputs go to the first corpus folder, so the seeds in the tree stay as committed.
status=0
TMPDIR="$work" build/fuzz/fuzz/graph_file_fuzzer \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/findings/ \
    "$work/corpus" fuzz/seeds >"$log" 2>&1 || status=$?

tail -n 20 "$log"
if [ "$status" -ne 0 ] || grep -Eq 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|graph file fuzzer:' "$log"; then
    echo "fuzz: FAILED (exit $status); see $log and build/fuzz/findings" >&2
    exit 1
fi
echo "fuzz: passed, no findings in $seconds s"
