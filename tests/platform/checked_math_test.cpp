/*
 * Checks 32-bit arithmetic that raises IntOverflowError instead of wrapping, and the rounding of a
 * double to a 32-bit integer. Each operation is tried on the last values that still fit and on the
 * first that do not.
 */
#include "platform/checked_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t minInt = std::numeric_limits<std::int32_t>::min();
} // namespace

TEST(RoundToInt32, halvesGoToTheEvenNeighbour)
{
    struct Pripad
    {
        double v;
        std::int32_t ocakavane;
    };
    // A number just outside the range is accepted if it rounds into it: 2147483647.4 gives the
    // maximum, and -2147483648.5 is a half that goes to the even minimum.
    for (const Pripad& p :
         {Pripad{0.5, 0}, Pripad{1.5, 2}, Pripad{2.5, 2}, Pripad{3.5, 4}, Pripad{-0.5, 0},
          Pripad{-1.5, -2}, Pripad{-2.5, -2}, Pripad{2.4999999, 2}, Pripad{2.5000001, 3},
          Pripad{-7.6, -8}, Pripad{12.38, 12}, Pripad{13.52, 14}, Pripad{2147483647.0, maxInt},
          Pripad{2147483647.4, maxInt}, Pripad{-2147483648.0, minInt},
          Pripad{-2147483648.5, minInt}})
        EXPECT_EQ(roundToInt32(p.v), p.ocakavane) << "v = " << p.v;
}

TEST(RoundToInt32, outsideTheRangeOverflows)
{
    // 2147483647.5 is a half as well, but its even neighbour is 2147483648, one too many. NaN has
    // no integer value and raises the same error.
    for (double v : {2147483647.5, 2147483648.0, -2147483648.6, -2147483649.0, 1e300,
                     std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_THROW(roundToInt32(v), IntOverflowError) << "v = " << v;
}

TEST(CheckedMath, resultsInsideTheRange)
{
    EXPECT_EQ(checkedAdd(maxInt - 1, 1), maxInt);
    EXPECT_EQ(checkedAdd(minInt, maxInt), -1);
    EXPECT_EQ(checkedSub(-1, minInt), maxInt);
    EXPECT_EQ(checkedSub(minInt + 1, 1), minInt);
    // The product is exactly -2147483648, which fits although its positive counterpart does not.
    EXPECT_EQ(checkedMul(-65536, 32768), minInt);
    // 46340 is the largest number whose square fits; the square of 46341 is 2147488281.
    EXPECT_EQ(checkedMul(46340, 46340), 2147395600);
    // Division truncates toward zero, unlike a floor.
    EXPECT_EQ(checkedDiv(-100, 3), -33);
    EXPECT_EQ(checkedDiv(100, -3), -33);
    EXPECT_EQ(checkedDiv(-2, 3), 0);
    EXPECT_EQ(checkedDiv(minInt, 1), minInt);
    EXPECT_EQ(checkedDiv(maxInt, -1), -maxInt);
}

TEST(CheckedMath, overflowRaisesAnError)
{
    EXPECT_THROW(checkedAdd(maxInt, 1), IntOverflowError);
    EXPECT_THROW(checkedAdd(minInt, -1), IntOverflowError);
    EXPECT_THROW(checkedSub(minInt, 1), IntOverflowError);
    // Negating the minimum would give 2147483648, one above the maximum. The multiplication and
    // the division of minInt by -1 below fail for the same reason.
    EXPECT_THROW(checkedSub(0, minInt), IntOverflowError);
    EXPECT_THROW(checkedSub(maxInt, -1), IntOverflowError);
    EXPECT_THROW(checkedMul(65536, 32768), IntOverflowError);
    EXPECT_THROW(checkedMul(46341, 46341), IntOverflowError);
    EXPECT_THROW(checkedMul(minInt, -1), IntOverflowError);
    EXPECT_THROW(checkedDiv(minInt, -1), IntOverflowError);
}
