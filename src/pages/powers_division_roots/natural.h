#pragma once
// The exponents and root indices that the student types are whole numbers that
// the pages read from the text themselves, without the interpreter.

#include <QString>
#include <limits>
#include <optional>

class QLineEdit;

namespace tarvelos::pages {
class Execucao;
}

namespace tarvelos::pages::pdr {

// The number that the whole text reads as, blanks around it ignored, when it is
// one plain decimal number (a sign, digits with a decimal point, an exponent);
// nothing otherwise, nor for a number beyond double precision.
std::optional<double> numeroDoTexto(const QString& texto);

// The natural number n of an exponent or index box: the text reads as one
// number, at least 1 and whole. There is no upper bound.
std::optional<double> numeroNatural(const QString& texto);

// n from an exponent or index box; when it is not a natural number up to
// `maximo`, the notice "Esse não é um valor válido para n." empties the box,
// gives it the focus and stops the run.
double lerNatural(Execucao& ex, QLineEdit* caixa, double maximo = std::numeric_limits<double>::infinity());

// A number z and its natural n: z's box must be filled and loses a leading "+",
// then n is taken as lerNatural takes it, and last z is read into the page's
// variables. Returns n.
double lerComplexoENatural(Execucao& ex, QLineEdit* caixa, QLineEdit* caixaDoN, double& parteReal,
                           double& parteImaginaria, double maximo = std::numeric_limits<double>::infinity());

}  // namespace tarvelos::pages::pdr
