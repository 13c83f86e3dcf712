// CSV and TSV: an edge list as spreadsheets and Gephi write it, or Gephi's adjacency matrix.
// The first row tells which: an empty first cell starts a matrix whose header names the
// columns' vertices (each later row: a vertex's name, then the weights of its edges to them, 0
// or empty for none); a header naming the Source and Target columns (any case; zdroj, cieľ,
// also Weight/váha, Type/typ, ignored Id, Label and any other) starts an edge list; a row of
// two or three cells with none of these names is already an edge (source, target, weight). A
// row that is none of these is refused. Each edge goes from its source to its target unless
// the Type column says Undirected; a row without a target is a vertex alone.
// Written: the edge list with the header Source, Target, Weight, Type (Directed), the vertices
// no edge names as rows of their own; positions are not carried.

#include "exchange/csv_rows.h"
#include "exchange/edge_list_core.h"
#include "exchange/exchange_formats.h"
#include "exchange/line_text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {
enum class Column { Source, Target, Weight, Type, Ignored, Unknown };

// The cell in lower case, the Slovak capitals of the header's names too.
std::string folded(std::string_view cell)
{
    std::string out = asciiLowered(cell);
    for (const auto& [upper, lower] :
         {std::pair{"\u013D", "\u013E"}, std::pair{"\u00C1", "\u00E1"}})
        for (std::size_t at = out.find(upper); at != std::string::npos; at = out.find(upper, at))
            out.replace(at, 2, lower);
    return out;
}

Column columnNamed(std::string_view cell)
{
    const std::string name = folded(cell);
    if (name == "source" || name == "zdroj")
        return Column::Source;
    if (name == "target" || name == "ciel" || name == "cieľ")
        return Column::Target;
    if (name == "weight" || name == "vaha" || name == "váha")
        return Column::Weight;
    if (name == "type" || name == "typ")
        return Column::Type;
    if (name == "id" || name == "label")
        return Column::Ignored;
    return Column::Unknown;
}

class CsvReader
{
public:
    CsvReader(const std::string& path, const char* format, std::string_view text, char separator)
        : collector_(path, format), rows_(text, separator)
    {
    }

    CollectedGraph read()
    {
        if (!nextRow())
            return collector_.finish();
        if (cells_.size() >= 2 && cells_[0].empty()) {
            readMatrix();
            return collector_.finish();
        }
        std::vector<Column> header(cells_.size());
        std::transform(cells_.begin(), cells_.end(), header.begin(), columnNamed);
        if (std::all_of(header.begin(), header.end(),
                        [](Column c) { return c == Column::Unknown; })) {
            if (cells_.size() > 3)
                throw collector_.fault(
                    rows_.line(),
                    "prvý riadok nie je hlavička a na hranu má priveľa buniek (" +
                        std::to_string(cells_.size()) +
                        "): očakáva sa hlavička so stĺpcami Source a Target (alebo zdroj a "
                        "cieľ), hlavička matice susednosti s prázdnou prvou bunkou, alebo hrana "
                        "bez hlavičky (zdroj, cieľ a nepovinná váha).");
            readEdges({Column::Source, Column::Target, Column::Weight}, true);
        } else {
            for (const Column needed : {Column::Source, Column::Target})
                if (std::find(header.begin(), header.end(), needed) == header.end())
                    throw collector_.fault(
                        rows_.line(),
                        needed == Column::Source
                            ? "hlavička nemá stĺpec zdroja hrany (Source alebo zdroj)."
                            : "hlavička nemá stĺpec cieľa hrany (Target alebo cieľ).");
            readEdges(header, false);
        }
        return collector_.finish();
    }

private:
    bool nextRow()
    {
        std::optional<std::string> fault;
        const bool more = rows_.next(cells_, fault);
        if (fault)
            throw collector_.fault(rows_.line(), *fault);
        return more;
    }

    bool emptyRow() const
    {
        return std::all_of(cells_.begin(), cells_.end(),
                           [](std::string_view c) { return c.empty(); });
    }

    // A file without a header has rows of at most three cells.
    void checkWidth(std::size_t width, bool header) const
    {
        if (cells_.size() > width)
            throw collector_.fault(rows_.line(), "riadok má viac buniek (" +
                                                     std::to_string(cells_.size()) + ") ako " +
                                                     (header ? "hlavička" : "hrana bez hlavičky") +
                                                     " (" + std::to_string(width) + ").");
    }

