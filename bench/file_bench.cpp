// Writing and reading graph files of 10,000 vertices / 100,000 edges, ten and a hundred times
// that, in the program's .dat and in each exchange format (DOT, GraphML, JSON, GEXF: the first
// argument).
// Run one case alone to read its peak memory, e.g.
//   rhk31_bench --benchmark_filter='BM_Nacitaj/100000/'
//   rhk31_bench --benchmark_filter='BM_ReadFormat/3/100000/'
// (the peak_rss_MB counter is the whole process's peak so far).

#include "exchange/graph_exchange.h"
#include "model/graph.h"
#include "platform/little_endian.h"
#include "support/null_canvas.h"

#include <benchmark/benchmark.h>
#include <graphviz/cgraph.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {
// A folder of the run's files, removed at exit.
class TempFolder
{
public:
    TempFolder()
    {
        // mkdtemp rewrites the six X in place, so the pattern has to be a writable string;
        // afterwards it holds the folder's real name.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rhk31-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path_ = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& folder()
{
    static const TempFolder temp;
    return temp.path();
}

// The same pseudo-random graph every time: vertex i named "Vrchol<i>", edges spread
// evenly over the sources, targets and weights random.
struct Plan
{
    std::int32_t vertices;
    std::int64_t edges;

    // Gives all vertices before the first edge and numbers them from 1, so a callback can write a
    // file in order or look up an endpoint already made. The generator is seeded anew in each
    // call, which is what makes the calls agree.
    template <class OnVertex, class OnEdge>
    void build(OnVertex onVertex, OnEdge onEdge) const
    {
        std::mt19937 random(31);
        std::uniform_int_distribution<std::int32_t> place(10, 590);
        // Needs at least one vertex. The target is drawn without regard to the source, so loops
        // and parallel edges can occur.
        std::uniform_int_distribution<std::int32_t> target(1, vertices);
        std::uniform_int_distribution<std::int32_t> weight(1, 9);
        for (std::int32_t i = 1; i <= vertices; ++i)
            onVertex("Vrchol" + std::to_string(i), place(random), place(random));
        // Sources never decrease. With 10,000 vertices and 100,000 edges, k = 0 to 9 give source
        // 1, and k = 99,999 gives 99,999 * 10,000 / 100,000 + 1 = 10,000. In the largest case the
        // product comes near 10^13, so it needs the 64 bits of k.
        for (std::int64_t k = 0; k < edges; ++k)
            onEdge(static_cast<std::int32_t>(k * vertices / edges) + 1, target(random),
                   weight(random));
    }
};

// The file written straight from the plan, so that no graph is in memory while a load is
// measured.
std::string fileOf(const Plan& plan)
{
    const std::string path =
        (folder() / ("load-" + std::to_string(plan.vertices) + ".dat")).string();
    std::ofstream out(path, std::ios::binary);
    // Sized for the longest record, an edge's three 32-bit numbers; the vertex count uses four of
    // these bytes and a vertex's position eight.
    unsigned char b[12];
    putInt32LE(b, plan.vertices);
    out.write(reinterpret_cast<const char*>(b), 4);
    plan.build(
        [&](const std::string& name, std::int32_t x, std::int32_t y) {
            // The length takes one byte, which limits a name to 255 bytes; the longest one here,
            // Vrchol1000000, has 13.
            out.put(static_cast<char>(name.size()));
            out.write(name.data(), static_cast<std::streamsize>(name.size()));
            putInt32LE(b, x);
            putInt32LE(b + 4, y);
            out.write(reinterpret_cast<const char*>(b), 8);
        },
        [&](std::int32_t from, std::int32_t to, std::int32_t w) {
            putInt32LE(b, from);
            putInt32LE(b + 4, to);
            putInt32LE(b + 8, w);
            out.write(reinterpret_cast<const char*>(b), 12);
        });
    // The stream is closed, and so flushed, on leaving this function, before the caller reads the
    // file or asks its size.
    return path;
}

std::unique_ptr<TGraf> graphOf(const Plan& plan, Canvas* canvas)
{
    auto graf = std::make_unique<TGraf>(canvas);
    // Vertex i is at index i - 1, so an edge finds its ends directly instead of walking the list,
    // for up to ten million edges.
    std::vector<TVrchol*> byPosition;
    TVrchol* last = nullptr;
    plan.build(
        [&](const std::string& name, std::int32_t x, std::int32_t y) {
            graf->PridajVrchol(name, x, y);
            // Relies on PridajVrchol appending at the end of the list: the new vertex is the head
            // when the list was empty, otherwise the one after the previous last.
            last = last != nullptr ? Ako<TVrchol>(last->Dalsi) : graf->Vrcholy;
            byPosition.push_back(last);
        },
        [&](std::int32_t from, std::int32_t to, std::int32_t w) {
            graf->PridajHranu(byPosition[from - 1], byPosition[to - 1], w);
        });
    return graf;
}

double peakRssMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, so 204,800 becomes 200 MB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_Uloz(benchmark::State& state)
{
    const Plan plan{static_cast<std::int32_t>(state.range(0)), state.range(1)};
    NullCanvas canvas;
    const std::unique_ptr<TGraf> graf = graphOf(plan, &canvas);
    const std::string path = (folder() / "save.dat").string();
    for (auto _ : state)
        graf->Uloz(path);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void BM_Nacitaj(benchmark::State& state)
{
    const Plan plan{static_cast<std::int32_t>(state.range(0)), state.range(1)};
    const std::string path = fileOf(plan);
    NullCanvas canvas;
    for (auto _ : state) {
        auto graf = std::make_unique<TGraf>(&canvas);
        graf->Nacitaj(path);
        benchmark::DoNotOptimize(graf->PocetVrcholov);
        // Freeing the graph stays out of the measured time. Without the explicit reset it would be
        // freed at the end of the block, after timing has resumed.
        state.PauseTiming();
        graf.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    state.counters["peak_rss_MB"] = peakRssMegabytes();
}
// Indexed by the same argument that formatOf casts to GraphFormat, so the order has to follow the
// enumerators' values, and a format added to formatSizes needs its entry here first. The names
// serve as file extensions and as labels.
const char* const formatNames[] = {"dat", "dot", "graphml", "json", "gexf"};

GraphFormat formatOf(const benchmark::State& state)
{
    return static_cast<GraphFormat>(state.range(0));
}

// The purpose "read" with JSON and 100,000 vertices gives read-100000.json; the purpose keeps the
// writing benchmark off the file that the reading one uses.
std::string formatPath(const benchmark::State& state, const char* purpose)
{
    return (folder() / (std::string(purpose) + "-" + std::to_string(state.range(1)) + "." +
                        formatNames[state.range(0)]))
        .string();
}

void BM_WriteFormat(benchmark::State& state)
{
    const Plan plan{static_cast<std::int32_t>(state.range(1)), state.range(2)};
    NullCanvas canvas;
    const std::unique_ptr<TGraf> graf = graphOf(plan, &canvas);
    const std::string path = formatPath(state, "write");
    for (auto _ : state)
        writeGraph(*graf, path, formatOf(state));
    state.SetLabel(formatNames[state.range(0)]);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void BM_ReadFormat(benchmark::State& state)
{
    const Plan plan{static_cast<std::int32_t>(state.range(1)), state.range(2)};
    NullCanvas canvas;
    const std::string path = formatPath(state, "read");
    // The graph is a temporary, gone before the first timed read, though building it still counts
    // in peak_rss_MB.
    writeGraph(*graphOf(plan, &canvas), path, formatOf(state));
    for (auto _ : state) {
        auto graf = readGraph(path, formatOf(state));
        benchmark::DoNotOptimize(graf->PocetVrcholov);
        state.PauseTiming();
        graf.reset();
        state.ResumeTiming();
    }
    state.SetLabel(formatNames[state.range(0)]);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    state.counters["peak_rss_MB"] = peakRssMegabytes();
}

// Graphviz's own parse of the DOT file that BM_ReadFormat/1 reads, alone: the part of that
// read that our code cannot change.
void BM_DotParse(benchmark::State& state)
{
    const Plan plan{static_cast<std::int32_t>(state.range(0)), state.range(1)};
    NullCanvas canvas;
    const std::string path =
        (folder() / ("parse-" + std::to_string(plan.vertices) + ".dot")).string();
    writeGraph(*graphOf(plan, &canvas), path, GraphFormat::Dot);
    std::ifstream in(path, std::ios::binary);
    // Loaded whole before the loop, so that reading the disk is not timed as parsing; agmemread
    // then takes it as a null-terminated string.
    const std::string content((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    for (auto _ : state) {
        Agraph_t* graph = agmemread(content.c_str());
        if (graph == nullptr)
            state.SkipWithError("cgraph refused the file");
        benchmark::DoNotOptimize(graph);
        state.PauseTiming();
        if (graph != nullptr)
            agclose(graph);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(content.size()));
}

// The arguments are format, vertices and edges, read back as range(0) to range(2). Each size has
// ten edges per vertex, so the sizes differ in scale and not in density.
void formatSizes(benchmark::internal::Benchmark* b)
{
    for (const GraphFormat f :
         {GraphFormat::Dot, GraphFormat::GraphML, GraphFormat::Json, GraphFormat::Gexf}) {
        b->Args({static_cast<std::int64_t>(f), 10000, 100000});
        b->Args({static_cast<std::int64_t>(f), 100000, 1000000});
        b->Args({static_cast<std::int64_t>(f), 1000000, 10000000});
    }
}
} // namespace

// Wall time, because waiting for the disk is part of writing and reading a file and processor time
// would leave it out.
BENCHMARK(BM_WriteFormat)->Apply(formatSizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFormat)->Apply(formatSizes)->Unit(benchmark::kMillisecond)->UseRealTime();
// No format argument here, so the vertex count is range(0) and the edge count range(1).
BENCHMARK(BM_DotParse)
    ->Args({100000, 1000000})
    ->Args({1000000, 10000000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Uloz)
    ->Args({10000, 100000})
    ->Args({100000, 1000000})
    ->Args({1000000, 10000000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Nacitaj)
    ->Args({10000, 100000})
    ->Args({100000, 1000000})
    ->Args({1000000, 10000000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The benchmark target links no main of its own.
