// Feeds arbitrary bytes to the graph file reader. Besides crashes, leaks and hangs it
// catches two wrong results: a refused file that changed the graph, and a sound file
// whose graph does not survive saving and loading again.

#include "fuzz_files.h"
#include "model/graph.h"
#include "support/null_canvas.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
// Loads `path` into `graf`; false when the file was refused. A sound file whose drawing
// overflows is loaded all the same: the error comes after the graph was replaced.
bool load(TGraf& graf, const std::string& path)
{
    try {
        graf.Nacitaj(path);
    } catch (const FileError&) {
        return false;
    } catch (const IntOverflowError&) {
    }
    return true;
}

[[noreturn]] void wrong(const char* what)
{
    std::fprintf(stderr, "graph file fuzzer: %s\n", what);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = fuzzFolder() + "/input.dat";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    NullCanvas canvas;
    TGraf graf(&canvas);
    graf.PridajVrchol("old", 5, 5);
    graf.Oznaceny = graf.Vrcholy;
    TVrchol* const old = graf.Vrcholy;

    if (!load(graf, input)) {
        if (graf.Vrcholy != old || graf.Oznaceny != old || graf.PocetVrcholov != 1 ||
            old->Dalsi != nullptr || old->Hrany != nullptr)
            wrong("a refused file changed the graph");
        return 0;
    }
    if (graf.Oznaceny != nullptr || graf.Tahanie)
        wrong("a load kept the selection");

    // Saving what was read and reading it back must give the same file again.
    const std::string first = fuzzFolder() + "/first.dat";
    const std::string second = fuzzFolder() + "/second.dat";
    graf.Uloz(first);
    TGraf again(&canvas);
    if (!load(again, first))
        wrong("a saved graph was refused");
    again.Uloz(second);
    if (again.PocetVrcholov != graf.PocetVrcholov || bytesOf(first) != bytesOf(second))
        wrong("a graph changed between saving and loading");
    return 0;
}
