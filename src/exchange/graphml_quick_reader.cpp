// GraphML read in one pass over the bytes. Only plain XML: UTF-8, no document type, no CDATA,
// no processing instruction but the declaration, no entity but the five predefined ones and
// character references, names in ASCII, attribute values without references or line breaks,
// data without child elements. Within that it checks what Qt's reader checks, so that whatever
// this reads the general reader would read the same.

#include "exchange/give_up.h"
#include "exchange/graphml_readers.h"
#include "exchange/vertex_ids.h"

#include <array>
#include <cstring>

namespace {
// Turns GraphML text into a CollectedGraph with a cursor p_ that moves forward over the bytes,
// building no tree. startTag() reads a tag and content() runs through that element up to its end
// tag, handing the children to a callback; walk(), key(), node() and edge() are such callbacks, so
// the call stack mirrors the nesting of elements. Keys fill keys_ and defaults_, which data() uses
// to fill values_ for the node or edge at hand, so a key has to stand before the data that uses
// it. Whatever falls outside the accepted subset calls giveUp(), which abandons the whole reading.
enum class Role { Other, Name, Label, X, Y, Weight };

bool isSpace(char c)
{
    // These four are the white space of XML; std::isspace would also take vertical tab and form
    // feed and depends on the locale.
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isNameStart(char c)
{
    // The colon is left out on purpose of the check: name() handles it apart, as it may stand once
    // and only between two parts.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// Every character one that XML 1.0 allows, and the whole text well-formed UTF-8.
bool allowedCharacters(std::string_view text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p != end) {
        if (*p >= 0x20 && *p < 0x80) {
            ++p;
            continue;
        }
        // Of the control characters below 0x20 XML allows tab, line feed and carriage return, so a
        // zero byte is refused here too.
        if (*p < 0x20) {
            if (*p != '\t' && *p != '\n' && *p != '\r')
                return false;
            ++p;
            continue;
        }
        char32_t c;
        // A length of 0 means the bytes at p form no valid sequence; without that test p would not
        // advance and the loop would not end.
        const int length = utf8Sequence(p, end, c);
        if (length == 0 || c == 0xFFFE || c == 0xFFFF)
            return false;
        p += length;
    }
    return true;
}

// An integer as the general reader takes it without help from a double: spaces around, an
// optional sign, digits, inside 32 bits.
std::int32_t integer(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    const auto value = parseInteger(text);
    // The range is tested on the parsed value before the cast: 3000000000 exceeds 2147483647, so
    // it gives up rather than wrap to a negative number.
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        giveUp();
    return static_cast<std::int32_t>(*value);
}

// Both views point into the text being read, so they last as long as it does. The name keeps its
// prefix, and the value is the bytes between the quotes.
struct Attribute
{
    std::string_view name;
    std::string_view value;
};

// Filled by startTag(). Only the first `count` attributes are meaningful, and namespace
// declarations are not among them. `name` is kept as written to compare with the end tag, while
// `local`, without the prefix, is what elements are recognised by.
struct Tag
{
    std::string_view name;
    std::string_view local;
    bool empty;                          // written <name/>
    std::array<Attribute, 8> attributes; // a tag of more is left to the general reader
    std::size_t count;

    // The value of the attribute of this qualified name, as Qt's reader looks it up.
    const std::string_view* find(std::string_view qualified) const
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (attributes[i].name == qualified)
                return &attributes[i].value;
        }
        return nullptr;
    }
};

// Serves for one read(): the cursor is not set back and the graph is moved out at the end. The
// text must outlive the object, since tags, keys and prefixes are views into it.
class PlainGraphML
{
public:
    explicit PlainGraphML(std::string_view text)
        : text_(text), p_(text.data()), end_(text.data() + text.size())
    {
    }

