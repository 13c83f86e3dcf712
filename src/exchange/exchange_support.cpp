/*
 * Carries what readers and writers of different formats have in common: reading a file's bytes,
 * parsing and range-checking numbers, checking names, wording errors, and turning a CollectedGraph
 * into a TGraf. Text becomes a number in parseNumber, then passes toInt32, roundedCoordinate or
 * roundedWeight, which throw when it does not fit 32 bits. buildCollectedGraph comes last: it
 * settles the positions, fills the report and then uses up the collected names. malformedFile and
 * unwritableGraph only build the exception, so the caller has to throw it.
 */
#include "exchange/exchange_support.h"

#include "exchange/graph_exchange.h"
#include "exchange/graph_layout.h"
#include "platform/binary_file_reader.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

namespace {
// The coordinates of the vertices `placed` (all when it is empty) fitted into `box` as
// VlozDoPlochy fits points.
void fitPlaced(CollectedGraph& collected, const std::vector<bool>& placed,
               const TPlochaStredov& box)
{
    // Only the chosen vertices are packed here, so the loop that copies the fitted points back
    // must use the same condition and order, or points would land on other vertices.
    std::vector<double> points;
    for (std::size_t i = 0; i < collected.names.size(); ++i) {
        if (placed.empty() || placed[i])
            points.insert(points.end(),
                          {collected.coordinates[2 * i], collected.coordinates[2 * i + 1]});
    }
    VlozDoPlochy(points, box);
    std::size_t next = 0;
    for (std::size_t i = 0; i < collected.names.size(); ++i) {
        if (placed.empty() || placed[i]) {
            collected.coordinates[2 * i] = points[next++];
            collected.coordinates[2 * i + 1] = points[next++];
        }
    }
}

// Whether the placed vertices are a layout in unit coordinates, as networkx saves its layouts
// (x and y within [0, 1] or [-1, 1]): positions with fractions, at least two of them apart,
// spanning less than 3 pixels either way. Rounded, they would merge into a few points all
// drawn over one another.
bool isUnitLayout(const CollectedGraph& collected)
{
    // Starting from opposite infinities lets the first placed vertex set all four bounds. With
    // none placed, fraction stays false and so does the result.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    double minX = infinity, maxX = -infinity, minY = infinity, maxY = -infinity;
    bool fraction = false;
    for (std::size_t i = 0; i < collected.names.size(); ++i) {
        if (!collected.placed[i])
            continue;
        const double x = collected.coordinates[2 * i], y = collected.coordinates[2 * i + 1];
        fraction = fraction || x != std::floor(x) || y != std::floor(y);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // networkx's layouts span 2 at most; a drawing's positions that close would not be drawn.
    constexpr double unitSpan = 3;
    // Points (0.1, 0.2) and (0.9, 0.7) span 0.8 by 0.5 and qualify; (0, 0) and (1, 1) do not,
    // having no fraction, nor do points that all coincide.
    return fraction && (maxX > minX || maxY > minY) && maxX - minX < unitSpan &&
           maxY - minY < unitSpan;
}
} // namespace

std::string asciiLowered(std::string_view text)
{
    std::string out(text);
    // Taking unsigned char keeps bytes from 0x80 up non-negative, as tolower requires.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string shortestDecimal(double value)
{
    char digits[32];
    // Without a format or precision, to_chars gives the shortest text that reads back as the same
    // double, at most 24 characters, so the buffer cannot run out.
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

FileError malformedFile(const std::string& path, const char* format, const std::string& fault)
{
    return FileError("Súbor „" + path + "“ nie je platný súbor " + format + ": " + fault);
}

RangeError unwritableGraph(const std::string& path, const std::string& fault)
{
    return RangeError("Graf sa nedá uložiť do súboru „" + path + "“: " + fault +
                      " Nič sa nezapísalo.");
}

std::optional<std::int32_t> firstRefusedCharacter(std::string_view text, bool (*allowed)(char32_t))
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p != end) {
        char32_t c;
        const int length = utf8Sequence(p, end, c);
        // A length of 0 marks bytes that are not valid UTF-8. They are reported as -1, which no
        // code point can equal, and checkName words that case separately.
        if (length == 0)
            return -1;
        if (!allowed(c))
            return static_cast<std::int32_t>(c);
        p += length;
    }
    return std::nullopt;
}

void checkName(const std::string& path, const char* format, std::int32_t position,
               std::string_view name, bool (*allowed)(char32_t))
{
    const std::optional<std::int32_t> refused = firstRefusedCharacter(name, allowed);
    if (!refused)
        return;
    const std::string vertex = "názov vrchola " + std::to_string(position);
    if (*refused < 0)
        throw unwritableGraph(path, vertex + " nie je platný text UTF-8, formát " + format +
                                        " ho nedokáže zapísať.");
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*refused));
    throw unwritableGraph(path, vertex + " obsahuje znak " + code + ", ktorý formát " + format +
                                    " nedokáže zapísať.");
}

