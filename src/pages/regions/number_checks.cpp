/*
 * Both functions convert the box text to a std::string and pass it to the interpreter's
 * numeric-text functions.
 */
#include "pages/regions/number_checks.h"

#include "interpreter/numeric_text.h"

namespace tarvelos::pages::regioes {

std::optional<double> numeroSimples(const QString& texto) { return numericTextValue(texto.toStdString()); }

double numeroInicial(const QString& texto) { return leadingNumberValue(texto.toStdString()); }

}  // namespace tarvelos::pages::regioes
