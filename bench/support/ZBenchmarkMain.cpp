// Entry shared by every benchmark binary: the framework's GUI layer is set up once (benchmarks of
// the model and the windows need it), the program's data folder goes to a fresh temporary folder,
// and after the run the stated ratios are printed. With ZBENCH_TABLE naming a file, the measured
// times and ratios are appended to it as tab-separated rows for scripts/bench.sh:
//     time   <binary> <benchmark> <seconds per iteration>
//     ratio  <label> <subject> <baseline> <ratio or -> <goal>
#include "support/ZBenchmarkRatios.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <juce_gui_basics/juce_gui_basics.h>
#include <map>
#include <vector>

namespace
{
struct StatedRatio
{
    std::string label, subject, baseline;
    double goal;
};

std::vector<StatedRatio>& statedRatios()
{
    static std::vector<StatedRatio> ratios;
    return ratios;
}

// Passes everything to the console and keeps the least time per iteration of each benchmark over
// its repetitions (the run other work on the machine disturbed least): real (or manual) time where
// the benchmark asks for it, e.g. for processes it starts, otherwise the CPU time of the benchmark's
// thread, which a loaded machine disturbs far less.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
        {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            // Named by function and arguments only ("Schematic_Load/400"), whatever the timing options.
            const auto& name = run.run_name;
            const double time = name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
            const double seconds = time / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto key = name.function_name + (name.args.empty() ? "" : "/" + name.args);
            const auto [entry, added] = times.emplace(key, seconds);
            if (!added && seconds < entry->second)
                entry->second = seconds;
        }
    }

    bool zgetSeconds(const std::string& name, double& seconds) const
    {
        const auto found = times.find(name);
        if (found == times.end())
            return false;
        seconds = found->second;
        return true;
    }

    std::map<std::string, double> times;
};

void reportRatios(const RecordingReporter& reporter, const char* binary)
{
    FILE* table = nullptr;
    if (const char* tablePath = std::getenv("ZBENCH_TABLE"); tablePath != nullptr && *tablePath != 0)
        table = std::fopen(tablePath, "a");

    if (table != nullptr)
        for (const auto& [name, time] : reporter.times)
            std::fprintf(table, "time\t%s\t%s\t%.9g\n", binary, name.c_str(), time);

    if (!statedRatios().empty())
        std::printf("\n%-48s %10s %8s\n", "Ratio", "measured", "goal");
    for (const auto& ratio : statedRatios())
    {
        double subject = 0, baseline = 0;
        const bool measured = reporter.zgetSeconds(ratio.subject, subject) &&
                              reporter.zgetSeconds(ratio.baseline, baseline) && baseline > 0;
        const double value = measured ? subject / baseline : 0;
        char measuredText[32] = "-", goalText[32] = "-";
        if (measured)
            std::snprintf(measuredText, sizeof measuredText, "%.2fx", value);
        if (ratio.goal > 0)
            std::snprintf(goalText, sizeof goalText, "<= %.2fx", ratio.goal);
        const char* verdict = !measured             ? "not measured"
                              : ratio.goal <= 0     ? ""
                              : value <= ratio.goal ? "met"
                                                    : "MISSED";
        std::printf("%-48s %10s %8s  %s\n", ratio.label.c_str(), measuredText, goalText, verdict);
        if (table != nullptr)
            std::fprintf(table, "ratio\t%s\t%s\t%s\t%s\t%g\n", ratio.label.c_str(), ratio.subject.c_str(),
                         ratio.baseline.c_str(), measured ? measuredText : "-", ratio.goal);
    }
    if (table != nullptr)
        std::fclose(table);
}
} // namespace

ZBenchmarkRatio::ZBenchmarkRatio(std::string label, std::string subject, std::string baseline, double goal)
{
    statedRatios().push_back({std::move(label), std::move(subject), std::move(baseline), goal});
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Run as a standalone application would (the framework installs its X error handlers), with
    // no application object made from this.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
    // Never the user's own data folder.
    const juce::File dataHome = juce::File::createTempFile("zerazav_bench");
    dataHome.createDirectory();
    setenv("XDG_DATA_HOME", dataHome.getFullPathName().toRawUTF8(), 1);

    {
        juce::ScopedJuceInitialiser_GUI gui;
        juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
        RecordingReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        reportRatios(reporter, juce::File(argv[0]).getFileName().toRawUTF8());
    }
    dataHome.deleteRecursively();
    return 0;
}
