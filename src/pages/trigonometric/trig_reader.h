#pragma once
// Reading a number typed as r cis (θ): the text is cut into a modulus part and
// an argument part, each prepared both as an exact fraction (numerator and
// denominator texts; the argument as a fraction of pi) and as an expression
// for the interpreter, and flags say which of the two fits each part.
// Plain C++, no Qt.

#include <array>
#include <optional>
#include <string>

namespace tarvelos::pages::trig {

// The page's flags (`Marcas`), indices 1 to 20.
class Marcas {
 public:
  int& operator()(int k) { return v_.at(static_cast<std::size_t>(k)); }
  int operator()(int k) const { return v_.at(static_cast<std::size_t>(k)); }
  bool levantada(int k) const { return (*this)(k) != 0; }
  // Flags 1 to `ate` back to 0.
  void baixar(int ate = 20) {
    for (int k = 1; k <= ate; ++k) v_.at(static_cast<std::size_t>(k)) = 0;
  }

 private:
  std::array<int, 21> v_{};
};

struct LeituraTrigonometrica {
  std::string moduloNumerador;       // `ModuloNumerador`
  std::string moduloDenominador;     // `ModuloDenominador` ("1" when there is no "/")
  std::string argumentoNumerador;    // `ArgumentoNumerador`, a multiple of pi for a fraction of pi
  std::string argumentoDenominador;  // `ArgumentoDenominador`
  // `ModuloExpressao` and `ArgumentoExpressao`: the single-number reader
  // writes them only for a part that is an expression.
  std::optional<std::string> moduloExpressao;
  std::optional<std::string> argumentoExpressao;
};

// Every reader first rewrites `zkapa` (the scratch box's text) as it leaves it:
// without blanks, and for the two readers of a pair also without "*". A part
// with more than one "/" is refused with "Expressão inválida" (error 1103):
// the fraction would keep only its first two terms.

// The single-number reader (`LerFormaTrigonometrica`): flags 1 modulus plain,
// 3 modulus an expression, 2 argument a fraction of pi, 4 argument another
// expression. A plain modulus may stand in parentheses.
LeituraTrigonometrica LerFormaTrigonometrica(std::string& zkapa, Marcas& marcas);

// The readers of z1 and z2 of a product or quotient (`LerPrimeiroComplexo`,
// `LerSegundoComplexo`): flags 1/2 (z1 modulus plain / expression), 3/4 (z1
// argument a fraction of pi / other), 9 when z1's argument has no "pi"; 5/6,
// 7/8 and 10 (always) for z2. Both expressions are always written, whole.
LeituraTrigonometrica LerPrimeiroComplexo(std::string& zkapa, Marcas& marcas);
LeituraTrigonometrica LerSegundoComplexo(std::string& zkapa, Marcas& marcas);

}  // namespace tarvelos::pages::trig
