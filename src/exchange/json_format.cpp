// networkx's node-link JSON: {"directed", "multigraph", "graph", "nodes": [{"id", "name", "x",
// "y"}], "links": [{"source", "target", "weight"(, "key")}]}. Node ids are the positions, so
// they never collide whatever the names; a "key" numbers parallel edges as networkx does.

#include "exchange/exchange_formats.h"
#include "exchange/exchange_support.h"
#include "exchange/graph_exchange.h"
#include "exchange/json_readers.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {
constexpr const char* formatName = "JSON";

void appendJsonString(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[static_cast<unsigned char>(c) >> 4];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Whether any vertex has two edges to the same target.
bool hasParallelEdges(const TGraf& graph)
{
    std::vector<const TPolozka*> targets;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        targets.clear();
        for (THrana* e = Ako<THrana>(v->Hrany); e != nullptr; e = Ako<THrana>(e->Dalsia))
            targets.push_back(e->Ciel);
        std::sort(targets.begin(), targets.end());
        if (std::adjacent_find(targets.begin(), targets.end()) != targets.end())
            return true;
    }
    return false;
}

std::string parseFault(const QJsonParseError& error, const std::string& content)
{
    const char* what;
    switch (error.error) {
    case QJsonParseError::UnterminatedObject:
        what = "neukončený objekt";
        break;
    case QJsonParseError::MissingNameSeparator:
        what = "za názvom chýba dvojbodka";
        break;
    case QJsonParseError::UnterminatedArray:
        what = "neukončené pole";
        break;
    case QJsonParseError::MissingValueSeparator:
        what = "medzi hodnotami chýba čiarka";
        break;
    case QJsonParseError::IllegalValue:
        what = "neplatná hodnota";
        break;
    case QJsonParseError::TerminationByNumber:
        what = "text končí uprostred čísla";
        break;
    case QJsonParseError::IllegalNumber:
        what = "neplatné číslo";
        break;
    case QJsonParseError::IllegalEscapeSequence:
        what = "neplatná úniková postupnosť v reťazci";
        break;
    case QJsonParseError::IllegalUTF8String:
        what = "reťazec nie je platný text UTF-8";
        break;
    case QJsonParseError::UnterminatedString:
        what = "neukončený reťazec";
        break;
    case QJsonParseError::MissingObject:
        what = "chýba objekt";
        break;
    case QJsonParseError::DeepNesting:
        what = "príliš hlboké vnorenie";
        break;
    case QJsonParseError::DocumentTooLarge:
        what = "dokument je príliš veľký";
        break;
    case QJsonParseError::GarbageAtEnd:
        what = "za koncom dokumentu nasleduje ďalší text";
        break;
    default:
        what = "chyba syntaxe";
    }
    const auto offset =
        std::min<std::size_t>(static_cast<std::size_t>(error.offset), content.size());
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(content.begin(), content.begin() + offset, '\n'));
    return std::string(what) + " (riadok " + std::to_string(line) + ").";
}

// Qt's parser takes a U+FEFF that opens a string for a byte order mark and drops it from the
// string; written as an escape it keeps it. A name may begin with the character, so every one
// past the first byte of the file is written as an escape first (outside strings it stays as
// wrong as it was).
std::string withEscapedFeff(const std::string& content)
{
    static constexpr std::string_view feff = "\xEF\xBB\xBF";
    std::string out;
    std::size_t done = 0;
    for (std::size_t at = content.find(feff, 1); at != std::string::npos;
         at = content.find(feff, at + feff.size())) {
        out.append(content, done, at - done);
        out += "\\ufeff";
        done = at + feff.size();
    }
    if (done == 0)
        return content;
    out.append(content, done);
    return out;
}

class JsonReader
{
public:
    explicit JsonReader(std::string path) : path_(std::move(path)) {}

