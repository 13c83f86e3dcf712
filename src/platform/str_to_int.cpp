/*
 * Reads the text once from left to right: blanks, sign, base prefix, then digits into a 64-bit
 * value, with a return of the fallback at the first thing that does not fit.
 */
#include "platform/str_to_int.h"

#include <cstddef>

namespace {
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Larger than any base, so the caller's one test d >= base turns away foreign characters as
    // well as digits too big for the base.
    return 99;
}
} // namespace

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size()) {
        const char c = text[i];
        if (c == '$' || c == 'x' || c == 'X') {
            base = 16;
            ++i;
        } else if (c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            base = 16;
            i += 2;
        } else if (c == '%') {
            base = 2;
            ++i;
        } else if (c == '&') {
            base = 8;
            ++i;
        }
    }
    // Nothing is left for digits, as in "", "-" or "0x".
    if (i == text.size())
        return fallback;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i]);
        if (d >= base)
            return fallback;
        value = value * base + d;
        // Checked at each digit so that a long text cannot overflow 64 bits. The limit is one
        // above the positive maximum because the sign is applied later: -2147483648 passes,
        // 2147483648 is turned away below.
        if (value > std::int64_t{2147483648})
            return fallback;
    }
    if (negative)
        value = -value;
    if (value > 2147483647)
        return fallback;
    return static_cast<std::int32_t>(value);
}
