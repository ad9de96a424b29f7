#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvelos::functions {

// The functions a typed expression may call, known by their opener ("sin(").
enum class Function : std::uint8_t {
    Abs, Arctg, Cos, Exp, Fix, Int, Log, Rnd, Sgn, Sin, Sqr, Tg, Min, Max, Random, Mod, Logn,
    Rand, Sec, Cosec, Cotg, Arcsin, Arccos, Arcsec, Arccosec, Arccotg, Sinh, Cosh, Tgh, Sech,
    Cosech, Cotgh, Arcsinh, Arccosh, Arctgh, Arcsech, Arccosech, Arccotgh, Log10, Log2, Ln,
    Graus, Rad, Mant
};

// The function of a lower-case opener text, name and "(" included.
std::optional<Function> find(std::string_view opener);

// The value for the first (x) and last (y) value inside the parentheses.
// `degrees` is the interpreter's angle mode. Raises 5, 6 or 11 as the
// arithmetic demands.
double call(Function f, double x, double y, bool degrees);

// Degrees to radians and back, as the program has always used them (not the
// exact pi/180 and 180/pi).
inline constexpr double kDegreesToRadians = 0.01745329251995;
inline constexpr double kRadiansToDegrees = 57.2957795131;

}  // namespace tarvelos::functions
