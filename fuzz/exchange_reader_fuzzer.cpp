// Feeds arbitrary bytes to the JSON, GraphML and DOT readers. JSON and GraphML have a quick
// reader for plain files, which gives up at anything else, and a general one that reads every
// file the format allows. Besides crashes, leaks and hangs this catches the quick reader
// reading a file otherwise than the general one: a file it reads must give the same graph (or
// the same refusal) both ways. DOT has one reader, Graphviz's cgraph, which reads a file.

#include "exchange/graph_exchange.h"
#include "exchange/graphml_readers.h"
#include "exchange/json_readers.h"
#include "fuzz_files.h"
#include "model/graph.h"
#include "platform/errors.h"
#include "shared/null_canvas.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {
[[noreturn]] void wrong(const char* format, const char* what)
{
    std::fprintf(stderr, "exchange reader fuzzer: %s: %s\n", format, what);
    std::abort();
}

// The graph's own file, or the message of its refusal.
struct Outcome
{
    bool refused = false;
    std::string bytes; // the graph saved, or the message
};

template <class Read>
Outcome outcomeOf(Read read)
{
    Outcome outcome;
    try {
        const std::unique_ptr<TGraf> graph = read();
        const std::string saved = fuzzFolder() + "/graph.dat";
        graph->Uloz(saved);
        outcome.bytes = bytesOf(saved);
    } catch (const ProgramError& e) {
        outcome.refused = true;
        outcome.bytes = e.what();
    }
    return outcome;
}

template <class ReadPlain, class ReadAny>
void compareReaders(const char* format, const std::string& content, ReadPlain readPlain,
                    ReadAny readAny)
{
    NullCanvas canvas;
    std::optional<CollectedGraph> plain = readPlain(content);
    if (!plain)
        return; // the general reader alone reads it; a crash there is caught all the same
    const Outcome quick =
        outcomeOf([&] { return buildCollectedGraph(*plain, "graf", &canvas, nullptr); });
    const Outcome general = outcomeOf([&] { return readAny(content, "graf", &canvas); });
    if (general.refused && !quick.refused)
        wrong(format, "the quick reader read a file that the general one refuses");
    if (quick.refused != general.refused || quick.bytes != general.bytes)
        wrong(format, "the quick reader read another graph than the general one");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);
    compareReaders("JSON", content, readPlainJson, readAnyJson);
    compareReaders("GraphML", content, readPlainGraphML, readAnyGraphML);
    const std::string dot = fuzzFolder() + "/graph.dot";
    std::ofstream(dot, std::ios::binary) << content;
    NullCanvas canvas;
    outcomeOf([&] { return readGraph(dot, GraphFormat::Dot, &canvas); });
    return 0;
}
