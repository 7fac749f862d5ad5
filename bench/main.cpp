#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The sound system keeps its connection to the audio server, fontconfig its caches and GLib memory of its own, until
// the process ends; under the leak checker every run would end with a report of them. The checker's short stacks end in
// those libraries, so they are spared by library; whatever this program allocates itself is still reported.
extern "C" const char*
__lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier): the checker looks for this name
{
    return "leak:libpulse.so\nleak:libfontconfig.so\nleak:g_malloc\n";
}
#endif
#endif

namespace {

/// A case's time, or one of its counters, may take at most `share` of another case's time in the same run.
struct Bound {
    std::string name;
    std::string counter;
    double share;
    std::string against = "repaint_plain";
};

const std::vector<Bound> BOUNDS{
    {"render_extend_stroke", "", 1.0 / 100},
    {"render_move_object/150", "", 1.0 / 8},
    {"render_move_object/850", "", 1.0 / 8},
    {"render_pan", "", 1.0 / 8},
    {"render_zoom", "", 1.0 / 8},
    {"ink_move_dense", "", 1.0 / 100},
    {"ink_move_dense", "", 2, "ink_move_empty"},
    {"ink_commit_dense", "", 1.0 / 8},
    {"erase_move_dense", "", 1.0 / 8},
    {"drag_frame_dense", "", 1.0 / 8},
    {"pan_frame_dense", "", 1.0 / 8},
    {"zoom_frame_dense", "", 1.0 / 8},
    {"page_change_dense", "worst", 1.0 / 8},
    {"save_20k", "", 12, "save_2k"},
    {"place_tool", "worst", 1.0 / 2},
    {"place_tool", "median", 1.0 / 10},
    {"crowded_page_pan", "", 1.0 / 8},
    {"crowded_page_drag", "", 1.0 / 8},
    {"layout_emoji_text", "", 10, "layout_plain_text"},
};

/// Reports as the console does, and keeps each case's time per iteration and counters, in milliseconds, for the
/// bounds. With repetitions, each figure is the median of the repetitions.
class BoundsReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            _figures[name][""].push_back(run.GetAdjustedRealTime());
            for (const auto& [counter, value] : run.counters)
                _figures[name][counter].push_back(value.value);
        }
    }

    /// Prints every bound whose cases ran, and whether it holds; false if one does not.
    bool checkBounds() const
    {
        bool held = true;
        bool any = false;
        for (const Bound& bound : BOUNDS) {
            const auto figure = find(bound.name, bound.counter);
            const auto whole = find(bound.against, "");
            if (!figure || !whole || *whole <= 0)
                continue;
            if (!any)
                std::cout << "\nBounds, as shares of another case in this run:\n";
            any = true;
            const double share = *figure / *whole;
            const bool holds = share <= bound.share;
            held = held && holds;
            const std::string what = bound.name + (bound.counter.empty() ? "" : " " + bound.counter);
            std::cout << "  " << what << std::string(std::max<std::size_t>(1, 32 - what.size()), ' ') << *figure
                      << " ms = " << share << " of " << bound.against << ", at most " << bound.share
                      << (holds ? "" : "  EXCEEDED") << "\n";
        }
        return held;
    }

private:
    std::optional<double> find(const std::string& name, const std::string& counter) const
    {
        const auto runs = _figures.find(name);
        if (runs == _figures.end())
            return {};
        const auto values = runs->second.find(counter);
        if (values == runs->second.end() || values->second.empty())
            return {};
        std::vector<double> sorted = values->second;
        std::ranges::sort(sorted);
        const std::size_t half = sorted.size() / 2;
        return sorted.size() % 2 == 1 ? sorted.at(half) : (sorted.at(half - 1) + sorted.at(half)) / 2;
    }

    std::map<std::string, std::map<std::string, std::vector<double>>> _figures;
};

} // namespace

/// Runs the benchmarks and fails if one of them misses its bound.
int main(int argc, char** argv)
{
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const vistrel::TestEnvironment environment(argc, argv);
    BoundsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool held = reporter.checkBounds();
    // The leak checker, which runs after this, ends the process without writing what is still buffered.
    std::fflush(nullptr);
    return held ? 0 : 1;
}
