#pragma once

// A table for the terminal: a heading row and rows of cells, each column as wide as its widest
// cell (counted in characters, not bytes), two blanks between columns.

#include <string>
#include <vector>

class TextTable
{
public:
    enum class Align { Left, Right };
    struct Column
    {
        std::string heading;
        Align align;
    };

    explicit TextTable(std::vector<Column> columns);
    // Cells already visible on a terminal (printable_name.h); as many as the columns.
    void addRow(std::vector<std::string> cells);
    // The heading and the rows, each line indented by two blanks, without trailing blanks.
    void appendTo(std::string& out) const;

private:
    std::vector<Column> columns_;
    std::vector<std::string> cells_; // row after row
};