std::string_view trimmed(std::string_view text)
{
    // The result is a view into the caller's text and lives no longer than it; text of blanks
    // alone gives an empty view.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

namespace {
// Whether a decimal number out of a double's range is too small rather than too large: its
// exponent is negative, or it has none and its whole part is zero.
bool underflows(const char* first, const char* last)
{
    const char* e = std::find_if(first, last, [](char c) { return c == 'e' || c == 'E'; });
    // Meaningful only once from_chars has reported the number out of range: 1e-400 is too small
    // and 1e400 too large. Without an exponent, a zero before the point means too small, and a
    // long row of digits too large.
    if (e != last)
        return e + 1 != last && e[1] == '-';
    const char* digits = first + (*first == '-' ? 1 : 0);
    return std::all_of(digits, std::find(digits, last, '.'), [](char c) { return c == '0'; });
}
} // namespace

std::optional<ParsedNumber> parseNumber(std::string_view text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars does not accept a leading plus, so it is stepped over here.
    if (first != last && *first == '+')
        ++first;
    // from_chars takes a sign of its own after ours ("+-5"), and "inf" and "nan" as doubles.
    if (first == last || *first == '+' || (*first == '-' && first != text.data()))
        return std::nullopt;
    std::int64_t integer;
    // The whole text must be used up: "12" returns here with its exact integer, while "12.0" stops
    // at the point and goes on as a double. An integer beyond 64 bits also goes on and comes back
    // without the integer field.
    if (const auto [end, error] = std::from_chars(first, last, integer);
        error == std::errc() && end == last)
        return ParsedNumber{static_cast<double>(integer), integer};
    // Letters other than e and E fail this test, which is what keeps "inf" and "nan" out.
    const bool decimal = std::all_of(first, last, [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
    });
    double value;
    auto [end, error] = std::from_chars(first, last, value);
    if (decimal && error == std::errc::result_out_of_range && end == last &&
        underflows(first, last)) {
        // Too small for a double (1e-400) is a number all the same: zero, as strtod says.
        value = *first == '-' ? -0.0 : 0.0;
        error = std::errc();
    }
    // 1e400 ends here: its range error was not cleared above, so it counts as no number.
    if (!decimal || error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return ParsedNumber{value, std::nullopt};
}

std::int32_t toInt32(const std::string& path, const char* format, std::int64_t value,
                     const std::string& what)
{
    if (value < INT32_MIN || value > INT32_MAX)
        throw malformedFile(path, format,
                            what + " má hodnotu " + std::to_string(value) +
                                ", ktorá nie je 32-bitové celé číslo (od -2147483648 do "
                                "2147483647).");
    return static_cast<std::int32_t>(value);
}

std::int32_t roundedCoordinate(const std::string& path, const char* format, double value,
                               const std::string& what)
{
    const double rounded = std::round(value);
    // The test is made on the rounded value: 2147483647.4 passes, 2147483647.5 rounds up and is
    // refused. Written as a negation, it also refuses NaN, for which both comparisons are false.
    if (!(rounded >= INT32_MIN && rounded <= INT32_MAX))
        throw malformedFile(path, format,
                            what + " má hodnotu " + shortestDecimal(value) +
                                ", ktorá sa nezmestí do 32-bitového celého čísla (od "
                                "-2147483648 do 2147483647).");
    return static_cast<std::int32_t>(rounded);
}

double checkedCoordinate(const std::string& path, const char* format, double value,
                         const std::string& what)
{
    // Called only for its exception. The value is returned with its fraction, which isUnitLayout
    // needs to recognise a layout.
    roundedCoordinate(path, format, value, what);
    return value;
}

std::int32_t roundedWeight(const std::string& path, const char* format, double value,
                           const std::string& what, CollectedGraph& collected)
{
    const std::int32_t weight = roundedCoordinate(path, format, value, what);
    // 2.0 rounds to itself and is not counted; 2.4 becomes 2 and is.
    if (weight != value)
        ++collected.roundedWeights;
    return weight;
}

std::string readWholeFile(const std::string& path)
{
    BinaryFileReader file(path);
    // The size only sizes the first read, so that a large file is not copied as the text
    // grows; a file that changes meanwhile is still read to its end.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The extra byte makes the first read come back short at the end of the file: for 100 bytes it
    // asks for 101, gets 100 and is done without a second read.
    std::size_t chunk = error ? std::size_t{1} << 20 : static_cast<std::size_t>(size) + 1;
    std::string content;
    for (;;) {
        const std::size_t used = content.size();
        content.resize(used + chunk);
        const std::size_t got = file.read(content.data() + used, chunk);
        content.resize(used + got);
        // A short read is taken as the end of the file.
        if (got < chunk)
            return content;
        chunk = std::max(chunk, std::size_t{1} << 20);
    }
}

void checkNames(const TGraf& graph, const std::string& path, const char* format,
                bool (*allowed)(char32_t))
{
    std::int32_t position = 0;
    // Positions count from 1, as the messages give them; an empty name passes.
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        checkName(path, format, ++position, v->Nazov, allowed);
}

FitMargins::FitMargins(const ReadOptions& options) : options_(options) {}

void FitMargins::add(const std::string& name)
{
    if (!options_.nameBox)
        return;
    const auto [width, height] = options_.nameBox(name);
    // Width and height are kept apart and may come from different names: 80 by 10 and 40 by 20
    // give 80 by 20.
    width_ = std::max(width_, width);
    height_ = std::max(height_, height);
}

TOkraje FitMargins::margins() const
{
    return options_.nameBox ? OkrajeSNazvom(width_, height_) : okrajeKruhu;
}

std::unique_ptr<TGraf> buildCollectedGraph(CollectedGraph& collected, const std::string& path,
                                           ReadReport* report, const ReadOptions& options)
{
    const auto without = static_cast<std::int64_t>(
        std::count(collected.placed.begin(), collected.placed.end(), false));
    const bool layOut = without > 0 && options.layOut;
    // A unit layout goes into the default surface, where vertices laid out around it join it;
    // a fit asked for does the same from the same values, at the size asked.
    const bool unitLayout = !options.fitInto && isUnitLayout(collected);
    if (unitLayout)
        fitPlaced(collected, collected.placed, PlochaStredov(sirkaPlochy, vyskaPlochy));
    std::string engine;
    // The flags are handed over only when some vertices stay without a position.
    if (report != nullptr && without > 0 && !layOut)
        report->placed = collected.placed;
    // Has to follow the unit fit, so that the placed vertices already have their final scale, and
    // precede fitInto, which then fits the computed positions too.
    if (layOut)
        engine = layOutUnplaced(collected, path);
    if (options.fitInto) {
        FitMargins margins(options);
        for (const std::string& name : collected.names)
            margins.add(name);
        fitPlaced(
            collected, layOut ? std::vector<bool>() : collected.placed,
            PlochaStredov(options.fitInto->first, options.fitInto->second, margins.margins()));
    }
    if (report != nullptr) {
        const auto edges = static_cast<std::int64_t>(collected.edges.size());
        // Counts edges as the file gives them, before a two-way edge is doubled below. Flags per
        // edge, when there are any, take precedence over the graph-wide undirected.
        report->undirectedEdges =
            collected.bothWays.empty()
                ? (collected.undirected ? edges : 0)
                : static_cast<std::int64_t>(
                      std::count(collected.bothWays.begin(), collected.bothWays.end(), true));
        report->directedEdges = edges - report->undirectedEdges;
        report->undirected = report->undirectedEdges > 0;
        report->roundedWeights = collected.roundedWeights;
        report->computedPositions = layOut ? without : 0;
        report->layoutEngine = engine;
        report->fittedUnitLayout = unitLayout;
        report->hyperedges = collected.hyperedges;
        report->nestedVertices = collected.nestedVertices;
        report->leftGraphs = collected.leftGraphs;
        report->leftText = collected.leftText;
    }

    // A graph the drawing could not draw would fail at every picture of it, as the .dat
    // file's reading refuses it.
    auto graph = std::make_unique<TGraf>(nullptr);
    // The names are moved out here, so everything that reads them must come earlier. llround
    // rounds halves away from zero just as roundedCoordinate does, so a coordinate that passed
    // that check still fits.
    for (std::size_t i = 0; i < collected.names.size(); ++i) {
        // Checked while read, or fitted into a surface: within 32 bits.
        const auto x = static_cast<std::int32_t>(std::llround(collected.coordinates[2 * i]));
        const auto y = static_cast<std::int32_t>(std::llround(collected.coordinates[2 * i + 1]));
        OverKreslitelnost(path, static_cast<std::int64_t>(i) + 1, x, y);
        graph->PridajVrchol(std::move(collected.names[i]), x, y);
    }
    std::vector<TVrchol*> vertices;
    vertices.reserve(collected.names.size());
    // Edges refer to vertices by index, so the list must run in the order the vertices were added.
    // The indices are not checked here; the reader has to keep them within the names.
    for (TVrchol* v = graph->Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        vertices.push_back(v);
    for (std::size_t i = 0; i < collected.edges.size(); ++i) {
        const CollectedGraph::Edge& e = collected.edges[i];
        TVrchol* source = vertices[static_cast<std::size_t>(e.source)];
        TVrchol* target = vertices[static_cast<std::size_t>(e.target)];
        graph->PridajHranu(source, target, e.weight);
        const bool bothWays =
            collected.bothWays.empty() ? collected.undirected : collected.bothWays[i];
        // A loop is its own reverse, so adding it again would give the vertex two.
        if (bothWays && source != target)
            graph->PridajHranu(target, source, e.weight);
    }
    return graph;
}

bool hasParallelEdges(const TGraf& graph)
{
    std::vector<const TPolozka*> targets;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        targets.clear();
        for (THrana* e = Ako<THrana>(v->Hrany); e != nullptr; e = Ako<THrana>(e->Dalsia))
            targets.push_back(e->Ciel);
        // Sorting brings equal targets together, so comparing neighbours is enough. Targets are
        // gathered per source: A to B twice is parallel, A to B with B to A is not.
        std::sort(targets.begin(), targets.end());
        if (std::adjacent_find(targets.begin(), targets.end()) != targets.end())
            return true;
    }
    return false;
}
