#!/usr/bin/env bash
# Builds a Release tree of its own (build-bench/ or $BUILD_DIR), runs every benchmark binary on a
# virtual display and prints one table: the time per iteration of each benchmark, then the ratios
# each benchmark states (subject over baseline, both measured in this run) against their goals.
# Arguments go to every benchmark binary, e.g. --benchmark_filter=Schematic or
# --benchmark_repetitions=5.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build_dir=${BUILD_DIR:-build-bench}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZERAZAV_BUILD_TESTS=OFF \
    -DZERAZAV_BUILD_BENCHMARKS=ON -DZERAZAV_SANITIZE=OFF
cmake --build "$build_dir"

table=$(mktemp)
trap 'rm -f "$table"' EXIT
while read -r binary; do
    [ -n "$binary" ] || continue
    echo "== $binary"
    ZBENCH_TABLE=$table xvfb-run -a -s "-screen 0 1920x1080x24" "$build_dir/bench/$binary" "$@"
done < "$build_dir/bench/benchmarks.txt"

echo
echo "== Results"
awk -F '\t' '
    function pretty(s) {
        if (s >= 1) return sprintf("%.3f s", s)
        if (s >= 1e-3) return sprintf("%.3f ms", s * 1e3)
        if (s >= 1e-6) return sprintf("%.3f us", s * 1e6)
        return sprintf("%.1f ns", s * 1e9)
    }
    $1 == "time" { printf "%-18s %-52s %14s\n", $2, $3, pretty($4) }
' "$table"
echo
printf "%-52s %10s %10s  %s\n" "Ratio (subject / baseline)" "measured" "goal" ""
awk -F '\t' '
    $1 == "ratio" {
        goal = ($6 > 0) ? sprintf("<= %.2fx", $6) : "-"
        verdict = ($5 == "-") ? "not measured" : ($6 <= 0 ? "" : ($5 + 0 <= $6 ? "met" : "MISSED"))
        printf "%-52s %10s %10s  %s\n", $2, $5, goal, verdict
    }
' "$table"
