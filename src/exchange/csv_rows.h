#pragma once

// The rows of a CSV text as RFC 4180 writes them: cells split by one separator, a cell in
// double quotes may hold the separator, line breaks and doubled quotes ("" is one "). Blanks
// around a cell are dropped unless quoted; a quote inside an unquoted cell is kept as text.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CsvRows
{
public:
    CsvRows(std::string_view text, char separator) : rest_(text), separator_(separator) {}

    // The next row's cells (views valid until the next call); false at the end of the text.
    // A fault (a quote never closed, text after a closing quote) is returned in `fault` with
    // the row's cells left unread.
    bool next(std::vector<std::string_view>& cells, std::optional<std::string>& fault);
    // The line the last row starts on, from 1.
    std::int64_t line() const { return line_; }

private:
    std::string_view cell(std::optional<std::string>& fault, bool& rowEnds);

    std::string_view rest_;
    char separator_;
    std::int64_t line_ = 0;
    std::int64_t nextLine_ = 1;
    // The cells of a row that had doubled quotes, unescaped; a deque keeps each in place.
    std::deque<std::string> unescaped_;
    std::size_t used_ = 0;
};

// The separator of a .csv file: of comma, semicolon and tab, the one its first row holds most
// often outside quotes (a comma on a tie, then a semicolon); a comma when it holds none.
char guessCsvSeparator(std::string_view text);
