#include "pages/regions/number_checks.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace tarvelos::pages::regioes {

namespace {

bool branco(char c) { return c == ' ' || c == '\t'; }
bool digito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The length of the number at the start of s (0 when there is none).
size_t comprimentoDoNumero(const std::string& s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digitos = 0;
  while (i < s.size() && digito(s[i])) ++i, ++digitos;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && digito(s[i])) ++i, ++digitos;
  }
  if (digitos == 0) return 0;
  // An exponent counts only when digits follow it.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && digito(s[j])) {
      while (j < s.size() && digito(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

double valor(std::string numero) {
  for (char& c : numero)
    if (c == 'd' || c == 'D') c = 'e';
  return std::strtod(numero.c_str(), nullptr);
}

std::string semBrancosAntes(const QString& texto) {
  const std::string s = texto.toStdString();
  size_t i = 0;
  while (i < s.size() && branco(s[i])) ++i;
  return s.substr(i);
}

}  // namespace

std::optional<double> numeroSimples(const QString& texto) {
  std::string s = semBrancosAntes(texto);
  while (!s.empty() && branco(s.back())) s.pop_back();
  const size_t n = comprimentoDoNumero(s);
  if (n == 0 || n != s.size()) return std::nullopt;
  return valor(s);
}

double numeroInicial(const QString& texto) {
  const std::string s = semBrancosAntes(texto);
  const size_t n = comprimentoDoNumero(s);
  return n == 0 ? 0.0 : valor(s.substr(0, n));
}

}  // namespace tarvelos::pages::regioes