    CollectedGraph read()
    {
        // Done before any parsing, so that the scanning below can look for ASCII delimiters byte
        // by byte: in valid UTF-8 no byte of a longer sequence is below 0x80.
        if (!allowedCharacters(text_))
            giveUp();
        // No edge is shorter than <edge source="" target=""/>: room for the most there can be
        // is reserved at once, and the pages past the last edge are never touched.
        graph_.edges.reserve(text_.size() / 27);
        // The declaration comes before misc() because XML wants it at the very first byte. With a
        // space ahead of it, misc() would skip the space and startTag() would give up at the
        // question mark.
        declaration();
        misc();
        Tag root = startTag(0);
        if (root.local != "graphml")
            giveUp();
        walk(root, 0);
        misc();
        // After the root element only spaces and comments may follow; a second root or stray text
        // leaves p_ short of the end.
        if (p_ != end_)
            giveUp();
        // Edges may name nodes declared after them.
        for (const auto& [edge, source, id] : pending_) {
            const std::int32_t found = ids_.find(id);
            if (found < 0)
                giveUp();
            // The negative number stored for this end by edge() is replaced here, so no edge
            // leaves with an unresolved end.
            CollectedGraph::Edge& e = graph_.edges[edge];
            (source ? e.source : e.target) = found;
        }
        return std::move(graph_);
    }

private:
    char peek() const
    {
        // Running out of input where a character is required means the text is cut short, so
        // callers need no end check of their own before looking at the result.
        if (p_ == end_)
            giveUp();
        return *p_;
    }

    bool startsWith(const char* text) const
    {
        const std::size_t length = std::strlen(text);
        // The remaining length is compared first, so memcmp does not read past the end; near the
        // end the answer is simply false.
        return static_cast<std::size_t>(end_ - p_) >= length && std::memcmp(p_, text, length) == 0;
    }

    void expect(const char* text)
    {
        if (!startsWith(text))
            giveUp();
        p_ += std::strlen(text);
    }

    // The result says whether any space was there, which is how declaration() and startTag()
    // refuse attributes run together, as in a="1"b="2".
    bool skipSpace()
    {
        const char* start = p_;
        while (p_ != end_ && isSpace(*p_))
            ++p_;
        return p_ != start;
    }

    // <?xml version="1.0" encoding="UTF-8" standalone="yes"?>, the last two optional.
    void declaration()
    {
        if (!startsWith("<?xml"))
            return;
        p_ += 5;
        std::size_t next = 0;
        static const char* const names[] = {"version", "encoding", "standalone"};
        for (;;) {
            const bool space = skipSpace();
            if (startsWith("?>")) {
                p_ += 2;
                break;
            }
            if (!space)
                giveUp();
            std::string_view name = this->name();
            // `next` only moves forward, which enforces the order. After version it is 1;
            // standalone then moves it to 2, skipping the optional encoding. A repeated or late
            // name runs it to 3, and a first name other than version stops with sawVersion_ still
            // false.
            while (next < 3 && name != names[next])
                ++next;
            if (next == 3 || (next > 0 && !sawVersion_))
                giveUp();
            skipSpace();
            expect("=");
            skipSpace();
            const std::string_view value = quoted();
            std::string lower(value);
            for (char& c : lower)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            if ((next == 0 && value != "1.0") || (next == 1 && lower != "utf-8") ||
                (next == 2 && value != "yes" && value != "no"))
                giveUp();
            sawVersion_ = true;
            ++next;
        }
        if (!sawVersion_)
            giveUp();
    }

    // A name in ASCII, prefix:local or local.
    std::string_view name()
    {
        const char* start = p_;
        if (!isNameStart(peek()))
            giveUp();
        ++p_;
        const char* colon = nullptr;
        while (p_ != end_ && (isNameChar(*p_) || *p_ == ':')) {
            if (*p_ == ':') {
                // A second colon, or one not followed by the start of a name, is refused:
                // y:Geometry passes, while a:, a:1 and a:b:c do not. p_ + 1 is compared with the
                // end before p_[1] is read.
                if (colon != nullptr || p_ + 1 == end_ || !isNameStart(p_[1]))
                    giveUp();
                colon = p_;
            }
            ++p_;
        }
        return {start, static_cast<std::size_t>(p_ - start)};
    }

