// The handler keeps only the vertex or edge at hand: nothing of the file stays in memory but
// the graph collected.

#include "exchange/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

// Without RAPIDJSON_SSE2: its scans read whole 16-byte blocks past the end of the text, and
// our names are too short for them to gain.
#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>

namespace {
constexpr const char* formatName = "JSON";

// A value where the format wants an id, a name or a number: a number keeps its text, a string
// its characters, anything else its JSON text without blanks.
struct Value
{
    enum Kind { Absent, Number, String, Other } kind = Absent;
    std::string text;
};

// The member whose value comes next.
enum class Field {
    Skip,
    Nodes,
    Links,
    Edges,
    Directed,
    Id,
    Label,
    Name,
    X,
    Y,
    Source,
    Target,
    Weight
};

enum class Level { Start, Root, NodeList, Node, EdgeList, Edge, End };

struct PendingEdge
{
    Value source, target;
    std::int32_t weight;
};

// The edges of "links" or of "edges"; those read before the vertices wait for them.
struct EdgeList
{
    explicit EdgeList(const char* name) : key(name) {}
    const char* key;
    bool seen = false;
    std::int64_t count = 0;
    std::vector<CollectedGraph::Edge> edges;
    std::vector<PendingEdge> pending;
};

// Vertex ids to positions: whole numbers by value (1 and 1.0 are one id, as networkx has
// them), anything else by its kind and text.
class VertexTable
{
public:
    // False when the id is taken.
    bool add(const Value& id, std::int32_t position)
    {
        if (const auto number = wholeNumber(id))
            return numbers_.emplace(*number, position).second;
        return others_.emplace(key(id), position).second;
    }

    // The position of `id`, or -1.
    std::int32_t find(const Value& id) const
    {
        if (const auto number = wholeNumber(id)) {
            const auto found = numbers_.find(*number);
            return found == numbers_.end() ? -1 : found->second;
        }
        const auto found = others_.find(key(id));
        return found == others_.end() ? -1 : found->second;
    }

private:
    // Numbers equal as networkx's ids are (1 and 1.0) compare equal.
    static std::optional<std::int64_t> wholeNumber(const Value& id)
    {
        if (id.kind != Value::Number)
            return std::nullopt;
        const auto number = parseNumber(id.text);
        if (!number || number->integer)
            return number ? number->integer : std::nullopt;
        if (number->value != std::floor(number->value) || std::abs(number->value) > 9e15)
            return std::nullopt;
        return static_cast<std::int64_t>(number->value);
    }

    static std::string key(const Value& id)
    {
        std::string out(1, id.kind == Value::Number ? 'n' : id.kind == Value::String ? 's' : 'j');
        const auto number = id.kind == Value::Number ? parseNumber(id.text) : std::nullopt;
        if (number) { // a fraction: its shortest form
            char digits[32];
            out.append(digits, std::to_chars(digits, digits + sizeof digits, number->value).ptr);
        } else {
            out += id.text;
        }
        return out;
    }

    std::unordered_map<std::int64_t, std::int32_t> numbers_;
    std::unordered_map<std::string, std::int32_t> others_;
};

std::string loneSurrogate(const std::string& subject, std::size_t line)
{
    return subject +
           " obsahuje v reťazci osamotenú polovicu dvojice UTF-16 (\\uD800 až "
           "\\uDFFF), ktorá nie je znak (riadok " +
           std::to_string(line) + ").";
}

class NodeLinkHandler
{
public:
    NodeLinkHandler(const std::string& path, const std::string& content,
                    const rapidjson::StringStream& stream)
        : path_(path), content_(content), stream_(stream)
    {
    }

    // After the parse: the graph, or FileError.
    CollectedGraph finish()
    {
        if (!nodesSeen_)
            throw fault("chýba pole vrcholov „nodes“.");
        // A list lies wholly before the vertices (all its edges wait) or wholly after them.
        for (EdgeList* list : {&links_, &edgesList_}) {
            std::int64_t number = 0;
            for (const PendingEdge& e : list->pending)
                list->edges.push_back(resolve(e, ++number));
        }
        graph_.edges = std::move(links_.seen ? links_.edges : edgesList_.edges);
        graph_.undirected = !directed_;
        return std::move(graph_);
    }

    // What the parser was in when it failed, for its message.
    std::string subject() const
    {
        if (level_ == Level::Node)
            return "vrchol " + std::to_string(graph_.names.size() + 1);
        if (level_ == Level::Edge)
            return "hrana " + std::to_string(list_->count + 1);
        return "text";
    }

