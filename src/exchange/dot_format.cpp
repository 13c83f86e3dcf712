// Graphviz DOT. Written as a digraph whose nodes n1, n2, ... (positions, so they never
// collide whatever the names) carry the name as label and the place as pos="x,-y!" (Graphviz's
// y grows upwards, so neato -n2 draws the same picture); edges carry the weight as label,
// never as Graphviz's weight, which is a layout priority. Our own layout is read by the quick
// reader (dot_quick_reader.cpp); when it gives up, Graphviz's own cgraph reads the file, so any
// valid DOT is read; a graph without positions is laid out by neato.

#include "exchange/dot_layout.h"
#include "exchange/dot_readers.h"
#include "exchange/exchange_formats.h"
#include "exchange/exchange_support.h"
#include "exchange/graph_exchange.h"

#include <graphviz/cgraph.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace {
constexpr const char* formatName = "DOT";

// A C string cannot hold U+0000.
bool allowedInDot(char32_t c)
{
    return c != 0;
}

// The name as a quoted DOT string that Graphviz's renderers show as the name: a backslash
// would start an escape (\n, \N, \l, ...), so it is doubled; a line break becomes \n.
void appendDotLabel(std::string& out, const std::string& name)
{
    out += '"';
    for (const char c : name) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    out += '"';
}

// cgraph collects its complaints here instead of printing them.
std::string complaints;

int collectComplaint(char* text)
{
    complaints += text;
    return 0;
}

// While reading: cgraph's messages go to `complaints`, unset node labels mean the node's name
// (as in Graphviz's programs), and the graph is closed at the end.
class CgraphSession
{
public:
    CgraphSession() : previous_(agseterrf(collectComplaint))
    {
        complaints.clear();
        agattr(nullptr, AGNODE, const_cast<char*>("label"), const_cast<char*>("\\N"));
    }
    ~CgraphSession()
    {
        if (graph != nullptr)
            agclose(graph);
        // cgraph's lexer keeps what followed the graph and reads it at the start of the next
        // file, whose line numbers are then off: an empty read uses it up.
        while (Agraph_t* rest = agmemread(""))
            agclose(rest);
        agseterrf(previous_);
        agreseterrors();
    }
    CgraphSession(const CgraphSession&) = delete;
    CgraphSession& operator=(const CgraphSession&) = delete;

    Agraph_t* graph = nullptr;

private:
    agusererrf previous_;
};

// cgraph's message in Slovak where it is a syntax error, as it came otherwise.
std::string syntaxFault()
{
    std::smatch m;
    static const std::regex syntax(R"(syntax error in line (\d+) near '([^']*)')");
    if (std::regex_search(complaints, m, syntax))
        return "chyba syntaxe na riadku " + m[1].str() + " pri „" + m[2].str() + "“.";
    std::string text = complaints;
    for (const char* prefix : {"Error: ", "Warning: "}) {
        for (std::size_t at; (at = text.find(prefix)) != std::string::npos;)
            text.erase(at, std::char_traits<char>::length(prefix));
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '.'))
        text.pop_back();
    if (text.empty())
        return "Graphviz v ňom nenašiel žiadny graf.";
    return "Graphviz ho odmietol (" + text + ").";
}

// An attribute's symbol, looked up once per graph; null when no object has it.
Agsym_t* symbol(Agraph_t* graph, int kind, const char* name)
{
    return agattr(graph, kind, const_cast<char*>(name), nullptr);
}

const char* attribute(void* object, Agsym_t* symbol)
{
    return symbol == nullptr ? nullptr : agxget(object, symbol);
}

// A node's label as the text Graphviz shows: \N is the node's name, \G the graph's, \n, \l
// and \r end a line, \\ is a backslash. An HTML label is taken as cgraph gives it.
std::string nodeName(Agraph_t* graph, Agnode_t* node, Agsym_t* labelSymbol)
{
    const char* label = attribute(node, labelSymbol);
    if (label == nullptr)
        return agnameof(node);
    if (aghtmlstr(const_cast<char*>(label)))
        return label;
    std::string out;
    for (const char* p = label; *p != '\0'; ++p) {
        if (*p != '\\' || p[1] == '\0') {
            out += *p;
            continue;
        }
        switch (*++p) {
        case 'N':
            out += agnameof(node);
            break;
        case 'G':
            out += agnameof(graph);
            break;
        case 'n':
        case 'l':
        case 'r':
            out += '\n';
            break;
        default:
            out += *p;
        }
    }
    return out;
}

