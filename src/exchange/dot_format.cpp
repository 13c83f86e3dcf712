// Graphviz DOT. Written as a digraph whose nodes n1, n2, ... (positions, so they never
// collide whatever the names) carry the name as label and the place as pos="x,-y!" (Graphviz's
// y grows upwards, so neato -n2 draws the same picture); edges carry the weight as label,
// never as Graphviz's weight, which is a layout priority. Read by Graphviz's own cgraph, so
// any valid DOT is read; vertices without a position are laid out (graph_layout.h).

#include "exchange/dot_names.h"
#include "exchange/exchange_formats.h"
#include "exchange/exchange_support.h"
#include "exchange/graph_exchange.h"
#include "exchange/graphviz_messages.h"
#include "platform/memory_budget.h"

#include <graphviz/cgraph.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <regex>
#include <vector>

// cgraph's lexer keeps what it had not read of the last file (after the graph or after a
// fault) and reads it at the start of the next one; flex's own reset, which cgraph exports
// but does not declare, forgets it.
extern "C" int aaglex_destroy(void);

namespace {
// What cgraph's parse takes for each byte of the text, at most (measured under address-space
// limits: a 1,000,000-edge file of 12.8 MB needed between 350 and 450 MB).
constexpr std::uint64_t parseBytesPerByte = 32;

constexpr const char* formatName = "DOT";

// A C string cannot hold U+0000.
bool allowedInDot(char32_t c)
{
    return c != 0;
}

// The name as a quoted DOT string that Graphviz's renderers show as the name: a backslash
// would start an escape (\n, \N, \l, ...), so it is doubled; a line break is written as it
// is (Graphviz shows it as one, and our reader reads \n as a blank).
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
        default:
            out += c;
        }
    }
    out += '"';
}

// cgraph's parser, its messages caught; what it leaves behind is cleared at the end. The first
// graph of the text is kept; the graphs after it are parsed only to be counted, so that the
// user hears of them (Graphviz's programs draw each).
class CgraphRead
{
public:
    explicit CgraphRead(const std::string& content)
    {
        // Graphviz's programs name a node by its id unless it has a label (gvContext sets the
        // same default).
        agattr(nullptr, AGNODE, const_cast<char*>("label"), const_cast<char*>("\\N"));
        // Read through a stream, as Graphviz's programs read a file of several graphs: one
        // agread a graph, the lexer going on where the last one ended.
        FILE* stream = content.empty()
                           ? nullptr
                           : fmemopen(const_cast<char*>(content.data()), content.size(), "r");
        if (stream != nullptr) {
            // The lexer counts lines on from the last file; this one's start at 1.
            agreadline(1);
            graph = agread(stream, nullptr);
            failed = graph == nullptr || messages.anyError();
            while (!failed) {
                Agraph_t* later = agread(stream, nullptr);
                if (later == nullptr)
                    break;
                agclose(later);
                ++laterGraphs;
            }
            // Text after the graphs that is none, as Graphviz's programs, which draw what
            // came before it.
            laterFault = !failed && messages.anyError();
            std::fclose(stream);
        }
        aaglex_destroy();
    }
    ~CgraphRead()
    {
        if (graph != nullptr)
            agclose(graph);
    }
    CgraphRead(const CgraphRead&) = delete;
    CgraphRead& operator=(const CgraphRead&) = delete;

    GraphvizMessages messages;
    Agraph_t* graph = nullptr;
    bool failed = true;           // the first graph was not read whole
    std::int64_t laterGraphs = 0; // read after the first and left out
    bool laterFault = false;      // text after them that is no graph, left out
};

