#pragma once

#include <cstdint>

namespace tarvelos {

// Checked arithmetic: the program reports overflow, division by zero and bad
// arguments as numbered errors instead of carrying infinities or NaNs around.

// v itself; an infinite or not-a-number value raises the overflow error (6).
double checkedResult(double v);

// a / b; b == 0 raises the division-by-zero error (11), an overflowing
// quotient the overflow error (6).
double checkedDivide(double a, double b);

// v as a single-precision real; a value beyond the float range, or not
// finite, raises the overflow error (6).
float toSingle(double v);

// v rounded to the nearest whole number, ties to the even neighbour (2.5 -> 2,
// 3.5 -> 4); outside the target range, or not finite, raises 6.
std::int32_t toInt32(double v);
std::int16_t toInt16(double v);

// x rounded to `places` decimal places, a tie going to the even digit; the
// tie is judged on the exact binary value of x (0.03125 -> 0.0312 at 4
// places, while 1.005, stored a little below, gives 1 at 2 places). Never
// returns -0. Negative places raise 5; a non-finite x raises 6.
double roundHalfEven(double x, int places);

// The greatest whole number not above x.
double intFloor(double x);

// x rounded to a whole number, ties to even, still as a double (no range check).
double roundToWholeHalfEven(double x);

}  // namespace tarvelos