    // Where each column's cell is: the first column of each kind counts.
    void readEdges(const std::vector<Column>& columns, bool firstRowIsEdge)
    {
        const auto at = [&](Column c) {
            const auto found = std::find(columns.begin(), columns.end(), c);
            return found == columns.end() ? columns.size()
                                          : static_cast<std::size_t>(found - columns.begin());
        };
        const std::size_t source = at(Column::Source), target = at(Column::Target),
                          weight = at(Column::Weight), type = at(Column::Type);
        const auto cell = [&](std::size_t i) {
            return i < cells_.size() ? cells_[i] : std::string_view();
        };
        for (bool row = firstRowIsEdge || nextRow(); row; row = nextRow()) {
            if (emptyRow())
                continue;
            checkWidth(columns.size(), !firstRowIsEdge);
            const std::int64_t line = rows_.line();
            if (cell(source).empty())
                throw collector_.fault(line, "hrana nemá zdroj.");
            const std::int32_t from = collector_.vertexNamed(cell(source));
            if (cell(target).empty())
                continue; // a vertex without edges
            const std::int32_t to = collector_.vertexNamed(cell(target));
            const std::int32_t w = cell(weight).empty() ? 1 : collector_.weight(cell(weight), line);
            collector_.addEdge(from, to, w, undirected(cell(type), line));
        }
    }

    bool undirected(std::string_view type, std::int64_t line) const
    {
        const std::string name = folded(type);
        if (name.empty() || name == "directed")
            return false;
        if (name == "undirected")
            return true;
        throw collector_.fault(line, "typ hrany „" + std::string(type) +
                                         "“ nie je Directed ani Undirected.");
    }

    void readMatrix()
    {
        std::vector<std::int32_t> columns;
        for (std::size_t i = 1; i < cells_.size(); ++i) {
            if (cells_[i].empty())
                throw collector_.fault(rows_.line(), "stĺpec " + std::to_string(i + 1) +
                                                         " matice nemá v hlavičke názov vrchola.");
            columns.push_back(collector_.vertexNamed(cells_[i]));
            if (static_cast<std::size_t>(columns.back()) != columns.size() - 1)
                throw collector_.fault(rows_.line(), "vrchol „" + std::string(cells_[i]) +
                                                         "“ je v hlavičke matice dvakrát.");
        }
        std::vector<bool> rowRead;
        while (nextRow()) {
            if (emptyRow())
                continue;
            checkWidth(columns.size() + 1, true);
            const std::int64_t line = rows_.line();
            if (cells_[0].empty())
                throw collector_.fault(line, "riadok matice nemá v prvej bunke názov vrchola.");
            const auto from = collector_.vertexNamed(cells_[0]);
            rowRead.resize(std::max(rowRead.size(), static_cast<std::size_t>(from) + 1));
            if (rowRead[static_cast<std::size_t>(from)])
                throw collector_.fault(line, "riadok vrchola „" + std::string(cells_[0]) +
                                                 "“ je v matici druhýkrát.");
            rowRead[static_cast<std::size_t>(from)] = true;
            for (std::size_t i = 1; i < cells_.size(); ++i) {
                const std::string_view value = cells_[i];
                if (value.empty() || value == "0")
                    continue;
                // 0 in any form (0.0, -0) is no edge either.
                const auto number = parseNumber(value);
                if (number && number->value == 0)
                    continue;
                collector_.addEdge(from, columns[i - 1], collector_.weight(value, line));
            }
        }
    }

    EdgeListCollector collector_;
    CsvRows rows_;
    std::vector<std::string_view> cells_;
};

void appendCell(std::string& out, const std::string& text, char separator)
{
    const bool quoted =
        text.find_first_of(std::string{separator, '"', '\n', '\r'}) != std::string::npos ||
        isBlank(text.front()) || isBlank(text.back());
    if (!quoted) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    out += '"';
}

CollectedGraph readDelimited(const std::string& path, const char* format,
                             std::optional<char> separator)
{
    const std::string text = readLineText(path, format);
    return CsvReader(path, format, text, separator ? *separator : guessCsvSeparator(text)).read();
}

void writeDelimited(const TGraf& graph, const std::string& path, const char* format, char separator)
{
    checkNamesAsIds(graph, path, format, anyCharacter);
    TextSink sink(path);
    std::string& out = sink.text;
    for (const char* name : {"Source", "Target", "Weight", "Type"}) {
        out += name;
        out += separator;
    }
    out.back() = '\n';
    forEachEdgeThenLoneVertex(
        graph,
        [&](const std::string& source, const std::string& target, std::int32_t weight) {
            appendCell(out, source, separator);
            out += separator;
            appendCell(out, target, separator);
            out += separator;
            appendInteger(out, weight);
            out += separator;
            out += "Directed\n";
            sink.flushIfLarge();
        },
        [&](const std::string& name) {
            appendCell(out, name, separator);
            out.append(3, separator);
            out += '\n';
            sink.flushIfLarge();
        });
    sink.commit();
}
} // namespace

CollectedGraph readCsv(const std::string& path)
{
    return readDelimited(path, "CSV", std::nullopt);
}

void writeCsv(const TGraf& graph, const std::string& path, const std::vector<bool>&)
{
    writeDelimited(graph, path, "CSV", ',');
}

CollectedGraph readTsv(const std::string& path)
{
    return readDelimited(path, "TSV", '\t');
}

void writeTsv(const TGraf& graph, const std::string& path, const std::vector<bool>&)
{
    writeDelimited(graph, path, "TSV", '\t');
}
