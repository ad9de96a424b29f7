// The function table, the angle mode and the random generator.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "interpreter/equation.h"
#include "interpreter/random.h"
#include "test_helpers.h"

namespace tarvelos {
namespace {

using testing::evaluate;
using testing::evaluationFailure;
using testing::kPi;
using testing::show;

// Degrees in a radian, to ten decimals; pi/4 times this is 45.0000000000139, the degree-mode
// arctg(1), and pi times it is 180.000000000055, the value of graus(pi).
constexpr double kRadiansToDegrees = 57.2957795131;
// Half of pi computed at run time from atan(1).
const double kHalfPi = 2 * std::atan(1.0);

struct ValueCase {
    const char* text;
    double expected;
};

// The tolerance is 1e-12, relative above 1 and absolute below; int floors and fix truncates, so
// mant(-1.25) = -1.25 - (-2) = 0.75, and mod(7.5,2) is 0 because 7.5 rounds to 8. With one
// argument, logn and mod give what that value as both first and last would: logn(8) = ln 8 / ln 8
// = 1 and mod(7) = 7 mod 7 = 0.
TEST(Functions, Values) {
    const std::vector<ValueCase> cases = {
        {"sin(pi/2)", 1},
        {"sen(pi/2)", 1},
        {"cos(0)", 1},
        {"tg(pi/4)", 1},
        {"4*arctg(1)", M_PI},
        {"cotan(pi/4)", 1},
        {"cotg(pi/4)", 1},
        {"sec(0)", 1},
        {"cosec(pi/2)", 1},
        {"exp(1)", std::exp(1.0)},
        {"log(100)", 4.60517018598809},  // natural logarithm
        {"ln(100)", 4.60517018598809},
        {"log10(100)", 2},
        {"log2(8)", 3},
        {"logn(8,2)", 3},
        {"logn(8)", 1},
        {"fix(-1.5)", -1},
        {"int(-1.5)", -2},
        {"mant(-1.25)", 0.75},
        {"abs(-3)", 3},
        {"sgn(-7)", -1},
        {"sgn(0)", 0},
        {"sqr(2)", std::sqrt(2.0)},
        {"min(2,5)", 2},
        {"max(2,5)", 5},
        {"min(5)", 5},
        {"max(9,1,4)", 9},  // 9 against 4: the middle value is not an argument
        {"mod(7,3)", 1},
        {"mod(-7,3)", -1},
        {"mod(7.5,2)", 0},
        {"mod(7)", 0},
        {"graus(pi)", 180.000000000055},
        {"rad(180)", 3.141592653591},
        {"sinh(1)", std::sinh(1.0)},
        {"senh(1)", std::sinh(1.0)},
        {"cosh(1)", std::cosh(1.0)},
        {"tgh(1)", std::tanh(1.0)},
        {"sech(1)", 1 / std::cosh(1.0)},
        {"cosech(1)", 1 / std::sinh(1.0)},
        {"cotgh(1)", 1 / std::tanh(1.0)},
        {"arcsinh(1)", std::asinh(1.0)},
        {"arcsenh(1)", std::asinh(1.0)},
        {"arccosh(2)", std::acosh(2.0)},
        {"arctgh(0.5)", std::atanh(0.5)},
        {"arcsech(0.5)", std::acosh(2.0)},
        {"arccosech(2)", std::asinh(0.5)},
        {"arccotgh(2)", std::atanh(0.5)},
        {"random(1,1)", 1},
        {"rand(1)", 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(evaluate(c.text), c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected))) << show(c.text);
    }
}

// The inverse functions give their principal values, including at the ends
// of their domains, where the old formulas divided by zero.
TEST(Mends, InverseTrigonometricFunctions) {
    // The principal values are in [-pi/2, pi/2] for arcsin and arccosec and in [0, pi] for arccos,
    // arcsec and arccotg, so arccotg(-1) is 3pi/4 and arcsec(-2) is 2pi/3.
    const std::vector<ValueCase> cases = {
        {"arcsin(1)", kHalfPi},     {"arcsin(-1)", -kHalfPi},   {"arcsen(0.5)", M_PI / 6},
        {"arccos(1)", 0},           {"arccos(-1)", M_PI},       {"arccos(0)", kHalfPi},
        {"arcsec(1)", 0},           {"arcsec(-1)", M_PI},       {"arcsec(2)", M_PI / 3},
        {"arcsec(-2)", 2 * M_PI / 3}, {"arccosec(1)", kHalfPi}, {"arccosec(-1)", -kHalfPi},
        {"arccosec(2)", M_PI / 6},  {"arccotg(1)", M_PI / 4},  {"arccotg(-1)", 3 * M_PI / 4},
        {"arccotg(0)", kHalfPi},    {"arctg(1)", M_PI / 4},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(evaluate(c.text), c.expected, 1e-14) << show(c.text);
    }
    // Values outside each domain raise error 5: beyond ±1 for arcsin and arccos, strictly between
    // -1 and 1 for arcsec and arccosec.
    for (const char* text : {"arcsin(2)", "arcsin(-1.5)", "arccos(1.01)", "arcsec(0.5)", "arcsec(0)",
                             "arccosec(0)", "arccosec(-0.5)"}) {
        const auto failure = evaluationFailure(text);
        ASSERT_TRUE(failure) << show(text);
        EXPECT_EQ(failure->number, 5) << show(text);
    }
}

// 11 where a divisor is zero, as cotg(0) = cos/sin at sin 0 = 0 and logn(8,1) with ln 1 = 0; 6 on
// overflow, as exp(710) beyond the largest double, 3000000000 beyond the signed 32-bit range of
// mod, and logn(1,1) as 0/0.
TEST(Functions, ArithmeticErrors) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"log(0)", 5},       {"ln(-2)", 5},        {"arccosh(0.5)", 5}, {"arctgh(2)", 5},
        {"logn(-8,2)", 5},   {"arccotgh(0)", 5},   {"sqr(-0.1)", 5},
        {"cosec(0)", 11},    {"cotg(0)", 11},      {"arctgh(1)", 11},   {"arccotgh(1)", 11},
        {"arcsech(0)", 11},  {"arccosech(0)", 11}, {"logn(8,1)", 11},   {"mod(5,0)", 11},
        {"mod(5,0.4)", 11},  {"cosech(0)", 11},
        {"exp(710)", 6},     {"cosh(710)", 6},     {"sinh(-710)", 6},   {"logn(1,1)", 6},
        {"mod(3000000000,2)", 6}, {"graus(10^308)", 6}, {"random(-10^308,10^308)", 6},
    };
    for (const auto& [text, number] : cases) {
        const auto failure = evaluationFailure(text);
        ASSERT_TRUE(failure) << show(text);
        EXPECT_EQ(failure->number, number) << show(text);
        EXPECT_EQ(failure->source, "Interpretador") << show(text);
    }
}

