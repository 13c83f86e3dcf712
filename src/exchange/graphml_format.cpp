// GraphML with data keys for name, x, y (nodes) and weight (edges), declared with
// attr.name/attr.type so that networkx, yEd and Gephi read them. Node ids are "n" and the
// position, so they never collide whatever the names. Reading takes the keys by their
// attr.name (networkx calls its keys d0, d1, ...).

#include "exchange/exchange_formats.h"
#include "exchange/exchange_support.h"
#include "exchange/graph_exchange.h"
#include "exchange/graphml_readers.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {
// Reads a GraphML document in one forward pass and writes a graph back as GraphML. On reading,
// each key declaration ties an id to a role, nodes and edges then turn their data into names,
// coordinates and weights by role, and the collected graph is built once the whole document has
// been read. Because there is a single pass, a key has to be declared before the data that uses
// it, while an edge may precede its nodes: the missing end is noted and filled in at the end. The
// writer puts the keys first, then the nodes, then the edges.
constexpr const char* formatName = "GraphML";

// XML 1.0 has no way to write the other control characters, not even as references.
bool allowedInXml(char32_t c)
{
    return c >= 0x20 ? c != 0xFFFE && c != 0xFFFF : c == '\t' || c == '\n' || c == '\r';
}

// Escapes for element content only: quotation marks pass unchanged, so the result does not fit
// inside an attribute value. Going byte by byte is enough for UTF-8, since the bytes of a
// multi-byte character are all 0x80 or above and match no case.
void appendXmlText(std::string& out, const std::string& text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\r': // a reader turns a written CR into LF
            out += "&#13;";
            break;
        default:
            out += c;
        }
    }
}

// The values index Data, whose length of 6 has to grow with a new role. Other stands for keys the
// reader has no use for; its slot stays empty.
enum class Role { Other, Name, Label, X, Y, Weight };

// A value per role, indexed by the role.
using Data = std::array<std::optional<QString>, 6>;

// Serves one document: the keys, ids and collected graph are filled by read() and not cleared
// afterwards.
class GraphMLReader
{
public:
    explicit GraphMLReader(std::string path) : path_(std::move(path)) {}

    std::unique_ptr<TGraf> read(const std::string& content, Canvas* canvas)
    {
        // fromRawData does not copy, so `content` must stay alive and unchanged while the parser
        // runs.
        xml_.addData(
            QByteArray::fromRawData(content.data(), static_cast<qsizetype>(content.size())));
        // A parser error also ends up here, so checkXml speaks first and the complaint about the
        // root is left for well-formed XML.
        if (!xml_.readNextStartElement() || xml_.name() != QLatin1String("graphml")) {
            checkXml();
            throw fault("koreňový prvok nie je <graphml>.");
        }
        // Start elements are met at whatever depth, so the enclosing <graph> needs no handling of
        // its own. Each of the three read methods consumes its element up to the end tag, which
        // keeps the loop from seeing its children.
        while (xml_.readNext() != QXmlStreamReader::Invalid && !xml_.atEnd()) {
            if (!xml_.isStartElement())
                continue;
            if (xml_.name() == QLatin1String("key"))
                readKey();
            else if (xml_.name() == QLatin1String("node"))
                readNode();
            else if (xml_.name() == QLatin1String("edge"))
                readEdge();
        }
        // The loop ends both at the end of the document and at a parser error; only this tells
        // them apart before the graph is built.
        checkXml();
        return build(canvas);
    }

private:
    FileError fault(const std::string& what) const
    {
        return malformedFile(path_, formatName, what);
    }

    std::string where() const { return " (riadok " + std::to_string(xml_.lineNumber()) + ")"; }

    void checkXml()
    {
        if (!xml_.hasError())
            return;
        const char* what = xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError
                               ? "XML sa končí predčasne"
                               : "XML nie je správne utvorené";
        QString detail = xml_.errorString(); // Slovak where Qt's translation is loaded
        // The message adds its own full stop after the position and detail.
        if (detail.endsWith(QLatin1Char('.')))
            detail.chop(1);
        throw fault(std::string(what) + " na riadku " + std::to_string(xml_.lineNumber()) +
                    ", v stĺpci " + std::to_string(xml_.columnNumber()) + ": " +
                    detail.toStdString() + ".");
    }

