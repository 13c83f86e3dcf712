#pragma once

#include "platform/errors.h"

#include <cmath>
#include <cstdint>

// 32-bit signed arithmetic that raises IntOverflowError instead of wrapping.
inline std::int32_t checkedAdd(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw IntOverflowError();
    return r;
}

inline std::int32_t checkedSub(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_sub_overflow(a, b, &r))
        throw IntOverflowError();
    return r;
}

inline std::int32_t checkedMul(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw IntOverflowError();
    return r;
}

// Integer division truncating toward zero; INT32_MIN / -1 overflows.
inline std::int32_t checkedDiv(std::int32_t a, std::int32_t b)
{
    if (b == -1)
        return checkedMul(a, -1);
    return a / b;
}

// Nearest integer, halves to the even neighbour; a result outside the 32-bit range (or NaN)
// overflows.
inline std::int32_t roundToInt32(double v)
{
    const double r = std::nearbyint(v); // the default rounding mode is to nearest, ties to even
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw IntOverflowError();
    return static_cast<std::int32_t>(r);
}