class DotReader
{
public:
    explicit DotReader(std::string path) : path_(std::move(path)) {}

    std::unique_ptr<TGraf> read(const std::string& content, Canvas* canvas)
    {
        // cgraph would stop at a NUL byte; the quick reader gives up at one, so it is refused
        // here whichever reader saw the file first.
        if (const auto nul = content.find('\0'); nul != std::string::npos)
            throw fault("obsahuje nulový bajt (na pozícii " + std::to_string(nul + 1) + ").");
        CgraphSession session;
        session.graph = agmemread(content.c_str());
        if (session.graph == nullptr)
            throw fault(syntaxFault());
        Agraph_t* graph = session.graph;

        label_ = symbol(graph, AGNODE, "label");
        pos_ = symbol(graph, AGNODE, "pos");
        weight_ = symbol(graph, AGEDGE, "weight");
        edgeLabel_ = symbol(graph, AGEDGE, "label");

        // Node sequence numbers count the nodes as cgraph made them: positions by number.
        std::vector<std::int32_t> index;
        std::vector<std::string> names;
        std::vector<std::pair<std::int32_t, std::int32_t>> places;
        bool placed = true;
        for (Agnode_t* n = agfstnode(graph); n != nullptr; n = agnxtnode(graph, n)) {
            const auto i = static_cast<std::int32_t>(names.size());
            if (AGSEQ(n) >= index.size())
                index.resize(std::max<std::size_t>(AGSEQ(n) + 1, 2 * index.size()), -1);
            index[AGSEQ(n)] = i;
            names.push_back(nodeName(graph, n, label_));
            if (placed) {
                if (auto place = position(n, i + 1))
                    places.push_back(*place);
                else
                    placed = false;
            }
        }
        if (!placed) {
            try {
                places = layOutInSurface(graph);
            } catch (const std::runtime_error&) {
                throw fault("vrcholy bez polohy sa nepodarilo rozmiestniť (" + syntaxFault() +
                            ").");
            }
        }

        auto result = std::make_unique<TGraf>(canvas);
        for (std::size_t i = 0; i < names.size(); ++i)
            result->PridajVrchol(std::move(names[i]), places[i].first, places[i].second);
        std::vector<TVrchol*> vertices;
        vertices.reserve(names.size());
        for (TVrchol* v = result->Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
            vertices.push_back(v);

        // cgraph lists a node's edges by target; the file's order is their sequence.
        std::vector<Agedge_t*> edges;
        std::int32_t source = 0;
        for (Agnode_t* n = agfstnode(graph); n != nullptr; n = agnxtnode(graph, n), ++source) {
            edges.clear();
            for (Agedge_t* e = agfstout(graph, n); e != nullptr; e = agnxtout(graph, e))
                edges.push_back(e);
            std::sort(edges.begin(), edges.end(),
                      [](Agedge_t* a, Agedge_t* b) { return AGSEQ(a) < AGSEQ(b); });
            for (Agedge_t* e : edges)
                result->PridajHranu(vertices[static_cast<std::size_t>(source)],
                                    vertices[static_cast<std::size_t>(index[AGSEQ(aghead(e))])],
                                    weight(e));
        }
        drawReadGraph(*result, path_);
        return result;
    }

private:
    FileError fault(const std::string& what) const
    {
        return malformedFile(path_, formatName, what);
    }

    // pos="x,y" or "x,y!" (points, y upwards), rounded to whole pixels; nullopt when unset.
    std::optional<std::pair<std::int32_t, std::int32_t>> position(Agnode_t* node,
                                                                  std::int32_t number) const
    {
        const char* pos = attribute(node, pos_);
        if (pos == nullptr || *pos == '\0')
            return std::nullopt;
        const char* end = pos + std::char_traits<char>::length(pos);
        double x, y;
        const auto first = std::from_chars(pos, end, x);
        const char* p = first.ptr;
        bool ok = first.ec == std::errc() && p != end && *p == ',';
        const auto second = ok ? std::from_chars(p + 1, end, y) : first;
        ok = ok && second.ec == std::errc();
        p = second.ptr;
        if (ok && p != end && *p == ',') { // a third dimension
            double z;
            const auto third = std::from_chars(p + 1, end, z);
            ok = third.ec == std::errc();
            p = third.ptr;
        }
        if (ok && p != end && *p == '!')
            ++p;
        auto vertex = [&] {
            return "vrchol " + std::to_string(number) + " („" + agnameof(node) + "“)";
        };
        if (!ok || p != end)
            throw fault(vertex() + " má neplatnú polohu pos=\"" + pos + "\".");
        return std::pair{coordinate(x, [&] { return vertex() + " má súradnicu x, ktorá"; }),
                         coordinate(-y, [&] { return vertex() + " má súradnicu y, ktorá"; })};
    }

    template <class What>
    std::int32_t coordinate(double value, What what) const
    {
        const double rounded = std::nearbyint(value);
        if (rounded >= INT32_MIN && rounded <= INT32_MAX)
            return static_cast<std::int32_t>(rounded);
        if (!(rounded >= -9.2e18 && rounded <= 9.2e18))
            throw fault(what() + " je mimo 32 bitov.");
        return toInt32(path_, formatName, static_cast<std::int64_t>(rounded), what());
    }

    // An integer weight, else an integer label, else 1.
    std::int32_t weight(Agedge_t* edge) const
    {
        for (Agsym_t* symbol : {weight_, edgeLabel_}) {
            const char* text = attribute(edge, symbol);
            if (text == nullptr || aghtmlstr(const_cast<char*>(text)))
                continue;
            if (const auto value = parseInteger(text)) {
                if (*value >= INT32_MIN && *value <= INT32_MAX)
                    return static_cast<std::int32_t>(*value);
                const char* name = symbol == weight_ ? "weight" : "label";
                const std::string what = "hrana z „" + std::string(agnameof(agtail(edge))) +
                                         "“ do „" + agnameof(aghead(edge)) + "“ má " +
                                         (name[0] == 'w' ? "váhu weight" : "váhu label") +
                                         ", ktorá";
                return toInt32(path_, formatName, *value, what);
            }
        }
        return 1;
    }

    std::string path_;
    Agsym_t* label_ = nullptr;
    Agsym_t* pos_ = nullptr;
    Agsym_t* weight_ = nullptr;
    Agsym_t* edgeLabel_ = nullptr;
};
} // namespace

