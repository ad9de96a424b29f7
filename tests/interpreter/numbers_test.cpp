// Checked arithmetic, rounding and the number texts.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "interpreter/arithmetic.h"
#include "interpreter/number_text.h"
#include "test_helpers.h"

namespace tarvelos {
namespace {

using testing::failureOf;

// The cases check the stored double, not its decimal spelling. 0.03125 is exact, so it ties and
// goes to the even digit, giving 0.0312. 1.005 is held just below itself and rounds down to 1.
TEST(Rounding, HalfToEvenOnTheExactValue) {
    struct Case {
        double x;
        int places;
        double expected;
    };
    const std::vector<Case> cases = {
        {0.03125, 4, 0.0312},      // an exact tie: to the even digit
        {-0.03125, 4, -0.0312},
        {0.09375, 4, 0.0938},
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {1.005, 2, 1},             // stored a little below 1.005
        {0.00015, 4, 0.0001},      // likewise
        {123.456789, 4, 123.4568},
        {1e20, 4, 1e20},
        {-0.3333333, 4, -0.3333},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.x, c.places), c.expected) << c.x << " to " << c.places;
    }
    // Values that round to zero from below must come back as +0. A result text built from them
    // then shows no "-0".
    for (const double tiny : {-0.00001, -0.0, -0.00004999}) {
        const double r = roundHalfEven(tiny, 4);
        EXPECT_EQ(r, 0);
        EXPECT_FALSE(std::signbit(r)) << tiny;  // never -0
    }
    // Negative places raise error 5, and an infinite value raises error 6.
    EXPECT_EQ(failureOf([] { roundHalfEven(1, -1); })->number, 5);
    EXPECT_EQ(failureOf([] { roundHalfEven(std::numeric_limits<double>::infinity(), 2); })->number, 6);
}

TEST(Rounding, WholeNumberConversions) {
    // Conversion to int32 rounds half to even too, so 2.5 gives 2 and -3.5 gives -4.
    // 0.49999999999999994 gives 0, not the 1 that adding 0.5 and flooring would give.
    // -2147483648.5 ties to the even INT32_MIN and stays in range.
    const std::vector<std::pair<double, std::int32_t>> longs = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.49999999999999994, 0},
        {2147483647.4, 2147483647}, {-2147483648.5, -2147483647 - 1},
    };
    for (const auto& [v, expected] : longs) EXPECT_EQ(toInt32(v), expected) << v;
    // 2147483647.5 ties to the even 2147483648, which is one past INT32_MAX, so it raises 6. NaN
    // raises 6 as well.
    for (const double v : {2147483647.5, -2147483649.0, 1e300, std::nan("")}) {
        EXPECT_EQ(failureOf([v] { toInt32(v); })->number, 6) << v;
    }
    // The 16-bit bounds behave the same way: -32768.5 ties to -32768 and fits, while 32767.5 ties
    // to 32768 and overflows.
    EXPECT_EQ(toInt16(-32768.5), -32768);
    EXPECT_EQ(toInt16(32766.5), 32766);
    EXPECT_EQ(failureOf([] { toInt16(32767.5); })->number, 6);
}

TEST(CheckedArithmetic, RaisesWhatTheOriginalTrapped) {
    const double inf = std::numeric_limits<double>::infinity();
    // checkedResult passes finite values through unchanged and turns infinity and NaN into error
    // 6.
    EXPECT_EQ(checkedResult(2.5), 2.5);
    EXPECT_EQ(failureOf([inf] { checkedResult(inf); })->number, 6);
    EXPECT_EQ(failureOf([] { checkedResult(std::nan("")); })->number, 6);
    EXPECT_EQ(checkedDivide(1, 4), 0.25);
    // Division by zero has its own number, 11, with source "tarvelos". A finite quotient beyond
    // the doubles, such as 1e308/1e-308 = 1e616, gives error 6 instead.
    const auto byZero = failureOf([] { checkedDivide(1, 0); });
    EXPECT_EQ(byZero->number, 11);
    EXPECT_EQ(byZero->source, "tarvelos");
    EXPECT_EQ(byZero->description, "Divisão por zero");
    EXPECT_EQ(failureOf([] { checkedDivide(1e308, 1e-308); })->number, 6);
    // toSingle narrows to float. -3.4e38 still fits the float range, while 1e39 lies beyond
    // FLT_MAX (about 3.4e38) and raises error 6.
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(-3.4e38), -3.4e38f);
    const auto tooLarge = failureOf([] { toSingle(1e39); });
    EXPECT_EQ(tooLarge->number, 6);
    EXPECT_EQ(tooLarge->description, "Capacidade excedida");
    // intFloor goes toward minus infinity, so -1.5 gives -2, not -1.
    EXPECT_EQ(intFloor(-1.5), -2);
    EXPECT_EQ(intFloor(1.5), 1);
}

TEST(NumberText, PlainDecimalsWithFifteenDigits) {
    // The text has at most 15 significant digits and never an exponent. 0.1 + 0.2 is stored as
    // 0.30000000000000004 and is written "0.3". 123456789012345678 keeps 15 digits and pads the
    // rest with zeros. Negative zero is written "0".
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},
        {-0.0, "0"},
        {2.5, "2.5"},
        {-3, "-3"},
        {0.5, "0.5"},
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {1e-20, "0.00000000000000000001"},
        {1e20, "100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {180.000000000055, "180.000000000055"},
        {3.66519142918809, "3.66519142918809"},
        {2.384185791015625e-07, "0.000000238418579101562"},  // an exact tie at the 16th digit
        {-1234.5, "-1234.5"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(numberText(v), text) << v;

    // DBL_MAX is about 1.8e308, so it is written as 309 digits: 15 significant digits, then zeros
    // only.
    const std::string largest = numberText(DBL_MAX);
    EXPECT_EQ(largest.size(), 309u);
    EXPECT_EQ(largest.substr(0, 15), "179769313486232");
    EXPECT_EQ(largest.find_first_not_of('0', 15), std::string::npos);
    // denorm_min is about 4.94e-324. It is written as "-0." followed by 323 zeros and 15 digits,
    // and the minus is kept because the value is not zero.
    const std::string smallest = numberText(-std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(smallest, "-0." + std::string(323, '0') + "494065645841247");

    // Infinity has no text and raises error 6.
    EXPECT_EQ(failureOf([] { numberText(std::numeric_limits<double>::infinity()); })->number, 6);
}

}  // namespace
}  // namespace tarvelos
