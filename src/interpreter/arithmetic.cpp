#include "interpreter/arithmetic.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "interpreter/errors.h"

namespace tarvelos {

double checkedResult(double v) {
    if (!std::isfinite(v)) raiseOverflow();
    return v;
}

double checkedDivide(double a, double b) {
    if (b == 0) raiseDivisionByZero();
    return checkedResult(a / b);
}

float toSingle(double v) {
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) raiseOverflow();
    return static_cast<float>(v);
}

double roundToWholeHalfEven(double x) {
    // Works independently of the floating-point rounding mode: the fraction
    // x - floor(x) is exact for every double.
    const double lower = std::floor(x);
    const double fraction = x - lower;
    if (fraction > 0.5) return lower + 1;
    if (fraction < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

std::int32_t toInt32(double v) {
    if (!std::isfinite(v)) raiseOverflow();
    const double r = roundToWholeHalfEven(v);
    if (r < -2147483648.0 || r > 2147483647.0) raiseOverflow();
    return static_cast<std::int32_t>(r);
}

std::int16_t toInt16(double v) {
    if (!std::isfinite(v)) raiseOverflow();
    const double r = roundToWholeHalfEven(v);
    if (r < -32768.0 || r > 32767.0) raiseOverflow();
    return static_cast<std::int16_t>(r);
}

double roundHalfEven(double x, int places) {
    if (places < 0) raiseInvalidArgument();
    if (!std::isfinite(x)) raiseOverflow();
    // A double has at most 1074 digits after the point: beyond that it is exact.
    if (places > 1100) return x + 0.0;
    // The exact decimal expansion rounded with ties to even, then read back.
    std::array<char, 320 + 1100> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                       std::chars_format::fixed, places);
    double rounded = 0;
    const auto read = std::from_chars(buffer.data(), written.ptr, rounded, std::chars_format::fixed);
    if (read.ec != std::errc()) return x + 0.0;  // subnormal x at very many places: already exact
    return rounded + 0.0;                        // -0 + 0 is +0
}

double intFloor(double x) { return std::floor(x); }

}  // namespace tarvelos
