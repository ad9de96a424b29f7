/*
 * Maps an opener text such as "sin(" to a Function by binary search over a sorted table, and
 * computes a Function on one or two doubles. Several spellings share one Function, such as "sen("
 * and "sin(", or "cotan(" and "cotg(". Formula steps go through small helpers that raise error 5
 * or 11 on a bad argument, or that pass their result through checkedResult. The random functions
 * reseed from the clock before each draw. Callers look the opener up with find first, then pass
 * the Function and the angle mode to call.
 */
#include "interpreter/functions.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "interpreter/arithmetic.h"
#include "interpreter/errors.h"
#include "interpreter/random.h"

namespace tarvelos::functions {

namespace {

using F = Function;

// Sorted by text, for a binary search.
constexpr std::pair<std::string_view, Function> kOpeners[] = {
    {"abs(", F::Abs},           {"arccos(", F::Arccos},     {"arccosec(", F::Arccosec},
    {"arccosech(", F::Arccosech}, {"arccosh(", F::Arccosh}, {"arccotg(", F::Arccotg},
    {"arccotgh(", F::Arccotgh}, {"arcsec(", F::Arcsec},     {"arcsech(", F::Arcsech},
    {"arcsen(", F::Arcsin},     {"arcsenh(", F::Arcsinh},   {"arcsin(", F::Arcsin},
    {"arcsinh(", F::Arcsinh},   {"arctg(", F::Arctg},       {"arctgh(", F::Arctgh},
    {"cos(", F::Cos},           {"cosec(", F::Cosec},       {"cosech(", F::Cosech},
    {"cosh(", F::Cosh},         {"cotan(", F::Cotg},        {"cotg(", F::Cotg},
    {"cotgh(", F::Cotgh},       {"exp(", F::Exp},           {"fix(", F::Fix},
    {"graus(", F::Graus},       {"int(", F::Int},           {"ln(", F::Ln},
    {"log(", F::Log},           {"log10(", F::Log10},       {"log2(", F::Log2},
    {"logn(", F::Logn},         {"mant(", F::Mant},         {"max(", F::Max},
    {"min(", F::Min},           {"mod(", F::Mod},           {"rad(", F::Rad},
    {"rand(", F::Rand},         {"random(", F::Random},     {"rnd(", F::Rnd},
    {"sec(", F::Sec},           {"sech(", F::Sech},         {"sen(", F::Sin},
    {"senh(", F::Sinh},         {"sgn(", F::Sgn},           {"sin(", F::Sin},
    {"sinh(", F::Sinh},         {"sqr(", F::Sqr},           {"tg(", F::Tg},
    {"tgh(", F::Tgh},
};

// Each entry must be strictly greater than the one before, so the table is both sorted and free of
// duplicates, as find's lower_bound requires.
constexpr bool sortedByText() {
    for (std::size_t k = 1; k < std::size(kOpeners); ++k) {
        if (!(kOpeners[k - 1].first < kOpeners[k].first)) return false;
    }
    return true;
}
static_assert(sortedByText());
// The build fails if an edit breaks the order, or if the count is not changed along with the
// table.
static_assert(std::size(kOpeners) == 49);


// Each step of a formula is checked, so a failure names its true cause.
double quotient(double a, double b) {
    // Only a zero divisor fails: quotient(0, 0) raises 6 and quotient(1, 0) raises 11.
    if (b == 0) {
        if (a == 0) raiseOverflow();  // 0/0 has no value at all
        raiseDivisionByZero();
    }
    return checkedResult(a / b);
}

double squareRoot(double v) {
    // -0.0 passes, because -0.0 < 0 is false.
    if (v < 0) raiseInvalidArgument();
    return std::sqrt(v);
}

double logarithm(double v) {
    // Zero raises 5 here, rather than giving minus infinity.
    if (v <= 0) raiseInvalidArgument();
    return std::log(v);
}

double exponential(double v) { return checkedResult(std::exp(v)); }

double product(double a, double b) { return checkedResult(a * b); }

double sum(double a, double b) { return checkedResult(a + b); }

double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// Twice the arctangent of 1, computed where it is used, as the formulas do.
double halfPi() { return 2 * std::atan(1.0); }

// In degree mode the input is scaled by the program's constant, so 90 becomes 1.5707963267955.
double angleIn(double x, bool degrees) { return degrees ? x * kDegreesToRadians : x; }

double angleOut(double radians, bool degrees) {
    return degrees ? checkedResult(radians * kRadiansToDegrees) : radians;
}

// The inverse functions whose argument must lie in [-1, 1] or outside (-1, 1).
double checkedAsin(double v) {
    if (v < -1 || v > 1) raiseInvalidArgument();
    return std::asin(v);
}

double checkedAcos(double v) {
    if (v < -1 || v > 1) raiseInvalidArgument();
    return std::acos(v);
}

// Rejects 0 and every value strictly between -1 and 1, and NaN as well, since both comparisons are
// false for it. The reciprocal then lies in [-1, 1], where acos and asin are defined.
double outerReciprocal(double x) {
    if (!(x <= -1 || x >= 1)) raiseInvalidArgument();
    return 1 / x;
}

// C++ % truncates, so the remainder takes the dividend's sign: a = -7 and b = 3 give -1.
double remainder32(double x, double y) {
    const std::int32_t a = toInt32(x);
    const std::int32_t b = toInt32(y);
    if (b == 0) raiseDivisionByZero();
    if (b == -1) return 0;  // also for the one dividend whose quotient would not fit
    return a % b;
}

}  // namespace

// lower_bound finds the first entry not less than the opener, and a match also needs the opener
// not less than that entry. The compare is by exact characters, so only lower-case openers match.
// For example, "sinx(" lands on "sqr(", which is greater, so the result is nullopt.
std::optional<Function> find(std::string_view opener) {
    // Openers are short: a plain loop beats a library comparison here.
    auto less = [](std::string_view a, std::string_view b) {
        const std::size_t common = std::min(a.size(), b.size());
        for (std::size_t k = 0; k < common; ++k) {
            if (a[k] != b[k]) return a[k] < b[k];
        }
        return a.size() < b.size();
    };
    const auto* end = std::end(kOpeners);
    const auto* at = std::lower_bound(std::begin(kOpeners), end, opener,
                                      [&](const auto& entry, std::string_view text) { return less(entry.first, text); });
    if (at != end && !less(opener, at->first)) return at->second;
    return std::nullopt;
}

// Only Min, Max, Random, Mod and Logn read y. Every other case uses x alone.
double call(Function f, double x, double y, bool degrees) {
    switch (f) {
    case F::Abs: return std::fabs(x);
    case F::Arctg: return angleOut(std::atan(x), degrees);
    case F::Cos: return std::cos(angleIn(x, degrees));
    case F::Exp: return exponential(x);
    case F::Fix: return std::trunc(x);
    case F::Int: return intFloor(x);
    case F::Log: return logarithm(x);
    case F::Rnd: reseedFromClock(); return drawRandom(x);
    case F::Sgn: return sign(x);
    case F::Sin: return std::sin(angleIn(x, degrees));
    case F::Sqr: return squareRoot(x);
    case F::Tg: return checkedResult(std::tan(angleIn(x, degrees)));
    case F::Min: return x < y ? x : y;
    case F::Max: return x > y ? x : y;
    // Scales the draw across y - x and shifts it by x: with x = 2, y = 5 and r = 0.5 the result is
    // 3.5.
    case F::Random: {
        reseedFromClock();
        const double r = nextRandom();
        return sum(x, product(r, checkedResult(y - x)));
    }
    case F::Mod: return remainder32(x, y);
    // logn(x, y) is ln x / ln y, so logn(8, 2) gives 3, while y = 1 makes the divisor zero and
    // raises 11.
    case F::Logn: {
        const double top = logarithm(x);
        return quotient(top, logarithm(y));
    }
    case F::Rand: {
        reseedFromClock();
        const double r = nextRandom();
        return intFloor(product(r, x));
    }
    // The reciprocal functions raise 11 only on an exact zero divisor. cos of 90 degrees through
    // kDegreesToRadians is not exactly zero, so that division goes through.
    case F::Sec: return quotient(1, std::cos(angleIn(x, degrees)));
    case F::Cosec: return quotient(1, std::sin(angleIn(x, degrees)));
    case F::Cotg: return quotient(1, checkedResult(std::tan(angleIn(x, degrees))));
    // The inverse trigonometric functions give their principal values:
    // arcsec in [0, pi], arccosec in [-pi/2, pi/2], arccotg in (0, pi).
    case F::Arcsin: return angleOut(checkedAsin(x), degrees);
    case F::Arccos: return angleOut(checkedAcos(x), degrees);
    case F::Arcsec: return angleOut(std::acos(outerReciprocal(x)), degrees);
    case F::Arccosec: return angleOut(std::asin(outerReciprocal(x)), degrees);
    // pi/2 - atan(x) keeps the result in (0, pi): x = 0 gives pi/2.
    case F::Arccotg: return angleOut(halfPi() - std::atan(x), degrees);
    // Each hyperbolic function is built from e^x and e^-x. Both terms go through exponential, even
    // where one of them would dominate.
    case F::Sinh: {
        const double up = exponential(x);
        return (up - exponential(-x)) / 2;
    }
    case F::Cosh: {
        const double up = exponential(x);
        return sum(up, exponential(-x)) / 2;
    }
    case F::Tgh: {
        const double up = exponential(x);
        const double down = exponential(-x);
        // With x = 0 this is 0 / 2 = 0. The denominator is a sum of two positive terms.
        return quotient(up - down, sum(down, up));
    }
    case F::Sech: {
        const double down = exponential(-x);
        return quotient(2, sum(down, exponential(x)));
    }
    case F::Cosech: {
        const double up = exponential(x);
        return quotient(2, up - exponential(-x));
    }
    case F::Cotgh: {
        const double up = exponential(x);
        const double down = exponential(-x);
        return quotient(sum(up, down), up - down);
    }
    // The inverse hyperbolic functions use their logarithm forms. For arccosh, |x| < 1 makes x*x -
    // 1 negative, so squareRoot raises 5.
    case F::Arcsinh: return logarithm(squareRoot(sum(product(x, x), 1)) + x);
    case F::Arccosh: return logarithm(squareRoot(product(x, x) - 1) + x);
    // This is half of ln((1+x)/(1-x)). x = 1 raises 11 in quotient, and |x| > 1 gives a negative
    // quotient, so logarithm raises 5.
    case F::Arctgh: return logarithm(quotient(1 + x, 1 - x)) / 2;
    // x = 0 raises 11, since the dividend is at least 1. A negative x gives a negative quotient,
    // which logarithm rejects with 5.
    case F::Arcsech: return logarithm(quotient(squareRoot(-product(x, x) + 1) + 1, x));
    case F::Arccosech:
        // The sign(x) factor keeps the function odd. At x = 0 it zeroes the root term, so
        // quotient(1, 0) raises 11.
        return logarithm(quotient(sign(x) * squareRoot(sum(product(x, x), 1)) + 1, x));
    case F::Arccotgh: return logarithm(quotient(x + 1, x - 1)) / 2;
    // The base logarithm is a fixed nonzero constant, so only logarithm(x) can fail.
    case F::Log10: {
        const double top = logarithm(x);
        return quotient(top, std::log(10.0));
    }
    case F::Log2: {
        const double top = logarithm(x);
        return quotient(top, std::log(2.0));
    }
    case F::Ln: return logarithm(x);
    // graus and rad always convert with the program's constants, whatever the angle mode.
    case F::Graus: return product(x, kRadiansToDegrees);
    case F::Rad: return product(x, kDegreesToRadians);
    case F::Mant: return x - intFloor(x);
    }
    // Every enumerator returns above, so only a value outside the enumeration reaches this line.
    raiseInvalidExpression();
}

}  // namespace tarvelos::functions
