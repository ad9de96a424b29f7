/*
 * Exact decimal arithmetic on a 96-bit mantissa with a scale of 0 to 28. Each operation widens its
 * operands into Largo, a fixed 384-bit unsigned integer, and computes the result exactly there
 * (for division, together with a flag for a non-zero remainder). It then hands the result to
 * AcessoAoDecimal::ajustar, which rounds half to even and raises overflow when the whole part does
 * not fit. Text is the way in and out: deTexto parses digits into a Largo, texto prints the
 * mantissa digit by digit, and valor and deDouble go through that text.
 */
#include "pages/trigonometric/exact_decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "interpreter/errors.h"
#include "interpreter/number_text.h"
#include "interpreter/numeric_text.h"

namespace tarvelos::pages::trig {

namespace {

// ajustar cuts any scale above this; division works at one place more, so that it rounds only
// once.
constexpr int kEscalaMaxima = 28;
// Digits of a typed number kept before the rest only tells whether it was zero.
constexpr int kDigitosGuardados = 40;

// A wide unsigned whole number for the exact intermediate results: a product of
// two mantissas, a dividend scaled up by 10^57, a typed number of 40 digits
// scaled by 10^40.
struct Largo {
  // Twelve 32-bit words, least significant first as in the class's mantissa, so words 0 to 2 map
  // directly onto a DecimalExato mantissa.
  static constexpr int kPalavras = 12;  // 384 bits
  std::array<std::uint32_t, kPalavras> p{};

  static Largo de(std::uint64_t v) {
    Largo x;
    x.p[0] = static_cast<std::uint32_t>(v);
    x.p[1] = static_cast<std::uint32_t>(v >> 32);
    return x;
  }

  bool zero() const {
    return std::all_of(p.begin(), p.end(), [](std::uint32_t w) { return w == 0; });
  }
  bool impar() const { return (p[0] & 1u) != 0; }
  bool cabeEm96Bits() const {
    return std::all_of(p.begin() + 3, p.end(), [](std::uint32_t w) { return w == 0; });
  }

  int comparar(const Largo& o) const {
    for (int k = kPalavras - 1; k >= 0; --k) {
      if (p[k] != o.p[k]) return p[k] < o.p[k] ? -1 : 1;
    }
    return 0;
  }

  void multiplicarPor(std::uint32_t m) {
    std::uint64_t transporte = 0;
    for (auto& w : p) {
      const std::uint64_t t = static_cast<std::uint64_t>(w) * m + transporte;
      w = static_cast<std::uint32_t>(t);
      transporte = t >> 32;
    }
  }

  // Divides in place and gives the remainder.
  std::uint32_t dividirPor(std::uint32_t d) {
    // Works from the top word down, putting the running remainder in front of each word; d must
    // not be zero.
    std::uint64_t resto = 0;
    for (int k = kPalavras - 1; k >= 0; --k) {
      const std::uint64_t t = (resto << 32) | p[k];
      p[k] = static_cast<std::uint32_t>(t / d);
      resto = t % d;
    }
    return static_cast<std::uint32_t>(resto);
  }

  void somar(const Largo& o) {
    std::uint64_t transporte = 0;
    for (int k = 0; k < kPalavras; ++k) {
      const std::uint64_t t = static_cast<std::uint64_t>(p[k]) + o.p[k] + transporte;
      p[k] = static_cast<std::uint32_t>(t);
      transporte = t >> 32;
    }
  }

  // this - o, with this >= o.
  void subtrair(const Largo& o) {
    // A negative partial difference borrows 2^32 from the next word up.
    std::int64_t emprestimo = 0;
    for (int k = 0; k < kPalavras; ++k) {
      std::int64_t t = static_cast<std::int64_t>(p[k]) - o.p[k] - emprestimo;
      emprestimo = t < 0 ? 1 : 0;
      if (t < 0) t += (std::int64_t{1} << 32);
      p[k] = static_cast<std::uint32_t>(t);
    }
  }

