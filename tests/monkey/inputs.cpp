#include "inputs.h"

#include <array>

namespace tarvelos::testing {

namespace {

int ate(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

template <std::size_t N>
QString umDe(std::mt19937& rng, const std::array<const char*, N>& textos) {
  return QString::fromUtf8(textos[static_cast<std::size_t>(ate(rng, static_cast<int>(N)))]);
}

// A real number as the books and the pages' own examples write one, and some
// that no page expects (huge, tiny, a comma, a division by zero).
QString real(std::mt19937& rng) {
  static const std::array<const char*, 14> simples = {
      "0", "1", "-1", "2", "-3", "0.5", "-2.5", "1/3", "-7/2", "5/2", "9/2", "-0", "((2))", "0.0001"};
  static const std::array<const char*, 10> raizes = {
      "sqr(2)", "sqr(3)/2", "9sqr(2)/2", "-sqr(3)", "2sqr(3)", "sqr(0)", "sqr(-1)", "sqr(2)/2", "sqr(4)", "1/sqr(2)"};
  static const std::array<const char*, 20> extremos = {
      "10^39", "10^38", "2*10^38", "10^-39", "10^308", "10^(-300)", "1E+30", "1e-45", "3.4E+38", "99999999999",
      "2^31", "-2147483648", "1,5E3", "2,5", "4/0", "0/0", "pi", "2pi", "pi/2", "-pi"};
  switch (ate(rng, 6)) {
    case 0: return QString::number(ate(rng, 25) - 12);
    case 1: return QString::number(std::uniform_real_distribution<double>(-30, 30)(rng), 'g', 4);
    case 2: case 3: return umDe(rng, simples);
    case 4: return umDe(rng, raizes);
    default: return umDe(rng, extremos);
  }
}

// A part of a complex number: a zero part now and then, which several pages
// read as a case of its own (a real number, a pure imaginary).
QString parte(std::mt19937& rng) { return ate(rng, 5) == 0 ? QStringLiteral("0") : real(rng); }

QString complexo(std::mt19937& rng) {
  const QString a = parte(rng), b = parte(rng);
  switch (ate(rng, 12)) {
    case 0: case 1: return a + QStringLiteral("+") + b + QStringLiteral("i");
    case 2: return a + QStringLiteral("-") + b + QStringLiteral("i");
    case 3: return b + QStringLiteral("i");
    case 4: return umDe(rng, std::array<const char*, 6>{"i", "-i", "0i", "-0i", "sqr(3)*i", "2sqr(2)i"});
    case 5: return a + QStringLiteral("+") + b + QStringLiteral("*i");
    case 6: return QStringLiteral("(") + a + QStringLiteral(")+(") + b + QStringLiteral(")i");
    // A leading "+", which some pages drop from the box and others refuse.
    case 7: return QStringLiteral("+") + a + QStringLiteral("+") + b + QStringLiteral("i");
    case 8: return QStringLiteral("  +") + b + QStringLiteral("i");
    case 9: return a + QStringLiteral("+0i");
    case 10: return QStringLiteral("0") + QLatin1String(ate(rng, 2) ? "+" : "-") + b + QStringLiteral("i");
    default: return a;
  }
}

// An argument: mostly a multiple of pi as the books write it ("7pi/6", "0pi",
// "-pi/2"), which the trigonometric page reads as an exact fraction.
QString angulo(std::mt19937& rng) {
  static const std::array<const char*, 12> coeficientes = {"", "", "0", "1", "2", "3", "5", "7", "11", "-", "-2",
                                                           "0.5"};
  static const std::array<const char*, 8> divisores = {"", "", "/2", "/3", "/4", "/6", "/12", "/0"};
  switch (ate(rng, 6)) {
    case 0: return real(rng);
    case 1: return umDe(rng, std::array<const char*, 6>{"pi+pi", "x", "pi/", "pi(2)", "2*pi/3", "(pi)"});
    default: {
      // One draw a statement, here and below: the order in which the operands
      // of one expression are drawn is the compiler's, and a seed must give
      // the same texts with g++ and with clang++.
      const QString coeficiente = umDe(rng, coeficientes);
      return coeficiente + QStringLiteral("pi") + umDe(rng, divisores);
    }
  }
}

QString trigonometrico(std::mt19937& rng) {
  const QString r = ate(rng, 4) == 0 ? QString() : real(rng);
  const QString arg = angulo(rng);
  switch (ate(rng, 7)) {
    case 0: case 1: case 2: return r + QStringLiteral(" cis (") + arg + QStringLiteral(")");
    case 3: return r + QStringLiteral("cis(") + arg + QStringLiteral(")");
    case 4: return r + QStringLiteral(" cis ") + arg;
    case 5: return r + QStringLiteral(" cis (") + arg;
    default: return QStringLiteral("100000 cis (pi)");
  }
}

QString hostil(std::mt19937& rng) {
  static const std::array<const char*, 20> hostis = {
      "",     " ",      "√2",     "π",       "2½",   "ç",     "😀+i",   "\t",  "1+1i+",  ")(",
      "cis",  "sqr(",   "sqr()",  "2++3i",   "ii",   "1..2",  ",",      "-",   "2x+1",   "1 2 3"};
  switch (ate(rng, 5)) {
    case 0: {
      const int fundo = 1 + ate(rng, 120);
      return QString(fundo, QLatin1Char('(')) + QStringLiteral("1+i") + QString(fundo, QLatin1Char(')'));
    }
    case 1: return QString(1 + ate(rng, 400), QLatin1Char('9'));
    case 2: {
      QString longo;
      for (int k = ate(rng, 300); k > 0; --k) longo += QStringLiteral("+1");
      return QStringLiteral("1") + longo + QStringLiteral("i");
    }
    case 3: {
      static const QString letras = QStringLiteral("0123456789+-*/^()., ipcsqrtéπ");
      QString ruido;
      for (int k = ate(rng, 20); k > 0; --k) ruido += letras[ate(rng, static_cast<int>(letras.size()))];
      return ruido;
    }
    default: return umDe(rng, hostis);
  }
}

}  // namespace

QString textoAoAcaso(std::mt19937& rng) {
  switch (ate(rng, 20)) {
    case 0: case 1: case 2: case 3: case 4: case 5: return complexo(rng);
    case 6: case 7: case 8: case 9: case 10: return trigonometrico(rng);
    case 11: case 12: return real(rng);
    case 13: case 14: return QString::number(ate(rng, 12));  // the one-figure boxes
    case 15: {
      const int a = ate(rng, 10);
      return QString::number(a) + QStringLiteral("+") + QString::number(ate(rng, 10)) + QStringLiteral("i");
    }
    default: return hostil(rng);
  }
}

}  // namespace tarvelos::testing
