// Node-link JSON read in one pass over the bytes, without a document in memory. Strict JSON
// only (Qt's parser also takes a few laxer forms); ids, names, coordinates and weights only in
// the forms that need no rounding or formatting of numbers, so that whatever this reads the
// general reader would read the same.

#include "exchange/give_up.h"
#include "exchange/json_readers.h"
#include "exchange/vertex_ids.h"

#include <charconv>
#include <cstring>

namespace {
// A JSON number: `whole` when written as an integer of at most 15 digits (exact as a double).
struct Number
{
    bool whole;
    // Zero when `whole` is false, so test that first.
    std::int64_t value;
};

// A recursive descent parser with a single cursor, p_, that only moves forward. Each method reads
// one construct and leaves p_ just behind it; whatever it can't take ends in giveUp, which must
// not return, since the code after it relies on the check. Vertices are registered in ids_ as they
// are read, and links look their ends up there at once. An object serves for one read(), which
// moves its graph out.
class PlainJson
{
public:
    // Keeps pointers into `text`, whose bytes must outlive this object.
    explicit PlainJson(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    CollectedGraph read()
    {
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0)
            p_ += 3;
        skipSpace();
        expect('{');
        bool nodesSeen = false;
        // "links", else "edges" (newer networkx's default name): seen, an array, its edges.
        struct EdgeList
        {
            bool seen = false;
            bool array = false;
            std::vector<CollectedGraph::Edge> edges;
        } links, edges;
        members([&] {
            if (key_ == "nodes") {
                // A second "nodes" would mix two vertex lists in ids_ and graph_, so it gives up
                // like a value that is no array.
                if (nodesSeen || peek() != '[')
                    giveUp();
                nodesSeen = true;
                nodes();
            } else if (key_ == "links" || key_ == "edges") {
                EdgeList& list = key_ == "links" ? links : edges;
                if (list.seen)
                    giveUp();
                list.seen = true;
                list.array = peek() == '[';
                // A value that is no array is only skipped here, as it does no harm if the other
                // list is chosen. An array before "nodes" gives up: its ends could not be looked
                // up yet.
                if (!list.array)
                    skipValue(1);
                else if (!nodesSeen)
                    giveUp();
                else
                    linkArray(list.edges, static_cast<std::size_t>(end_ - p_) / 24);
            } else {
                skipValue(1);
            }
        });
        skipSpace();
        // Nothing but blanks may follow the root object.
        if (p_ != end_ || !nodesSeen)
            giveUp();
        // "links" wins wherever it stands in the file, even when it is empty.
        const EdgeList& chosen = links.seen ? links : edges;
        if (chosen.seen && !chosen.array)
            giveUp();
        graph_.edges = std::move(chosen.edges);
        return std::move(graph_);
    }

private:
    // The end of the text gives up here, so callers may read *p_ freely after a peek().
    char peek() const
    {
        if (p_ == end_)
            giveUp();
        return *p_;
    }

    void expect(char c)
    {
        if (peek() != c)
            giveUp();
        ++p_;
    }

    void skipSpace()
    {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }

    // The members of the object at hand: `member` reads each value, the name is in key_.
    template <class Member>
    void members(Member member)
    {
        // The caller has already consumed the opening brace, whereas elements() consumes its own
        // bracket.
        skipSpace();
        if (peek() == '}') {
            ++p_;
            return;
        }
        for (;;) {
            // Nested objects overwrite key_, so `member` must compare it before reading its value.
            // After a comma a name has to follow, so {"a":1,} gives up here.
            string(key_);
            skipSpace();
            expect(':');
            skipSpace();
            member();
            skipSpace();
            if (peek() != ',')
                break;
            ++p_;
            skipSpace();
        }
        expect('}');
    }

    // The elements of the array at hand, each read by `element`.
    template <class Element>
    void elements(Element element)
    {
        // After a comma `element` runs without a look for the bracket, so it must itself refuse
        // "]"; that is how [1,] gives up.
        expect('[');
        skipSpace();
        if (peek() == ']') {
            ++p_;
            return;
        }
        for (;;) {
            element();
            skipSpace();
            if (peek() != ',')
                break;
            ++p_;
            skipSpace();
        }
        expect(']');
    }