  Largo vezes(const Largo& o) const {
    Largo r;
    for (int i = 0; i < kPalavras; ++i) {
      if (p[i] == 0) continue;
      std::uint64_t transporte = 0;
      for (int j = 0; i + j < kPalavras; ++j) {
        const std::uint64_t t =
            static_cast<std::uint64_t>(p[i]) * o.p[j] + r.p[i + j] + transporte;
        r.p[i + j] = static_cast<std::uint32_t>(t);
        transporte = t >> 32;
      }
    }
    return r;
  }

  // One more than the position of the highest set bit, e.g. 1 for the value 1 and 33 for 2^32;
  // zero for zero.
  int bits() const {
    for (int k = kPalavras - 1; k >= 0; --k) {
      if (p[k] != 0) return k * 32 + 32 - __builtin_clz(p[k]);
    }
    return 0;
  }
  bool bit(int k) const { return (p[k / 32] >> (k % 32)) & 1u; }
  void ligarBit(int k) { p[k / 32] |= (1u << (k % 32)); }
  void deslocarUm() {
    for (int k = kPalavras - 1; k > 0; --k) p[k] = (p[k] << 1) | (p[k - 1] >> 31);
    p[0] <<= 1;
  }

  // Long division: a = q·b + r with 0 <= r < b; b is not zero.
  static void dividir(const Largo& a, const Largo& b, Largo& q, Largo& r) {
    // Binary long division: shifts a's bits into r from the highest down, and subtracts b each
    // time r reaches it, setting that quotient bit. For a = 13 (1101) and b = 5, r runs 1, 3, 6
    // and drops to 1 setting bit 1, then becomes 3, giving q = 2 and r = 3.
    q = Largo{};
    r = Largo{};
    for (int k = a.bits() - 1; k >= 0; --k) {
      r.deslocarUm();
      if (a.bit(k)) r.p[0] |= 1u;
      if (r.comparar(b) >= 0) {
        r.subtrair(b);
        q.ligarBit(k);
      }
    }
  }
};

// Builds 10^k in nine-digit steps and then single digits, e.g. k = 20 takes two multiplications by
// 10^9 and two by 10.
Largo potenciaDeDez(int k) {
  Largo x = Largo::de(1);
  for (; k >= 9; k -= 9) x.multiplicarPor(1000000000u);
  for (; k > 0; --k) x.multiplicarPor(10u);
  return x;
}

}  // namespace

// The class's own representation seen as a wide number, for the helpers below.
struct AcessoAoDecimal {
  // The friend through which these helpers read and build the class's private mantissa, scale and
  // sign.
  static Largo mantissa(const DecimalExato& d) {
    Largo x;
    for (int k = 0; k < 3; ++k) x.p[k] = d.mantissa_[k];
    return x;
  }
  static int escala(const DecimalExato& d) { return d.escala_; }

  // Rounds a value m·10^-escala into the range: at most 28 decimals and a
  // mantissa of 96 bits. `restoAbaixo` says that something non-zero was cut
  // off below m's last digit already (the callers always leave at least one
  // digit to cut when it is so).
  static DecimalExato ajustar(const Largo& m, int escala, bool negativo, bool restoAbaixo) {
    // Starts by cutting enough digits to bring the scale down to 28, and adds one more cut each
    // time the rounded result still exceeds 96 bits. Each attempt divides the original m afresh,
    // so the value is rounded only once. The remainder is compared with half of 10^cortar. Above
    // half rounds up. Exactly half also rounds up when restoAbaixo is set or q is odd. E.g. m =
    // 125 at scale 30 cuts 2 digits: q 1, r 25 below 50, giving 1e-28. With m = 150 the tie makes
    // q 2.
    int cortar = std::max(0, escala - kEscalaMaxima);
    for (;;) {
      // Running out of decimals to cut means the whole part needs more than 96 bits.
      if (escala - cortar < 0) raiseOverflow();
      Largo q = m;
      Largo r;
      if (cortar > 0) {
        Largo::dividir(m, potenciaDeDez(cortar), q, r);
        Largo metade = potenciaDeDez(cortar);
        metade.dividirPor(2);
        const int c = r.comparar(metade);
        if (c > 0 || (c == 0 && (restoAbaixo || q.impar()))) q.somar(Largo::de(1));
      }
      if (q.cabeEm96Bits()) {
        DecimalExato d;
        for (int k = 0; k < 3; ++k) d.mantissa_[k] = q.p[k];
        d.escala_ = escala - cortar;
        // A result rounded to zero is never negative.
        d.negativo_ = negativo && !q.zero();
        return d;
      }
      ++cortar;
    }
  }

