// Loading 256 MB saves of five shapes (random, zero and save-like filler; near-miss faces before
// the companions; runs of the marker's first five units before the marker) against the floor of
// reading the same file into memory and copying it once, side by side in one run; prints the ratio
// of their medians (real and processor time) and their spread for each shape. Not a test: nothing
// here asserts a time.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "FileIo.h"
#include "SaveDocument.h"
#include "SaveShapes.h"

namespace
{
constexpr size_t FILLER_SIZE = size_t(256) << 20;

struct CShape
{
    std::string m_name;
    std::filesystem::path m_path;
    std::array<int32_t, 16> m_offsets{}; // where the load must find each character
};

CShape WriteShape(const std::string& name)
{
    CFixtureSave save;
    BuildFixtureShape(name, FILLER_SIZE, save);
    CShape shape{name, std::filesystem::temp_directory_path() / ("quillmark-bench-" + name + ".sav"), {}};
    std::copy(save.m_recordOffsets.begin(), save.m_recordOffsets.end(), shape.m_offsets.begin());
    WriteFixtureFile(shape.m_path, save.m_bytes);
    return shape;
}

void BM_ReadAndCopy(benchmark::State& state, const CShape* shape)
{
    std::vector<uint8_t> copy(FILLER_SIZE + (size_t(1) << 20), 1); // touched once, outside the timing
    for (auto _ : state)
    {
        std::vector<uint8_t> bytes;
        if (ReadWholeFile(shape->m_path, bytes) != FileReadStatus::Ok || bytes.size() > copy.size())
        {
            state.SkipWithError("cannot read the save");
            return;
        }
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

void BM_LoadSave(benchmark::State& state, const CShape* shape)
{
    for (auto _ : state)
    {
        CSaveDocument document;
        document.LoadSaveFile(shape->m_path);
        bool right = document.IsLoaded() && document.m_player.m_offset == shape->m_offsets[0];
        for (int i = 1; i <= 15 && right; ++i)
        {
            right = document.m_companions[i].m_offset == shape->m_offsets[i];
        }
        if (!right)
        {
            state.SkipWithError("the save did not load as generated");
            return;
        }
        benchmark::DoNotOptimize(document.m_companions[15].m_strength);
    }
}

// Keeps the median and the spread (fastest and slowest repetition) of each benchmark's real time.
class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    struct CFigures
    {
        double m_median = 0;
        double m_min = 0;
        double m_max = 0;
        double m_cpuMedian = 0; // the process's own processor time: steadier on a busy machine
    };

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            CFigures& figures = m_figures[run.run_name.function_name];
            if (run.aggregate_name == "median")
            {
                figures.m_median = run.GetAdjustedRealTime();
                figures.m_cpuMedian = run.GetAdjustedCPUTime();
            }
            else if (run.aggregate_name == "min")
            {
                figures.m_min = run.GetAdjustedRealTime();
            }
            else if (run.aggregate_name == "max")
            {
                figures.m_max = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, CFigures> m_figures;
};

// Flushes a freshly written save so that write-back does not run during the measurements.
void FlushFile(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

int main(int argc, char** argv)
{
    // Repetitions of all benchmarks alternate in random order, so every one sees the same machine.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    std::vector<CShape> shapes;
    for (const std::string& name : FixtureShapeNames())
    {
        shapes.push_back(WriteShape(name));
    }
    for (const CShape& shape : shapes)
    {
        FlushFile(shape.m_path);
        for (const auto& [kind, function] : {std::pair{"ReadAndCopy", &BM_ReadAndCopy}, {"LoadSave", &BM_LoadSave}})
        {
            benchmark::RegisterBenchmark((std::string(kind) + "/" + shape.m_name).c_str(), function, &shape)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime() // the search thread's time counts too
                ->Repetitions(5)
                ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
                ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
                ->ReportAggregatesOnly(true);
        }
    }
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nshape             floor ms (min-max)      load ms (min-max)       load / floor: real  cpu\n");
    for (const CShape& shape : shapes)
    {
        std::filesystem::remove(shape.m_path);
        const auto floor = reporter.m_figures["ReadAndCopy/" + shape.m_name];
        const auto load = reporter.m_figures["LoadSave/" + shape.m_name];
        if (floor.m_median > 0 && load.m_median > 0)
        {
            std::printf("%-16s  %6.1f (%6.1f-%6.1f)  %6.1f (%6.1f-%6.1f)  %16.2f  %.2f\n", shape.m_name.c_str(),
                        floor.m_median, floor.m_min, floor.m_max, load.m_median, load.m_min, load.m_max,
                        load.m_median / floor.m_median, load.m_cpuMedian / floor.m_cpuMedian);
        }
    }
    return 0;
}
