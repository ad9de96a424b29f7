#include "pages/trigonometric/trig_reader.h"

#include <algorithm>
#include <string_view>

#include "interpreter/errors.h"

namespace tarvelos::pages::trig {

namespace {

bool contem(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

std::string semTodos(std::string texto, std::string_view parte) {
  for (auto k = texto.find(parte); k != std::string::npos; k = texto.find(parte, k)) texto.erase(k, parte.size());
  return texto;
}

std::string semParenteses(std::string texto) { return semTodos(semTodos(std::move(texto), "("), ")"); }

struct Partes {
  std::string modulo;
  std::string argumento;
};

// The modulus before the first "cis", the argument between it and a second one.
Partes cortarEmCis(const std::string& texto) {
  const auto cis = texto.find("cis");
  if (cis == std::string::npos) return {texto, {}};
  const auto resto = texto.substr(cis + 3);
  return {texto.substr(0, cis), resto.substr(0, resto.find("cis"))};
}

struct Termos {
  std::string numerador;
  std::string denominador;
};

// A part cut at its "/": the numerator before the first one, the denominator
// up to a second one. Without "/" the part is the numerator over 1. An empty
// numerator becomes 1 where `vazioEhUm` says so.
Termos cortarFracao(const std::string& parte, bool vazioSemBarraEhUm, bool vazioComBarraEhUm) {
  const auto barra = parte.find('/');
  if (barra == std::string::npos) return {parte.empty() && vazioSemBarraEhUm ? "1" : parte, "1"};
  std::string numerador = parte.substr(0, barra);
  if (numerador.empty() && vazioComBarraEhUm) numerador = "1";
  const std::string resto = parte.substr(barra + 1);
  return {numerador, resto.substr(0, resto.find('/'))};
}

// The fractions' terms of the modulus part m and the argument part a; a part
// with a second "/" is refused.
void escreverFracoes(LeituraTrigonometrica& leitura, const std::string& m, const std::string& a) {
  const Termos modulo = cortarFracao(m, true, false);
  const Termos argumento = cortarFracao(a, true, true);
  leitura.moduloNumerador = modulo.numerador;
  leitura.moduloDenominador = modulo.denominador;
  leitura.argumentoNumerador = argumento.numerador;
  leitura.argumentoDenominador = argumento.denominador;
  if (std::count(m.begin(), m.end(), '/') > 1 || std::count(a.begin(), a.end(), '/') > 1) raiseInvalidExpression();
}

bool moduloEhExpressao(std::string_view m) { return contem(m, "sqr") || contem(m, "."); }
bool argumentoEhExpressao(std::string_view a) { return contem(a, "sqr") || contem(a, ".") || !contem(a, "pi"); }

struct Numeracao {
  int moduloSimples, moduloExpressao, argumentoDePi, argumentoExpressao;
};

LeituraTrigonometrica lerDoPar(std::string& zkapa, Marcas& marcas, Numeracao n, int marcaExtra, bool extraSempre) {
  zkapa = semTodos(semTodos(zkapa, " "), "*");
  auto [m, a] = cortarEmCis(zkapa);

  LeituraTrigonometrica leitura;
  leitura.moduloExpressao = m;
  marcas(moduloEhExpressao(m) ? n.moduloExpressao : n.moduloSimples) = 1;
  leitura.argumentoExpressao = a;
  marcas(argumentoEhExpressao(a) ? n.argumentoExpressao : n.argumentoDePi) = 1;
  if (extraSempre || !contem(a, "pi")) marcas(marcaExtra) = 1;

  a = semParenteses(semTodos(a, "pi"));
  m = semParenteses(m);
  escreverFracoes(leitura, m, a);
  return leitura;
}

}  // namespace

LeituraTrigonometrica LerFormaTrigonometrica(std::string& zkapa, Marcas& marcas) {
  zkapa = semTodos(zkapa, " ");
  auto [m, a] = cortarEmCis(zkapa);

  LeituraTrigonometrica leitura;
  const bool moduloSimples = !moduloEhExpressao(m);
  if (!moduloSimples) {
    leitura.moduloExpressao = contem(m, "sqr") ? m : semParenteses(m);
    marcas(3) = 1;
  } else {
    marcas(1) = 1;
  }
  if (argumentoEhExpressao(a)) {
    leitura.argumentoExpressao = contem(a, "sqr") ? a : semParenteses(a);
    marcas(4) = 1;
  } else {
    marcas(2) = 1;
  }

  a = semTodos(semTodos(semParenteses(a), "pi"), "*");
  m = semTodos(m, "*");
  // "(1/2) cis (pi/3)": a plain modulus in parentheses is the fraction inside them.
  if (moduloSimples) m = semParenteses(m);
  escreverFracoes(leitura, m, a);
  return leitura;
}

LeituraTrigonometrica LerPrimeiroComplexo(std::string& zkapa, Marcas& marcas) {
  return lerDoPar(zkapa, marcas, {1, 2, 3, 4}, 9, false);
}

LeituraTrigonometrica LerSegundoComplexo(std::string& zkapa, Marcas& marcas) {
  return lerDoPar(zkapa, marcas, {5, 6, 7, 8}, 10, true);
}

}  // namespace tarvelos::pages::trig
