/*
 * Loads a text file whole, refuses it at the first NUL byte or malformed UTF-8 sequence, and cuts
 * accepted text into lines and tokens. Lines and tokens are views, so the string they were cut
 * from must outlive them. Lines keeps a running line number, while lineAt counts line breaks from
 * the start, which happens only once a fault is being thrown.
 */
#include "exchange/line_text.h"

#include "exchange/exchange_support.h"
#include "platform/utf8.h"

#include <algorithm>

namespace {
std::int64_t lineAt(std::string_view text, std::size_t offset)
{
    return 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
}
} // namespace

FileError lineFault(const std::string& path, const char* format, std::int64_t line,
                    const std::string& what)
{
    return malformedFile(path, format, "riadok " + std::to_string(line) + ": " + what);
}

std::string readLineText(const std::string& path, const char* format)
{
    std::string text = readWholeFile(path);
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    // Unsigned, because a plain char of 0x80 or more can be negative and would pass the ASCII test
    // below.
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = begin + text.size();
    for (const auto* p = begin; p != end;) {
        if (*p < 0x80) { // ASCII, most of such a file, without a call
            if (*p == 0)
                throw lineFault(path, format, lineAt(text, static_cast<std::size_t>(p - begin)),
                                "obsahuje nulový bajt.");
            ++p;
            continue;
        }
        char32_t c;
        const int length = utf8Sequence(p, end, c);
        if (length == 0)
            throw lineFault(path, format, lineAt(text, static_cast<std::size_t>(p - begin)),
                            "text nie je v kódovaní UTF-8 (súbor ulož ako UTF-8).");
        p += length;
    }
    return text;
}

bool Lines::next(std::string_view& line)
{
    // A break at the very end opens no further line: "a\n\nb\n" gives "a", "" and "b".
    if (rest_.empty())
        return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    ++number_;
    return true;
}

void splitBlanks(std::string_view line, std::vector<std::string_view>& tokens)
{
    tokens.clear();
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i == line.size())
            return;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        tokens.push_back(line.substr(start, i - start));
    }
}

std::string_view afterTokens(std::string_view line, int count)
{
    std::size_t i = 0;
    // One pass more than `count`: the last skips blanks and stops. "a b  c d" with 2 gives "c d";
    // a line with fewer tokens gives an empty view.
    for (int k = 0; k <= count; ++k) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (k == count)
            break;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
    }
    return line.substr(i);
}
