#include "qtplatform/raster/pixel_buffer.h"

#include <algorithm>
#include <cstring>

// A redraw begins by filling the whole bitmap with white: whole rows that follow each other
// are one block, and a colour of four equal bytes is memset's, which streams large blocks
// faster than a loop of stores.
void fillPixels(const PixelBuffer& buffer, std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom, std::uint32_t pixel)
{
    const bool wholeRows = left == 0 && right == buffer.width && buffer.stride == buffer.width;
    const std::ptrdiff_t rows = wholeRows ? 1 : bottom - top;
    const std::size_t count =
        wholeRows ? std::size_t(right - left) * (bottom - top) : std::size_t(right - left);
    const std::uint8_t byte = pixel & 0xFF;
    const bool sameBytes = pixel == byte * 0x01010101u;
    std::uint32_t* start = buffer.pixels + top * buffer.stride + left;
    for (std::ptrdiff_t row = 0; row < rows; ++row, start += buffer.stride) {
        if (sameBytes)
            std::memset(start, byte, count * sizeof(std::uint32_t));
        else
            std::fill_n(start, count, pixel);
    }
}