// cgraph's complaint in words: a syntax error by its line, anything else after a sentence
// saying that Graphviz refused the file.
std::string refusal(const std::string& text)
{
    if (text.empty())
        return "Graphviz v ňom nenašiel žiadny graf.";
    std::smatch m;
    static const std::regex nearToken(R"(^syntax error in line (\d+) near '(.*)'$)");
    if (std::regex_match(text, m, nearToken))
        return "chyba syntaxe na riadku " + m[1].str() + " pri „" + m[2].str() + "“.";
    static const std::regex syntax(R"(^syntax error in line (\d+) ?(.*)$)");
    if (std::regex_match(text, m, syntax))
        return "chyba syntaxe na riadku " + m[1].str() + " (" + m[2].str() + ").";
    static const std::regex line(R"(in line (\d+))");
    if (std::regex_search(text, m, line))
        return "Graphviz súbor odmietol na riadku " + m[1].str() + " (" + text + ").";
    return "Graphviz súbor odmietol (" + text + ").";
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

bool isRecordShape(const char* shape)
{
    return shape != nullptr &&
           (std::string_view(shape) == "record" || std::string_view(shape) == "Mrecord");
}

// A Graphviz layout's box: its left and top edge, in points with y upwards.
struct BoundingBox
{
    double left;
    double top;
};

std::optional<BoundingBox> boundingBox(Agraph_t* graph)
{
    const char* bb = agget(graph, const_cast<char*>("bb"));
    if (bb == nullptr)
        return std::nullopt;
    std::vector<double> corners;
    std::string_view rest = bb;
    while (corners.size() < 4) {
        const std::size_t comma = rest.find(',');
        const auto value = parseNumber(rest.substr(0, comma));
        if (!value)
            return std::nullopt;
        corners.push_back(value->value);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    if (corners.size() != 4)
        return std::nullopt;
    return BoundingBox{std::min(corners[0], corners[2]), std::max(corners[1], corners[3])};
}

class DotReader
{
public:
    explicit DotReader(std::string path) : path_(std::move(path)) {}

    CollectedGraph read(std::string content)
    {
        // A byte order mark is no part of DOT, and cgraph would take it for an id.
        if (content.starts_with("\xEF\xBB\xBF"))
            content.erase(0, 3);
        // cgraph would stop at a NUL byte.
        if (const auto nul = content.find('\0'); nul != std::string::npos)
            throw fault("obsahuje nulový bajt (na pozícii " + std::to_string(nul + 1) + ").");
        requireMemory(parseBytesPerByte * content.size());
        const CgraphRead read(content);
        // On some faults (a nesting too deep for its parser) cgraph returns the part it read.
        if (read.failed)
            throw fault(refusal(read.messages.text()));
        content = std::string(); // the graph is as large as its text
        CollectedGraph collected = collect(read.graph);
        collected.leftGraphs = read.laterGraphs;
        collected.leftText = read.laterFault;
        return collected;
    }

private:
    FileError fault(const std::string& what) const
    {
        return malformedFile(path_, formatName, what);
    }

    CollectedGraph collect(Agraph_t* graph)
    {
        CollectedGraph out;
        out.undirected = agisundirected(graph);
        label_ = symbol(graph, AGNODE, "label");
        shape_ = symbol(graph, AGNODE, "shape");
        pos_ = symbol(graph, AGNODE, "pos");
        weight_ = symbol(graph, AGEDGE, "weight");
        edgeLabel_ = symbol(graph, AGEDGE, "label");
        const char* charset = agget(graph, const_cast<char*>("charset"));
        latin1_ = charset != nullptr && isLatin1Charset(charset);
        box_ = boundingBox(graph);

        // Node sequence numbers count the nodes as cgraph made them: positions by number.
        std::vector<std::int32_t> index;
        for (Agnode_t* n = agfstnode(graph); n != nullptr; n = agnxtnode(graph, n)) {
            const auto i = static_cast<std::int32_t>(out.names.size());
            if (AGSEQ(n) >= index.size())
                index.resize(std::max<std::size_t>(AGSEQ(n) + 1, 2 * index.size()), -1);
            index[AGSEQ(n)] = i;
            out.names.push_back(name(graph, n, i + 1));
            const auto place = position(n, i + 1);
            out.placed.push_back(place.has_value());
            out.coordinates.push_back(place ? place->first : 0);
            out.coordinates.push_back(place ? place->second : 0);
        }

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
                out.edges.push_back({source, index[AGSEQ(aghead(e))], weight(e, out)});
        }
        return out;
    }

    std::string text(const std::string& bytes) const
    {
        return latin1_ ? latin1ToUtf8(bytes) : bytes;
    }

    std::string name(Agraph_t* graph, Agnode_t* node, std::int32_t number) const
    {
        const char* label = attribute(node, label_);
        if (label == nullptr)
            return text(agnameof(node));
        // UTF-8 first: expat reads an HTML label as UTF-8.
        std::optional<std::string> shown = dotNodeName(
            {text(label), aghtmlstr(const_cast<char*>(label)) != 0,
             isRecordShape(attribute(node, shape_)), text(agnameof(node)), text(agnameof(graph))});
        if (!shown)
            throw fault("vrchol " + vertex(node, number) + " by mal názov dlhší, ako sa dá " +
                        "prečítať: \\N a \\G v jeho label by doň vložili viac ako " +
                        std::to_string(longestExpandedName) + " bajtov mena uzla a grafu.");
        return std::move(*shown);
    }

    // "1 („a“)": the vertex by its position and id.
    std::string vertex(Agnode_t* node, std::int32_t number) const
    {
        return std::to_string(number) + " („" + text(agnameof(node)) + "“)";
    }

    // pos="x,y", "x,y!" or "x,y,z" in points with y upwards: turned within the layout's box
    // when the graph gives one, else only y negated (our writer's own frame); nullopt when
    // unset.
    std::optional<std::pair<double, double>> position(Agnode_t* node, std::int32_t number) const
    {
        const char* pos = attribute(node, pos_);
        if (pos == nullptr || *pos == '\0')
            return std::nullopt;
        std::string_view rest = pos;
        if (rest.ends_with('!'))
            rest.remove_suffix(1);
        std::vector<double> values;
        for (bool more = true; more && values.size() < 4;) {
            const std::size_t comma = rest.find(',');
            more = comma != std::string_view::npos;
            const auto value = parseNumber(rest.substr(0, comma));
            if (!value)
                break;
            values.push_back(value->value);
            rest.remove_prefix(more ? comma + 1 : rest.size());
        }
        if (!rest.empty() || (values.size() != 2 && values.size() != 3))
            throw fault("vrchol " + vertex(node, number) + " má neplatnú polohu pos=\"" + pos +
                        "\".");
        const double x = box_ ? values[0] - box_->left : values[0];
        const double y = box_ ? box_->top - values[1] : -values[1];
        return std::pair{
            checkedCoordinate(path_, formatName, x, "súradnica x vrchola " + vertex(node, number)),
            checkedCoordinate(path_, formatName, y, "súradnica y vrchola " + vertex(node, number))};
    }

    // The weight attribute when it is a number, else the label when it is one, else 1: a
    // label that is text names the edge; a fraction is rounded.
    std::int32_t weight(Agedge_t* edge, CollectedGraph& collected) const
    {
        for (Agsym_t* symbol : {weight_, edgeLabel_}) {
            const char* value = attribute(edge, symbol);
            if (value == nullptr || aghtmlstr(const_cast<char*>(value)))
                continue;
            if (const auto number = parseNumber(value)) {
                const std::string what =
                    std::string("váha ") + (symbol == weight_ ? "weight" : "label") + " hrany z „" +
                    text(agnameof(agtail(edge))) + "“ do „" + text(agnameof(aghead(edge))) + "“";
                return roundedWeight(path_, formatName, number->value, what, collected);
            }
        }
        return 1;
    }

    std::string path_;
    Agsym_t* label_ = nullptr;
    Agsym_t* shape_ = nullptr;
    Agsym_t* pos_ = nullptr;
    Agsym_t* weight_ = nullptr;
    Agsym_t* edgeLabel_ = nullptr;
    bool latin1_ = false;
    std::optional<BoundingBox> box_;
};
} // namespace

CollectedGraph readDot(const std::string& path)
{
    return DotReader(path).read(readWholeFile(path));
}

void writeDot(const TGraf& graph, const std::string& path, const std::vector<bool>& placed)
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
        if (placed.empty() || placed[static_cast<std::size_t>(position - 1)]) {
            out += ", pos=\"";
            appendInteger(out, v->X);
            out += ',';
            appendInteger(out, -std::int64_t{v->Y});
            out += "!\"";
        }
        out += "];\n";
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
