// DOT read in one pass over the bytes, in the one layout our own writer writes:
//
//     digraph {
//     	n1 [label="name", pos="x,y!"];
//     	...
//     	n1 -> n2 [label="weight"];
//     	...
//     }
//
// Anything else, however valid, is left to cgraph, so that whatever this reads cgraph reads
// the same. cgraph keeps the backslashes of a quoted string but for \" and the node's label
// then reads \\ and \n as the name's backslash and line break: those three are the only
// escapes taken here. Numbers are integers that need no rounding and fit in 32 bits.

#include "exchange/dot_readers.h"
#include "exchange/give_up.h"

#include <cstring>

namespace {
class PlainDot
{
public:
    explicit PlainDot(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    CollectedGraph read()
    {
        literal("digraph {\n");
        while (peek() != '}') {
            literal("\tn");
            const std::int64_t id = decimal();
            if (next(" [label=\""))
                node(id);
            else
                edge(id);
        }
        ++p_;
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\r' || *p_ == '\n'))
            ++p_;
        if (p_ != end_)
            giveUp();
        return std::move(graph_);
    }

private:
    char peek() const
    {
        if (p_ == end_)
            giveUp();
        return *p_;
    }

    // Steps over `text` when it comes next.
    template <std::size_t N>
    bool next(const char (&text)[N])
    {
        constexpr std::size_t length = N - 1;
        if (static_cast<std::size_t>(end_ - p_) < length || std::memcmp(p_, text, length) != 0)
            return false;
        p_ += length;
        return true;
    }

    template <std::size_t N>
    void literal(const char (&text)[N])
    {
        if (!next(text))
            giveUp();
    }

    // Digits as the writer writes them: no leading zero, at most ten.
    std::int64_t decimal()
    {
        if (peek() < '0' || *p_ > '9')
            giveUp();
        std::int64_t value = 0;
        const char* first = p_;
        while (p_ != end_ && *p_ >= '0' && *p_ <= '9') {
            if (p_ - first == 10)
                giveUp();
            value = value * 10 + (*p_++ - '0');
        }
        if (*first == '0' && p_ - first > 1)
            giveUp();
        return value;
    }

    std::int64_t integer()
    {
        const bool negative = peek() == '-';
        if (negative)
            ++p_;
        const std::int64_t value = decimal();
        return negative ? -value : value;
    }

    static std::int32_t int32(std::int64_t value)
    {
        if (value < INT32_MIN || value > INT32_MAX)
            giveUp();
        return static_cast<std::int32_t>(value);
    }

    // The rest of `\tn<id> [label="` : name, place.
    void node(std::int64_t id)
    {
        if (!graph_.edges.empty() || id != static_cast<std::int64_t>(graph_.names.size()) + 1)
            giveUp();
        label(graph_.names.emplace_back());
        literal(", pos=\"");
        const std::int32_t x = int32(integer());
        literal(",");
        const std::int32_t y = int32(-integer()); // Graphviz's y grows upwards
        literal("!\"];\n");
        graph_.coordinates.push_back(x);
        graph_.coordinates.push_back(y);
    }

    // The rest of `\tn<source>`: ` -> n<target> [label="<weight>"];`.
    void edge(std::int64_t source)
    {
        literal(" -> n");
        const std::int64_t target = decimal();
        literal(" [label=\"");
        const std::int32_t weight = int32(integer());
        literal("\"];\n");
        const auto count = static_cast<std::int64_t>(graph_.names.size());
        if (source < 1 || source > count || target < 1 || target > count)
            giveUp();
        if (graph_.edges.empty()) // an edge line is at least 24 bytes
            graph_.edges.reserve(static_cast<std::size_t>(end_ - p_) / 24 + 1);
        graph_.edges.push_back(
            {static_cast<std::int32_t>(source - 1), static_cast<std::int32_t>(target - 1), weight});
    }

    // A quoted string's text up to its closing quote, decoded as the name.
    void label(std::string& out)
    {
        for (;;) {
            const char* plain = p_;
            while (p_ != end_ && *p_ != '"' && *p_ != '\\' && *p_ != '\n' && *p_ != '\0' &&
                   static_cast<unsigned char>(*p_) < 0x80)
                ++p_;
            out.append(plain, p_);
            const char c = peek();
            if (c == '"') {
                ++p_;
                return;
            }
            if (c == '\\') {
                ++p_;
                switch (peek()) {
                case '\\':
                case '"':
                    out += *p_;
                    break;
                case 'n':
                    out += '\n';
                    break;
                default:
                    giveUp();
                }
                ++p_;
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                appendUtf8SequenceOrGiveUp(p_, end_, out);
            } else { // a line break or a NUL byte
                giveUp();
            }
        }
    }

    const char* p_;
    const char* end_;
    CollectedGraph graph_;
};
} // namespace

std::optional<CollectedGraph> readPlainDot(std::string_view content)
{
    return unlessGivenUp([&] { return PlainDot(content).read(); });
}
