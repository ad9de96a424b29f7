/*
 * Works out the trigonometric page's results from typed text: conversion to algebraic form and
 * back, product or quotient, power, and roots. Each entry point first stores pi in estado.Pi. All
 * but the algebraic-to-trigonometric conversion then have a reader parse zkapa and raise flags in
 * estado.marcas, and the branches follow those flags. Moduli and arguments come out as doubles for
 * the drawing. The result texts come from exact fraction arithmetic, the exact-value table or
 * rounding to 3 places. Failures are raised as interpreter errors or shown through the
 * CaixasDasFracoes boxes.
 */
#include "pages/trigonometric/trig_exercises.h"

#include <algorithm>
#include <cmath>

#include "interpreter/arithmetic.h"
#include "interpreter/errors.h"
#include "interpreter/number_text.h"
#include "interpreter/reading.h"
#include "pages/trigonometric/trig_values.h"

namespace tarvelos::pages::trig {

namespace {

double piDaPagina() { return 4.0 * std::atan(1.0); }

double valorDe(clsEquation& eq, const std::string& expressao) { return LerReal(eq, expressao, "i"); }

double arredondar3(double v) { return roundHalfEven(v, 3); }

std::string textoArredondado(double v) { return numberText(arredondar3(v)); }

std::string substituirTodos(std::string texto, std::string_view de, std::string_view para) {
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not rescanned: "1 + -2 i" becomes "1 - 2 i".
  for (auto k = texto.find(de); k != std::string::npos; k = texto.find(de, k + para.size()))
    texto.replace(k, de.size(), para);
  return texto;
}

// "x + y i" with both parts rounded to 3 places.
std::string formaAlgebricaDecimal(double r, double theta) {
  // Each part is checked for overflow before rounding, and the rounding hides cosine residue: r =
  // 2, θ = π/2 gives x ≈ 1.2e-16, rounded to 0.
  return textoArredondado(checkedResult(r * std::cos(theta))) + " + " +
         textoArredondado(checkedResult(r * std::sin(theta))) + " i";
}

// A plain number as typed: an optional "-", digits and at most one ".".
bool numeroSimples(std::string_view t) {
  // "-3.5" and "7." pass; "-", ".", "", "+2" and "1.2.3" fail, since at least one digit is
  // required.
  if (!t.empty() && t.front() == '-') t.remove_prefix(1);
  bool digito = false;
  bool ponto = false;
  for (char c : t) {
    if (c >= '0' && c <= '9') {
      digito = true;
    } else if (c == '.' && !ponto) {
      ponto = true;
    } else {
      return false;
    }
  }
  return digito;
}

// Whether an argument other than a fraction of pi is a plain number or a
// fraction of two plain numbers, so that its numerator and denominator texts
// are its value.
bool argumentoSimples(const LeituraTrigonometrica& l) {
  // "3/4" with texts "3" and "4" passes, but "3 / 4" typed with spaces is not equal to "3/4" and
  // fails.
  if (!l.argumentoExpressao) return false;
  const std::string& e = *l.argumentoExpressao;
  if (!numeroSimples(l.argumentoNumerador) || !numeroSimples(l.argumentoDenominador)) return false;
  return e == l.argumentoNumerador + "/" + l.argumentoDenominador ||
         (e.find('/') == std::string::npos && e == l.argumentoNumerador);
}

}  // namespace

// m = 15 gives {true, 16, false}, m = 5 gives {false, 6, false}, and m = 25 gives {true, 26,
// true}.
RegraDaVista regraDaVista(double m) {
  const bool mudar = m > 12 || m < 2;
  return {mudar, intFloor(m + 1), m > 20};
}

ConversaoEmAlgebrica converterEmAlgebrica(std::string& zkapa, clsEquation& eq, EstadoDaPagina& estado,
                                          CaixasDasFracoes& caixas) {
  estado.Pi = piDaPagina();
  Marcas& marcas = estado.marcas;
  // Flags 3 and 4 mean that the modulus or the argument is read from its expression. Flag 1 means
  // a modulus given as numerator and denominator, and flag 2 an argument given as a fraction of
  // pi.
  const LeituraTrigonometrica l = LerFormaTrigonometrica(zkapa, marcas);

  double r = 0;
  double theta = 0;
  if (marcas.levantada(3)) r = valorDe(eq, *l.moduloExpressao);
  if (marcas.levantada(4)) theta = valorDe(eq, *l.argumentoExpressao);

  std::string texto;
  if (marcas.levantada(3) && marcas.levantada(4)) {
    texto = formaAlgebricaDecimal(r, theta);
    marcas(7) = 1;
  } else if (marcas.levantada(3) && marcas.levantada(2)) {
    theta = checkedDivide(estado.Pi * numeroDoTexto(l.argumentoNumerador), numeroDoTexto(l.argumentoDenominador));
    texto = formaAlgebricaDecimal(r, theta);
    marcas(8) = 1;
  } else if (marcas.levantada(1) && marcas.levantada(4)) {
    // The argument's own value: "2 cis (0.5pi)" is half of pi, not 0.5.
    r = checkedDivide(numeroDoTexto(l.moduloNumerador), numeroDoTexto(l.moduloDenominador));
    texto = formaAlgebricaDecimal(r, theta);
    marcas(9) = 1;
  } else {
    // A plain modulus and a fraction of pi: first the argument into one turn
    // and into lowest terms.
    Operando numerador = l.argumentoNumerador;
    const double an = numeroDoTexto(l.argumentoNumerador);
    const double ad = numeroDoTexto(l.argumentoDenominador);
    // A numerator of a full turn or more is cut to its remainder by 2·den, so 7/3 becomes 1/3. Any
    // remainder by -1 is 0, so that case is set directly.
    if (an >= 2 * ad) {
      const std::int32_t dividendo = toInt32(an);
      const std::int32_t divisor = toInt32(checkedResult(2 * ad));
      if (divisor == 0) raiseDivisionByZero();
      numerador = static_cast<double>(divisor == -1 ? 0 : dividendo % divisor);
    }
    // A numerator or denominator that is not whole leaves no divisor, which is raised as a
    // division by zero. 2/6 reduces by 2 to the key "1/3".
    const auto g = CalcularMdc(numerador, l.argumentoDenominador, caixas);
    if (!g) raiseDivisionByZero();
    const DecimalExato p = paraDecimal(numerador) / *g;
    const DecimalExato q = paraDecimal(l.argumentoDenominador) / *g;
    const std::string chave = p.texto() + "/" + q.texto();

    const Fracao modulo{l.moduloNumerador, l.moduloDenominador};
    // Each part is the modulus fraction times the table's cosine or sine fraction, followed by
    // that entry's radical text.
    if (const auto exatos = valoresExatos(chave)) {
      const ValorExato cosseno = exatos->cosseno;
      const ValorExato seno = exatos->seno;
      const std::string x =
          MultiplicarFracoes(modulo, {static_cast<double>(cosseno.numerador), static_cast<double>(cosseno.denominador)},
                             caixas)
              .texto;
      const std::string y =
          MultiplicarFracoes(modulo, {static_cast<double>(seno.numerador), static_cast<double>(seno.denominador)},
                             caixas)
              .texto;
      r = checkedDivide(numeroDoTexto(l.moduloNumerador), numeroDoTexto(l.moduloDenominador));
      theta = checkedDivide(estado.Pi * p.valor(), q.valor());
      texto = x + " " + std::string(cosseno.radical) + " + " + y + " " + std::string(seno.radical) + " i";
    } else {
      // No exact sine and cosine for this angle: the decimal form of the same number.
      r = checkedDivide(numeroDoTexto(l.moduloNumerador), numeroDoTexto(l.moduloDenominador));
      theta = checkedDivide(estado.Pi * p.valor(), q.valor());
      texto = formaAlgebricaDecimal(r, theta);
    }
  }
  // r and θ go back for the drawing.
  return {substituirTodos(texto, "+ -", "- "), {r, theta}};
}

ConversaoEmTrigonometrica converterEmTrigonometrica(std::string& zkapa, clsEquation& eq, EstadoDaPagina& estado) {
  estado.Pi = piDaPagina();
  std::string semBrancos;
  for (char c : zkapa)
    if (c != ' ') semBrancos += c;
  zkapa = multiplicarPorI(semBrancos);

  const NumeroComplexo z = LerComplexo(eq, zkapa);
  const double a = z.real;
  const double b = z.imag;

  // atan covers only -90° to 90°, and a = 0 gives 0 here; the corrections below fix the quadrant.
  // a = -1, b = 1 gives -45 + 180 = 135, and a = 1, b = -1 gives -45 + 360 = 315.
  const double radianos = a != 0 ? std::atan(checkedDivide(b, a)) : 0;
  double graus = roundHalfEven(checkedResult(180 * radianos / estado.Pi), 3);

  const double s = checkedResult(a * a + b * b);
  std::string modulo;
  // A whole a² + b² sets mark 4 to 50 and writes the modulus as its root to 3 places: 3, 4 gives
  // "5" and 1, 1 gives "1.414". Otherwise the text is "sqr (...)", as for 0.5, 0.5.
  if (numberText(s).find('.') == std::string::npos) {
    modulo = textoArredondado(std::sqrt(s));
    estado.marcas(4) = 50;
  }
  // a² + b² to 2 places, or to as many more (up to 10) as keep a modulus
  // that is not 0 from being written as 0.
  double quadrado = roundHalfEven(s, 2);
  // s = 0.00004 rounds to 0 at 2, 3 and 4 places and to 0.00004 at 5. Beyond 10 places the raw s
  // is kept.
  for (int casas = 3; s != 0 && quadrado == 0 && casas <= 10; ++casas) quadrado = roundHalfEven(s, casas);
  if (s != 0 && quadrado == 0) quadrado = s;

  if (a < 0) graus += 180;
  if (a > 0 && b < 0) graus += 360;
  if (a == 0 && b > 0) graus = 90;
  if (a == 0 && b < 0) graus = 270;

  std::string angulo;
  // A degree value without a named angle is written in radians to 3 places, so 100° gives 1.745.
  if (const auto notavel = anguloNotavel(graus))
    angulo = std::string(*notavel);
  else
    angulo = textoArredondado(estado.Pi * graus / 180);

  if (quadrado == 1) modulo.clear();
  std::string texto;
  if (estado.marcas(4) == 50)
    texto = modulo + " cis ( " + angulo + " )";
  else
    texto = "sqr (" + numberText(quadrado) + ") cis ( " + angulo + " )";
  return {texto, a, b, std::sqrt(s)};
}

OperacaoTrigonometrica operarNaFormaTrigonometrica(bool quociente, const std::string& texto1,
                                                   const std::string& texto2, std::string& zkapa,
                                                   clsEquation& eq, EstadoDaPagina& estado,
                                                   CaixasDasFracoes& caixas) {
  estado.Pi = piDaPagina();
  Marcas& marcas = estado.marcas;
  OperacaoTrigonometrica op;

  // zkapa holds each text in turn, so when a reading stops, the scratch box shows the operand
  // being read.
  zkapa = texto1;
  const LeituraTrigonometrica l1 = LerPrimeiroComplexo(zkapa, marcas);
  op.z1 = {valorDe(eq, *l1.moduloExpressao), valorDe(eq, *l1.argumentoExpressao)};
  zkapa = texto2;
  const LeituraTrigonometrica l2 = LerSegundoComplexo(zkapa, marcas);
  op.z2 = {valorDe(eq, *l2.moduloExpressao), valorDe(eq, *l2.argumentoExpressao)};

  // 2 cis 1 times 3 cis 0.5 gives 6 cis 1.5, and the quotient gives 0.667 cis 0.5.
  const double r = quociente ? checkedDivide(op.z1.r, op.z2.r) : checkedResult(op.z1.r * op.z2.r);
  const double t = quociente ? op.z1.theta - op.z2.theta : op.z1.theta + op.z2.theta;
  op.resultado = {arredondar3(r), arredondar3(checkedResult(t))};

  std::string textoModulo = numberText(op.resultado.r);
  // The moduli are combined exactly from their numerator and denominator texts: 1/2 times 2/3 is
  // 2/6, written "1/3".
  if (marcas.levantada(1) && marcas.levantada(5)) {
    const Fracao a{l1.moduloNumerador, l1.moduloDenominador};
    const Fracao b{l2.moduloNumerador, l2.moduloDenominador};
    textoModulo = (quociente ? DividirFracoes(a, b, caixas) : MultiplicarFracoes(a, b, caixas)).texto;
  }
  std::string textoArgumento = numberText(op.resultado.theta) + " )";
  // The arguments are added or subtracted as fractions of pi within one turn: 3/4 + 1/2 is 10/8,
  // reduced to 5/4 and written "5/4 pi )".
  if (marcas.levantada(3) && marcas.levantada(7)) {
    const Fracao a{l1.argumentoNumerador, l1.argumentoDenominador};
    const Fracao b{l2.argumentoNumerador, l2.argumentoDenominador};
    if (quociente) {
      const auto diferenca = SubtrairArgumentos(a, b, caixas);
      // The capacity box has already been shown, so op goes back with parado set and no text.
      if (!diferenca) {
        op.parado = true;
        return op;
      }
      textoArgumento = diferenca->texto + " pi )";
    } else {
      textoArgumento = SomarArgumentos(a, b, caixas).texto + " pi )";
    }
  }

  op.maior = std::max({op.z1.r, op.z2.r, op.resultado.r});
  op.texto = textoModulo + " cis ( " + textoArgumento;
  return op;
}

PotenciaTrigonometrica potenciaNaFormaTrigonometrica(std::string& zkapa, int n, clsEquation& eq,
                                                     EstadoDaPagina& estado, CaixasDasFracoes& caixas) {
  estado.Pi = piDaPagina();
  Marcas& marcas = estado.marcas;
  const LeituraTrigonometrica l = LerFormaTrigonometrica(zkapa, marcas);
  PotenciaTrigonometrica pot;

  std::string textoModulo;
  // Without flag 3, the numerator and denominator are raised to n separately: 2/3 with n = 3 gives
  // "8/27", and 2/1 gives "8".
  if (marcas.levantada(3)) {
    // The power of the modulus itself, rounded once: (sqr(2))² is 2.
    pot.z.r = valorDe(eq, *l.moduloExpressao);
    pot.potencia.r = checkedResult(std::pow(pot.z.r, n));
    textoModulo = textoArredondado(pot.potencia.r);
  } else {
    const double mn = numeroDoTexto(l.moduloNumerador);
    const double md = numeroDoTexto(l.moduloDenominador);
    pot.z.r = checkedDivide(mn, md);
    pot.potencia.r = checkedResult(std::pow(pot.z.r, n));
    textoModulo = numberText(checkedResult(std::pow(mn, n)));
    if (md != 1) textoModulo += "/" + numberText(checkedResult(std::pow(md, n)));
  }

  std::string textoArgumento;
  // A simple argument has only its numerator multiplied and is not reduced, so "3/4" with n = 2
  // gives "6 /4 )". Any other expression gives n·θ to 3 places.
  if (marcas.levantada(4)) {
    pot.z.theta = valorDe(eq, *l.argumentoExpressao);
    pot.potencia.theta = checkedResult(n * pot.z.theta);
    if (argumentoSimples(l)) {
      textoArgumento = numberText(checkedResult(n * numeroDoTexto(l.argumentoNumerador)));
      if (numeroDoTexto(l.argumentoDenominador) != 1) textoArgumento += " /" + l.argumentoDenominador;
    } else {
      textoArgumento = textoArredondado(pot.potencia.theta);
    }
    textoArgumento += " )";
  } else {
    // The result is reduced but not brought into one turn: 1/3 with n = 3 gives "1 pi )", and 3/4
    // with n = 4 gives "3 pi )".
    const double nAn = checkedResult(n * numeroDoTexto(l.argumentoNumerador));
    const auto g = CalcularMdc(nAn, l.argumentoDenominador, caixas);
    if (!g) raiseDivisionByZero();
    const DecimalExato p = DecimalExato::deDouble(nAn) / *g;
    const DecimalExato q = paraDecimal(l.argumentoDenominador) / *g;
    const double an = numeroDoTexto(l.argumentoNumerador);
    const double ad = numeroDoTexto(l.argumentoDenominador);
    pot.z.theta = checkedDivide(estado.Pi * an, ad);
    pot.potencia.theta = checkedDivide(estado.Pi * n * an, ad);
    textoArgumento = q != DecimalExato::inteiro(1) ? p.texto() + " pi/" + q.texto() + " )" : p.texto() + " pi )";
  }

  // A negative modulus turns the point round; the circles and the view go by
  // the magnitudes.
  pot.maior = std::max(std::abs(pot.z.r), std::abs(pot.potencia.r));
  pot.texto = textoModulo + " cis ( " + textoArgumento;
  return pot;
}

RaizesTrigonometricas raizesNaFormaTrigonometrica(std::string& zkapa, int n, clsEquation& eq,
                                                  EstadoDaPagina& estado) {
  estado.Pi = piDaPagina();
  Marcas& marcas = estado.marcas;
  const LeituraTrigonometrica l = LerFormaTrigonometrica(zkapa, marcas);
  RaizesTrigonometricas raizes;

  const double mn = valorDe(eq, l.moduloNumerador);
  const double md = valorDe(eq, l.moduloDenominador);
  raizes.z.r = checkedDivide(mn, md);

  const bool dePi = marcas.levantada(2);
  std::string textoDoNumerador = l.argumentoNumerador;
  double an = 0;
  double ad = 1;
  // For a fraction of pi, θ is π·an/ad rounded to 3 places; a simple argument gives an/ad itself.
  if (dePi || argumentoSimples(l)) {
    an = valorDe(eq, l.argumentoNumerador);
    ad = valorDe(eq, l.argumentoDenominador);
    raizes.z.theta = checkedDivide(an, ad);
    if (dePi) raizes.z.theta = arredondar3(estado.Pi * raizes.z.theta);
  } else {
    // An argument such as "0.5pi" or "sqr(3)": its own value stands for the numerator.
    raizes.z.theta = valorDe(eq, *l.argumentoExpressao);
    an = raizes.z.theta;
    textoDoNumerador = textoArredondado(an);
  }

  if (raizes.z.r < 0) raiseInvalidArgument();
  // r = 8 and n = 3 give rho = 2, the modulus that every root shares.
  raizes.rho = checkedResult(std::pow(raizes.z.r, 1.0 / n));
  raizes.maior = std::max(raizes.z.r, raizes.rho);

  const std::string rho3 = textoArredondado(raizes.rho);
  // n·ad is the denominator of every root, so a zero is raised before the loop divides by it.
  const double nAd = checkedResult(n * ad);
  if (nAd == 0) raiseDivisionByZero();
  // Root k has the argument (θ + 2kπ)/n, and its texts are not reduced: 1/2 pi with n = 3 gives "1
  // pi / 6", "5 pi / 6" and "9 pi / 6".
  for (int k = 0; k < n; ++k) {
    const double doisKAd = checkedResult(2.0 * k * ad);
    if (dePi) {
      const double numerador = checkedResult(an + doisKAd);
      raizes.textos.push_back(rho3 + " cis ( " + numberText(numerador) + " pi / " + numberText(nAd) + " )");
      raizes.angulos.push_back(estado.Pi * numerador / nAd);
    } else if (k == 0) {
      raizes.textos.push_back(rho3 + " cis ( ( " + textoDoNumerador + " ) / " + numberText(nAd) + " )");
      raizes.angulos.push_back(an / nAd);
    } else {
      raizes.textos.push_back(rho3 + " cis ( ( " + textoDoNumerador + " + " + numberText(doisKAd) + " pi ) / " +
                              numberText(nAd) + " )");
      raizes.angulos.push_back((an + doisKAd * estado.Pi) / nAd);
    }
  }
  // textos and angulos each hold n entries, in the order of k.
  return raizes;
}

}  // namespace tarvelos::pages::trig