    std::size_t line(std::size_t offset) const
    {
        offset = std::min(offset, content_.size());
        return 1 +
               static_cast<std::size_t>(std::count(
                   content_.begin(), content_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
    }

    FileError fault(const std::string& what) const
    {
        return malformedFile(path_, formatName, what);
    }

    // The parser's events.
    bool Null() { return scalar(Value::Other, "null", 4); }
    bool Bool(bool b)
    {
        return b ? scalar(Value::Other, "true", 4) : scalar(Value::Other, "false", 5);
    }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        return scalar(Value::Number, text, length);
    }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        checkSurrogates(text, length);
        return scalar(Value::String, text, length);
    }
    bool StartObject() { return open(true); }
    bool EndObject(rapidjson::SizeType) { return close(true); }
    bool StartArray() { return open(false); }
    bool EndArray(rapidjson::SizeType) { return close(false); }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        checkSurrogates(text, length);
        const std::string_view key(text, length);
        if (skipDepth_ > 0) {
            if (capture_ != nullptr) {
                token(quoted(key));
                capture_->text += ':';
            }
            return true;
        }
        field_ = Field::Skip;
        if (level_ == Level::Root) {
            if (key == "nodes")
                field_ = Field::Nodes;
            else if (key == "links")
                field_ = Field::Links;
            else if (key == "edges")
                field_ = Field::Edges;
            else if (key == "directed")
                field_ = Field::Directed;
        } else if (level_ == Level::Node) {
            if (key == "id")
                field_ = Field::Id;
            else if (key == "label")
                field_ = Field::Label;
            else if (key == "name")
                field_ = Field::Name;
            else if (key == "x")
                field_ = Field::X;
            else if (key == "y")
                field_ = Field::Y;
        } else if (level_ == Level::Edge) {
            if (key == "source")
                field_ = Field::Source;
            else if (key == "target")
                field_ = Field::Target;
            else if (key == "weight")
                field_ = Field::Weight;
        }
        return true;
    }

    // Unused: numbers come as text (RawNumber).
    bool Int(int) { return true; }
    bool Uint(unsigned) { return true; }
    bool Int64(std::int64_t) { return true; }
    bool Uint64(std::uint64_t) { return true; }
    bool Double(double) { return true; }

private:
    // A lone surrogate escape (\uDC00) comes out of the parser as bytes that are not UTF-8.
    void checkSurrogates(const char* text, std::size_t length) const
    {
        if (std::memchr(text, '\xED', length) != nullptr &&
            firstRefusedCharacter(std::string_view(text, length), anyCharacter))
            throw fault(loneSurrogate(subject(), line(stream_.Tell())));
    }

    static std::string quoted(std::string_view text)
    {
        std::string out = "\"";
        for (const char c : text) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        return out + '"';
    }

    // Appends to the value being captured, with a comma after an element or member.
    void token(const std::string_view text)
    {
        std::string& out = capture_->text;
        if (!out.empty() && out.back() != '[' && out.back() != '{' && out.back() != ':')
            out += ',';
        out += text;
    }

    Value* valueOf(Field field)
    {
        switch (field) {
        case Field::Id:
            return &id_;
        case Field::Label:
            return &label_;
        case Field::Name:
            return &name_;
        case Field::X:
            return &x_;
        case Field::Y:
            return &y_;
        case Field::Source:
            return &source_;
        case Field::Target:
            return &target_;
        case Field::Weight:
            return &weight_;
        default:
            return nullptr;
        }
    }

    bool scalar(Value::Kind kind, const char* text, std::size_t length)
    {
        if (skipDepth_ > 0) {
            if (capture_ != nullptr)
                token(kind == Value::String ? quoted(std::string_view(text, length))
                                            : std::string_view(text, length));
            return true;
        }
        switch (level_) {
        case Level::Start:
            throw notAnObject();
        case Level::Root:
            rootValue(false, std::string_view(text, length));
            return true;
        case Level::NodeList:
            throw fault("vrchol " + std::to_string(graph_.names.size() + 1) + " nie je objekt.");
        case Level::EdgeList:
            throw fault("hrana " + std::to_string(list_->count + 1) + " nie je objekt.");
        default:
            if (Value* value = valueOf(field_)) {
                value->kind = kind;
                value->text.assign(text, length);
            }
            return true;
        }
    }

    // A value of the root object: the lists open, "directed" is kept, the rest is skipped.
    void rootValue(bool array, std::string_view text)
    {
        switch (field_) {
        case Field::Nodes:
            if (!array)
                throw fault("chýba pole vrcholov „nodes“.");
            if (nodesSeen_)
                throw fault("pole vrcholov „nodes“ je v súbore dvakrát.");
            nodesSeen_ = true;
            level_ = Level::NodeList;
            return;
        case Field::Links:
        case Field::Edges: {
            EdgeList& list = field_ == Field::Links ? links_ : edgesList_;
            if (!array)
                throw fault(std::string("hrany „") + list.key + "“ nie sú pole.");
            if (list.seen)
                throw fault(std::string("pole hrán „") + list.key + "“ je v súbore dvakrát.");
            list.seen = true;
            // Room for about as many edges as the rest of the file can hold (an edge takes 24
            // bytes or more); the pages past the last edge are never touched.
            list.edges.reserve((content_.size() - stream_.Tell()) / 24);
            list_ = &list;
            level_ = Level::EdgeList;
            return;
        }
        case Field::Directed:
            if (text != "true" && text != "false")
                throw fault("hodnota „directed“ nie je true ani false.");
            directed_ = text == "true";
            return;
        default:
            if (array)
                skipDepth_ = 1;
            return;
        }
    }

