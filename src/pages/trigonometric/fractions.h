#pragma once
// The page's exact fraction arithmetic: moduli as reduced fractions p/q,
// arguments as reduced fractions of pi brought into [0, 2), and their texts.
// Plain C++, no Qt: the boxes that the arithmetic shows go through
// CaixasDasFracoes, which the page implements with its message boxes.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "pages/trigonometric/exact_decimal.h"

namespace tarvelos::pages::trig {

// An operand as the page holds it: a text cut out of a typed number, a number
// the page computed, or an exact decimal.
using Operando = std::variant<std::string, double, DecimalExato>;

// The boxes of the fraction arithmetic.
class CaixasDasFracoes {
 public:
  virtual ~CaixasDasFracoes() = default;
  // "Erro desconhecido.": information icon, title "Fracções".
  virtual void erroDesconhecido() = 0;
  // "Foi excedida a capacidade do programa.": information icon, title "Fracções".
  virtual void capacidadeExcedida() = 0;
};

// A text as a double: a text that is not numeric (isNumericText) raises the
// type-mismatch error, one beyond the double range the overflow error.
double numeroDoTexto(std::string_view texto);
// An operand as an exact decimal, with the same errors.
DecimalExato paraDecimal(const Operando& operando);

// The greatest common divisor of two whole values (`CalcularMdc`). Nothing,
// and no box, when one is not numeric or not whole; nothing, after
// "Erro desconhecido.", when one is beyond the exact decimals.
std::optional<DecimalExato> CalcularMdc(const Operando& x, const Operando& y, CaixasDasFracoes& caixas);

struct Fracao {
  Operando numerador;
  Operando denominador;
};

struct ResultadoDaFracao {
  DecimalExato numeradorResultado;    // n, unreduced
  DecimalExato denominadorResultado;  // m
  DecimalExato numeradorReduzido;     // p
  DecimalExato denominadorReduzido;   // q
  std::string texto;                  // `TextoFracao`
};

// a/b + c/d as a fraction of pi in [0, 2): "" for pi itself, "p" for a whole
// number of pi, "p/q" otherwise. Errors reach the caller.
ResultadoDaFracao SomarArgumentos(const Fracao& ab, const Fracao& cd, CaixasDasFracoes& caixas);
// a/b - c/d the same way, "1" for pi itself. Every failure inside shows
// "Foi excedida a capacidade do programa." and gives nothing.
std::optional<ResultadoDaFracao> SubtrairArgumentos(const Fracao& ab, const Fracao& cd,
                                                    CaixasDasFracoes& caixas);
// a/b · c/d and a/b ÷ c/d, reduced: "1", the whole number "p", or "p/q" with
// its sign in front. Errors reach the caller.
ResultadoDaFracao MultiplicarFracoes(const Fracao& ab, const Fracao& cd, CaixasDasFracoes& caixas);
ResultadoDaFracao DividirFracoes(const Fracao& ab, const Fracao& cd, CaixasDasFracoes& caixas);

}  // namespace tarvelos::pages::trig