    // Records which role a key's id stands for. With id "d0" and attr.name "x", data under "d0"
    // becomes the x coordinate; without attr.name the id itself is taken as the name, so a bare id
    // "x" works too.
    void readKey()
    {
        const auto attributes = xml_.attributes();
        const QString id = attributes.value(QLatin1String("id")).toString();
        QString name = attributes.value(QLatin1String("attr.name")).toString();
        if (name.isEmpty())
            name = id;
        Role role = Role::Other;
        if (name == QLatin1String("name"))
            role = Role::Name;
        else if (name == QLatin1String("label"))
            role = Role::Label;
        else if (name == QLatin1String("x"))
            role = Role::X;
        else if (name == QLatin1String("y"))
            role = Role::Y;
        else if (name == QLatin1String("weight"))
            role = Role::Weight;
        // Runs to the key's end tag even for a role of Other, as the main loop expects. A later
        // default for the same role replaces the earlier one.
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("default") && role != Role::Other)
                defaults_[static_cast<std::size_t>(role)] =
                    xml_.readElementText(QXmlStreamReader::IncludeChildElements);
            else
                xml_.skipCurrentElement();
        }
        keys_.emplace_back(id, role);
    }

    // The data of the element being read, by role; a key's default where the element has none.
    Data readData()
    {
        // Starting from the defaults lets the element's own data overwrite them. This moves the
        // parser past the element, so callers must take its attributes and line number beforehand.
        Data values = defaults_;
        while (xml_.readNextStartElement()) {
            if (xml_.name() != QLatin1String("data")) {
                xml_.skipCurrentElement();
                continue;
            }
            const QStringView key = xml_.attributes().value(QLatin1String("key"));
            Role role = Role::Other;
            // The first key declared with an id wins; an undeclared one leaves the role at Other.
            for (const auto& [id, r] : keys_) {
                if (id == key) {
                    role = r;
                    break;
                }
            }
            // The text is read even when it will be dropped, to get past the end tag. Elements
            // nested in the data are skipped instead of raising a parser error.
            QString text = xml_.readElementText(QXmlStreamReader::SkipChildElements);
            if (role != Role::Other)
                values[static_cast<std::size_t>(role)] = std::move(text);
        }
        checkXml(); // a broken element ends the data early; say so rather than what is missing
        return values;
    }

    static const std::optional<QString>& value(const Data& data, Role role)
    {
        return data[static_cast<std::size_t>(role)];
    }

    void readNode()
    {
        const auto number = read_.names.size() + 1;
        // Taken now because readData moves the parser on, and later messages should still name the
        // line where the node starts.
        const auto line = xml_.lineNumber();
        auto vertex = [number, line] {
            return "vrchol " + std::to_string(number) + " (riadok " + std::to_string(line) + ")";
        };
        const QString id = xml_.attributes().value(QLatin1String("id")).toString();
        if (!xml_.attributes().hasAttribute(QLatin1String("id")))
            throw fault(vertex() + " nemá identifikátor „id“.");
        // The index holds only if each node adds exactly one name and two coordinates: vertex i
        // has its x at 2i and its y at 2i + 1.
        const auto index = static_cast<std::int32_t>(read_.names.size());
        if (ids_.contains(id))
            throw fault(vertex() + " má rovnaký identifikátor „" + id.toStdString() +
                        "“ ako niektorý vrchol pred ním.");
        ids_.insert(id, index);
        const Data data = readData();
        // Presence decides, not content: an empty name is still preferred to a label, and a label
        // to the id.
        if (const auto& name = value(data, Role::Name))
            read_.names.push_back(name->toStdString());
        else if (const auto& label = value(data, Role::Label))
            read_.names.push_back(label->toStdString());
        else
            read_.names.push_back(id.toStdString());
        for (const auto& [role, key] : {std::pair{Role::X, "x"}, std::pair{Role::Y, "y"}}) {
            const auto& text = value(data, role);
            // A copy: clang before 16 lets no lambda see a structured binding.
            const char* const axis = key;
            if (!text)
                throw fault(vertex() + " nemá súradnicu „" + axis + "“.");
            read_.coordinates.push_back(
                integer(*text, [&] { return vertex() + " má súradnicu " + axis + ", ktorá"; }));
        }
    }

    // Gives the index of the node at one end, or -1 with a pending entry when its id is not known
    // yet. The entry uses the current number of edges as the edge's index, so this must run before
    // the edge is appended.
    std::int32_t endOf(const char* attribute, std::int64_t line)
    {
        if (!xml_.attributes().hasAttribute(QLatin1String(attribute)))
            throw fault(edgeName(read_.edges.size(), line) + " nemá koniec „" + attribute + "“.");
        const QString id = xml_.attributes().value(QLatin1String(attribute)).toString();
        const auto found = ids_.constFind(id);
        if (found != ids_.cend())
            return *found;
        pendingIds_.push_back({read_.edges.size(), id, line});
        return -1;
    }

    static std::string edgeName(std::size_t index, std::int64_t line)
    {
        return "hrana " + std::to_string(index + 1) + " (riadok " + std::to_string(line) + ")";
    }

    void readEdge()
    {
        const auto line = xml_.lineNumber();
        // Source goes before target, so that an edge with both ends pending has its source's entry
        // first; build relies on it.
        const std::int32_t source = endOf("source", line);
        const std::int32_t target = endOf("target", line);
        const Data data = readData();
        const auto& weight = value(data, Role::Weight);
        read_.edges.push_back(
            {source, target,
             weight
                 ? integer(*weight,
                           [&] { return edgeName(read_.edges.size(), line) + " má váhu, ktorá"; })
                 : 1});
    }

    // An integer, also written as a decimal number without fraction (yEd writes "10.0").
    template <class What>
    std::int32_t integer(const QString& text, What what) const
    {
        const std::string shown = text.trimmed().toStdString();
        if (const auto value = parseInteger(shown)) {
            if (*value >= INT32_MIN && *value <= INT32_MAX)
                return static_cast<std::int32_t>(*value);
            return toInt32(path_, formatName, *value, what());
        }
        bool ok = false;
        // Reached by text that parseInteger does not take: "10.0" gives 10, while "10.5" fails the
        // next test.
        const double d = text.trimmed().toDouble(&ok);
        if (!ok)
            throw fault(what() + " nie je číslo („" + shown + "“).");
        // NaN is stopped here too, as it differs from itself; infinity equals its floor and falls
        // to the range test.
        if (d != std::floor(d))
            throw fault(what() + " má hodnotu " + shown + ", ktorá nie je celé číslo.");
        // Must precede the cast, which is undefined for a double outside the range of the integer.
        if (d < -2147483648.0 || d > 2147483647.0)
            throw fault(what() + " má hodnotu " + shown +
                        ", ktorá nie je 32-bitové celé číslo (od -2147483648 do 2147483647).");
        return static_cast<std::int32_t>(d);
    }

    std::unique_ptr<TGraf> build(Canvas* canvas)
    {
        // Edges may name nodes declared after them.
        for (const Pending& p : pendingIds_) {
            const auto found = ids_.constFind(p.id);
            if (found == ids_.cend())
                throw fault(edgeName(p.edge_index, p.line) + " odkazuje na vrchol „" +
                            p.id.toStdString() + "“, ktorý nie je medzi vrcholmi.");
            // A known index is never negative, so -1 marks the open end. With both ends open, the
            // first entry fills the source and the second, finding it filled, the target.
            CollectedGraph::Edge& e = read_.edges[p.edge_index];
            (e.source < 0 ? e.source : e.target) = *found;
        }
        return buildCollectedGraph(read_, path_, canvas, nullptr);
    }

    struct Pending
    {
        // Position in read_.edges, which the edge takes only after this entry is made.
        std::size_t edge_index;
        QString id;
        std::int64_t line;
    };

    std::string path_;
    QXmlStreamReader xml_;
    std::vector<std::pair<QString, Role>> keys_;
    Data defaults_;
    QHash<QString, std::int32_t> ids_;
    CollectedGraph read_; // an edge's end is -1 while its node is not declared yet
    std::vector<Pending> pendingIds_;
};
} // namespace

