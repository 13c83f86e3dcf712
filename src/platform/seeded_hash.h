#pragma once

// A hash of whole numbers for tables whose keys come from a file. std::hash of an integer is
// the integer itself, so ids that are all multiples of the table's size (chosen, or just
// unlucky) land in one bucket and reading them takes the square of their number; mixed with a
// seed drawn once a run, no file can aim at one bucket.

#include <cstddef>
#include <cstdint>

struct SeededIntegerHash
{
    std::size_t operator()(std::int64_t value) const noexcept;
};
