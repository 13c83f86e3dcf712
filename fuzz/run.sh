#!/bin/sh
# Builds the fuzzers with the fuzz preset and runs each for about a minute on its seed corpus:
# the graph file reader on fuzz/seeds, the JSON, GraphML and DOT readers on fuzz/exchange-seeds.
# Exits non-zero on any crash, leak, timeout or sanitizer report; what was found is kept in
# build/fuzz/findings.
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
mkdir -p build/fuzz/findings

failed=0
# fuzz NAME SEEDS: runs build/fuzz/fuzz/NAME; new inputs go to a corpus folder of its own, so
# the seeds in the tree stay as committed.
fuzz() {
    name="$1"
    log="build/fuzz/$name.log"
    mkdir -p "$work/$name"
    status=0
    # Graphviz, which lays out vertices without a position, and fontconfig keep their data
    # for the life of the process, as in the sanitizer tests.
    TMPDIR="$work" LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" "build/fuzz/fuzz/$name" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$name-" \
        "$work/$name" "$2" >"$log" 2>&1 || status=$?
    tail -n 20 "$log"
    if [ "$status" -ne 0 ] ||
        grep -Eq 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|(graph file|exchange reader) fuzzer:' "$log"; then
        echo "fuzz: $name FAILED (exit $status); see $log and build/fuzz/findings" >&2
        failed=1
    else
        echo "fuzz: $name passed, no findings in $seconds s"
    fi
}

fuzz graph_file_fuzzer fuzz/seeds
fuzz exchange_reader_fuzzer fuzz/exchange-seeds
exit "$failed"
