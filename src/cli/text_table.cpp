/*
 * Keeps the cells in one flat vector, row after row, and lays them out only when the text is asked
 * for, since a column's width depends on all its cells.
 */
#include "cli/text_table.h"

#include <algorithm>
#include <utility>

namespace {
std::size_t characters(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "váha" is
        // five bytes but four characters.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}
} // namespace

TextTable::TextTable(std::vector<Column> columns) : columns_(std::move(columns)) {}

void TextTable::addRow(std::vector<std::string> cells)
{
    // A short row gets empty cells and a long one loses its extras, so cell i stays in column i %
    // n.
    cells.resize(columns_.size());
    for (std::string& c : cells)
        cells_.push_back(std::move(c));
}

void TextTable::appendTo(std::string& out) const
{
    const std::size_t n = columns_.size();
    std::vector<std::size_t> widths(n);
    for (std::size_t c = 0; c < n; ++c)
        widths[c] = characters(columns_[c].heading);
    for (std::size_t i = 0; i < cells_.size(); ++i)
        widths[i % n] = std::max(widths[i % n], characters(cells_[i]));

    const auto line = [&](auto cell) {
        std::string text = "  ";
        for (std::size_t c = 0; c < n; ++c) {
            const std::string& t = cell(c);
            const std::string pad(widths[c] - characters(t), ' ');
            if (c > 0)
                text += "  ";
            text += columns_[c].align == Align::Right ? pad + t : t + pad;
        }
        // A line of blanks alone gives npos, and npos + 1 is 0, so the whole text goes.
        text.erase(text.find_last_not_of(' ') + 1);
        out += text;
        out += '\n';
    };
    line([&](std::size_t c) -> const std::string& { return columns_[c].heading; });
    for (std::size_t row = 0; row < cells_.size(); row += n)
        line([&](std::size_t c) -> const std::string& { return cells_[row + c]; });
}
