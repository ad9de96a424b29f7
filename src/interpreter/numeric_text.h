#pragma once
// Numbers taken straight from a typed text, without the interpreter, the way
// the platform's numeric conversion takes them: blanks around the number, an
// optional sign, digits with at most one decimal point, and an optional
// exponent ("e", "E", "d" or "D", an optional sign and digits). Nothing else
// counts: no letters, no expressions, no complex numbers, no empty text.

#include <cstddef>
#include <optional>
#include <string_view>

namespace tarvelos {

// The length of the number that `text` begins with (no blanks skipped), or 0
// when it begins with none. An exponent counts only when digits follow it:
// "2e" is the number 2 followed by an "e".
std::size_t numberPrefixLength(std::string_view text);

// Whether the text, spaces and tabs around it aside, is one number.
bool isNumericText(std::string_view text);

// The value of a numeric text; nothing for any other text. A value beyond the
// range of the doubles comes back infinite with its sign, one below their
// smallest step as 0.
std::optional<double> numericTextValue(std::string_view text);

// The value of the number that the text begins with, spaces and tabs before it
// skipped; 0 when it begins with none: "10abc" gives 10, "abc" 0.
double leadingNumberValue(std::string_view text);

}  // namespace tarvelos