std::unique_ptr<TGraf> readAnyDot(const std::string& content, const std::string& path,
                                  Canvas* canvas)
{
    return DotReader(path).read(content, canvas);
}

std::unique_ptr<TGraf> readDot(const std::string& path, Canvas* canvas, ReadReport* report)
{
    return readTextGraph(path, canvas, report, readPlainDot, readAnyDot);
}

void writeDot(const TGraf& graph, const std::string& path)
{
    checkNames(graph, path, formatName, allowedInDot);

    TextSink sink(path);
    std::string& out = sink.text;
    out += "digraph {\n";
    std::int32_t position = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        out += "\tn";
        appendInteger(out, ++position);
        out += " [label=";
        appendDotLabel(out, v->Nazov);
        out += ", pos=\"";
        appendInteger(out, v->X);
        out += ',';
        appendInteger(out, -std::int64_t{v->Y});
        out += "!\"];\n";
        sink.flushIfLarge();
    }
    graph.PreKazduHranu([&](std::int32_t source, std::int32_t target, std::int32_t weight) {
        out += "\tn";
        appendInteger(out, source);
        out += " -> n";
        appendInteger(out, target);
        out += " [label=\"";
        appendInteger(out, weight);
        out += "\"];\n";
        sink.flushIfLarge();
    });
    out += "}\n";
    sink.commit();
}
