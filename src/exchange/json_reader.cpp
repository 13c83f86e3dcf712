#include "exchange/json_reader.h"

#include "platform/seeded_hash.h"
#include "platform/throwing_allocator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

// Without RAPIDJSON_SSE2: its scans read whole 16-byte blocks past the end of the text, and
// our names are too short for them to gain.
#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {
constexpr const char* formatName = "JSON";

// A member of a vertex or an edge: a number keeps its text, a string its characters, any other
// value its JSON text as rapidjson::Writer writes it (without blanks).
struct Member
{
    enum Kind { Number, String, Other };
    std::string key;
    Kind kind = Other;
    std::string text;
};

// The members of the vertex or edge being read, in the file's order.
struct Element
{
    std::vector<Member> members;

    // The last member of this key (networkx keeps the last of two), or nullptr.
    const Member* find(std::string_view key) const
    {
        const auto found = std::find_if(members.rbegin(), members.rend(),
                                        [key](const Member& m) { return m.key == key; });
        return found == members.rend() ? nullptr : &*found;
    }
};

struct PendingEdge
{
    Member source, target;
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

// Vertex ids to positions, told apart as networkx tells them: a whole number by its value (1,
// 1.0 and 1e0 are one id; past 2^53 only whole numbers written as such), any other number by
// its shortest form, a string or other value by its kind and text.
class VertexIds
{
public:
    // False when the id is taken.
    bool add(const Member& id, std::int32_t position)
    {
        const auto number = wholeNumber(id);
        return number ? whole_.emplace(*number, position).second
                      : others_.emplace(key(id), position).second;
    }

    // The position of `id`, or -1.
    std::int32_t find(const Member& id) const
    {
        const auto number = wholeNumber(id);
        return number ? lookUp(whole_, *number) : lookUp(others_, key(id));
    }

private:
    static std::optional<std::int64_t> wholeNumber(const Member& id)
    {
        const auto number = id.kind == Member::Number ? parseNumber(id.text) : std::nullopt;
        if (!number || number->integer)
            return number ? number->integer : std::nullopt;
        if (number->value != std::floor(number->value) || std::abs(number->value) > 9e15)
            return std::nullopt;
        return static_cast<std::int64_t>(number->value);
    }

    static std::string key(const Member& id)
    {
        const auto number = id.kind == Member::Number ? parseNumber(id.text) : std::nullopt;
        if (!number)
            return "nso"[id.kind] + id.text;
        char digits[32] = {'n'};
        return std::string(digits, std::to_chars(digits + 1, std::end(digits), number->value).ptr);
    }

    template <class Map, class Key>
    static std::int32_t lookUp(const Map& map, const Key& key)
    {
        const auto found = map.find(key);
        return found == map.end() ? -1 : found->second;
    }

    std::unordered_map<std::int64_t, std::int32_t, SeededIntegerHash> whole_;
    std::unordered_map<std::string, std::int32_t> others_;
};

std::string loneSurrogate(const std::string& subject, std::size_t line)
{
    return subject +
           " obsahuje v reťazci osamotenú polovicu dvojice UTF-16 (\\uD800 až "
           "\\uDFFF), ktorá nie je znak (riadok " +
           std::to_string(line) + ").";
}

// Follows the parser's events by the depth of the containers open: 1 is the root object, 2 a
// list ("nodes", "links", "edges"; any other root value is skipped), 3 a vertex or edge, whose
// members are kept; a member's array or object is written out as its JSON text.
class NodeLinkHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, NodeLinkHandler>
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
        // networkx refuses a file without its lists too; read as edgeless, another of its
        // shapes would lose every edge without a word.
        if (!nodesSeen_)
            throw fault("chýba pole vrcholov „nodes“" + whatWasFound() + ".");
        if (!links_.seen && !edgesList_.seen)
            throw fault("chýba pole hrán „links“ (ani „edges“)" + whatWasFound() + ".");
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
        if (!inElement())
            return "text";
        return inNodes_ ? "vrchol " + std::to_string(graph_.names.size() + 1)
                        : "hrana " + std::to_string(list_->count + 1);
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

