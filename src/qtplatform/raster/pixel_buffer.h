#pragma once

#include "platform/color.h"

#include <cstddef>
#include <cstdint>

// A 32-bit-per-pixel bitmap as raw memory: `stride` pixels from one row to the next.
struct PixelBuffer
{
    std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

// The pixel of an opaque colour in the bitmap's 0xAARRGGBB layout.
constexpr std::uint32_t opaquePixel(TColor c)
{
    return 0xFF000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

// Fills the rectangle from (left, top) to (right, bottom), exclusive, of device pixels inside
// the buffer.
void fillPixels(const PixelBuffer& buffer, std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom, std::uint32_t pixel);