    bool open(bool object)
    {
        if (skipDepth_ > 0) {
            ++skipDepth_;
            if (capture_ != nullptr)
                token(object ? "{" : "[");
            return true;
        }
        switch (level_) {
        case Level::Start:
            if (!object)
                throw notAnObject();
            level_ = Level::Root;
            return true;
        case Level::Root:
            if (object && field_ != Field::Nodes && field_ != Field::Links &&
                field_ != Field::Edges && field_ != Field::Directed)
                skipDepth_ = 1;
            else
                rootValue(!object, object ? "{" : "[");
            return true;
        case Level::NodeList:
            if (!object)
                throw fault("vrchol " + std::to_string(graph_.names.size() + 1) +
                            " nie je objekt.");
            for (Value* v : {&id_, &label_, &name_, &x_, &y_})
                v->kind = Value::Absent;
            level_ = Level::Node;
            field_ = Field::Skip;
            return true;
        case Level::EdgeList:
            if (!object)
                throw fault("hrana " + std::to_string(list_->count + 1) + " nie je objekt.");
            for (Value* v : {&source_, &target_, &weight_})
                v->kind = Value::Absent;
            level_ = Level::Edge;
            field_ = Field::Skip;
            return true;
        default:
            skipDepth_ = 1;
            capture_ = valueOf(field_);
            if (capture_ != nullptr) {
                capture_->kind = Value::Other;
                capture_->text.assign(1, object ? '{' : '[');
            }
            return true;
        }
    }

    bool close(bool object)
    {
        if (skipDepth_ > 0) {
            if (capture_ != nullptr)
                capture_->text += object ? '}' : ']';
            if (--skipDepth_ == 0)
                capture_ = nullptr;
            return true;
        }
        switch (level_) {
        case Level::Root:
            level_ = Level::End;
            break;
        case Level::Node:
            addVertex();
            level_ = Level::NodeList;
            break;
        case Level::Edge:
            addEdge();
            level_ = Level::EdgeList;
            break;
        default: // the end of a list
            level_ = Level::Root;
            break;
        }
        return true;
    }

    FileError notAnObject() const
    {
        return fault("hlavná hodnota nie je objekt s vrcholmi („nodes“) a hranami („links“).");
    }

    // A coordinate or weight that must be a number; `what` ends with "ktorá".
    double number(const Value& value, const std::string& what) const
    {
        if (value.kind != Value::Number)
            throw fault(what + " nie je číslo.");
        const auto parsed = parseNumber(value.text);
        if (!parsed)
            throw fault(what + " má hodnotu " + value.text + ", ktorá nie je konečné číslo.");
        return parsed->value;
    }

    void addVertex()
    {
        const auto position = static_cast<std::int32_t>(graph_.names.size());
        const std::string vertex = "vrchol " + std::to_string(position + 1);
        if (id_.kind == Value::Absent)
            throw fault(vertex + " nemá identifikátor „id“.");
        if (!ids_.add(id_, position))
            throw fault(vertex + " má rovnaký identifikátor „id“ ako niektorý vrchol pred ním.");
        const Value& name = label_.kind != Value::Absent  ? label_
                            : name_.kind != Value::Absent ? name_
                                                          : id_;
        graph_.names.push_back(name.text);
        const bool placed = x_.kind != Value::Absent && y_.kind != Value::Absent;
        if (!placed && (x_.kind != Value::Absent || y_.kind != Value::Absent))
            throw fault(vertex + " má len jednu súradnicu („" +
                        (x_.kind == Value::Absent ? "y" : "x") + "“), poloha potrebuje obe.");
        std::int32_t x = 0, y = 0;
        if (placed) {
            const std::string xWhat = vertex + " má súradnicu x, ktorá";
            x = roundedCoordinate(path_, formatName, number(x_, xWhat), xWhat);
            const std::string yWhat = vertex + " má súradnicu y, ktorá";
            y = roundedCoordinate(path_, formatName, number(y_, yWhat), yWhat);
        }
        graph_.coordinates.push_back(x);
        graph_.coordinates.push_back(y);
        graph_.placed.push_back(placed);
    }

