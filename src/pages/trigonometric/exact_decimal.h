#pragma once
// The exact decimal numbers of the page's fractions: a whole number of at most
// 96 bits (29 digits) scaled down by a power of ten from 0 to 28, with a sign.
// A result that needs more digits than that is rounded, a tie going to the even
// digit; a whole part beyond 96 bits raises the overflow error (6), a division
// by zero the division-by-zero error (11). Plain C++, no Qt.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelos::pages::trig {

class DecimalExato {
 public:
  DecimalExato() = default;  // 0
  static DecimalExato inteiro(std::int64_t valor);

  // A numeric text (isNumericText): blanks around it, an optional sign, digits
  // with at most one ".", an optional exponent ("e", "E", "d" or "D" and a whole
  // number). Nothing when the text is not numeric; a numeric text beyond the
  // range raises the overflow error.
  static std::optional<DecimalExato> deTexto(std::string_view texto);
  // A double, taken by its number text of 15 significant digits; not finite or
  // beyond the range raises the overflow error.
  static DecimalExato deDouble(double valor);

  bool zero() const;
  bool negativo() const { return negativo_ && !zero(); }
  int sinal() const { return zero() ? 0 : (negativo_ ? -1 : 1); }
  // No digit after the decimal point.
  bool inteiroExato() const;
  DecimalExato absoluto() const;
  DecimalExato operator-() const;

  // Plain decimal text with all its digits: "-" before a negative value, no
  // trailing zeros after the point, no point for a whole number, "0" for zero.
  std::string texto() const;
  double valor() const;
  // The value as a 64-bit integer, when it is whole and fits.
  std::optional<std::int64_t> paraInt64() const;

  // The greatest common divisor of the magnitudes of two whole numbers
  // (gcd(x, 0) = |x|, gcd(0, 0) = 0). Both must be whole.
  static DecimalExato mdc(const DecimalExato& x, const DecimalExato& y);

  friend DecimalExato operator+(const DecimalExato& a, const DecimalExato& b);
  friend DecimalExato operator-(const DecimalExato& a, const DecimalExato& b);
  friend DecimalExato operator*(const DecimalExato& a, const DecimalExato& b);
  friend DecimalExato operator/(const DecimalExato& a, const DecimalExato& b);
  friend std::strong_ordering operator<=>(const DecimalExato& a, const DecimalExato& b);
  friend bool operator==(const DecimalExato& a, const DecimalExato& b) {
    return (a <=> b) == std::strong_ordering::equal;
  }

 private:
  friend struct AcessoAoDecimal;
  std::array<std::uint32_t, 3> mantissa_{};  // least significant word first
  int escala_ = 0;
  bool negativo_ = false;
};

}  // namespace tarvelos::pages::trig
