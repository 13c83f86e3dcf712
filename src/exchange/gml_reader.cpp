// GML as networkx, igraph, Gephi, yEd and Cytoscape write it. Read of the first "graph" list:
// "directed" (0, the default, makes each edge stand for both directions), each "node" with
// its "id" (an integer or a string), its name ("label", else "name", else the id) and its
// position (x and y of its "graphics" list, else the node's own x and y, which igraph writes;
// neither: it is laid out), and each "edge" with its "source" and "target" ids and its weight
// ("weight", else "value", else 1; a fraction is rounded). Edges may come before the nodes
// they name. Everything else is skipped, nested lists whole. Strings are UTF-8 (else read as
// Latin-1) with HTML's character references decoded, as networkx escapes them: "&#381;",
// "&#x17D;", "&amp;", "&quot;", "&lt;", "&gt;", "&apos;".
// Our own reader: igraph's (libigraph 0.10) drops the graphics list, so every position of
// networkx, yEd, Gephi and Cytoscape, leaves references undecoded and took 26 s on a million
// edges where the whole `info` took under 6 (bench/README.md).

#include "exchange/dot_names.h"
#include "exchange/exchange_formats.h"
#include "exchange/gml_lexer.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {
constexpr const char* formatName = "GML";

// A scalar value as the file wrote it.
struct Value
{
    GmlToken::Kind kind = GmlToken::End; // End: not given
    std::string_view text;
    bool given() const { return kind != GmlToken::End; }
};

// The lists the reader looks into; any other list is skipped whole.
enum class Context { Root, Graph, Node, Edge, Graphics };

std::string line(std::int64_t number)
{
    return "riadok " + std::to_string(number);
}

