// Reading typed numbers and writing complex results.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "interpreter/arithmetic.h"
#include "interpreter/reading.h"
#include "test_helpers.h"

namespace tarvelos {
namespace {

using testing::failureOf;
using testing::kPi;
using testing::show;

// Every call reads with a new clsEquation, so no variable carries over between cases.
NumeroComplexo read(std::string_view text) {
    clsEquation eq;
    return LerComplexo(eq, text);
}

TEST(Boxes, BlanksAndTheLeadingPlus) {
    // trimBlanks strips both ends but keeps the inner blanks, and isBlankText holds for empty or
    // blank-only text.
    EXPECT_EQ(trimBlanks("  2 + 3i  "), "2 + 3i");
    EXPECT_EQ(trimBlanks("   "), "");
    EXPECT_TRUE(isBlankText(""));
    EXPECT_TRUE(isBlankText("    "));
    EXPECT_FALSE(isBlankText("  0 "));

    // Only one "+" after the leading blanks is removed, and the blanks stay: "  +2+3i" becomes "
    // 2+3i", and "++2" becomes "+2".
    const std::vector<std::pair<const char*, const char*>> plus = {
        {"+2+3i", "2+3i"}, {"  +2+3i", "  2+3i"}, {"++2", "+2"}, {"+", ""},
        {"2+3i", "2+3i"},  {"-2+i", "-2+i"},      {"   ", "   "}, {"", ""},
    };
    for (const auto& [box, expected] : plus) EXPECT_EQ(dropLeadingPlus(box), expected) << show(box);
}

TEST(LerComplexo, TypedNumbers) {
    struct Case {
        const char* text;
        double real;
        double imag;
    };
    // Any expression linear in i is read, with blanks anywhere: "2(1+i)" gives 2+2i, and
    // "(3+4i)/5" gives 0.6+0.8i.
    const std::vector<Case> cases = {
        {"2+3i", 2, 3},
        {"-5+5i", -5, 5},
        {"0.5+2i", 0.5, 2},
        {"-3+2i", -3, 2},
        {"3i", 0, 3},
        {"i", 0, 1},
        {"-i", 0, -1},
        {"4", 4, 0},
        {"  2  +  3i ", 2, 3},
        {"7 +  i", 7, 1},
        {"7pi/6", 7 * kPi / 6, 0},
        {"9sqr(2)/2+9sqr(2)/2i", 9 * std::sqrt(2.0) / 2, 9 * std::sqrt(2.0) / 2},
        {"2(1+i)", 2, 2},
        {"(3+4i)/5", 0.6, 0.8},
        {"-(2-3i)", -2, 3},
        {"i/2+1", 1, 0.5},
    };
    for (const auto& c : cases) {
        const NumeroComplexo z = read(c.text);
        EXPECT_NEAR(z.real, c.real, 1e-13) << show(c.text);
        EXPECT_NEAR(z.imag, c.imag, 1e-13) << show(c.text);
    }
}

TEST(LerComplexo, RealPartIsReadBackFromItsText) {
    // The real part must be exactly the double 1.0/3, while the imaginary part need only come
    // within 1e-15 of 1.
    const NumeroComplexo z = read("1/3+i");
    EXPECT_EQ(z.real, 1.0 / 3);
    EXPECT_NEAR(z.imag, 1, 1e-15);
}

TEST(LerComplexo, ErrorsPassThrough) {
    // These errors keep the source "Interpretador", unlike the "tarvelos" of the arithmetic
    // errors. "2+3j" uses the undefined-variable number, 1102.
    const std::vector<std::pair<const char*, int>> cases = {
        {"1/i", 11},    // no value at i = 0
        {"+2+3i", 1103},  // the page drops the "+", not the reading
        {"", 1103},
        {"2+3j", 1102},
        {"(2+3i", 1100},
    };
    // Named copies rather than a structured binding: clang 14 lets no lambda capture one.
    for (const auto& c : cases) {
        const char* text = c.first;
        const int number = c.second;
        const auto failure = failureOf([&] { read(text); });
        ASSERT_TRUE(failure) << show(text);
        EXPECT_EQ(failure->number, number) << show(text);
        EXPECT_EQ(failure->source, "Interpretador") << show(text);
    }
}

// A text whose value is not a + b·i for every i used to read as some other
// number ("i^2" as i).
TEST(Mends, ComplexReadingRefusesTextsNotLinearInI) {
    // Each of these texts is not linear in i, and each is refused with 1103 and "Expressão
    // inválida".
    for (const char* text : {"i^2", "(1+i)^2", "i*i", "2^i", "abs(i-1)", "1/(2-i)", "sqr(1.5-i)"}) {
        const auto failure = failureOf([&] { read(text); });
        ASSERT_TRUE(failure) << show(text);
        EXPECT_EQ(failure->number, 1103) << show(text);
        EXPECT_EQ(failure->description, "Expressão inválida") << show(text);
    }
    // Rounding inside a linear text is not mistaken for a curve.
    const NumeroComplexo z = read("0.1+0.2i-0.3+sqr(2)^2i");
    EXPECT_NEAR(z.real, -0.2, 1e-15);
    EXPECT_NEAR(z.imag, 2.2, 1e-14);
}

TEST(LerReal, Values) {
    clsEquation eq;
    // With the default variable i, "  4 " trims to 4 and "2i" gives 0, i being 0.
    EXPECT_EQ(LerReal(eq, "  4 "), 4);
    EXPECT_EQ(LerReal(eq, "2i"), 0);  // i is 0
    EXPECT_DOUBLE_EQ(LerReal(eq, "7pi/6"), 7 * kPi / 6);

    clsEquation basics;  // the basic notions page reads its boxes with x
    // With x as the variable, "3x+1" gives 1, and an i in the text is undefined, giving 1102 with
    // the variable's name.
    EXPECT_EQ(LerReal(basics, "3x+1", "x"), 1);
    const auto undefined = failureOf([&] { LerReal(basics, "2i", "x"); });
    ASSERT_TRUE(undefined);
    EXPECT_EQ(undefined->number, 1102);
    EXPECT_EQ(undefined->description, "Variável não definida: i");
    // LerReal also refuses a leading "+".
    EXPECT_EQ(failureOf([&] { LerReal(eq, "+3"); })->number, 1103);
}

TEST(FormatarComplexo, EveryCase) {
    struct Case {
        double p;
        double q;
        const char* text;
    };
    // A zero part is left out, and so is a coefficient of one on i: (0,1) gives "i" and (2,-1)
    // gives "2-i". Both parts zero give "0". The sign of the imaginary part joins the two parts.
    const std::vector<Case> cases = {
        {0, 0, "0"},       {0, 1, "i"},        {0, -1, "-i"},       {0, 3, "3i"},
        {0, -3, "-3i"},    {0, 0.5, "0.5i"},   {2, 0, "2"},         {-2, 0, "-2"},
        {2, 1, "2+i"},     {2, -1, "2-i"},     {-2, 1, "-2+i"},     {2, 3, "2+3i"},
        {2, -3, "2-3i"},   {-2, -3, "-2-3i"},  {0.5, 2.25, "0.5+2.25i"},
        {-0.3333, 0.6667, "-0.3333+0.6667i"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatarComplexo(c.p, c.q), c.text) << c.p << ", " << c.q;
}

TEST(FormatarComplexo, PartsRoundingToZero) {
    // -0.00001 rounds to +0 and is left out. A raw -0.0 also counts as zero, so no minus is
    // written.
    EXPECT_EQ(FormatarComplexo(roundHalfEven(-0.00001, 4), roundHalfEven(5, 4)), "5i");
    EXPECT_EQ(FormatarComplexo(roundHalfEven(3, 4), roundHalfEven(-0.00001, 4)), "3");
    EXPECT_EQ(FormatarComplexo(-0.0, -0.0), "0");
    EXPECT_EQ(FormatarComplexo(-0.0, 1), "i");
}

}  // namespace
}  // namespace tarvelos
