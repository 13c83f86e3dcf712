#pragma once

// Graphs described as plain data, so that tests build them, compare them and hand them to
// outside readers in one shape.

#include "exchange/graph_exchange.h"
#include "model/graph.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct SampleEdge
{
    std::int32_t target; // position from 1
    std::int32_t weight;
    friend bool operator==(const SampleEdge&, const SampleEdge&) = default;
};

struct SampleVertex
{
    std::string name;
    std::int32_t x, y;
    std::vector<SampleEdge> edges;
    friend bool operator==(const SampleVertex&, const SampleVertex&) = default;
};

using SampleGraph = std::vector<SampleVertex>;

struct NamedSample
{
    std::string label; // a test name: letters, digits and underscores
    SampleGraph graph;
};

// A failing case names its sample by its label instead of printing its bytes.
inline void PrintTo(const NamedSample& sample, std::ostream* out)
{
    *out << sample.label;
}

// A format's first extension, with its dot.
inline std::string extensionOf(GraphFormat format)
{
    for (const GraphFormatName& f : graphFormats()) {
        if (f.format == format)
            return f.extensions.front();
    }
    return ".format" + std::to_string(static_cast<int>(format));
}

// A format by its extension in a failing case, instead of its bytes.
inline void PrintTo(GraphFormat format, std::ostream* out)
{
    *out << extensionOf(format).substr(1);
}

// The graphs every format must carry exactly: the worked example, an empty graph, awkward
// names, parallel edges and self-loops, a random graph and the 32-bit extremes.
std::vector<NamedSample> sampleGraphs();

// The sample with each line break of a name made a blank, for formats that have none in a name.
SampleGraph withoutLineBreaks(SampleGraph sample);

void build(TGraf& graph, const SampleGraph& sample);
SampleGraph describe(const TGraf& graph);
