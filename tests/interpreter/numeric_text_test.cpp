// Numbers read straight from a text, and the type-mismatch error of a text
// that is not one.

#include <cmath>
#include <limits>
#include <string>

#include "interpreter/numeric_text.h"
#include "test_helpers.h"

namespace tarvelos::testing {
namespace {

// Accepted forms include blanks or tabs around the number, one sign, a lone leading or trailing
// point, and leading zeros. E or D in either case marks the exponent: "2D2" gives 200 and "15d-1"
// gives 1.5.
TEST(NumericText, PlainNumbersAndTheirValues) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0},        {"-0", 0},        {" 4 ", 4},          {"\t-3\t", -3},     {"+0.5", 0.5},
        {".5", 0.5},     {"-.25", -0.25},  {"4.", 4},           {"007", 7},         {"1e3", 1000},
        {"2D2", 200},    {"15d-1", 1.5},   {"2.5E+2", 250},     {"-1e-2", -0.01},   {"1e-320", 1e-320},
        {"123456789012345678", 123456789012345678.0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(isNumericText(c.text)) << show(c.text);
        // This compares an optional<double> with a double, which holds only when the optional has
        // that exact value.
        EXPECT_EQ(numericTextValue(c.text), c.value) << show(c.text);
    }
}

TEST(NumericText, AnythingElseIsNoNumber) {
    // Refused forms include empty or blank text, a sign or point alone, two signs, a blank after
    // the sign, an exponent without digits, trailing text, a hex prefix and a comma as the decimal
    // mark.
    for (const char* text : {"", " ", ".", "-", "+", "abc", "2x", "2pi", "2+3i", "1/2", "(1)", "--1", "+-1",
                             "- 1", "1e", "1e+", "e5", "1.2.3", "4 4", "1e5x", "0x10", "sqr(2)", "1,5"}) {
        EXPECT_FALSE(isNumericText(text)) << show(text);
        EXPECT_FALSE(numericTextValue(text).has_value()) << show(text);
    }
}

TEST(NumericText, BeyondTheDoublesInfiniteBelowThemZero) {
    const double inf = std::numeric_limits<double>::infinity();
    // Values past the double range read as infinity with their sign. Values below it read as zero,
    // and "-1e-400" gives +0, not -0.
    EXPECT_EQ(numericTextValue("1e999"), inf);
    EXPECT_EQ(numericTextValue("-1.8e308"), -inf);
    EXPECT_EQ(numericTextValue(std::string(400, '9')), inf);
    // A long mantissa carries the value beyond the doubles whatever the exponent's sign.
    EXPECT_EQ(numericTextValue("1" + std::string(400, '0') + "e-5"), inf);
    EXPECT_EQ(numericTextValue("1e-400"), 0);
    EXPECT_EQ(numericTextValue("-1e-400"), 0);
    EXPECT_FALSE(std::signbit(*numericTextValue("-1e-400")));
    EXPECT_EQ(numericTextValue("0." + std::string(400, '0') + "1"), 0);
    // Exponents far beyond the int range still saturate to infinity or zero, and a zero mantissa
    // stays 0 whatever its exponent.
    EXPECT_EQ(numericTextValue("1e99999999999999999999"), inf);
    EXPECT_EQ(numericTextValue("1e-99999999999999999999"), 0);
    EXPECT_EQ(numericTextValue("0e99999"), 0);
}

// The prefix is the longest leading number, and an exponent letter joins it only when digits
// follow. So "2e" gives 1, "2e3x" gives 3, and "+.5.5" stops before the second point at 3.
TEST(NumericText, PrefixesAndLeadingNumbers) {
    const struct {
        const char* text;
        std::size_t length;
        double leading;
    } cases[] = {
        {"10", 2, 10},  {"10abc", 2, 10}, {"2e", 1, 2},     {"2e+x", 1, 2}, {"2e3x", 3, 2000},
        {"-1.5-2i", 4, -1.5}, {"abc", 0, 0},  {"", 0, 0},   {".", 0, 0},    {"+.5.5", 3, 0.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberPrefixLength(c.text), c.length) << show(c.text);
        // When no number leads the text, as in "abc", "" or ".", the leading value is 0.
        EXPECT_EQ(leadingNumberValue(c.text), c.leading) << show(c.text);
    }
    // Blanks before the number are skipped by the leading value, not by the prefix.
    EXPECT_EQ(numberPrefixLength(" 15.5"), 0u);
    EXPECT_EQ(leadingNumberValue(" 15.5"), 15.5);
    // The leading value saturates like the whole-text value and ignores what trails.
    EXPECT_EQ(leadingNumberValue("1e999 and more"), std::numeric_limits<double>::infinity());
}

TEST(NumericText, TypeMismatchIsErrorThirteen) {
    // The type-mismatch error is number 13, with source "tarvelos" and its own description.
    const auto failure = failureOf([] { raiseTypeMismatch(); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number, error_number::TypeMismatch);
    EXPECT_EQ(failure->number, 13);
    EXPECT_EQ(failure->source, "tarvelos");
    EXPECT_EQ(failure->description, "Tipos incompatíveis");
}

}  // namespace
}  // namespace tarvelos::testing
