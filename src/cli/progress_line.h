#pragma once

#include "platform/progress.h"

#include <cstdint>
#include <string>

// What the progress line of a step says, for instance "rhk31-graf: čítam „graf.dat“… 42 %".
struct ProgressState
{
    ProgressStep step;
    std::string name;   // the file read, laid out or written, as the user named it
    std::int64_t total; // 0 when not known
    std::int64_t done = 0;
};

// The line, at most `width` - 1 columns of the terminal wide (East Asian characters take two)
// so that the terminal never wraps it (a long name loses its beginning). Where the total is not
// known a spinner turns by `frame`; a file's name is made visible (printable_name.h).
std::string progressLine(const ProgressState& state, int frame, int width);
