/*
 * Looks up the page's notable angles in two constant tables, each scanned in order for an exact
 * match, and rewrites algebraic texts so that a lone i after a coefficient becomes a product. Keys
 * must match character for character: "2/4" finds nothing where "1/2" does, so a caller passes
 * fractions in lowest terms.
 */
#include "pages/trigonometric/trig_values.h"

#include <array>
#include <cctype>

namespace tarvelos::pages::trig {

namespace {

struct Linha {
  std::string_view chave;
  ValorExato seno;
  ValorExato cosseno;
};

constexpr std::string_view kZero = "0";
constexpr std::string_view kUm = "1";
constexpr std::string_view kRaizDe2 = "sqr(2)";
constexpr std::string_view kRaizDe3 = "sqr(3)";

// Each row is key, sine, cosine; a value {n, d, r} means n/d times r, so "2/3" gives sine
// 1/2·sqr(3) and cosine -1/2·1, and a zero is 0/1 with radical "0".
constexpr std::array<Linha, 16> kTabela = {{
    {"0/1", {0, 1, kZero}, {1, 1, kUm}},
    {"1/6", {1, 2, kUm}, {1, 2, kRaizDe3}},
    {"1/4", {1, 2, kRaizDe2}, {1, 2, kRaizDe2}},
    {"1/3", {1, 2, kRaizDe3}, {1, 2, kUm}},
    {"1/2", {1, 1, kUm}, {0, 1, kZero}},
    {"2/3", {1, 2, kRaizDe3}, {-1, 2, kUm}},
    {"3/4", {1, 2, kRaizDe2}, {-1, 2, kRaizDe2}},
    {"5/6", {1, 2, kUm}, {-1, 2, kRaizDe3}},
    {"1/1", {0, 1, kZero}, {-1, 1, kUm}},
    {"7/6", {-1, 2, kUm}, {-1, 2, kRaizDe3}},
    {"5/4", {-1, 2, kRaizDe2}, {-1, 2, kRaizDe2}},
    {"4/3", {-1, 2, kRaizDe3}, {-1, 2, kUm}},
    {"3/2", {-1, 1, kUm}, {0, 1, kZero}},
    {"5/3", {-1, 2, kRaizDe3}, {1, 2, kUm}},
    {"7/4", {-1, 2, kRaizDe2}, {1, 2, kRaizDe2}},
    {"11/6", {-1, 2, kUm}, {1, 2, kRaizDe3}},
}};

struct Angulo {
  double graus;
  std::string_view texto;
};

constexpr std::array<Angulo, 16> kAngulos = {{
    {0, "0"},       {30, "pi/6"},   {45, "pi/4"},   {60, "pi/3"},
    {90, "pi/2"},   {120, "2pi/3"}, {135, "3pi/4"}, {150, "5pi/6"},
    {180, "pi"},    {210, "7pi/6"}, {225, "5pi/4"}, {240, "4pi/3"},
    {270, "3pi/2"}, {300, "5pi/3"}, {315, "7pi/4"}, {330, "11pi/6"},
}};

bool letraDeNome(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::optional<SenoECosseno> valoresExatos(std::string_view chave) {
  for (const Linha& linha : kTabela) {
    if (linha.chave == chave) return SenoECosseno{linha.seno, linha.cosseno};
  }
  return std::nullopt;
}

std::optional<std::string_view> anguloNotavel(double graus) {
  for (const Angulo& angulo : kAngulos) {
    // Exact comparison of doubles: 45 finds "pi/4", while 45.0000001 finds nothing.
    if (angulo.graus == graus) return angulo.texto;
  }
  return std::nullopt;
}

std::string multiplicarPorI(std::string_view texto) {
  std::string resultado;
  resultado.reserve(texto.size() + 4);
  for (std::size_t k = 0; k < texto.size(); ++k) {
    const char c = texto[k];
    // An "i" at the start has no coefficient before it and never gets a "*".
    if (c == 'i' && k > 0) {
      const char antes = texto[k - 1];
      const bool aposCoeficiente = std::isdigit(static_cast<unsigned char>(antes)) || antes == '.' || antes == ')';
      // A following name letter makes the "i" part of a name: "2i" becomes "2*i", while "2if"
      // stays as typed.
      const bool sozinho = k + 1 == texto.size() || !letraDeNome(texto[k + 1]);
      if (aposCoeficiente && sozinho) resultado += '*';
    }
    resultado += c;
  }
  return resultado;
}

}  // namespace tarvelos::pages::trig
