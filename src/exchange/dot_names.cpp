#include "exchange/dot_names.h"

#include "exchange/exchange_support.h"
#include "exchange/xml_parser.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace {
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A plain or record label read character by character; in a record, '|', '{' and '}' end a
// field and <...> names a port, unless escaped.
std::optional<std::string> escapedLabel(const DotNode& node)
{
    std::vector<std::string> fields(1);
    std::size_t expanded = 0;
    const std::string_view label = node.label;
    for (std::size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        std::string& field = fields.back();
        if (c == '\\' && i + 1 < label.size()) {
            const char next = label[++i];
            switch (next) {
            case 'N':
            case 'G': {
                const std::string_view name = next == 'N' ? node.id : node.graph;
                expanded += name.size();
                if (expanded > longestExpandedName)
                    return std::nullopt;
                field += name;
                break;
            }
            case 'n':
            case 'l':
            case 'r':
                field += ' ';
                break;
            default:
                field += next;
            }
        } else if (node.record && (c == '|' || c == '{' || c == '}')) {
            fields.emplace_back();
        } else if (node.record && c == '<') {
            while (i < label.size() && label[i] != '>')
                i += label[i] == '\\' ? 2 : 1;
        } else {
            field += c;
        }
    }
    if (!node.record)
        return std::move(fields.front());
    std::string out;
    for (const std::string& field : fields) {
        const std::string_view text = trimmed(field);
        if (text.empty())
            continue;
        if (!out.empty())
            out += " | ";
        out += text;
    }
    return out;
}

// Tags that only change how text looks join their text; the others (a line break, a cell,
// a table) part it.
bool partsText(std::string_view tag)
{
    for (const char* inline_ : {"b", "i", "u", "o", "s", "sub", "sup", "font"}) {
        if (equalsIgnoringCase(tag, inline_))
            return false;
    }
    return true;
}

// Collects an HTML label's text as expat reads it.
class HtmlText : public XmlHandler
{
public:
    std::string read;

    void start(std::string_view name, const Attributes&) override { tag(name); }
    void end(std::string_view name) override { tag(name); }
    void text(std::string_view piece) override { read += piece; }
    void skipped(std::string_view name) override // kept as written
    {
        read += '&';
        read += name;
        read += ';';
    }

private:
    void tag(std::string_view name)
    {
        if (partsText(name))
            read += ' ';
    }
};

// Whether the reference at text[0] ("&...;") is one expat reads: a name, or the number of a
// character XML allows. Only ASCII names without a colon, of up to 64 characters: others stay as
// written, and a label full of "&" is read in linear time.
bool readableReference(std::string_view text)
{
    const std::size_t semicolon = text.substr(0, 66).find(';');
    if (semicolon == std::string_view::npos || semicolon < 2)
        return false;
    const std::string_view body = text.substr(1, semicolon - 1);
    const auto all = [](std::string_view t, int (*is)(int)) {
        return !t.empty() && std::all_of(t.begin(), t.end(), [&](char c) {
            return is(static_cast<unsigned char>(c)) != 0;
        });
    };
    if (body[0] == '#') {
        const bool hex = body.size() > 1 && (body[1] == 'x');
        const std::string_view digits = body.substr(hex ? 2 : 1);
        if (!all(digits, hex ? isxdigit : isdigit) || digits.size() > 8)
            return false;
        const unsigned long c = std::stoul(std::string(digits), nullptr, hex ? 16 : 10);
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
               (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
    }
    const auto nameStart = [](int c) { return std::isalpha(c) != 0 || c == '_'; };
    const auto nameChar = [&](int c) {
        return nameStart(c) || std::isdigit(c) != 0 || c == '.' || c == '-';
    };
    return nameStart(static_cast<unsigned char>(body[0])) &&
           std::all_of(body.begin(), body.end(),
                       [&](char c) { return nameChar(static_cast<unsigned char>(c)); });
}

// An HTML label's text: tags dropped, entities decoded, runs of blanks made one. A reference
// expat would refuse ("&#0;", a lone "&") stays as written: it is escaped before the one
// parse. A label expat cannot read for its tags leaves the node's id, which Graphviz,
// refusing such a label too, shows.
std::string htmlText(const DotNode& node)
{
    // Declaring a DTD outside the text lets expat pass on entities it does not know.
    std::string xml = "<!DOCTYPE l SYSTEM \"l\"><l>";
    const std::string_view label = node.label;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && !readableReference(label.substr(i)))
            xml += "&amp;";
        else
            xml += label[i];
    }
    xml += "</l>";
    HtmlText handler;
    if (parseXmlText(xml, handler))
        return std::string(node.id);
    std::string out;
    for (const char c : handler.read) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}
} // namespace

std::optional<std::string> dotNodeName(const DotNode& node)
{
    return node.html ? htmlText(node) : escapedLabel(node);
}

bool isLatin1Charset(std::string_view charset)
{
    for (const char* name :
         {"latin-1", "latin1", "l1", "ISO-8859-1", "ISO_8859-1", "ISO8859-1", "ISO-IR-100"}) {
        if (equalsIgnoringCase(charset, name))
            return true;
    }
    return false;
}

std::string latin1ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        appendUtf8(out, static_cast<unsigned char>(c));
    return out;
}
