// graph6, sparse6 and digraph6, the formats of nauty: one graph a line, six bits a printable
// byte (63 to 126). The first graph of the file is read; the lines after it are counted as
// graphs left out. A line may begin with its header (">>graph6<<", ">>sparse6<<",
// ">>digraph6<<") and says its own format, as nauty's tools read it: ':' starts sparse6, '&'
// digraph6, anything else graph6, whatever the extension. Vertices are named 0, 1, 2, ... as
// networkx numbers them, carry no position (they are laid out) and every edge weighs 1.
// graph6 and sparse6 are undirected (each edge both ways, a loop once); digraph6 is directed.
// Our own reader: nauty's (libnauty 2.8) takes a line too short without a word, fills a
// matrix of n² bits for graph6, and the faults it does report end the process (gt_abort).

#include "exchange/exchange_formats.h"
#include "platform/slovak_count.h"

#include <algorithm>
#include <cstdint>

namespace {
class Graph6Reader
{
public:
    Graph6Reader(const std::string& path, std::string_view line, std::int64_t lineNumber)
        : path_(path), line_(line), number_(lineNumber)
    {
    }

    CollectedGraph read()
    {
        const char* format = "graph6";
        if (line_.starts_with(':'))
            format = "sparse6";
        else if (line_.starts_with('&'))
            format = "digraph6";
        format_ = format;
        const bool marked = format_ != std::string_view("graph6");
        const std::string_view data = line_.substr(marked ? 1 : 0);
        for (std::size_t i = 0; i < data.size(); ++i)
            if (data[i] < 63 || data[i] > 126)
                throw fault("na riadku " + std::to_string(number_) + " je na pozícii " +
                            std::to_string(i + (marked ? 2 : 1)) + " znak, ktorý do formátu " +
                            format_ + " nepatrí (platné sú len znaky „?“ až „~“).");
        std::size_t at = 0;
        const std::int64_t n = vertexCount(data, at);
        const std::string_view bits = data.substr(at);
        CollectedGraph graph;
        if (format_ == std::string_view("sparse6")) {
            // The vertices need no bytes of their own: a line may name only those its edges
            // can touch (two per pair of b and x) and freeVerticesLimit more.
            int k = 0;
            while ((std::int64_t{1} << k) < n)
                ++k;
            const std::int64_t touched =
                2 * (6 * static_cast<std::int64_t>(bits.size()) / (k + 1)) + freeVerticesLimit;
            if (n > touched)
                throw fault("riadok " + std::to_string(number_) + " opisuje graf s " +
                            std::to_string(n) + " vrcholmi, ale jeho hrany sa môžu dotknúť " +
                            "najviac " + std::to_string(touched - freeVerticesLimit) +
                            " z nich; viac ako " + std::to_string(freeVerticesLimit) +
                            " vrcholov bez hrán sa nenačíta (zabrali by neúmerne veľa "
                            "pamäte).");
            sparse6Edges(bits, n, graph);
        } else {
            denseEdges(bits, n, format_ == std::string_view("digraph6"), graph);
        }
        for (std::int64_t v = 0; v < n; ++v)
            graph.names.push_back(std::to_string(v));
        graph.coordinates.assign(static_cast<std::size_t>(2 * n), 0.0);
        graph.placed.assign(static_cast<std::size_t>(n), false);
        graph.undirected = format_ != std::string_view("digraph6");
        return graph;
    }

private:
    FileError fault(const std::string& what) const { return malformedFile(path_, format_, what); }

    // N(n): one byte up to 62, else 126 and three bytes, else 126, 126 and six bytes.
    std::int64_t vertexCount(std::string_view data, std::size_t& at) const
    {
        if (data.empty())
            throw fault("riadok " + std::to_string(number_) + " nemá počet vrcholov.");
        std::size_t digits = 0;
        if (data[0] != 126) {
            at = 1;
            return data[0] - 63;
        }
        digits = data.size() > 1 && data[1] == 126 ? 6 : 3;
        at = digits == 6 ? 2 : 1;
        if (data.size() < at + digits)
            throw fault("riadok " + std::to_string(number_) +
                        " sa končí uprostred počtu vrcholov.");
        std::int64_t n = 0;
        for (std::size_t i = 0; i < digits; ++i)
            n = n << 6 | (data[at + i] - 63);
        at += digits;
        if (n > INT32_MAX)
            throw fault("riadok " + std::to_string(number_) + " opisuje graf s " +
                        std::to_string(n) + " vrcholmi, viac ako 2147483647.");
        return n;
    }