// The text of a GML string: UTF-8, else Latin-1, its character references decoded.
std::string decodedString(std::string_view raw)
{
    std::string text =
        firstRefusedCharacter(raw, anyCharacter) ? latin1ToUtf8(raw) : std::string(raw);
    if (text.find('&') == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string::npos;
        if (end == std::string::npos || end - i > 12) {
            out += text[i++];
            continue;
        }
        const std::string_view entity = std::string_view(text).substr(i + 1, end - i - 1);
        std::optional<char32_t> c;
        if (entity.starts_with('#') && entity.size() > 1) {
            const bool hex = entity[1] == 'x' || entity[1] == 'X';
            const std::string_view digits = entity.substr(hex ? 2 : 1);
            std::uint32_t code = 0;
            const auto [p, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            if (!digits.empty() && error == std::errc() && p == digits.data() + digits.size())
                // As HTML reads it: no NUL, surrogate or number past Unicode is a character.
                c = code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF
                        ? U'\uFFFD'
                        : static_cast<char32_t>(code);
        } else {
            static const std::pair<std::string_view, char32_t> named[] = {
                {"amp", U'&'}, {"quot", U'"'}, {"lt", U'<'}, {"gt", U'>'}, {"apos", U'\''}};
            for (const auto& [name, character] : named)
                if (entity == name)
                    c = character;
        }
        if (!c) {
            out += text[i++];
            continue;
        }
        appendUtf8(out, *c);
        i = end + 1;
    }
    return out;
}

// Vertex ids to positions: integers by value, strings by text.
class VertexIds
{
public:
    // False when the id is taken.
    bool add(const Value& id, std::int32_t position)
    {
        return id.kind == GmlToken::Number
                   ? numbers_.emplace(*parseNumber(id.text)->integer, position).second
                   : texts_.emplace(decodedString(id.text), position).second;
    }

    // The position of `id`, or -1.
    std::int32_t find(const Value& id) const
    {
        if (id.kind == GmlToken::Number) {
            const auto number = parseNumber(id.text);
            const auto found =
                number && number->integer ? numbers_.find(*number->integer) : numbers_.end();
            return found == numbers_.end() ? -1 : found->second;
        }
        const auto found = texts_.find(decodedString(id.text));
        return found == texts_.end() ? -1 : found->second;
    }

private:
    std::unordered_map<std::int64_t, std::int32_t> numbers_;
    std::unordered_map<std::string, std::int32_t> texts_;
};

class GmlReader
{
public:
    GmlReader(const std::string& path, std::string_view content) : path_(path), lexer_(content) {}

    CollectedGraph read()
    {
        try {
            parse();
        } catch (const GmlFault& f) {
            throw fault(f.message);
        }
        if (!graphSeen_)
            throw fault("neobsahuje zoznam grafu „graph [ … ]“.");
        for (const Pending& p : pending_)
            graph_.edges[p.edge] = resolve(p.ends[0], p.ends[1], p.weight, p.number, p.line);
        graph_.undirected = !directed_;
        return std::move(graph_);
    }

private:
    struct Pending
    {
        std::size_t edge;
        Value ends[2];
        std::int32_t weight;
        std::int64_t number, line;
    };

    FileError fault(const std::string& what) const
    {
        return malformedFile(path_, formatName, what);
    }

    // The lists open, each with the key and line that opened it; `skipped_` counts the lists
    // open inside one that is skipped, so that nesting costs no memory.
    struct Open
    {
        Context context;
        std::string_view key;
        std::int64_t line;
    };

    void parse()
    {
        std::vector<Open> open{{Context::Root, {}, 0}};
        std::int64_t skipped = 0;
        for (;;) {
            const GmlToken key = lexer_.next();
            if (key.kind == GmlToken::End) {
                if (open.size() > 1 || skipped > 0)
                    throw GmlFault{"súbor sa končí skôr, ako sa uzavrel zoznam „" +
                                   std::string(open.back().key) + "“ začatý na riadku " +
                                   std::to_string(open.back().line) + " (chýba „]“)."};
                return;
            }
            if (key.kind == GmlToken::Close) {
                if (skipped > 0) {
                    --skipped;
                } else if (open.size() > 1) {
                    close(open.back());
                    open.pop_back();
                } else {
                    throw GmlFault{"na riadku " + std::to_string(key.line) +
                                   " je „]“, ku ktorej nie je „[“."};
                }
                continue;
            }
            if (key.kind != GmlToken::Key)
                throw GmlFault{"na riadku " + std::to_string(key.line) + " je „" +
                               std::string(key.text.substr(0, 40)) + "“ tam, kde sa čaká kľúč."};
            const GmlToken value = lexer_.next();
            if (value.kind == GmlToken::Open) {
                const Context context = skipped > 0 ? Context::Root : opened(open.back(), key);
                if (skipped > 0 || context == Context::Root)
                    ++skipped;
                else
                    open.push_back({context, key.text, key.line});
                continue;
            }
            if (value.kind == GmlToken::End || value.kind == GmlToken::Close ||
                (value.kind == GmlToken::Key && value.text != "INF" && value.text != "NAN"))
                throw GmlFault{"kľúč „" + std::string(key.text) + "“ na riadku " +
                               std::to_string(key.line) + " nemá hodnotu."};
            if (value.kind == GmlToken::Number && !parseNumber(value.text) &&
                !isNonFinite(value.text))
                throw GmlFault{"na riadku " + std::to_string(value.line) + " je „" +
                               std::string(value.text.substr(0, 40)) + "“, ktoré nie je číslo."};
            if (skipped == 0)
                scalar(open.back().context, key, {value.kind, value.text});
        }
    }

    static bool isNonFinite(std::string_view text)
    {
        if (text.starts_with('-') || text.starts_with('+'))
            text.remove_prefix(1);
        return text == "INF" || text == "NAN";
    }

    // The context of a list opened by `key` inside `outer`; Root for one that is skipped.
    Context opened(const Open& outer, const GmlToken& key)
    {
        switch (outer.context) {
        case Context::Root:
            if (key.text != "graph")
                return Context::Root;
            if (graphSeen_) {
                ++graph_.leftGraphs;
                return Context::Root;
            }
            graphSeen_ = true;
            return Context::Graph;
        case Context::Graph:
            if (key.text == "node") {
                node_ = {};
                node_.line = key.line;
                return Context::Node;
            }
            if (key.text == "edge") {
                edge_ = {};
                edge_.line = key.line;
                return Context::Edge;
            }
            return Context::Root;
        case Context::Node:
            return key.text == "graphics" ? Context::Graphics : Context::Root;
        case Context::Edge:
        case Context::Graphics:
            break;
        }
        return Context::Root;
    }

    void scalar(Context context, const GmlToken& key, Value value)
    {
        const std::string_view k = key.text;
        switch (context) {
        case Context::Graph:
            if (k == "directed") {
                if (value.text != "0" && value.text != "1")
                    throw GmlFault{"hodnota „directed“ (" + line(key.line) + ") nie je 0 ani 1."};
                directed_ = value.text == "1";
            }
            return;
        case Context::Node:
            if (k == "id")
                node_.id = value;
            else if (k == "label")
                node_.label = value;
            else if (k == "name")
                node_.name = value;
            else if (k == "x")
                node_.x = value;
            else if (k == "y")
                node_.y = value;
            return;
        case Context::Graphics:
            if (k == "x")
                node_.graphicsX = value;
            else if (k == "y")
                node_.graphicsY = value;
            return;
        case Context::Edge:
            if (k == "source")
                edge_.source = value;
            else if (k == "target")
                edge_.target = value;
            else if (k == "weight")
                edge_.weight = value;
            else if (k == "value")
                edge_.value = value;
            return;
        case Context::Root:
            return;
        }
    }

    void close(const Open& list)
    {
        if (list.context == Context::Node)
            addVertex();
        else if (list.context == Context::Edge)
            addEdge();
    }

    // A number for a coordinate or weight; `what` ends with "ktorá".
    double number(const Value& value, const std::string& what) const
    {
        if (value.kind != GmlToken::Number && !isNonFinite(value.text))
            throw GmlFault{what + " nie je číslo („" + decodedString(value.text) + "“)."};
        const auto parsed = parseNumber(value.text);
        if (!parsed)
            throw GmlFault{what + " má hodnotu " + std::string(value.text) +
                           ", ktorá nie je konečné číslo."};
        return parsed->value;
    }

    void addVertex()
    {
        const auto position = static_cast<std::int32_t>(graph_.names.size());
        const std::string vertex =
            "vrchol " + std::to_string(position + 1) + " (" + line(node_.line) + ")";
        const Value& id = node_.id;
        if (!id.given())
            throw GmlFault{vertex + " nemá identifikátor „id“."};
        const auto integer = id.kind == GmlToken::Number ? parseNumber(id.text) : std::nullopt;
        if (id.kind != GmlToken::String && !(integer && integer->integer))
            throw GmlFault{vertex + " má identifikátor „id“ " + std::string(id.text) +
                           ", ktorý nie je celé číslo ani reťazec."};
        if (!ids_.add(id, position))
            throw GmlFault{vertex + " má rovnaký identifikátor „id“ ako niektorý vrchol pred ním."};
        const Value& name = node_.label.given()  ? node_.label
                            : node_.name.given() ? node_.name
                                                 : id;
        graph_.names.push_back(name.kind == GmlToken::String ? decodedString(name.text)
                                                             : std::string(name.text));
        const bool graphics = node_.graphicsX.given() || node_.graphicsY.given();
        const Value& x = graphics ? node_.graphicsX : node_.x;
        const Value& y = graphics ? node_.graphicsY : node_.y;
        if (x.given() != y.given())
            throw GmlFault{vertex + " má len jednu súradnicu („" + (x.given() ? "x" : "y") +
                           "“), poloha potrebuje obe."};
        double at[2] = {0, 0};
        for (int i = 0; x.given() && i < 2; ++i) {
            const std::string what = vertex + " má súradnicu " + "xy"[i] + ", ktorá";
            at[i] = checkedCoordinate(path_, formatName, number(i == 0 ? x : y, what), what);
        }
        graph_.coordinates.insert(graph_.coordinates.end(), at, at + 2);
        graph_.placed.push_back(x.given());
    }

    void addEdge()
    {
        const auto ordinal = static_cast<std::int64_t>(graph_.edges.size()) + 1;
        // Said only of a fault: a million edges build no text.
        const auto edge = [&] {
            return "hrana " + std::to_string(ordinal) + " (" + line(edge_.line) + ")";
        };
        const Value* ends[2] = {&edge_.source, &edge_.target};
        for (int i = 0; i < 2; ++i)
            if (!ends[i]->given())
                throw GmlFault{edge() + " nemá koniec „" + (i == 0 ? "source" : "target") + "“."};
        std::int32_t weight = 1;
        const Value& given = edge_.weight.given() ? edge_.weight : edge_.value;
        if (given.given()) {
            const auto parsed =
                given.kind == GmlToken::Number ? parseNumber(given.text) : std::nullopt;
            if (parsed && parsed->integer && *parsed->integer >= INT32_MIN &&
                *parsed->integer <= INT32_MAX) {
                weight = static_cast<std::int32_t>(*parsed->integer);
            } else {
                const std::string what = edge() + " má váhu, ktorá";
                weight = roundedWeight(path_, formatName, number(given, what), what, graph_);
            }
        }
        const std::int32_t source = ids_.find(edge_.source), target = ids_.find(edge_.target);
        if (source >= 0 && target >= 0) {
            graph_.edges.push_back({source, target, weight});
            return;
        }
        // Named before its vertex: resolved when all are read.
        pending_.push_back(
            {graph_.edges.size(), {edge_.source, edge_.target}, weight, ordinal, edge_.line});
        graph_.edges.push_back({});
    }

    CollectedGraph::Edge resolve(const Value& source, const Value& target, std::int32_t weight,
                                 std::int64_t number, std::int64_t at) const
    {
        std::int32_t ends[2];
        for (int i = 0; i < 2; ++i) {
            const Value& id = i == 0 ? source : target;
            ends[i] = ids_.find(id);
            if (ends[i] < 0)
                throw fault("hrana " + std::to_string(number) + " (" + line(at) + ") odkazuje („" +
                            (i == 0 ? "source" : "target") + "“) na vrchol " +
                            (id.kind == GmlToken::String ? "„" + decodedString(id.text) + "“"
                                                         : std::string(id.text)) +
                            ", ktorý nie je medzi vrcholmi.");
        }
        return {ends[0], ends[1], weight};
    }

    struct NodeValues
    {
        std::int64_t line = 0;
        Value id, label, name, x, y, graphicsX, graphicsY;
    };
    struct EdgeValues
    {
        std::int64_t line = 0;
        Value source, target, weight, value;
    };

    const std::string& path_;
    GmlLexer lexer_;
    bool graphSeen_ = false;
    bool directed_ = false;
    NodeValues node_;
    EdgeValues edge_;
    VertexIds ids_;
    std::vector<Pending> pending_;
    CollectedGraph graph_;
};
} // namespace

CollectedGraph readGml(const std::string& path)
{
    const std::string content = readWholeFile(path);
    return GmlReader(path, content).read();
}
