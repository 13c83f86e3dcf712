/*
 * Splits CSV text into rows by consuming it from the front, so the text must outlive the reader.
 * next() calls cell() until a cell reports the row's end; cell() returns a view and moves rest_
 * and nextLine_ past what it read. Cells are views into the text itself, save those with doubled
 * quotes, which point into strings the reader reuses for the next row. guessCsvSeparator() shares
 * no state with the class.
 */
#include "exchange/csv_rows.h"

#include <algorithm>
#include <array>

namespace {
// A tab that is the separator is no blank, or skipping blanks would swallow empty cells.
bool isCellBlank(char c, char separator)
{
    return (c == ' ' || c == '\t') && c != separator;
}
} // namespace

bool CsvRows::next(std::vector<std::string_view>& cells, std::optional<std::string>& fault)
{
    cells.clear();
    used_ = 0;
    // A final line break is consumed with its row, so "a\n" gives one row, while "a," still gives
    // two cells, the second empty.
    if (rest_.empty())
        return false;
    line_ = nextLine_;
    for (bool rowEnds = false; !rowEnds;) {
        const std::string_view c = cell(fault, rowEnds);
        // The fault must be empty on entry, as a stale one would end the row here after its first
        // cell.
        if (fault)
            return true;
        cells.push_back(c);
    }
    return true;
}

std::string_view CsvRows::cell(std::optional<std::string>& fault, bool& rowEnds)
{
    std::size_t i = 0;
    while (i < rest_.size() && isCellBlank(rest_[i], separator_))
        ++i;
    std::string_view value;
    if (i < rest_.size() && rest_[i] == '"') {
        const std::int64_t opened = nextLine_;
        const std::size_t start = ++i;
        bool doubled = false;
        for (;; ++i) {
            if (i == rest_.size()) {
                fault = "úvodzovky otvorené na riadku " + std::to_string(opened) +
                        " sa do konca súboru nezatvárajú.";
                return {};
            }
            if (rest_[i] == '\n')
                ++nextLine_;
            if (rest_[i] != '"')
                continue;
            if (i + 1 < rest_.size() && rest_[i + 1] == '"') {
                doubled = true;
                ++i;
                continue;
            }
            break;
        }
        value = rest_.substr(start, i - start);
        // Only a cell with doubled quotes is copied: a""b becomes a"b.
        if (doubled) {
            if (used_ == unescaped_.size())
                unescaped_.emplace_back();
            std::string& out = unescaped_[used_++];
            out.clear();
            for (std::size_t k = 0; k < value.size(); ++k) {
                out += value[k];
                if (value[k] == '"')
                    ++k; // the second of a doubled pair
            }
            value = out;
        }
        ++i;
        while (i < rest_.size() && isCellBlank(rest_[i], separator_))
            ++i;
        // A carriage return is accepted only as part of a line break or at the text's end.
        if (i < rest_.size() && rest_[i] != separator_ && rest_[i] != '\n' &&
            !(rest_[i] == '\r' && (i + 1 == rest_.size() || rest_[i + 1] == '\n'))) {
            fault = "za úvodzovkami, ktoré uzatvárajú bunku, nasleduje text namiesto "
                    "oddeľovača.";
            return {};
        }
    } else {
        const std::size_t start = i;
        while (i < rest_.size() && rest_[i] != separator_ && rest_[i] != '\n')
            ++i;
        std::size_t end = i;
        // The line break's carriage return goes first, so that the blanks before it can be trimmed
        // too.
        if (end > start && rest_[end - 1] == '\r' && (i == rest_.size() || rest_[i] == '\n'))
            --end;
        while (end > start && isCellBlank(rest_[end - 1], separator_))
            --end;
        value = rest_.substr(start, end - start);
    }
    // Past the cell's end: the separator, or the line break ending the row.
    if (i < rest_.size() && rest_[i] == '\r')
        ++i;
    rowEnds = i >= rest_.size() || rest_[i] == '\n';
    if (i < rest_.size() && rest_[i] == '\n')
        ++nextLine_;
    // At the end of the text i + 1 would pass the size, which remove_prefix does not allow.
    rest_.remove_prefix(std::min(i + 1, rest_.size()));
    return value;
}

char guessCsvSeparator(std::string_view text)
{
    constexpr std::array<char, 3> candidates = {',', ';', '\t'};
    std::array<int, 3> counts{};
    // Leading empty lines are skipped, or the first break would end the count at zero.
    const std::size_t first = text.find_first_not_of("\r\n");
    text.remove_prefix(first == std::string_view::npos ? text.size() : first);
    bool quoted = false;
    for (const char c : text) {
        // A doubled quote flips the state twice and so leaves it unchanged.
        if (c == '"')
            quoted = !quoted;
        else if (c == '\n' && !quoted)
            break;
        else if (!quoted)
            for (std::size_t k = 0; k < candidates.size(); ++k)
                counts[k] += c == candidates[k] ? 1 : 0;
    }
    // The first of equal counts wins, so the candidates' order settles ties; "a;b,c;d" counts 1,
    // 2, 0 and gives the semicolon.
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most == 0 ? ',' : candidates[static_cast<std::size_t>(most - counts.begin())];
}
