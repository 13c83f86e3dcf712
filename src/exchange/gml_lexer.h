#pragma once

// The words of a GML file: keys, numbers, strings and the brackets of lists, with the line
// each starts on. Blanks and comments ("#" to the end of the line) are skipped.

#include <cstdint>
#include <string>
#include <string_view>

struct GmlToken
{
    enum Kind { End, Key, Number, String, Open, Close };
    Kind kind = End;
    std::string_view text; // a string's without its quotes
    std::int64_t line = 1;
};

// A fault of the file's text, in Slovak with its line; the reader names the file.
struct GmlFault
{
    std::string message;
};

class GmlLexer
{
public:
    explicit GmlLexer(std::string_view content) : content_(content) {}

    // The next token; GmlFault for a string without its end, a number that is none or a
    // character that starts nothing. A number's text is checked by the reader when it is used,
    // and "INF" and "NAN" (which networkx writes for those values) are keys here.
    GmlToken next();

private:
    std::string_view content_;
    std::size_t at_ = 0;
    std::int64_t line_ = 1;
};