    // The parser's events (numbers come as text).
    bool Null() { return capturing() ? writer_.Null() : scalar(Member::Other, "null"); }
    bool Bool(bool b)
    {
        return capturing() ? writer_.Bool(b) : scalar(Member::Other, b ? "true" : "false");
    }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        return capturing() ? writer_.RawValue(text, length, rapidjson::kNumberType)
                           : scalar(Member::Number, {text, length});
    }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        checkSurrogates(text, length);
        return capturing() ? writer_.String(text, length) : scalar(Member::String, {text, length});
    }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        checkSurrogates(text, length);
        if (capturing())
            return writer_.Key(text, length);
        if (depth_ == 1) {
            rootKey_.assign(text, length);
            if (rootKeys_.size() < shownKeys)
                rootKeys_.push_back(rootKey_);
        } else if (inElement())
            element_.members.push_back({std::string(text, length), Member::Other, {}});
        return true;
    }
    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    bool EndObject(rapidjson::SizeType) { return close(true); }
    bool EndArray(rapidjson::SizeType) { return close(false); }

private:
    bool inList() const { return inNodes_ || list_ != nullptr; }
    bool inElement() const { return inList() && depth_ >= 3; }
    // Inside a member's array or object.
    bool capturing() const { return inList() && depth_ >= 4; }

    // A lone surrogate escape (\uDC00) comes out of the parser as bytes that are not UTF-8.
    void checkSurrogates(const char* text, std::size_t length) const
    {
        if (std::memchr(text, '\xED', length) != nullptr &&
            firstRefusedCharacter(std::string_view(text, length), anyCharacter))
            throw fault(loneSurrogate(subject(), line(stream_.Tell())));
    }

    bool scalar(Member::Kind kind, std::string_view text)
    {
        if (depth_ == 0)
            throw notAnObject();
        if (depth_ == 1)
            rootValue(false, text, kind);
        else if (depth_ == 2 && inList())
            throw notAnElement();
        else if (inElement()) {
            Member& member = element_.members.back();
            member.kind = kind;
            member.text.assign(text);
        }
        return true;
    }

    bool open(bool object)
    {
        if (inElement()) {
            if (depth_ == 3) {
                captured_.Clear();
                writer_.Reset(captured_);
            }
            object ? writer_.StartObject() : writer_.StartArray();
        } else if (depth_ == 0 && !object) {
            throw notAnObject();
        } else if (depth_ == 1) {
            rootValue(!object, object ? "{" : "[");
        } else if (depth_ == 2 && inList()) {
            if (!object)
                throw notAnElement();
            element_.members.clear();
        }
        ++depth_;
        return true;
    }

    bool close(bool object)
    {
        --depth_;
        if (inElement()) {
            object ? writer_.EndObject() : writer_.EndArray();
            if (depth_ == 3) {
                Member& member = element_.members.back();
                member.kind = Member::Other;
                member.text.assign(captured_.GetString(), captured_.GetSize());
            }
        } else if (depth_ == 2 && inList()) {
            inNodes_ ? addVertex() : addEdge();
        } else if (depth_ == 1) {
            inNodes_ = false;
            list_ = nullptr;
        }
        return true;
    }

    // A value of the root object: a list opens, "directed" is kept, the rest is skipped.
    void rootValue(bool array, std::string_view text, Member::Kind kind = Member::Other)
    {
        if (rootKey_ == "nodes") {
            if (!array)
                throw fault("chýba pole vrcholov „nodes“.");
            if (nodesSeen_)
                throw fault("pole vrcholov „nodes“ je v súbore dvakrát.");
            nodesSeen_ = inNodes_ = true;
        } else if (rootKey_ == "links" || rootKey_ == "edges") {
            EdgeList& list = rootKey_ == "links" ? links_ : edgesList_;
            if (!array)
                throw fault(std::string("hrany „") + list.key + "“ nie sú pole.");
            if (list.seen)
                throw fault(std::string("pole hrán „") + list.key + "“ je v súbore dvakrát.");
            list.seen = true;
            // "links" is read when both are given; "edges" after it (our own files give both,
            // for networkx old and new) is skipped unread.
            if (&list == &edgesList_ && links_.seen)
                return;
            // Room for about as many edges as the rest of the file can hold (an edge takes 24
            // bytes or more); the pages past the last edge are never touched.
            list.edges.reserve((content_.size() - stream_.Tell()) / 24);
            list_ = &list;
        } else if (rootKey_ == "directed") {
            // The string "false" is no boolean (and would be true to networkx).
            if (kind != Member::Other || (text != "true" && text != "false"))
                throw fault("hodnota „directed“ nie je true ani false.");
            directed_ = text == "true";
        }
    }

    // The root object's keys, and the shape they are of when networkx writes it: a node-link
    // file is expected, and the user is told what else was given.
    std::string whatWasFound() const
    {
        if (rootKeys_.empty())
            return {};
        std::string keys;
        bool adjacency = false, elements = false, children = false;
        for (const std::string& key : rootKeys_) {
            keys += (keys.empty() ? "„" : ", „") + key + "“";
            adjacency = adjacency || key == "adjacency";
            elements = elements || key == "elements";
            children = children || key == "children";
        }
        std::string shape;
        if (adjacency)
            shape = "tvar adjacency_data z networkx";
        else if (elements)
            shape = "tvar cytoscape_data";
        else if (children)
            shape = "tvar tree_data z networkx";
        return ": hlavný objekt má kľúče " + keys +
               (shape.empty() ? std::string() : " (" + shape + ")") +
               ", súbor node-link (networkx node_link_data) má pole vrcholov „nodes“ a pole "
               "hrán „links“ alebo „edges“";
    }

    FileError notAnObject() const
    {
        return fault("hlavná hodnota nie je objekt s vrcholmi („nodes“) a hranami („links“).");
    }

    FileError notAnElement() const
    {
        return fault(inNodes_
                         ? "vrchol " + std::to_string(graph_.names.size() + 1) + " nie je objekt."
                         : "hrana " + std::to_string(list_->count + 1) + " nie je objekt.");
    }

    // A coordinate or weight that must be a number; `what` ends with "ktorá".
    double number(const Member& value, const std::string& what) const
    {
        if (value.kind != Member::Number)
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
        const Member* id = element_.find("id");
        if (id == nullptr)
            throw fault(vertex + " nemá identifikátor „id“.");
        if (!ids_.add(*id, position))
            throw fault(vertex + " má rovnaký identifikátor „id“ ako niektorý vrchol pred ním.");
        const Member* label = element_.find("label");
        const Member* name = label != nullptr ? label : element_.find("name");
        graph_.names.push_back((name != nullptr ? name : id)->text);
        const Member* x = element_.find("x");
        const Member* y = element_.find("y");
        if ((x == nullptr) != (y == nullptr))
            throw fault(vertex + " má len jednu súradnicu („" + (x == nullptr ? "y" : "x") +
                        "“), poloha potrebuje obe.");
        double at[2] = {0, 0};
        for (int i = 0; x != nullptr && i < 2; ++i) {
            const std::string what = vertex + " má súradnicu " + "xy"[i] + ", ktorá";
            at[i] = checkedCoordinate(path_, formatName, number(i == 0 ? *x : *y, what), what);
        }
        graph_.coordinates.insert(graph_.coordinates.end(), at, at + 2);
        graph_.placed.push_back(x != nullptr);
    }

    void addEdge()
    {
        const std::int64_t ordinal = ++list_->count;
        const auto edge = [ordinal] { return "hrana " + std::to_string(ordinal); };
        const Member* ends[2] = {element_.find("source"), element_.find("target")};
        for (int i = 0; i < 2; ++i)
            if (ends[i] == nullptr)
                throw fault(edge() + " nemá koniec „" + (i == 0 ? "source" : "target") + "“.");
        std::int32_t weight = 1;
        if (const Member* given = element_.find("weight")) {
            const std::string what = edge() + " má váhu, ktorá";
            weight = roundedWeight(path_, formatName, number(*given, what), what, graph_);
        }
        PendingEdge e{*ends[0], *ends[1], weight};
        if (nodesSeen_) // the vertices are all read: links lie beside nodes, not in them
            list_->edges.push_back(resolve(e, ordinal));
        else
            list_->pending.push_back(std::move(e));
    }

    CollectedGraph::Edge resolve(const PendingEdge& e, std::int64_t number) const
    {
        std::int32_t ends[2];
        for (int i = 0; i < 2; ++i) {
            const Member& id = i == 0 ? e.source : e.target;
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
    int depth_ = 0; // containers open
    std::string rootKey_;
    bool inNodes_ = false;
    EdgeList* list_ = nullptr; // the edge list being read
    Element element_;
    rapidjson::GenericStringBuffer<rapidjson::UTF8<>, ThrowingAllocator> captured_;
    rapidjson::Writer<decltype(captured_), rapidjson::UTF8<>, rapidjson::UTF8<>, ThrowingAllocator>
        writer_;
    bool nodesSeen_ = false;
    static constexpr std::size_t shownKeys = 8;
    std::vector<std::string> rootKeys_; // the first shownKeys keys of the root object
    bool directed_ = true;
    EdgeList links_{"links"};
    EdgeList edgesList_{"edges"};
    VertexIds ids_;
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
    rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, ThrowingAllocator> reader;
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
