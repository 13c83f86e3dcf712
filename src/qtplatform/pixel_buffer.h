#pragma once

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