    std::unique_ptr<TGraf> read(const std::string& original, Canvas* canvas)
    {
        const std::string content = withEscapedFeff(original);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(
            QByteArray::fromRawData(content.data(), static_cast<qsizetype>(content.size())),
            &error);
        if (error.error != QJsonParseError::NoError)
            throw fault(parseFault(error, content));
        if (!document.isObject())
            throw fault("hlavná hodnota nie je objekt s vrcholmi („nodes“) a hranami („links“).");
        const QJsonObject root = document.object();
        const QJsonValue nodes = root.value(QLatin1String("nodes"));
        if (!nodes.isArray())
            throw fault("chýba pole vrcholov „nodes“.");
        QJsonValue links = root.value(QLatin1String("links"));
        if (links.isUndefined())
            links = root.value(QLatin1String("edges")); // newer networkx's default name
        if (!links.isUndefined() && !links.isArray())
            throw fault("hrany „links“ nie sú pole.");

        auto graph = std::make_unique<TGraf>(canvas);
        const QJsonArray nodeArray = nodes.toArray();
        numberIds_.reserve(static_cast<std::size_t>(nodeArray.size()));
        std::int32_t count = 0;
        for (const QJsonValue node : nodeArray) {
            ++count;
            auto vertex = [count] { return "vrchol " + std::to_string(count); };
            if (!node.isObject())
                throw fault(vertex() + " nie je objekt.");
            const QJsonObject object = node.toObject();
            const QJsonValue id = object.value(QLatin1String("id"));
            if (id.isUndefined())
                throw fault(vertex() + " nemá identifikátor „id“.");
            if (!addId(id, count - 1))
                throw fault(vertex() +
                            " má rovnaký identifikátor „id“ ako niektorý vrchol pred ním.");
            const QJsonValue name = object.value(QLatin1String("name"));
            const std::int32_t x = coordinate(object, "x", vertex);
            const std::int32_t y = coordinate(object, "y", vertex);
            graph->PridajVrchol(text(name.isUndefined() ? id : name), x, y);
        }
        // The vertices in order, for the links.
        std::vector<TVrchol*> vertices;
        vertices.reserve(static_cast<std::size_t>(count));
        for (TVrchol* v = graph->Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
            vertices.push_back(v);

        std::int64_t edges = 0;
        for (const QJsonValue link : links.toArray()) {
            ++edges;
            auto edge = [edges] { return "hrana " + std::to_string(edges); };
            if (!link.isObject())
                throw fault(edge() + " nie je objekt.");
            const QJsonObject object = link.toObject();
            TVrchol* source = vertices[end(object, "source", edge)];
            TVrchol* target = vertices[end(object, "target", edge)];
            const QJsonValue weight = object.value(QLatin1String("weight"));
            graph->PridajHranu(source, target, weight.isUndefined() ? 1 : integer(weight, [&] {
                                   return edge() + " má váhu, ktorá";
                               }));
        }
        drawReadGraph(*graph, path_);
        return graph;
    }

private:
    FileError fault(const std::string& what) const
    {
        return malformedFile(path_, formatName, what);
    }

    // Ids compare by type and value, as in networkx: 1 and "1" are two nodes.
    static QString idKey(const QJsonValue& id)
    {
        if (id.isString())
            return QLatin1Char('s') + id.toString();
        if (id.isDouble())
            return QLatin1Char('n') + QString::number(id.toDouble(), 'g', 17);
        return QLatin1Char('j') +
               QString::fromUtf8(QJsonDocument(QJsonArray{id}).toJson(QJsonDocument::Compact));
    }

    // A name as UTF-8: a string as it is, another value as JSON text.
    static std::string text(const QJsonValue& value)
    {
        if (value.isString())
            return value.toString().toStdString();
        if (value.isDouble())
            return QString::number(value.toDouble(), 'g', 17).toStdString();
        QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return json.mid(1, json.size() - 2).toStdString();
    }

    template <class What>
    std::int32_t integer(const QJsonValue& value, What what) const
    {
        if (!value.isDouble())
            throw fault(what() + " nie je číslo.");
        const double d = value.toDouble();
        auto shown = [d] { return QString::number(d, 'g', 17).toStdString(); };
        if (d != std::floor(d))
            throw fault(what() + " má hodnotu " + shown() + ", ktorá nie je celé číslo.");
        if (d < -2147483648.0 || d > 2147483647.0)
            throw fault(what() + " má hodnotu " + shown() +
                        ", ktorá nie je 32-bitové celé číslo (od -2147483648 do 2147483647).");
        return static_cast<std::int32_t>(d);
    }

    template <class Vertex>
    std::int32_t coordinate(const QJsonObject& object, const char* key, Vertex vertex) const
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined())
            throw fault(vertex() + " nemá súradnicu „" + key + "“.");
        return integer(value, [&] { return vertex() + " má súradnicu " + key + ", ktorá"; });
    }

    // Whole-number ids, as networkx's integer nodes and ours are, skip the text key.
    static std::optional<std::int64_t> wholeNumber(const QJsonValue& id)
    {
        if (!id.isDouble())
            return std::nullopt;
        const double d = id.toDouble();
        if (d != std::floor(d) || std::abs(d) > 9e15)
            return std::nullopt;
        return static_cast<std::int64_t>(d);
    }

    // False when the id is taken.
    bool addId(const QJsonValue& id, std::int32_t index)
    {
        if (const auto number = wholeNumber(id))
            return numberIds_.emplace(*number, index).second;
        const QString key = idKey(id);
        if (ids_.contains(key))
            return false;
        ids_.insert(key, index);
        return true;
    }

    std::optional<std::int32_t> findId(const QJsonValue& id) const
    {
        if (const auto number = wholeNumber(id)) {
            const auto found = numberIds_.find(*number);
            if (found == numberIds_.end())
                return std::nullopt;
            return found->second;
        }
        const auto found = ids_.constFind(idKey(id));
        if (found == ids_.constEnd())
            return std::nullopt;
        return *found;
    }

    template <class Edge>
    std::size_t end(const QJsonObject& object, const char* key, Edge edge) const
    {
        const QJsonValue id = object.value(QLatin1String(key));
        if (id.isUndefined())
            throw fault(edge() + " nemá koniec „" + key + "“.");
        const auto found = findId(id);
        if (!found)
            throw fault(edge() + " odkazuje („" + key + "“) na vrchol " + text(id) +
                        ", ktorý nie je medzi vrcholmi.");
        return static_cast<std::size_t>(*found);
    }

    std::string path_;
    QHash<QString, std::int32_t> ids_;
    std::unordered_map<std::int64_t, std::int32_t> numberIds_;
};
} // namespace