    // A quoted attribute value, taken only when it needs no reference or line break replaced.
    std::string_view quoted()
    {
        const char quote = peek();
        if (quote != '"' && quote != '\'')
            giveUp();
        const char* start = ++p_;
        while (peek() != quote) {
            // A tab or line break in a value would have to become a space, and a reference its
            // character, which a view of the original bytes cannot show. A bare < is not allowed
            // in a value at all.
            if (*p_ == '<' || *p_ == '&' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')
                giveUp();
            ++p_;
        }
        // The length is taken before p_ steps over the closing quote, so the quote is left out of
        // the value and the cursor stands after it.
        return {start, static_cast<std::size_t>(p_++ - start)};
    }

    // Where the colon of a name stands, or its length; names are short, a loop beats memchr.
    static std::size_t colonOf(std::string_view name)
    {
        std::size_t i = 0;
        while (i < name.size() && name[i] != ':')
            ++i;
        return i;
    }

    static std::string_view prefixOf(std::string_view name)
    {
        const std::size_t colon = colonOf(name);
        return colon == name.size() ? std::string_view() : name.substr(0, colon);
    }

    static std::string_view localOf(std::string_view name)
    {
        const std::size_t colon = colonOf(name);
        return colon == name.size() ? name : name.substr(colon + 1);
    }

    bool declared(std::string_view prefix) const
    {
        // Names without a prefix need no declaration, and xml is bound by the namespace standard
        // itself.
        if (prefix.empty() || prefix == "xml")
            return true;
        for (const auto& [p, depth] : prefixes_) {
            if (p == prefix)
                return true;
        }
        return false;
    }

    // A start tag at `depth` (the root at 0), its namespace declarations in force.
    Tag startTag(int depth)
    {
        // Each level of nesting costs several nested calls through content() and its callback, so
        // the depth is bounded to keep the stack from overflowing.
        if (depth > 200)
            giveUp();
        expect("<");
        Tag tag{name(), {}, false, {}, 0};
        bool defaultNamespace = false;
        for (;;) {
            const bool space = skipSpace();
            if (startsWith("/>")) {
                p_ += 2;
                tag.empty = true;
                break;
            }
            if (peek() == '>') {
                ++p_;
                break;
            }
            if (!space)
                giveUp();
            const std::string_view attribute = name();
            skipSpace();
            expect("=");
            skipSpace();
            const std::string_view value = quoted();
            for (std::size_t i = 0; i < tag.count; ++i) {
                const std::string_view other = tag.attributes[i].name;
                // Two prefixes may stand for the same namespace, which would make a:x and b:x the
                // same attribute. The namespaces are not compared here, so a prefixed attribute
                // with the local name of an earlier one gives up even if it might be legal.
                if (other == attribute ||
                    (localOf(other) == localOf(attribute) && !prefixOf(attribute).empty()))
                    giveUp();
            }
            if (prefixOf(attribute) == "xmlns") {
                const std::string_view prefix = localOf(attribute);
                // A prefix cannot be bound to an empty namespace, and xml and xmlns are reserved;
                // declaring xml again, even correctly, gives up.
                if (value.empty() || prefix == "xml" || prefix == "xmlns")
                    giveUp();
                // The same prefix twice on one element is an error, but a deeper element may
                // declare it anew. Entries of earlier siblings at this depth are already gone, as
                // closeScope() dropped them.
                for (const auto& [p, d] : prefixes_) {
                    if (p == prefix && d == depth)
                        giveUp();
                }
                prefixes_.emplace_back(prefix, depth);
            } else if (attribute == "xmlns") {
                // The default namespace is checked for repetition but not stored, because
                // declared() accepts names without a prefix anyway.
                if (defaultNamespace)
                    giveUp();
                defaultNamespace = true;
            } else {
                if (tag.count == tag.attributes.size())
                    giveUp();
                tag.attributes[tag.count++] = {attribute, value};
            }
        }
        // Prefixes are checked after the whole tag is read, since a declaration may follow its
        // use, as in <y:a y:b="1" xmlns:y="u">. Checking while reading would refuse it.
        if (!declared(prefixOf(tag.name)))
            giveUp();
        for (std::size_t i = 0; i < tag.count; ++i) {
            if (!declared(prefixOf(tag.attributes[i].name)))
                giveUp();
        }
        tag.local = localOf(tag.name);
        return tag;
    }

    // Comments, spaces: what may stand around the root element.
    void misc()
    {
        for (;;) {
            skipSpace();
            if (!startsWith("<!--"))
                return;
            comment();
        }
    }

    void comment()
    {
        p_ += 4;
        const char* close =
            static_cast<const char*>(memmem(p_, static_cast<std::size_t>(end_ - p_), "--", 2));
        // XML forbids two hyphens inside a comment, so the first pair found must be the start of
        // the closing mark. The end is tested before close[2] is read.
        if (close == nullptr || close + 2 == end_ || close[2] != '>')
            giveUp();
        p_ = close + 3;
    }

    // The content of the element `tag` up to its end tag: text goes to `text` when given,
    // each child element to `child`.
    template <class Child>
    void content(const Tag& tag, int depth, std::string* text, Child child)
    {
        // An element written <name/> has no end tag to look for, but its own namespace
        // declarations must still go out of force.
        if (tag.empty) {
            closeScope(depth);
            return;
        }
        for (;;) {
            // Plain text is taken in whole runs, stopping at the characters that need a decision.
            // Text around comments and references is joined: ab<!--c-->d gives abd.
            const char* start = p_;
            while (p_ != end_ && *p_ != '<' && *p_ != '&' && *p_ != '\r' && *p_ != ']')
                ++p_;
            if (text != nullptr)
                text->append(start, p_);
            // A `continue` in this switch goes on with the outer loop, while `break` leads to the
            // markup below. At the end of the input peek() gives up, as the element was not
            // closed.
            switch (peek()) {
            case '&':
                reference(text);
                continue;
            case '\r':
                ++p_;
                // Line ends become a single line feed as XML requires: both a carriage return with
                // a line feed and one standing alone are appended as one.
                if (p_ != end_ && *p_ == '\n')
                    ++p_;
                if (text != nullptr)
                    *text += '\n';
                continue;
            case ']':
                // The sequence ]]> may not stand in text. Brackets are taken one at a time, so in
                // ]]]> the first is accepted and the second is where it is noticed.
                if (startsWith("]]>"))
                    giveUp();
                ++p_;
                if (text != nullptr)
                    *text += ']';
                continue;
            default:
                break;
            }
            if (startsWith("</")) {
                p_ += 2;
                // Names are compared with their prefixes, as XML requires the end tag to repeat
                // the start tag's name exactly.
                if (name() != tag.name)
                    giveUp();
                skipSpace();
                expect(">");
                closeScope(depth);
                return;
            }
            if (startsWith("<!--")) {
                comment();
                continue;
            }
            // This must follow the test for comments, which start with the same two characters.
            // What remains is CDATA, a document type or a processing instruction.
            if (startsWith("<!") || startsWith("<?"))
                giveUp();
            // The callback must read the child to its end, by one call of content() or by giving
            // up. Otherwise the child's text and end tag would be taken for this element's.
            child(startTag(depth + 1), depth + 1);
        }
    }

    void closeScope(int depth)
    {
        // Declarations are pushed as elements open, so depths do not decrease towards the back.
        // With depths 0, 2, 2, closing depth 2 leaves just the first.
        while (!prefixes_.empty() && prefixes_.back().second >= depth)
            prefixes_.pop_back();
    }

    void reference(std::string* text)
    {
        ++p_;
        const char* semicolon =
            static_cast<const char*>(std::memchr(p_, ';', static_cast<std::size_t>(end_ - p_)));
        // The longest code point needs 8 characters, as in #x10FFFF, so 10 leaves room for two
        // leading zeros; longer padding gives up.
        if (semicolon == nullptr || semicolon - p_ > 10)
            giveUp();
        const std::string_view name(p_, static_cast<std::size_t>(semicolon - p_));
        p_ = semicolon + 1;
        char32_t c = 0;
        if (name == "amp")
            c = '&';
        else if (name == "lt")
            c = '<';
        else if (name == "gt")
            c = '>';
        else if (name == "quot")
            c = '"';
        else if (name == "apos")
            c = '\'';
        else if (name.size() >= 2 && name[0] == '#')
            c = characterReference(name.substr(1));
        else
            giveUp();
        // The character is appended as it is, past the line end handling in content(): &#13; stays
        // a carriage return, though a literal one becomes a line feed.
        if (text != nullptr)
            appendUtf8(*text, c);
    }

    static char32_t characterReference(std::string_view digits)
    {
        // The caller ensures at least one character after the #, so digits[0] exists. For x41 the
        // x is dropped and 4 * 16 + 1 gives 65, the letter A. A capital X is no digit and gives
        // up.
        const bool hex = digits[0] == 'x';
        if (hex)
            digits.remove_prefix(1);
        if (digits.empty())
            giveUp();
        char32_t c = 0;
        for (const char d : digits) {
            const int value = d >= '0' && d <= '9'          ? d - '0'
                              : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                              : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                            : -1;
            if (value < 0)
                giveUp();
            c = c * (hex ? 16 : 10) + static_cast<char32_t>(value);
            // Testing after each digit keeps c from overflowing: at most 0x10FFFF goes into the
            // next step, and sixteen times that plus 15 still fits in 32 bits.
            if (c > 0x10FFFF)
                giveUp();
        }
        // The same characters as allowed in the text itself, so a reference cannot bring in a
        // zero, half of a surrogate pair, 0xFFFE or 0xFFFF.
        const bool allowed = c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c <= 0xD7FF) ||
                             (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
        if (!allowed)
            giveUp();
        return c;
    }

    // Any element: its content checked and left.
    void skip(const Tag& tag, int depth)
    {
        // Passing no string drops the text, yet references, tags and prefixes inside are still
        // checked, and nested elements come back here.
        content(tag, depth, nullptr, [this](const Tag& child, int d) { skip(child, d); });
    }

    // An element of text only.
    std::string& textOf(const Tag& tag, int depth)
    {
        // The one buffer is reused to save allocations, so the returned reference holds its text
        // until the next call; callers copy what they keep.
        text_buffer_.clear();
        content(tag, depth, &text_buffer_, [](const Tag&, int) { giveUp(); });
        return text_buffer_;
    }

    // Elements other than keys, nodes and edges are walked through: their keys, nodes and
    // edges count wherever they stand.
    void walk(const Tag& tag, int depth)
    {
        // Elements are told apart by local name, whatever their prefix. A graph element has no
        // case of its own: it is entered like any other wrapper.
        content(tag, depth, nullptr, [this](const Tag& child, int d) {
            if (child.local == "key")
                key(child, d);
            else if (child.local == "node")
                node(child, d);
            else if (child.local == "edge")
                edge(child, d);
            else
                walk(child, d);
        });
    }

    void key(const Tag& tag, int depth)
    {
        const std::string_view* id = tag.find("id");
        const std::string_view* attrName = tag.find("attr.name");
        std::string_view name = attrName != nullptr ? *attrName : std::string_view();
        // A key with a missing or empty attr.name is judged by its id, so <key id="weight"/> has
        // the weight role.
        if (name.empty() && id != nullptr)
            name = *id;
        Role role = Role::Other;
        if (name == "name")
            role = Role::Name;
        else if (name == "label")
            role = Role::Label;
        else if (name == "x")
            role = Role::X;
        else if (name == "y")
            role = Role::Y;
        else if (name == "weight")
            role = Role::Weight;
        content(tag, depth, nullptr, [&](const Tag& child, int d) {
            // A default is kept under its role, not its key's id. With attr.name="weight" and a
            // default of 2, later edges without weight data get 2 instead of 1. Defaults of other
            // keys are skipped.
            if (child.local == "default" && role != Role::Other)
                defaults_[static_cast<std::size_t>(role)] = textOf(child, d);
            else
                skip(child, d);
        });
        keys_.emplace_back(id != nullptr ? *id : std::string_view(), role);
    }

    // The data of a node or an edge into values_, a key's default where there is none.
    void data(const Tag& tag, int depth)
    {
        // Starting from a copy of the defaults also clears what the previous node or edge left
        // behind.
        values_ = defaults_;
        content(tag, depth, nullptr, [this](const Tag& child, int d) {
            if (child.local != "data") {
                skip(child, d);
                return;
            }
            const std::string_view* key = child.find("key");
            const std::string_view id = key != nullptr ? *key : std::string_view();
            Role role = Role::Other;
            // The first key of a matching id wins. The search is linear, which suits a short list
            // of keys.
            for (const auto& [k, r] : keys_) {
                if (k == id) {
                    role = r;
                    break;
                }
            }
            // The text is read even when the role is Other, because the element must be consumed.
            // So child elements inside data give up under an unknown key as well.
            std::string& text = textOf(child, d);
            if (role != Role::Other)
                values_[static_cast<std::size_t>(role)] = text;
        });
    }

    // Refers into values_, so it holds for the node or edge last passed to data() and changes with
    // the next call.
    const std::optional<std::string>& value(Role role) const
    {
        return values_[static_cast<std::size_t>(role)];
    }

    void node(const Tag& tag, int depth)
    {
        const std::string_view* id = tag.find("id");
        if (id == nullptr || !ids_.add(*id))
            giveUp();
        data(tag, depth);
        // A given but empty name still counts as given; the label and the id are used only where
        // the value before them is absent.
        if (const auto& name = value(Role::Name))
            graph_.names.push_back(*name);
        else if (const auto& label = value(Role::Label))
            graph_.names.emplace_back(*label);
        else
            graph_.names.emplace_back(*id);
        // A node lacking x or y gives up, as no position is made up here. Each node adds one name
        // and two numbers, x before y, so names and coordinates stay in step.
        for (const Role role : {Role::X, Role::Y}) {
            if (!value(role))
                giveUp();
            graph_.coordinates.push_back(integer(*value(role)));
        }
    }

    void edge(const Tag& tag, int depth)
    {
        std::int32_t ends[2];
        for (const bool source : {true, false}) {
            const std::string_view* id = tag.find(source ? "source" : "target");
            if (id == nullptr)
                giveUp();
            ends[source ? 0 : 1] = ids_.find(*id);
            // The edge is not pushed yet, so the current size is the index it will get. That holds
            // because data() adds no edges in between. The id is kept until read() resolves it.
            if (ends[source ? 0 : 1] < 0)
                pending_.push_back({graph_.edges.size(), source, std::string(*id)});
        }
        data(tag, depth);
        const auto& weight = value(Role::Weight);
        graph_.edges.push_back({ends[0], ends[1], weight ? integer(*weight) : 1});
    }

    // One end of an edge whose node was not known when the edge was read; an edge with both ends
    // unknown has two of these.
    struct Pending
    {
        std::size_t edge;
        bool source;
        std::string id;
    };

    std::string_view text_;
    const char* p_;
    const char* end_;
    bool sawVersion_ = false;
    std::vector<std::pair<std::string_view, int>> prefixes_; // declared, and at which depth
    std::vector<std::pair<std::string_view, Role>> keys_;
    // Indexed by Role, as is values_; a new role needs both arrays enlarged. An absent value
    // differs from an empty text.
    std::array<std::optional<std::string>, 6> defaults_;
    std::array<std::optional<std::string>, 6> values_;
    std::string text_buffer_;
    VertexIds ids_;
    std::vector<Pending> pending_;
    CollectedGraph graph_;
};
} // namespace

std::optional<CollectedGraph> readPlainGraphML(std::string_view content)
{
    // The reader lives for this call alone. `content` must stay valid until it returns, but the
    // graph does not depend on it afterwards as far as names go, since they are copied into
    // strings.
    return unlessGivenUp([content] { return PlainGraphML(content).read(); });
}
