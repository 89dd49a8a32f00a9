/*
 * Covers rounding a double to the nearest integer, to a step and to a number of decimals, with
 * exact ties going to the even neighbour. RoundToStep works on the exact binary value of x, so a
 * decimal that is stored just below or above a tie rounds down or up, while steps that are powers
 * of ten are taken as exact decimals.
 */
#include "base/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tarnello;

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    // 1e15 + 0.5 is stored exactly and is a true tie, so it goes to the even 1e15; 2^52 + 1 is
    // already an integer and stays odd.
    const std::pair<double, double> cases[] = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, -0.0},       {-1.5, -2},
        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {1e15 + 0.5, 1e15}, {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(RoundHalfEven(x), expected) << x;
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::infinity()),
              std::numeric_limits<double>::infinity());
}

TEST(Rounding, StepsAreExactDecimalsAppliedToTheExactBinaryValue) {
    struct Case {
        double x, step, expected;
        const char* why;
    };
    // Each case pairs the value with its reason; 165 with step 10 is 16.5 steps, a tie, and goes
    // to 16 steps, 160.
    const Case cases[] = {
        {355.0 / 200.0, 0.01, 1.77, "1.775 is stored as 1.77499999999999991"},
        {0.125, 0.01, 0.12, "an exact tie goes to the even neighbour"},
        {0.375, 0.01, 0.38, "an exact tie goes to the even neighbour"},
        {1.005, 0.01, 1.0, "1.005 is stored below the tie"},
        {2.675, 0.01, 2.67, "2.675 is stored below the tie"},
        {0.45, 0.1, 0.5, "0.45 is stored above the tie"},
        {0.25, 0.1, 0.2, "exact tie"},
        {1.7549999, 0.001, 1.755, "three decimals"},
        {(2 * 1920.0 / 844 * 100 - 4.5) / 100, 0.001, 4.505, "a scale-factor candidate"},
        {175.5, 10, 180, "multiple of ten"},
        {165, 10, 160, "exact tie of ten goes to the even multiple"},
        {-0.125, 0.01, -0.12, "negative tie"},
        {12.3456, 1, 12, "step 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToStep(c.x, c.step), c.expected) << c.x << " step " << c.step << ": " << c.why;
    EXPECT_EQ(RoundToDecimals(355.0 / 200.0, 2), 1.77);
    // 1.3 is 5.2 steps of 0.25, which rounds to 5 steps, 1.25.
    EXPECT_EQ(RoundToStep(1.3, 0.25), 1.25); // not a power of ten: the step as it is
    // A zero step, and a value too large to have a hundredths digit, return x unchanged.
    EXPECT_EQ(RoundToStep(1.3, 0), 1.3);
    EXPECT_EQ(RoundToStep(1e300, 0.01), 1e300);
}