// setGraus(1) makes the trigonometric functions take and give degrees, while graus, rad and sqr
// keep their values.
TEST(Functions, DegreeMode) {
    const std::vector<ValueCase> cases = {
        {"sin(90)", 1},
        {"cos(180)", -1},
        {"arctg(1)", 45.0000000000139},
        {"arcsin(1)", kHalfPi * kRadiansToDegrees},
        {"arccotg(1)", 45.0000000000139},
        {"graus(pi)", 180.000000000055},  // the conversions ignore the mode
        {"rad(180)", 3.141592653591},
        {"sqr(4)", 2},
    };
    clsEquation eq;
    eq.setGraus(1);
    EXPECT_EQ(eq.Graus(), 1);
    for (const auto& c : cases) {
        eq.setEquation(c.text);
        eq.Solve();
        EXPECT_NEAR(eq.Solution(), c.expected, 1e-9) << show(c.text);
    }
}

// Each draw lies in [0, 1); converting one to float and back without change shows it is single
// precision.
TEST(Random, DrawsAreSinglePrecisionInTheUnitInterval) {
    for (int k = 0; k < 200; ++k) {
        const float r = nextRandom();
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
    }
    for (const char* text : {"rnd", "rnd(1)", "random(0,1)"}) {
        const double v = evaluate(text);
        EXPECT_GE(v, 0) << show(text);
        EXPECT_LT(v, 1) << show(text);
    }
    const double drawn = evaluate("rnd(1)");
    EXPECT_EQ(static_cast<double>(static_cast<float>(drawn)), drawn);
    // The repeat holds across separate evaluate calls, so the last draw is not kept per equation
    // object.
    EXPECT_EQ(evaluate("rnd(0)"), drawn);  // 0 repeats the last draw
}

// A negative argument gives the same value each time, even with another draw between; 0 repeats
// the draw just made.
TEST(Random, ArgumentOfTheDraw) {
    const float fixed = drawRandom(-3);
    drawRandom(1);
    EXPECT_EQ(drawRandom(-3), fixed);  // fixed by the argument
    const float last = drawRandom(1);
    EXPECT_EQ(drawRandom(0), last);  // repeats the last
}

// Three hundred draws of rand(10) must be whole numbers from 0 to 9, which makes v a valid index
// into seen.
TEST(Random, RandGivesWholeNumbersBelowItsArgument) {
    std::vector<int> seen(10, 0);
    for (int k = 0; k < 300; ++k) {
        const double v = evaluate("rand(10)");
        ASSERT_EQ(v, std::floor(v));
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 9);
        ++seen[static_cast<std::size_t>(v)];
    }
    int distinct = 0;
    for (const int count : seen) distinct += count > 0;
    // At least five of the ten values must appear, a loose check that the draws spread.
    EXPECT_GE(distinct, 5);
}

}  // namespace
}  // namespace tarvelos
