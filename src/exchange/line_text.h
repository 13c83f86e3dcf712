#pragma once

// The text of the line-based formats (CSV, edge lists, TGF): read whole and checked once, then
// walked line by line or token by token without copying it.

#include "platform/errors.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The file's whole text without a leading byte order mark. FileError when it holds a NUL byte
// or is not UTF-8, naming the line: what a spreadsheet saved in another encoding is refused
// rather than read as wrong names.
std::string readLineText(const std::string& path, const char* format);

// "Súbor … nie je platný súbor <format>: riadok <line>: <what>" as a FileError.
FileError lineFault(const std::string& path, const char* format, std::int64_t line,
                    const std::string& what);

// The lines of a text, each without its line break (\n or \r\n), numbered from 1.
class Lines
{
public:
    explicit Lines(std::string_view text) : rest_(text) {}
    bool next(std::string_view& line);
    std::int64_t number() const { return number_; }

private:
    std::string_view rest_;
    std::int64_t number_ = 0;
};

// Whether a byte is a blank between tokens: a space or a tab.
inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The tokens of a line separated by blanks; `tokens` is reused from line to line.
void splitBlanks(std::string_view line, std::vector<std::string_view>& tokens);

// The text after the first `count` tokens and the blanks after them.
std::string_view afterTokens(std::string_view line, int count);
