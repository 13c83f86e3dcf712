#pragma once

#include <cstdint>
#include <string_view>

// Converts text to a 32-bit signed integer, or gives `fallback` when the text is not one.
// Accepted: leading blanks and tabs, an optional sign, an optional base prefix ("$", "x",
// "X" and "0x" for 16, "%" for 2, "&" for 8) and at least one digit of that base, and
// nothing after. A value outside the 32-bit range is not an integer.
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);
