#pragma once
// The page's tables of notable angles and its small text rules. Plain C++, no Qt.

#include <optional>
#include <string>
#include <string_view>

namespace tarvelos::pages::trig {

// An exact sine or cosine: a signed rational factor n/d and a radical factor,
// the text "0", "1", "sqr(2)" or "sqr(3)".
struct ValorExato {
  int numerador;
  int denominador;
  std::string_view radical;
};

struct SenoECosseno {
  ValorExato seno;
  ValorExato cosseno;
};

// The exact sine and cosine of p/q·pi for the key "p/q" in lowest terms, for
// the sixteen multiples of pi/6 and pi/4 in [0, 2pi); nothing for another key.
std::optional<SenoECosseno> valoresExatos(std::string_view chave);

// The text of an angle in degrees that is one of those sixteen ("0", "pi/6",
// ..., "11pi/6"); nothing for another value.
std::optional<std::string_view> anguloNotavel(double graus);

// The algebraic form as the conversion reads it: a "*" before every "i" that
// stands alone as the variable right after a digit, a "." or a ")", so that
// "9sqr(2)/2i" and "(1+2)i" multiply the whole coefficient by i, while "1+i",
// "pi" or "sin(1)" stay as typed.
std::string multiplicarPorI(std::string_view texto);

}  // namespace tarvelos::pages::trig
