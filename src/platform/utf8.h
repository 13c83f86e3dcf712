#pragma once

// UTF-8 as the program checks, reads and writes it: well-formed sequences only (no overlong
// form, no surrogate, nothing past U+10FFFF).

#include <string>

// The length of the well-formed UTF-8 sequence at `p` (before `end`), its code point in `c`;
// 0 when the bytes there are not well-formed UTF-8.
int utf8Sequence(const unsigned char* p, const unsigned char* end, char32_t& c);

// Appends a code point (a scalar value) as UTF-8.
void appendUtf8(std::string& out, char32_t c);
