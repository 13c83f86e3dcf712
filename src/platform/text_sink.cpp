/*
 * Formats whole numbers and halves onto the end of the caller's string, keeping what it already
 * holds.
 */
#include "platform/text_sink.h"

#include <charconv>

void appendInteger(std::string& out, std::int64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void appendHalves(std::string& out, std::int64_t halves)
{
    // The sign is written apart because -1 / 2 is 0 and would lose it: -1 gives -0.5.
    if (halves < 0) {
        out += '-';
        halves = -halves;
    }
    appendInteger(out, halves / 2);
    if (halves % 2 != 0)
        out += ".5";
}
