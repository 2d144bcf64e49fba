#!/usr/bin/env bash
# Fuzzes one target for a while in the clang sanitizer tree (build-check/ or $BUILD_DIR):
#   scripts/fuzz.sh zfuzz_foundation 600 [more libFuzzer options, e.g. -jobs=4 -workers=4]
# Starts from the seed corpus fuzz/corpus/TARGET and keeps the inputs that reach new code in
# BUILD_DIR/fuzz/work/TARGET (kept between runs). A crash or sanitizer report is kept in
# fuzz/findings/TARGET/; once the reader is fixed, the input joins fuzz/corpus/TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
    echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options]" >&2
    exit 2
fi
target=$1 seconds=$2
shift 2
build_dir=${BUILD_DIR:-build-check}

export CC=clang-14 CXX=clang++-14
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERAZAV_BUILD_BENCHMARKS=OFF \
        "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
        -DZERAZAV_SANITIZE=ON -DZERAZAV_BUILD_FUZZERS=ON
fi
cmake --build "$build_dir" --target "$target"

work=$build_dir/fuzz/work/$target
findings=fuzz/findings/$target
mkdir -p "$work" "$findings"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
"$build_dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$findings/" "$@" "$work" "fuzz/corpus/$target"
