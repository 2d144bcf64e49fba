#!/usr/bin/env bash
# The checks CI runs after the tests: builds the clang configuration with AddressSanitizer and
# UndefinedBehaviorSanitizer (every test binary and every fuzz target, in build-check/ or
# $BUILD_DIR), runs every test binary under it with the leak checker and the project's
# suppressions, then replays each fuzz target once over its seed corpus (no time-based fuzzing).
#
#   scripts/check.sh                       the sanitizer checks
#   scripts/check.sh --thread [ctest args] ThreadSanitizer build (build-tsan/) running the tests,
#                                          e.g. scripts/check.sh --thread -R test_foundation
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

export CC=clang-14 CXX=clang++-14
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
# Line tables are enough to name every frame of a report, and keep the links small.
common=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERAZAV_BUILD_BENCHMARKS=OFF
        "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1")
display=(xvfb-run -a -s "-screen 0 1920x1080x24")

if [ "${1:-}" = "--thread" ]; then
    shift
    build_dir=${BUILD_DIR:-build-tsan}
    cmake -S . -B "$build_dir" "${common[@]}" -DZERAZAV_SANITIZE_THREAD=ON -DZERAZAV_BUILD_FUZZERS=OFF
    cmake --build "$build_dir"
    export TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/support/tsan.supp"
    "${display[@]}" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
    exit 0
fi

build_dir=${BUILD_DIR:-build-check}
cmake -S . -B "$build_dir" "${common[@]}" -DZERAZAV_SANITIZE=ON -DZERAZAV_BUILD_FUZZERS=ON
cmake --build "$build_dir"

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"${display[@]}" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"

echo "== Fuzz targets over their seed corpora"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
while read -r target; do
    [ -n "$target" ] || continue
    corpus=fuzz/corpus/$target
    if [ ! -d "$corpus" ] || [ -z "$(ls -A "$corpus")" ]; then
        echo "$target: no seed corpus in $corpus" >&2
        exit 1
    fi
    # Given files, libFuzzer runs each one once, whole, and stops at the first finding.
    count=$(find "$corpus" -type f | wc -l)
    find "$corpus" -type f -print0 | sort -z |
        xargs -0 "$build_dir/fuzz/$target" -rss_limit_mb=4096 > "$build_dir/fuzz/$target.replay.log" 2>&1 ||
        { cat "$build_dir/fuzz/$target.replay.log"; echo "$target: a seed input fails" >&2; exit 1; }
    echo "$target: $count inputs replayed"
done < "$build_dir/fuzz/targets.txt"
