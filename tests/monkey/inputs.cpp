#include "inputs.h"

#include <array>

namespace tarvelos::testing {

namespace {

int ate(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

template <std::size_t N>
QString umDe(std::mt19937& rng, const std::array<const char*, N>& textos) {
  return QString::fromUtf8(textos[static_cast<std::size_t>(ate(rng, static_cast<int>(N)))]);
}

QString real(std::mt19937& rng) {
  static const std::array<const char*, 34> reais = {
      "0", "1", "2", "3", "-4", "5", "12", "0.5", "-2.5", "2,5", "1/3", "-7/2", "sqr(2)", "sqr(3)/2", "pi", "2pi",
      "10^39", "10^38", "2*10^38", "10^-39", "10^308", "10^(-300)", "1E+30", "1e-45", "3.4E+38", "99999999999",
      "0.0001", "-0", "2^31", "-2147483648", "1,5E3", "((2))", "4/0", "0/0"};
  switch (ate(rng, 4)) {
    case 0: return QString::number(ate(rng, 25) - 12);
    case 1: return QString::number(std::uniform_real_distribution<double>(-30, 30)(rng), 'g', 4);
    default: return umDe(rng, reais);
  }
}

QString complexo(std::mt19937& rng) {
  const QString a = real(rng), b = real(rng);
  switch (ate(rng, 9)) {
    case 0: return a + QStringLiteral("+") + b + QStringLiteral("i");
    case 1: return a + QStringLiteral("-") + b + QStringLiteral("i");
    case 2: return b + QStringLiteral("i");
    case 3: return QStringLiteral("-i");
    case 4: return QStringLiteral("i");
    case 5: return QStringLiteral("sqr(3)*i");
    case 6: return a + QStringLiteral("+") + b + QStringLiteral("*i");
    case 7: return QStringLiteral("(") + a + QStringLiteral(")+(") + b + QStringLiteral(")i");
    default: return a;
  }
}

QString trigonometrico(std::mt19937& rng) {
  static const std::array<const char*, 14> argumentos = {
      "pi", "pi/3", "7pi/6", "2pi/3", "5pi/4", "0pi", "3pi/2", "pi/0", "1.5", "sqr(2)", "0.5pi", "-pi", "pi+pi", "x"};
  const QString r = ate(rng, 3) == 0 ? QString() : real(rng) + QStringLiteral(" ");
  const QString arg = umDe(rng, argumentos);
  switch (ate(rng, 4)) {
    case 0: return r + QStringLiteral("cis (") + arg + QStringLiteral(")");
    case 1: return r + QStringLiteral("cis(") + arg + QStringLiteral(")");
    case 2: return r + QStringLiteral("cis ") + arg;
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
  switch (ate(rng, 10)) {
    case 0: case 1: case 2: return complexo(rng);
    case 3: case 4: return trigonometrico(rng);
    case 5: return real(rng);
    case 6: return QString::number(ate(rng, 12));  // the one-figure boxes
    case 7: return QString::number(ate(rng, 10)) + QStringLiteral("+") + QString::number(ate(rng, 10)) +
                   QStringLiteral("i");
    default: return hostil(rng);
  }
}

}  // namespace tarvelos::testing