    // graph6's upper triangle column by column, or digraph6's matrix row by row.
    void denseEdges(std::string_view bits, std::int64_t n, bool directed,
                    CollectedGraph& graph) const
    {
        // n is below 2^31: its square fits.
        const auto cells = directed ? static_cast<std::uint64_t>(n) * n
                                    : static_cast<std::uint64_t>(n) * (n - (n > 0)) / 2;
        const auto needed = (cells + 5) / 6;
        if (needed != bits.size())
            throw fault("matica susednosti na riadku " + std::to_string(number_) + " má mať pre " +
                        slovakCount(n, {"vrchol", "vrcholy", "vrcholov"}) + " dĺžku " +
                        std::to_string(needed) + ", má však dĺžku " + std::to_string(bits.size()) +
                        ".");
        std::int64_t row = 0, column = directed ? 0 : 1;
        std::int64_t cell = 0;
        const auto total = static_cast<std::int64_t>(cells);
        for (const char c : bits) {
            const int value = c - 63;
            for (int b = 5; b >= 0 && cell < total; --b, ++cell) {
                if ((value >> b & 1) != 0)
                    graph.edges.push_back(
                        {static_cast<std::int32_t>(row), static_cast<std::int32_t>(column), 1});
                // graph6: (0,1), (0,2), (1,2), (0,3), ...; digraph6: (0,0), (0,1), ...
                if (directed) {
                    if (++column == n) {
                        column = 0;
                        ++row;
                    }
                } else if (++row == column) {
                    row = 0;
                    ++column;
                }
            }
        }
    }

    // sparse6: pairs of a bit b and k bits x; b moves the current vertex v on by one, an x
    // above v moves it there, any other x is an edge {x, v}; the padding (ones) ends it.
    static void sparse6Edges(std::string_view bits, std::int64_t n, CollectedGraph& graph)
    {
        int k = 0;
        while ((std::int64_t{1} << k) < n)
            ++k;
        const std::int64_t total = 6 * static_cast<std::int64_t>(bits.size());
        std::int64_t at = 0, v = 0;
        const auto bit = [&] {
            const int value = bits[static_cast<std::size_t>(at / 6)] - 63;
            return value >> (5 - at++ % 6) & 1;
        };
        while (at + 1 + k <= total) {
            v += bit();
            std::int64_t x = 0;
            for (int i = 0; i < k; ++i)
                x = x << 1 | bit();
            if (x >= n || v >= n)
                break;
            if (x > v)
                v = x;
            else
                graph.edges.push_back(
                    {static_cast<std::int32_t>(x), static_cast<std::int32_t>(v), 1});
        }
    }

    const std::string& path_;
    std::string_view line_;
    std::int64_t number_;
    const char* format_ = "graph6";
};

// The line without its header and line break.
std::string_view withoutHeader(std::string_view line)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    for (const std::string_view header : {">>graph6<<", ">>sparse6<<", ">>digraph6<<"})
        if (line.starts_with(header))
            return line.substr(header.size());
    return line;
}
} // namespace

CollectedGraph readGraph6(const std::string& path, const char* format)
{
    const std::string content = readWholeFile(path);
    std::string_view rest = content;
    std::int64_t number = 0;
    std::string_view first;
    std::int64_t firstNumber = 0;
    std::int64_t later = 0;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = withoutHeader(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++number;
        if (line.empty())
            continue;
        if (firstNumber == 0) {
            first = line;
            firstNumber = number;
        } else {
            ++later;
        }
    }
    if (firstNumber == 0)
        throw malformedFile(path, format, "neobsahuje žiadny graf.");
    CollectedGraph graph = Graph6Reader(path, first, firstNumber).read();
    graph.leftGraphs = later;
    return graph;
}