  // Both mantissas at the larger of the two scales.
  static int alinhar(const DecimalExato& a, const DecimalExato& b, Largo& ma, Largo& mb) {
    // Scales up the mantissa with fewer decimals, e.g. 1.5 (15, scale 1) and 0.25 (25, scale 2)
    // become 150 and 25 at scale 2.
    const int s = std::max(a.escala_, b.escala_);
    ma = mantissa(a).vezes(potenciaDeDez(s - a.escala_));
    mb = mantissa(b).vezes(potenciaDeDez(s - b.escala_));
    return s;
  }

  // Like signs add their magnitudes. Unlike signs subtract the smaller magnitude from the larger
  // and take the larger one's sign; for a subtraction, b's sign is flipped first. Everything is
  // exact at the common scale, so ajustar is the only rounding.
  static DecimalExato somar(const DecimalExato& a, const DecimalExato& b, bool subtrairB) {
    Largo ma, mb;
    const int s = alinhar(a, b, ma, mb);
    const bool na = a.negativo_;
    const bool nb = subtrairB ? !b.negativo_ : b.negativo_;
    if (na == nb) {
      ma.somar(mb);
      return ajustar(ma, s, na, false);
    }
    if (ma.comparar(mb) >= 0) {
      ma.subtrair(mb);
      return ajustar(ma, s, na, false);
    }
    mb.subtrair(ma);
    return ajustar(mb, s, nb, false);
  }

