#include "platform/xml_writing.h"

namespace {
// Appends `text` with the characters a reader would take for markup or change written as
// references; `attribute` adds those that a reader changes in an attribute's value.
void appendEscaped(std::string& out, const std::string& text, bool attribute)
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
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        case '\n': // in an attribute a reader turns line breaks and tabs into spaces
            out += attribute ? "&#10;" : "\n";
            break;
        case '\t':
            out += attribute ? "&#9;" : "\t";
            break;
        default:
            out += c;
        }
    }
}
} // namespace

bool allowedInXml(char32_t c)
{
    return c >= 0x20 ? c != 0xFFFE && c != 0xFFFF : c == '\t' || c == '\n' || c == '\r';
}

void appendXmlText(std::string& out, const std::string& text)
{
    appendEscaped(out, text, false);
}

void appendXmlAttribute(std::string& out, const std::string& text)
{
    appendEscaped(out, text, true);
}