std::unique_ptr<TGraf> readAnyGraphML(const std::string& content, const std::string& path,
                                      Canvas* canvas)
{
    return GraphMLReader(path).read(content, canvas);
}

std::unique_ptr<TGraf> readGraphML(const std::string& path, Canvas* canvas, ReadReport* report)
{
    return readTextGraph(path, canvas, report, readPlainGraphML, readAnyGraphML);
}

void writeGraphML(const TGraf& graph, const std::string& path)
{
    // Names are checked before the sink is created.
    checkNames(graph, path, formatName, allowedInXml);

    TextSink sink(path);
    std::string& out = sink.text;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
           "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n"
           "  <key id=\"name\" for=\"node\" attr.name=\"name\" attr.type=\"string\"/>\n"
           "  <key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"int\"/>\n"
           "  <key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"int\"/>\n"
           "  <key id=\"weight\" for=\"edge\" attr.name=\"weight\" attr.type=\"int\"/>\n"
           "  <graph id=\"G\" edgedefault=\"directed\">\n";
    // Node ids count from 1 in list order, and the edges below write their end numbers unchanged,
    // so these must be the same positions: an edge from 1 to 2 joins "n1" and "n2".
    std::int32_t position = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        out += "    <node id=\"n";
        appendInteger(out, ++position);
        out += "\"><data key=\"name\">";
        appendXmlText(out, v->Nazov);
        out += "</data><data key=\"x\">";
        appendInteger(out, v->X);
        out += "</data><data key=\"y\">";
        appendInteger(out, v->Y);
        out += "</data></node>\n";
        sink.flushIfLarge();
    }
    graph.PreKazduHranu([&](std::int32_t source, std::int32_t target, std::int32_t weight) {
        out += "    <edge source=\"n";
        appendInteger(out, source);
        out += "\" target=\"n";
        appendInteger(out, target);
        out += "\"><data key=\"weight\">";
        appendInteger(out, weight);
        out += "</data></edge>\n";
        sink.flushIfLarge();
    });
    out += "  </graph>\n</graphml>\n";
    // Comes last, so an exception thrown while writing leaves the sink uncommitted.
    sink.commit();
}
