#pragma once

#include <string>

// The figures a benchmark stands for: the time of a subject over the time of its baseline, both
// measured in the same run, against the ratio it must stay under. Times are per iteration: CPU time,
// or real time for benchmarks that ask for real or manual time (those that start processes). The
// shared benchmark main prints every stated ratio after the run, and scripts/bench.sh gathers them
// from all benchmark binaries into one table.
//
//     static const ZBenchmarkRatio startUp{"start-up vs bare window", "StartUp/Program",
//                                          "StartUp/BareWindow", 1.5};
//
// Subject and baseline are benchmark names with their arguments but without timing options
// ("Schematic_Load/400", not ".../real_time"). A goal of 0 reports the ratio without a goal.
struct ZBenchmarkRatio
{
    ZBenchmarkRatio(std::string label, std::string subject, std::string baseline, double goal);
};
