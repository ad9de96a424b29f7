#pragma once
// The two ways the regions pages take a number straight from a box's text,
// without the interpreter (see interpreter/numeric_text.h).

#include <QString>
#include <optional>

namespace tarvelos::pages::regioes {

// The value of a plain numeric text: blanks around it, a sign, digits with a
// decimal point, an exponent. Nothing for any other text (letters, an
// expression, a complex number, an empty text). A value beyond the range of the
// arithmetic comes back infinite.
std::optional<double> numeroSimples(const QString& texto);

// The number that the text begins with (blanks before it skipped), or 0 when
// it begins with none: "10abc" gives 10, "abc" 0.
double numeroInicial(const QString& texto);

}  // namespace tarvelos::pages::regioes