    void string(std::string& out)
    {
        expect('"');
        out.clear();
        for (;;) {
            const char* plain = p_;
            // Runs of plain ASCII are appended in one piece; only quotes, escapes, control
            // characters and bytes from 0x80 up leave this loop.
            while (p_ != end_ && static_cast<unsigned char>(*p_) >= 0x20 &&
                   static_cast<unsigned char>(*p_) < 0x80 && *p_ != '"' && *p_ != '\\')
                ++p_;
            out.append(plain, p_);
            const auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++p_;
                return;
            }
            if (c == '\\') {
                escape(out);
            } else if (c < 0x20) {
                giveUp();
            } else {
                appendUtf8SequenceOrGiveUp(p_, end_, out);
            }
        }
    }

    void escape(std::string& out)
    {
        // Steps over the backslash. The one-letter escapes share the step at the end; the cases
        // that return early have already moved p_ themselves.
        ++p_;
        switch (peek()) {
        case '"':
        case '\\':
        case '/':
            out += *p_++;
            return;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            ++p_;
            char32_t c = hex4();
            // A low surrogate can't come first, and a high one needs an escaped low one right
            // behind it.
            if (c >= 0xDC00 && c <= 0xDFFF)
                giveUp();
            if (c >= 0xD800 && c <= 0xDBFF) {
                expect('\\');
                expect('u');
                const char32_t low = hex4();
                if (low < 0xDC00 || low > 0xDFFF)
                    giveUp();
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            }
            appendUtf8(out, c);
            return;
        }
        default:
            giveUp();
        }
        ++p_;
    }

    char32_t hex4()
    {
        // Checked once for all four digits, so the loop can read without looking for the end.
        if (end_ - p_ < 4)
            giveUp();
        char32_t value = 0;
        for (int i = 0; i < 4; ++i, ++p_) {
            const char c = *p_;
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                giveUp();
            value = value * 16 + static_cast<char32_t>(digit);
        }
        return value;
    }

    Number number()
    {
        const char* start = p_;
        // Takes a run of digits and returns its length; an empty run gives up, which refuses "-",
        // "1." and "1e".
        auto digits = [this] {
            const char* first = p_;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9')
                ++p_;
            if (p_ == first)
                giveUp();
            return p_ - first;
        };
        if (peek() == '-')
            ++p_;
        // JSON allows no leading zeros: "0" and "0.5" pass, "01" gives up.
        const bool zero = peek() == '0';
        const auto integral = digits();
        if (zero && integral > 1)
            giveUp();
        // The sign is not counted. Fifteen digits always fit std::int64_t, so the conversion below
        // can't overflow. Longer integers, fractions and exponents are still valid numbers, but
        // not whole: 1.0 can be skipped, yet not used as an id or a coordinate.
        bool whole = integral <= 15;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            digits();
            whole = false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (peek() == '+' || *p_ == '-')
                ++p_;
            digits();
            whole = false;
        }
        if (whole) {
            std::int64_t value = 0;
            std::from_chars(start, p_, value);
            return {true, value};
        }
        // Qt refuses a number beyond a double's range; such a file is the general reader's.
        double value;
        // Converted only for the error code: 1e999 is out of range and gives up. The value itself
        // is dropped.
        if (std::from_chars(start, p_, value).ec != std::errc())
            giveUp();
        return {false, 0};
    }

    std::int32_t int32()
    {
        if (peek() != '-' && (*p_ < '0' || *p_ > '9'))
            giveUp();
        const Number n = number();
        // 2147483648 gives up here instead of wrapping in the cast.
        if (!n.whole || n.value < INT32_MIN || n.value > INT32_MAX)
            giveUp();
        return static_cast<std::int32_t>(n.value);
    }

    void literal(const char* word)
    {
        const std::size_t length = std::strlen(word);
        // The length is compared first so that memcmp stays inside the text. Letters after the
        // word, as in "truex", fail in the caller, which wants a comma or a closing bracket.
        if (static_cast<std::size_t>(end_ - p_) < length || std::memcmp(p_, word, length) != 0)
            giveUp();
        p_ += length;
    }

    // Skipped values are still checked as JSON. The depth limit bounds the recursion, and so the
    // stack: from a start at 1, 200 nested arrays pass and the next one gives up. Overwrites key_
    // and scratch_.
    void skipValue(int depth)
    {
        switch (peek()) {
        case '{':
            if (depth > 200)
                giveUp();
            ++p_;
            members([&] { skipValue(depth + 1); });
            return;
        case '[':
            if (depth > 200)
                giveUp();
            elements([&] { skipValue(depth + 1); });
            return;
        case '"':
            string(scratch_);
            return;
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            number();
        }
    }

    // An id as the key of `ids_`: numbers and strings apart, as networkx tells 1 from "1".
    // `shown` gets the id as a name.
    void id(std::string& key, std::string* shown)
    {
        key.clear();
        if (peek() == '"') {
            string(scratch_);
            // The first character keeps the kinds apart: the string "1" becomes s1, the number 1
            // becomes #1.
            key += 's';
            key += scratch_;
            if (shown != nullptr)
                *shown = scratch_;
            return;
        }
        if (*p_ != '-' && (*p_ < '0' || *p_ > '9'))
            giveUp();
        const Number n = number();
        if (!n.whole)
            giveUp();
        key += '#';
        appendInteger(key, n.value);
        if (shown != nullptr) {
            shown->clear();
            appendInteger(*shown, n.value);
        }
    }

    void nodes()
    {
        // Declared outside the loop to reuse their memory. They keep the previous vertex's text,
        // so the flags below, reset for each vertex, tell what this one gave.
        std::string idText, name, key;
        elements([&] {
            expect('{');
            bool hasId = false, hasName = false, hasX = false, hasY = false;
            std::int32_t x = 0, y = 0;
            members([&] {
                if (key_ == "id") {
                    id(key, &idText);
                    hasId = true;
                } else if (key_ == "name") {
                    if (peek() == '"') {
                        string(name);
                    } else {
                        // A number as name is turned into text by id(); the key it also builds is
                        // not needed.
                        std::string unused;
                        id(unused, &name);
                    }
                    hasName = true;
                } else if (key_ == "x") {
                    x = int32();
                    hasX = true;
                } else if (key_ == "y") {
                    y = int32();
                    hasY = true;
                } else {
                    skipValue(4);
                }
            });
            // Only a vertex with an id and both coordinates is taken, and add() returning false
            // gives up too. It runs last, just before the name is stored, so ids and names stay in
            // step.
            if (!hasId || !hasX || !hasY || !ids_.add(key))
                giveUp();
            graph_.names.push_back(hasName ? name : idText);
            // Two entries a vertex: vertex i has x at 2i and y at 2i + 1.
            graph_.coordinates.push_back(x);
            graph_.coordinates.push_back(y);
        });
    }

    // `most` is about the most edges the rest of the file can hold (a link takes 24 bytes or
    // more): the room is reserved at once, and the pages past the last edge are never touched.
    void linkArray(std::vector<CollectedGraph::Edge>& edges, std::size_t most)
    {
        edges.reserve(most);
        std::string key;
        elements([&] {
            expect('{');
            // -1 marks an end not given yet, as positions are never negative. A link without a
            // weight weighs 1.
            std::int32_t source = -1, target = -1, weight = 1;
            members([&] {
                if (key_ == "source" || key_ == "target") {
                    const bool isSource = key_ == "source";
                    id(key, nullptr);
                    // An end that names no known vertex gives up.
                    const std::int32_t found = ids_.find(key);
                    if (found < 0)
                        giveUp();
                    (isSource ? source : target) = found;
                } else if (key_ == "weight") {
                    weight = int32();
                } else {
                    skipValue(4);
                }
            });
            if (source < 0 || target < 0)
                giveUp();
            edges.push_back({source, target, weight});
        });
    }

    const char* p_;
    const char* end_;
    std::string key_;
    // The last string read by id() or skipValue(); the next one overwrites it, so copy what must
    // last.
    std::string scratch_;
    VertexIds ids_;
    CollectedGraph graph_;
};
} // namespace

std::optional<CollectedGraph> readPlainJson(std::string_view content)
{
    // The lambda copies the view, not the bytes. Each call gets its own PlainJson, so nothing half
    // read outlives an attempt that gave up.
    return unlessGivenUp([content] { return PlainJson(content).read(); });
}
