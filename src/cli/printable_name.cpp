/*
 * Text is read one UTF-8 sequence at a time and either copied as it came or replaced by an escape.
 * Both public functions run the same loop and differ only in line breaks, backslashes and the
 * quotes around the result.
 */
#include "cli/printable_name.h"

#include "platform/utf8.h"

#include <cstdint>

namespace {
// Unicode's bidirectional controls: marks, embeddings, overrides and isolates.
bool bidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool control(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Code points in lower-case hex (\u{1b}), bytes that are not UTF-8 in upper case (\xFF).
void appendHex(std::string& out, std::uint32_t value, int minimumDigits, const char* digits)
{
    std::string reversed;
    // The digits come lowest first and are turned round on appending: 0x1B gives b, then 1, and is
    // written 1b. Without the minimum, zero would get no digit at all.
    for (; value != 0 || static_cast<int>(reversed.size()) < minimumDigits; value >>= 4)
        reversed += digits[value & 0xF];
    out.append(reversed.rbegin(), reversed.rend());
}

std::string visible(std::string_view text, LineBreaks lineBreaks, bool doubleBackslashes)
{
    std::string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p != end) {
        char32_t c = 0;
        const int length = utf8Sequence(p, end, c);
        if (length == 0) {
            out += "\\x";
            appendHex(out, *p, 2, "0123456789ABCDEF");
            // One byte is skipped, not more, so that a good character right after a bad byte is
            // still read: the byte FF and an A give \xFFA.
            ++p;
            continue;
        }
        if (c == '\n' && lineBreaks == LineBreaks::Kept)
            out += '\n';
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\' && doubleBackslashes)
            out += "\\\\";
        else if (control(c) || bidiControl(c)) {
            out += "\\u{";
            appendHex(out, c, 1, "0123456789abcdef");
            out += '}';
        } else
            out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length));
        p += length;
    }
    return out;
}
} // namespace

std::string visibleText(std::string_view text, LineBreaks lineBreaks)
{
    return visible(text, lineBreaks, false);
}

std::string printableName(std::string_view name)
{
    return "„" + visible(name, LineBreaks::Escaped, true) + "“";
}
