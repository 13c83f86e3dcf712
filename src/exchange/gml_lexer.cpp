/*
 * Cuts GML text into tokens on demand, in one forward pass: each call of next() resumes at the
 * offset and line the previous one left. Token texts are views into the content, not copies, so
 * the content must outlive them. Which token may follow which, and whether a number is well
 * formed, is left to the caller.
 */
#include "exchange/gml_lexer.h"

#include <algorithm>
#include <cstdio>

namespace {
// Bytes above 0x7F are no letters, so UTF-8 text passes only inside strings and comments.
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A character for a message: itself when printable ASCII, else its byte.
std::string shown(char c)
{
    if (c > ' ' && c < 0x7F)
        return std::string("znak „") + c + "“";
    // Without the cast to unsigned char, a negative char such as 0xC5 would print as 0xFFFFFFC5.
    char text[16];
    std::snprintf(text, sizeof text, "bajt 0x%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

GmlToken GmlLexer::next()
{
    const std::size_t size = content_.size();
    for (;;) {
        while (at_ < size && (content_[at_] == ' ' || content_[at_] == '\t' ||
                              content_[at_] == '\r' || content_[at_] == '\n')) {
            line_ += content_[at_] == '\n';
            ++at_;
        }
        if (at_ < size && content_[at_] == '#') {
            // Stops before the line break, so that the blank loop counts it.
            while (at_ < size && content_[at_] != '\n')
                ++at_;
            continue;
        }
        break;
    }
    // The kind starts as End, so calls past the end keep returning End.
    GmlToken token;
    token.line = line_;
    if (at_ == size)
        return token;
    const std::size_t start = at_;
    const char c = content_[at_];
    if (c == '[' || c == ']') {
        ++at_;
        token.kind = c == '[' ? GmlToken::Open : GmlToken::Close;
        token.text = content_.substr(start, 1);
        return token;
    }
    if (c == '"') {
        // A backslash escapes nothing: the first quote ends the string.
        const std::size_t end = content_.find('"', start + 1);
        if (end == std::string_view::npos)
            throw GmlFault{"reťazec začatý na riadku " + std::to_string(line_) +
                           " sa nekončí (chýba úvodzovka „\"“)."};
        token.kind = GmlToken::String;
        token.text = content_.substr(start + 1, end - start - 1);
        // token.line keeps the opening line; breaks inside the string count for later tokens.
        line_ += std::count(token.text.begin(), token.text.end(), '\n');
        at_ = end + 1;
        return token;
    }
    if (isLetter(c)) {
        while (at_ < size && (isLetter(content_[at_]) || isDigit(content_[at_])))
            ++at_;
        token.kind = GmlToken::Key;
    } else if (isDigit(c) || c == '+' || c == '-' || c == '.') {
        // The number and whatever sticks to it ("1.5e3", "-INF", "12ab"): checked when used.
        while (at_ < size && (isLetter(content_[at_]) || isDigit(content_[at_]) ||
                              content_[at_] == '+' || content_[at_] == '-' || content_[at_] == '.'))
            ++at_;
        token.kind = GmlToken::Number;
    } else {
        throw GmlFault{"na riadku " + std::to_string(line_) + " je " + shown(c) +
                       ", ktorým sa nezačína kľúč, číslo, reťazec ani zoznam."};
    }
    token.text = content_.substr(start, at_ - start);
    return token;
}
