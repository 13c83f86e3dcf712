#pragma once

// The quick readers stop at anything they do not read by raising GiveUp; the general reader
// then reads the file.

#include "exchange/exchange_support.h"

#include <optional>
#include <string>

struct GiveUp
{
};

[[noreturn]] inline void giveUp()
{
    throw GiveUp{};
}

// What `read` returns, or nullopt when it gives up.
template <class Read>
auto unlessGivenUp(Read read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const GiveUp&) {
        return std::nullopt;
    }
}

// Appends the well-formed UTF-8 sequence at `p` (before `end`) and steps over it; gives up at
// bytes that are not one.
inline void appendUtf8SequenceOrGiveUp(const char*& p, const char* end, std::string& out)
{
    char32_t code;
    const int length = utf8Sequence(reinterpret_cast<const unsigned char*>(p),
                                    reinterpret_cast<const unsigned char*>(end), code);
    if (length == 0)
        giveUp();
    out.append(p, static_cast<std::size_t>(length));
    p += length;
}
