/*
 * Converts by shifting rather than copying memory, so host byte order plays no part; the pointer
 * must give four accessible bytes.
 */
#pragma once

#include <cstdint>

// 32-bit integers as little-endian bytes, the same on every host.

inline void putInt32LE(unsigned char* out, std::int32_t value)
{
    // Going through unsigned keeps the bit pattern: -2 becomes 0xFFFFFFFE, stored as FE FF FF FF.
    const auto u = static_cast<std::uint32_t>(value);
    out[0] = static_cast<unsigned char>(u);
    out[1] = static_cast<unsigned char>(u >> 8);
    out[2] = static_cast<unsigned char>(u >> 16);
    out[3] = static_cast<unsigned char>(u >> 24);
}

inline std::int32_t getInt32LE(const unsigned char* in)
{
    const std::uint32_t u = std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8 |
                            std::uint32_t{in[2]} << 16 | std::uint32_t{in[3]} << 24;
    return static_cast<std::int32_t>(u);
}
