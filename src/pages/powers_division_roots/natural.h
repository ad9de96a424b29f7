#pragma once
// The exponents and root indices that the student types are whole numbers that
// the pages read from the text themselves, without the interpreter.

#include <QString>
#include <optional>

namespace tarvelos::pages::pdr {

// The number that the whole text reads as, blanks around it ignored, when it is
// one plain decimal number (a sign, digits with a decimal point, an exponent);
// nothing otherwise, nor for a number beyond double precision.
std::optional<double> numeroDoTexto(const QString& texto);

// The natural number n of an exponent or index box: the text reads as one
// number, at least 1 and whole. There is no upper bound.
std::optional<double> numeroNatural(const QString& texto);

}  // namespace tarvelos::pages::pdr