std::unique_ptr<TGraf> readAnyJson(const std::string& content, const std::string& path,
                                   Canvas* canvas)
{
    return JsonReader(path).read(content, canvas);
}

std::unique_ptr<TGraf> readJson(const std::string& path, Canvas* canvas, ReadReport* report)
{
    return readTextGraph(path, canvas, report, readPlainJson, readAnyJson);
}

void writeJson(const TGraf& graph, const std::string& path)
{
    checkNames(graph, path, formatName, anyCharacter);
    const bool multigraph = hasParallelEdges(graph);

    TextSink sink(path);
    std::string& out = sink.text;
    out += "{\"directed\": true, \"multigraph\": ";
    out += multigraph ? "true" : "false";
    out += ", \"graph\": {}, \"nodes\": [";
    std::int32_t position = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        out += position == 0 ? "\n" : ",\n";
        out += "{\"id\": ";
        appendInteger(out, ++position);
        out += ", \"name\": ";
        appendJsonString(out, v->Nazov);
        out += ", \"x\": ";
        appendInteger(out, v->X);
        out += ", \"y\": ";
        appendInteger(out, v->Y);
        out += '}';
        sink.flushIfLarge();
    }
    out += "\n], \"links\": [";
    bool first = true;
    std::unordered_map<std::int32_t, std::int32_t> keys; // of the current source's edges
    std::int32_t keysSource = 0;
    graph.PreKazduHranu([&](std::int32_t source, std::int32_t target, std::int32_t weight) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "{\"source\": ";
        appendInteger(out, source);
        out += ", \"target\": ";
        appendInteger(out, target);
        out += ", \"weight\": ";
        appendInteger(out, weight);
        if (multigraph) {
            if (source != keysSource) {
                keys.clear();
                keysSource = source;
            }
            out += ", \"key\": ";
            appendInteger(out, keys[target]++);
        }
        out += '}';
        sink.flushIfLarge();
    });
    out += "\n]}\n";
    sink.commit();
}
