#pragma once

#include <string>
#include <string_view>

#include "interpreter/equation.h"

namespace tarvelos {

// A complex number as its real and imaginary parts.
struct NumeroComplexo {
    double real = 0;
    double imag = 0;
};

// The text without its leading and trailing blanks.
std::string trimBlanks(std::string_view text);

// True when the text holds nothing but blanks: an empty box.
bool isBlankText(std::string_view text);

// The box's text after removing a leading "+": when the trimmed text begins
// with "+", the first "+" is removed and any blanks before it stay; otherwise
// the text is returned unchanged. The pages that accept a leading "+" write
// the result back into the box when it changed.
std::string dropLeadingPlus(std::string_view boxText);

// Reads a typed complex number a + bi with the page's interpreter object: the
// trimmed text is evaluated with i = 0, which gives a, and then, followed by
// "-(a)", with i = 1, which gives b. A text that is not of that form (where
// the value does not grow linearly with i, such as "i^2") is refused with
// error 1103: a third evaluation with i = 2 must give a + 2b. Errors of the
// interpreter pass through unchanged.
NumeroComplexo LerComplexo(clsEquation& eq, std::string_view text);

// Reads a real value: the trimmed text evaluated with the variable at 0.
double LerReal(clsEquation& eq, std::string_view text, std::string_view variable = "i");

// The compact result text of a complex number ("2+3i", "2-i", "-3i", "0"),
// for parts already rounded by the caller. Changes nothing but its result.
std::string FormatarComplexo(double p, double q);

}  // namespace tarvelos
