#pragma once

// The quick readers stop at anything they do not read by raising GiveUp; the general reader
// then reads the file.

#include <optional>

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
