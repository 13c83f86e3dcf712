/*
 * Holds a colour as three 8-bit channels, black unless set; two colours are equal when all
 * channels match.
 */
#pragma once

#include <cstdint>

// A 24-bit RGB colour.
struct TColor
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(TColor, TColor) = default;
};

inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clRed{255, 0, 0};
