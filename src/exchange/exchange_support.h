#pragma once

// Pieces the exchange formats share: the messages, the checks on names and numbers, the
// positions of the vertices and the reading of a whole file.

#include "model/graph.h"
#include "model/graph_fitting.h"
#include "platform/text_sink.h"
#include "platform/utf8.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// How many vertices a file may ask for beyond those it mentions (a sparse6 line's vertices
// without edges, Pajek's "*Vertices n" beyond its lines): a few bytes may ask for billions,
// each held, named and drawn, and the largest files of our users have 100,000 vertices.
constexpr std::int64_t freeVerticesLimit = 100000;

// "Súbor „path“ nie je platný súbor <format>: <fault>" as a FileError.
FileError malformedFile(const std::string& path, const char* format, const std::string& fault);

// "Graf sa nedá uložiť do súboru „path“: <fault> Nič sa nezapísalo." as a RangeError.
RangeError unwritableGraph(const std::string& path, const std::string& fault);

// The first code point of `text` that `allowed` refuses, or that is not well-formed UTF-8
// (an overlong form, a surrogate, past U+10FFFF): -1 for bad UTF-8, else the code point.
// nullopt when the whole text is acceptable.
std::optional<std::int32_t> firstRefusedCharacter(std::string_view text, bool (*allowed)(char32_t));

// Raises unwritableGraph naming the vertex at `position` when its name holds a refused
// character (see firstRefusedCharacter).
void checkName(const std::string& path, const char* format, std::int32_t position,
               std::string_view name, bool (*allowed)(char32_t));

// A graph as a reader collects it before the TGraf is made: positions count from 0.
struct CollectedGraph
{
    struct Edge
    {
        std::int32_t source;
        std::int32_t target;
        std::int32_t weight;
    };
    std::vector<std::string> names;
    // x and y of each vertex in turn as the file gives them, fractions kept until the graph is
    // made (0 where unplaced)
    std::vector<double> coordinates;
    std::vector<bool> placed; // of each vertex: whether the file gave its position
    std::vector<Edge> edges;
    bool undirected = false;         // each edge stands for both directions
    std::vector<bool> bothWays;      // of each edge, where edges differ in this; else empty
    std::int64_t roundedWeights = 0; // weights the file gave with a fraction, rounded
    std::int64_t hyperedges = 0;     // GraphML's edges of more than two ends, left out
    std::int64_t nestedVertices = 0; // read from graphs nested in nodes (GraphML, GEXF)
    std::int64_t leftGraphs = 0;     // graphs after the first of a DOT file, left out
    bool leftText = false;           // text after them that is no graph, left out
};

// Texts (vertex ids, names) to positions, looked up by a view of the text without copying it.
struct TextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const
    {
        return std::hash<std::string_view>{}(text);
    }
};
using TextPositions = std::unordered_map<std::string, std::int32_t, TextHash, std::equal_to<>>;

// Makes the graph collected, without a canvas: vertices without a position are laid out
// around those with one (see graph_layout.h) unless `options` leaves them, a layout in unit
// coordinates is fitted into the default surface, all is fitted as `options` asks, a vertex the
// drawing could not draw is refused as the .dat file refuses it, and each edge going both ways
// becomes two opposite edges of its weight (a loop stays one). What was done goes to `report` when
// given.
struct ReadReport;
struct ReadOptions;

// The margins a fit keeps around each vertex: its circle, and its name when the options
// measure names (ReadOptions::nameBox); the names are given one by one.
class FitMargins
{
public:
    explicit FitMargins(const ReadOptions& options);
    void add(const std::string& name);
    TOkraje margins() const;

private:
    const ReadOptions& options_;
    std::int32_t width_ = 0, height_ = 0;
};

std::unique_ptr<TGraf> buildCollectedGraph(CollectedGraph& collected, const std::string& path,
                                           ReadReport* report, const ReadOptions& options);

// Any code point: the format carries every character (the name must still be UTF-8).
inline bool anyCharacter(char32_t)
{
    return true;
}

// The text with ASCII letters in lower case (keywords, headers and extensions compared in any
// case); other bytes as they are.
std::string asciiLowered(std::string_view text);

// The text without the blanks (space, tab, line breaks) at its ends.
std::string_view trimmed(std::string_view text);

// A number as other tools write it, the whole text: an optional sign, digits with an optional
// fraction, an optional exponent ("3", "-2.5", "1e3", ".5", "+4"); nothing else: no blanks,
// no second sign ("+-5"), no "inf" or "nan", a finite value. `integer` holds it when it is
// written as a whole number (digits only) that fits in 64 bits.
struct ParsedNumber
{
    double value;
    std::optional<std::int64_t> integer;
};
std::optional<ParsedNumber> parseNumber(std::string_view text);

// The shortest decimal text that reads back as `value`.
std::string shortestDecimal(double value);

// A number of a file being read as a 32-bit integer, or a FileError naming `what`.
std::int32_t toInt32(const std::string& path, const char* format, std::int64_t value,
                     const std::string& what);

// A coordinate as read (possibly with a fraction) rounded to the nearest integer (halves away
// from zero); a FileError naming `what` when it is outside 32 bits.
std::int32_t roundedCoordinate(const std::string& path, const char* format, double value,
                               const std::string& what);

// A coordinate as read, unrounded; a FileError naming `what` when its rounded value is
// outside 32 bits (as roundedCoordinate).
double checkedCoordinate(const std::string& path, const char* format, double value,
                         const std::string& what);

// A weight as read rounded like a coordinate; one with a fraction is counted in
// `collected.roundedWeights`.
std::int32_t roundedWeight(const std::string& path, const char* format, double value,
                           const std::string& what, CollectedGraph& collected);

// The whole content of a file, opened and read the way the .dat is (same messages when it
// cannot be).
std::string readWholeFile(const std::string& path);

// Refuses, before anything is written, a graph with a name `allowed` refuses.
void checkNames(const TGraf& graph, const std::string& path, const char* format,
                bool (*allowed)(char32_t));

// Whether any vertex has two edges to the same target.
bool hasParallelEdges(const TGraf& graph);