  // The whole magnitude of a whole number.
  static Largo parteInteira(const DecimalExato& d) {
    Largo q, r;
    Largo::dividir(mantissa(d), potenciaDeDez(d.escala_), q, r);
    return q;
  }
};

DecimalExato DecimalExato::inteiro(std::int64_t valor) {
  const std::uint64_t magnitude =
      valor < 0 ? static_cast<std::uint64_t>(-(valor + 1)) + 1 : static_cast<std::uint64_t>(valor);
  return AcessoAoDecimal::ajustar(Largo::de(magnitude), 0, valor < 0, false);
}

std::optional<DecimalExato> DecimalExato::deTexto(std::string_view texto) {
  if (!isNumericText(texto)) return std::nullopt;
  auto branco = [](char c) { return c == ' ' || c == '\t'; };
  while (branco(texto.front())) texto.remove_prefix(1);
  while (branco(texto.back())) texto.remove_suffix(1);

  // The text is one number: a sign, digits with at most one point, an exponent.
  std::size_t k = 0;
  bool negativo = false;
  if (texto[k] == '+' || texto[k] == '-') {
    negativo = texto[k] == '-';
    ++k;
  }
  std::string digitos;
  int decimais = 0;
  bool ponto = false;
  // Digits are collected without the point, and decimais counts those after it, e.g. "12.50" gives
  // "1250" and 2.
  for (; k < texto.size() && (texto[k] == '.' || (texto[k] >= '0' && texto[k] <= '9')); ++k) {
    if (texto[k] == '.') {
      ponto = true;
    } else {
      digitos += texto[k];
      if (ponto) ++decimais;
    }
  }

  long long expoente = 0;
  // The exponent stops growing once it reaches a million, which keeps it in range and is far
  // beyond any scale the checks below accept.
  if (k < texto.size()) {
    ++k;  // the exponent's letter
    bool expoenteNegativo = false;
    if (texto[k] == '+' || texto[k] == '-') {
      expoenteNegativo = texto[k] == '-';
      ++k;
    }
    for (; k < texto.size(); ++k)
      if (expoente < 1000000) expoente = expoente * 10 + (texto[k] - '0');
    if (expoenteNegativo) expoente = -expoente;
  }

  // value = digitos · 10^(expoente - decimais)
  const auto primeiro = digitos.find_first_not_of('0');
  // All zeros, with any exponent, give zero at once.
  if (primeiro == std::string::npos) return DecimalExato{};
  digitos.erase(0, primeiro);
  // Beyond 40 significant digits, the rest is dropped and the scale lowered by as many places;
  // restoAbaixo records whether any dropped digit was non-zero, for ajustar's tie rule.
  bool restoAbaixo = false;
  long long escala = decimais - expoente;
  if (digitos.size() > static_cast<std::size_t>(kDigitosGuardados)) {
    restoAbaixo = digitos.find_first_not_of('0', kDigitosGuardados) != std::string::npos;
    escala -= static_cast<long long>(digitos.size()) - kDigitosGuardados;
    digitos.resize(kDigitosGuardados);
  }
  const long long tamanho = static_cast<long long>(digitos.size());
  // Below half of the last place that the numbers keep: zero.
  if (escala > tamanho + kEscalaMaxima + 1) return DecimalExato{};
  // 30 digits or more before the point: beyond 2^96.
  if (tamanho - escala > 29) raiseOverflow();

  Largo m;
  for (char c : digitos) {
    m.multiplicarPor(10);
    m.somar(Largo::de(static_cast<std::uint64_t>(c - '0')));
  }
  // A negative scale stands for trailing zeros from the exponent. The overflow check above limits
  // -escala to at most 29 minus the digit count, so m stays small. E.g. "1.5e3" gives digits 15
  // and escala -2, so m becomes 1500 at scale 0.
  if (escala < 0) {
    m = m.vezes(potenciaDeDez(static_cast<int>(-escala)));
    escala = 0;
  }
  return AcessoAoDecimal::ajustar(m, static_cast<int>(escala), negativo, restoAbaixo);
}

DecimalExato DecimalExato::deDouble(double valor) {
  // Going through the number text makes the result the decimal the text shows, rather than the
  // double's binary expansion.
  const std::string texto = numberText(valor);  // raises overflow when not finite
  return *deTexto(texto);
}

bool DecimalExato::zero() const { return mantissa_[0] == 0 && mantissa_[1] == 0 && mantissa_[2] == 0; }

bool DecimalExato::inteiroExato() const {
  if (escala_ == 0) return true;
  Largo q, r;
  Largo::dividir(AcessoAoDecimal::mantissa(*this), potenciaDeDez(escala_), q, r);
  return r.zero();
}

DecimalExato DecimalExato::absoluto() const {
  DecimalExato d = *this;
  d.negativo_ = false;
  return d;
}

DecimalExato DecimalExato::operator-() const {
  DecimalExato d = *this;
  d.negativo_ = !negativo_ && !zero();
  return d;
}

std::string DecimalExato::texto() const {
  Largo m = AcessoAoDecimal::mantissa(*this);
  // Digits come out least significant first, by repeated division by 10. Padding with zeros to
  // scale + 1 digits ensures one digit before the point. E.g. mantissa 5 at scale 3: "5" is padded
  // to "5000", reversed to "0005" and split into "0" and "005", giving "0.005".
  std::string digitos;
  while (!m.zero()) digitos += static_cast<char>('0' + m.dividirPor(10));
  if (digitos.empty()) return "0";
  while (static_cast<int>(digitos.size()) <= escala_) digitos += '0';
  std::reverse(digitos.begin(), digitos.end());
  std::string inteira = digitos.substr(0, digitos.size() - static_cast<std::size_t>(escala_));
  std::string fracao = digitos.substr(digitos.size() - static_cast<std::size_t>(escala_));
  while (!fracao.empty() && fracao.back() == '0') fracao.pop_back();
  std::string texto = negativo_ ? "-" : "";
  texto += inteira;
  if (!fracao.empty()) texto += "." + fracao;
  return texto;
}

double DecimalExato::valor() const {
  // Parses the exact text, so from_chars yields the double nearest to the decimal value.
  const std::string t = texto();
  double v = 0;
  std::from_chars(t.data(), t.data() + t.size(), v);
  return v;
}

std::optional<std::int64_t> DecimalExato::paraInt64() const {
  if (!inteiroExato()) return std::nullopt;
  const Largo q = AcessoAoDecimal::parteInteira(*this);
  if (q.p[2] != 0) return std::nullopt;
  const std::uint64_t magnitude = (static_cast<std::uint64_t>(q.p[1]) << 32) | q.p[0];
  if (negativo()) {
    // Negative values may reach 2^63, which only INT64_MIN represents; positive ones stop at
    // INT64_MAX.
    if (magnitude > (std::uint64_t{1} << 63)) return std::nullopt;
    return magnitude == (std::uint64_t{1} << 63) ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

DecimalExato DecimalExato::mdc(const DecimalExato& x, const DecimalExato& y) {
  // Euclid's algorithm on the whole parts: each step replaces (a, b) by (b, a mod b) until b is
  // zero. The result has scale 0 and no sign.
  Largo a = AcessoAoDecimal::parteInteira(x);
  Largo b = AcessoAoDecimal::parteInteira(y);
  while (!b.zero()) {
    Largo q, r;
    Largo::dividir(a, b, q, r);
    a = b;
    b = r;
  }
  return AcessoAoDecimal::ajustar(a, 0, false, false);
}

DecimalExato operator+(const DecimalExato& a, const DecimalExato& b) {
  return AcessoAoDecimal::somar(a, b, false);
}

DecimalExato operator-(const DecimalExato& a, const DecimalExato& b) {
  return AcessoAoDecimal::somar(a, b, true);
}

DecimalExato operator*(const DecimalExato& a, const DecimalExato& b) {
  // The product of two 96-bit mantissas is exact in at most 192 bits, at the sum of the scales (at
  // most 56); ajustar rounds it back.
  const Largo m = AcessoAoDecimal::mantissa(a).vezes(AcessoAoDecimal::mantissa(b));
  return AcessoAoDecimal::ajustar(m, a.escala_ + b.escala_, a.negativo_ != b.negativo_, false);
}

DecimalExato operator/(const DecimalExato& a, const DecimalExato& b) {
  if (b.zero()) raiseDivisionByZero();
  // The quotient at 29 decimals, one more than the numbers keep, and whether
  // anything was left below that: enough to round it once, correctly.
  constexpr int kEscalaDoQuociente = kEscalaMaxima + 1;
  // subir is at least 1 because a's scale is at most 28. Scaling a's mantissa by 10^subir makes
  // the integer quotient a/b times 10^29. E.g. 1/3 gives 29 threes with a remainder, which ajustar
  // rounds to 28 threes.
  const int subir = kEscalaDoQuociente - a.escala_ + b.escala_;
  const Largo dividendo = AcessoAoDecimal::mantissa(a).vezes(potenciaDeDez(subir));
  Largo q, r;
  Largo::dividir(dividendo, AcessoAoDecimal::mantissa(b), q, r);
  return AcessoAoDecimal::ajustar(q, kEscalaDoQuociente, a.negativo_ != b.negativo_, !r.zero());
}

std::strong_ordering operator<=>(const DecimalExato& a, const DecimalExato& b) {
  // Signs decide first, so two zeros compare equal whatever their scales. Only non-zero values of
  // the same sign compare magnitudes, and for negatives the larger magnitude is the smaller value.
  const int sa = a.sinal();
  const int sb = b.sinal();
  if (sa != sb) return sa <=> sb;
  if (sa == 0) return std::strong_ordering::equal;
  Largo ma, mb;
  AcessoAoDecimal::alinhar(a, b, ma, mb);
  const int c = ma.comparar(mb);
  const int magnitude = sa > 0 ? c : -c;
  return magnitude <=> 0;
}

}  // namespace tarvelos::pages::trig
