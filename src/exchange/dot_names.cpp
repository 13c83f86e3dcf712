#include "exchange/dot_names.h"

#include "exchange/exchange_support.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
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

// &amp; &lt; &gt; &quot; &apos; and numeric references; anything else stays as written.
std::size_t appendEntity(std::string& out, std::string_view text)
{
    const std::size_t end = text.find(';');
    if (end == std::string_view::npos || end > 10) {
        out += '&';
        return 1;
    }
    const std::string_view name = text.substr(1, end - 1);
    static const std::pair<std::string_view, char> named[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [entity, c] : named) {
        if (name == entity) {
            out += c;
            return end + 1;
        }
    }
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        std::uint32_t code = 0;
        bool ok = !digits.empty();
        for (const char d : digits) {
            const int value = std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                              : hex && std::isxdigit(static_cast<unsigned char>(d))
                                  ? std::tolower(static_cast<unsigned char>(d)) - 'a' + 10
                                  : -1;
            ok = ok && value >= 0 && code < 0x110000;
            code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
        }
        if (ok && code > 0 && code < 0x110000 && (code < 0xD800 || code > 0xDFFF)) {
            appendUtf8(out, static_cast<char32_t>(code));
            return end + 1;
        }
    }
    out += '&';
    return 1;
}

// Tags that only change how text looks join their text; the others (a line break, a cell,
// a table) part it.
bool partsText(std::string_view tag)
{
    std::size_t start = tag.find_first_not_of("</ \t\r\n");
    if (start == std::string_view::npos)
        return true;
    std::size_t end = start;
    while (end < tag.size() && std::isalpha(static_cast<unsigned char>(tag[end])))
        ++end;
    const std::string_view name = tag.substr(start, end - start);
    for (const char* inline_ : {"b", "i", "u", "o", "s", "sub", "sup", "font"}) {
        if (equalsIgnoringCase(name, inline_))
            return false;
    }
    return true;
}

// An HTML label's text: tags dropped, entities decoded, runs of blanks made one.
std::string htmlText(std::string_view label)
{
    std::string text;
    for (std::size_t i = 0; i < label.size();) {
        if (label[i] == '<') {
            const std::size_t close = label.find('>', i);
            const std::size_t end = close == std::string_view::npos ? label.size() : close + 1;
            if (partsText(label.substr(i + 1, end - i - 1)))
                text += ' ';
            i = end;
        } else if (label[i] == '&') {
            i += appendEntity(text, label.substr(i));
        } else {
            text += label[i++];
        }
    }
    std::string out;
    for (const char c : text) {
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
    return node.html ? htmlText(node.label) : escapedLabel(node);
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
