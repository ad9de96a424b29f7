#pragma once

#include <string>

namespace tarvelos {

// The way the program writes a number, in result texts and in the texts it
// joins into expressions: at most 15 significant digits (ties to even), the
// shortest such form, "." as the decimal point, never an exponent
// (1E-20 -> "0.00000000000000000001"), "-" before a negative value and no
// sign before a positive one; zero, negative zero included, is "0".
// A value that is not finite raises the overflow error (6).
std::string numberText(double v);

}  // namespace tarvelos