    void addEdge()
    {
        const std::int64_t ordinal = ++list_->count;
        const auto edge = [ordinal] { return "hrana " + std::to_string(ordinal); };
        for (const auto& [end, key] :
             {std::pair{&source_, "source"}, std::pair{&target_, "target"}})
            if (end->kind == Value::Absent)
                throw fault(edge() + " nemá koniec „" + key + "“.");
        std::int32_t weight = 1;
        if (weight_.kind != Value::Absent) {
            const std::string what = edge() + " má váhu, ktorá";
            weight = roundedWeight(path_, formatName, number(weight_, what), what, graph_);
        }
        if (nodesSeen_) // the vertices are all read: links lie beside nodes, not in them
            list_->edges.push_back(resolve({source_, target_, weight}, ordinal));
        else
            list_->pending.push_back({source_, target_, weight});
    }

    CollectedGraph::Edge resolve(const PendingEdge& e, std::int64_t number) const
    {
        std::int32_t ends[2];
        for (int i = 0; i < 2; ++i) {
            const Value& id = i == 0 ? e.source : e.target;
            ends[i] = ids_.find(id);
            if (ends[i] < 0)
                throw fault("hrana " + std::to_string(number) + " odkazuje („" +
                            (i == 0 ? "source" : "target") + "“) na vrchol " + id.text +
                            ", ktorý nie je medzi vrcholmi.");
        }
        return {ends[0], ends[1], e.weight};
    }

    const std::string& path_;
    const std::string& content_;
    const rapidjson::StringStream& stream_;
    Level level_ = Level::Start;
    Field field_ = Field::Skip;
    int skipDepth_ = 0;        // inside a value skipped or captured, this deep
    Value* capture_ = nullptr; // where a captured value's text goes
    Value id_, label_, name_, x_, y_, source_, target_, weight_;
    bool nodesSeen_ = false;
    bool directed_ = true;
    EdgeList links_{"links"};
    EdgeList edgesList_{"edges"};
    EdgeList* list_ = &links_; // the list being read
    VertexTable ids_;
    CollectedGraph graph_;
};

const char* parseFault(rapidjson::ParseErrorCode code)
{
    switch (code) {
    case rapidjson::kParseErrorDocumentEmpty:
        return "súbor neobsahuje žiadnu hodnotu";
    case rapidjson::kParseErrorDocumentRootNotSingular:
        return "za koncom dokumentu nasleduje ďalší text";
    case rapidjson::kParseErrorObjectMissName:
        return "chýba názov člena objektu";
    case rapidjson::kParseErrorObjectMissColon:
        return "za názvom chýba dvojbodka";
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket:
        return "v objekte chýba čiarka alebo „}“";
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket:
        return "v poli chýba čiarka alebo „]“";
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex:
    case rapidjson::kParseErrorStringEscapeInvalid:
        return "neplatná úniková postupnosť alebo riadiaci znak v reťazci";
    case rapidjson::kParseErrorStringMissQuotationMark:
        return "neukončený reťazec";
    case rapidjson::kParseErrorStringInvalidEncoding:
        return "reťazec nie je platný text UTF-8";
    case rapidjson::kParseErrorNumberTooBig:
        return "číslo je príliš veľké";
    case rapidjson::kParseErrorNumberMissFraction:
    case rapidjson::kParseErrorNumberMissExponent:
        return "neplatné číslo";
    default:
        return "neplatná hodnota";
    }
}
} // namespace

CollectedGraph readNodeLinkJson(const std::string& path)
{
    const std::string content = readWholeFile(path);
    // The parser takes a zero byte for the end of the text; JSON has none anywhere.
    if (const std::size_t zero = content.find('\0'); zero != std::string::npos)
        throw malformedFile(
            path, formatName,
            "obsahuje nulový bajt (riadok " +
                std::to_string(1 + std::count(content.begin(),
                                              content.begin() + static_cast<std::ptrdiff_t>(zero),
                                              '\n')) +
                ").");
    rapidjson::StringStream stream(content.c_str());
    if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) // a byte order mark
        stream.src_ += 3;
    NodeLinkHandler handler(path, content, stream);
    rapidjson::Reader reader;
    constexpr unsigned flags = rapidjson::kParseIterativeFlag |
                               rapidjson::kParseValidateEncodingFlag |
                               rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult result = reader.Parse<flags>(stream, handler);
    if (result.IsError()) {
        const std::size_t line = handler.line(result.Offset());
        if (result.Code() == rapidjson::kParseErrorStringUnicodeSurrogateInvalid)
            throw handler.fault(loneSurrogate(handler.subject(), line));
        throw handler.fault(std::string(parseFault(result.Code())) + " (riadok " +
                            std::to_string(line) + ").");
    }
    return handler.finish();
}
