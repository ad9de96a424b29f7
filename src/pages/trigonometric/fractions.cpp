#include "pages/trigonometric/fractions.h"

#include <cmath>

#include "interpreter/errors.h"
#include "interpreter/numeric_text.h"

namespace tarvelos::pages::trig {

double numeroDoTexto(std::string_view texto) {
  const std::optional<double> valor = numericTextValue(texto);
  if (!valor) raiseTypeMismatch();
  if (std::isinf(*valor)) raiseOverflow();
  return *valor;
}

DecimalExato paraDecimal(const Operando& operando) {
  if (const auto* texto = std::get_if<std::string>(&operando)) {
    const auto valor = DecimalExato::deTexto(*texto);
    if (!valor) raiseTypeMismatch();
    return *valor;
  }
  if (const auto* numero = std::get_if<double>(&operando)) return DecimalExato::deDouble(*numero);
  return std::get<DecimalExato>(operando);
}

std::optional<DecimalExato> CalcularMdc(const Operando& x, const Operando& y, CaixasDasFracoes& caixas) {
  auto numerico = [](const Operando& o) {
    const auto* texto = std::get_if<std::string>(&o);
    return !texto || isNumericText(*texto);
  };
  // No box of its own for an operand that is not a whole number: the caller
  // fails right after on the missing divisor and shows the box that says so.
  if (!numerico(x) || !numerico(y)) return std::nullopt;
  DecimalExato a, b;
  try {
    a = paraDecimal(x);
    b = paraDecimal(y);
  } catch (const InterpreterError&) {
    caixas.erroDesconhecido();
    return std::nullopt;
  }
  if (!a.inteiroExato() || !b.inteiroExato()) return std::nullopt;
  return DecimalExato::mdc(a, b);
}

namespace {

struct Reduzida {
  DecimalExato n, m, p, q;
};

// n/m divided by their greatest common divisor; a failed divisor leaves
// nothing to divide by, which is a division by zero.
Reduzida reduzir(const DecimalExato& n, const DecimalExato& m, CaixasDasFracoes& caixas) {
  const auto g = CalcularMdc(n, m, caixas);
  if (!g) raiseDivisionByZero();
  return {n, m, n / *g, m / *g};
}

bool sinaisOpostos(const DecimalExato& a, const DecimalExato& b) {
  return (a.sinal() < 0 && b.sinal() > 0) || (a.sinal() > 0 && b.sinal() < 0);
}

// p into [0, 2q) for a positive q: the remainder of p by 2q, with p's sign,
// then one turn more when it is on the other side of zero from q. Done on
// 64-bit integers: a value beyond them is an overflow.
DecimalExato umaVolta(const DecimalExato& p, const DecimalExato& q) {
  const auto a = p.paraInt64();
  const auto duasVezes = (q + q).paraInt64();
  if (!a || !duasVezes) raiseOverflow();
  if (*duasVezes == 0) raiseDivisionByZero();
  std::int64_t resto = *a % *duasVezes;
  if ((resto < 0 && *duasVezes > 0) || (resto > 0 && *duasVezes < 0)) resto += *duasVezes;
  return DecimalExato::inteiro(resto);
}

ResultadoDaFracao argumento(const DecimalExato& n, const DecimalExato& m, std::string_view textoDePi,
                            CaixasDasFracoes& caixas) {
  const Reduzida r = reduzir(n, m, caixas);
  ResultadoDaFracao resultado{r.n, r.m, umaVolta(r.p, r.q), r.q, {}};
  const DecimalExato& p = resultado.numeradorReduzido;
  const DecimalExato& q = resultado.denominadorReduzido;
  if (p == q)
    resultado.texto = textoDePi;
  else if (q == DecimalExato::inteiro(1))
    resultado.texto = p.texto();
  else
    resultado.texto = p.texto() + "/" + q.texto();
  return resultado;
}

ResultadoDaFracao modulo(const DecimalExato& n, const DecimalExato& m, CaixasDasFracoes& caixas) {
  const Reduzida r = reduzir(n, m, caixas);
  ResultadoDaFracao resultado{r.n, r.m, r.p, r.q, {}};
  if (r.p == r.q)
    resultado.texto = "1";
  else if (r.q == DecimalExato::inteiro(1))
    resultado.texto = r.p.texto();
  else
    resultado.texto = (sinaisOpostos(r.p, r.q) ? "-" : "") + r.p.absoluto().texto() + "/" +
                      r.q.absoluto().texto();
  return resultado;
}

struct Operandos {
  DecimalExato a, b, c, d;
};

Operandos converter(const Fracao& ab, const Fracao& cd) {
  return {paraDecimal(ab.numerador), paraDecimal(ab.denominador), paraDecimal(cd.numerador),
          paraDecimal(cd.denominador)};
}

}  // namespace

ResultadoDaFracao SomarArgumentos(const Fracao& ab, const Fracao& cd, CaixasDasFracoes& caixas) {
  const Operandos o = converter(ab, cd);
  return argumento(o.a * o.d + o.c * o.b, o.b * o.d, "", caixas);
}

std::optional<ResultadoDaFracao> SubtrairArgumentos(const Fracao& ab, const Fracao& cd,
                                                    CaixasDasFracoes& caixas) {
  try {
    const Operandos o = converter(ab, cd);
    return argumento(o.a * o.d - o.c * o.b, o.b * o.d, "1", caixas);
  } catch (const InterpreterError&) {
    caixas.capacidadeExcedida();
    return std::nullopt;
  }
}

ResultadoDaFracao MultiplicarFracoes(const Fracao& ab, const Fracao& cd, CaixasDasFracoes& caixas) {
  const Operandos o = converter(ab, cd);
  return modulo(o.a * o.c, o.b * o.d, caixas);
}

ResultadoDaFracao DividirFracoes(const Fracao& ab, const Fracao& cd, CaixasDasFracoes& caixas) {
  const Operandos o = converter(ab, cd);
  return modulo(o.a * o.d, o.b * o.c, caixas);
}

}  // namespace tarvelos::pages::trig
