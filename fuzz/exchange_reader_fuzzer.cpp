// Feeds arbitrary bytes to the reader of each text format. Besides crashes, leaks and hangs
// this catches a reader breaking its all-or-nothing contract: it gives a graph or raises
// FileError, nothing else.

#include "exchange/graph_exchange.h"
#include "fuzz_files.h"
#include "platform/errors.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

namespace {
struct TextFormat
{
    const char* extension;
    GraphFormat format;
};

const TextFormat formats[] = {
    {"dot", GraphFormat::Dot},           {"graphml", GraphFormat::GraphML},
    {"json", GraphFormat::Json},         {"gexf", GraphFormat::Gexf},
    {"csv", GraphFormat::Csv},           {"tsv", GraphFormat::Tsv},
    {"edgelist", GraphFormat::EdgeList}, {"tgf", GraphFormat::Tgf},
    {"gml", GraphFormat::Gml},           {"g6", GraphFormat::Graph6},
    {"net", GraphFormat::Pajek},
};

[[noreturn]] void wrong(const char* format, const char* what)
{
    std::fprintf(stderr, "exchange reader fuzzer: %s: %s\n", format, what);
    std::abort();
}

void readAs(const TextFormat& f, const std::string& content)
{
    const std::string path = fuzzFolder() + "/input." + f.extension;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    try {
        if (readGraph(path, f.format) == nullptr)
            wrong(f.extension, "the reader returned neither a graph nor a refusal");
    } catch (const FileError&) {
        // refused, as it may be
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        wrong(f.extension, "the reader raised something other than FileError");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);
    for (const TextFormat& f : formats)
        readAs(f, content);
    return 0;
}
