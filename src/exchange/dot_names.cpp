#include "exchange/dot_names.h"

#include "exchange/exchange_support.h"
#include "exchange/xml_parser.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cctype>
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
std::string escapedLabel(const DotNode& node)
{
    std::vector<std::string> fields(1);
    const std::string_view label = node.label;
    for (std::size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        std::string& field = fields.back();
        if (c == '\\' && i + 1 < label.size()) {
            const char next = label[++i];
            switch (next) {
            case 'N':
                field += node.id;
                break;
            case 'G':
                field += node.graph;
                break;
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

// An HTML label's text: tags dropped, entities decoded, runs of blanks made one. A reference
// expat refuses ("&#0;", a lone "&") stays as written; a label it cannot read for its tags
// leaves the node's id, which Graphviz, refusing such a label too, shows.
std::string htmlText(const DotNode& node)
{
    // Declaring a DTD outside the text lets expat pass on entities it does not know.
    std::string xml = "<!DOCTYPE l SYSTEM \"l\"><l>" + std::string(node.label) + "</l>";
    HtmlText handler;
    while (const auto fault = parseXmlText(xml, handler)) {
        const std::size_t amp = xml.rfind('&', *fault);
        if (amp == std::string::npos || xml.find_first_of(" \t\r\n<>;", amp + 1) < *fault)
            return std::string(node.id);
        xml.replace(amp, 1, "&amp;");
        handler.read.clear();
    }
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

std::string dotNodeName(const DotNode& node)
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
