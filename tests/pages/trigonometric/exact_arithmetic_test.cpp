// The exact decimals and the fraction arithmetic, by tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/errors.h"
#include "pages/trigonometric/exact_decimal.h"
#include "pages/trigonometric/fractions.h"

namespace {

using namespace tarvelos::pages::trig;
using tarvelos::InterpreterError;
namespace error_number = tarvelos::error_number;

// Reads a text that the table expects to be valid. A failed read is recorded as a test failure,
// and a default DecimalExato lets the table go on.
DecimalExato dec(const std::string& t) {
  const auto d = DecimalExato::deTexto(t);
  EXPECT_TRUE(d.has_value()) << t;
  return d.value_or(DecimalExato{});
}

// Returns the number of the InterpreterError that f throws, or 0 when f returns normally. Other
// exception types are not caught here.
int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const InterpreterError& e) {
    return e.number();
  }
  return 0;
}

// The boxes the arithmetic showed, in order.
struct Boxes final : CaixasDasFracoes {
  // Each override only appends its message, so a test can compare both which boxes appeared and
  // their order.
  std::vector<std::string> shown;
  void erroDesconhecido() override { shown.push_back("Erro desconhecido."); }
  void capacidadeExcedida() override { shown.push_back("Foi excedida a capacidade do programa."); }
};

// One more than this, 79228162514264337593543950336, raises Overflow in the next test.
const std::string kLargest = "79228162514264337593543950335";  // 2^96 - 1

TEST(ExactDecimal, ReadsNumericTextsAndWritesAllTheirDigits) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"0", "0"},           {"-0", "0"},          {" 12 ", "12"},         {"+7", "7"},
      {"-5", "-5"},         {"2.50", "2.5"},      {".5", "0.5"},          {"5.", "5"},
      {"1e3", "1000"},      {"15D-1", "1.5"},     {"007", "7"},           {"0.0001", "0.0001"},
      {"123456789012345678901234567", "123456789012345678901234567"},
      {"79228162514264337593543950335", "79228162514264337593543950335"},
      // Beyond 28 decimals the number is rounded, a tie to the even digit.
      {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
      {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
      {"1e-40", "0"},
      // 29 digits in all at most: the last ones round away.
      {"1.23456789012345678901234567891", "1.2345678901234567890123456789"},
  };
  // Each in text must read and then write back as out. Spaces, signs, leading zeros and trailing
  // zeros are normalised, and D serves as an exponent mark like e.
  for (const Case& c : cases) EXPECT_EQ(dec(c.in).texto(), c.out) << c.in;
  // These texts must give an empty optional rather than throw.
  for (const char* no : {"", " ", "abc", "2x", "(1", "1/2", "--1", "1e", "e5", ".", "1.2.3", "sqr(2)"})
    EXPECT_FALSE(DecimalExato::deTexto(no).has_value()) << no;
}

TEST(ExactDecimal, RaisesOverflowBeyondNinetySixBits) {
  EXPECT_EQ(errorOf([] { (void)DecimalExato::deTexto("79228162514264337593543950336"); }), error_number::Overflow);
  // 1e30 is larger than 2^96 - 1, about 7.9·10^28, so it overflows even though it is written
  // short.
  EXPECT_EQ(errorOf([] { (void)DecimalExato::deTexto("1e30"); }), error_number::Overflow);
  EXPECT_EQ(errorOf([] { (void)DecimalExato::deDouble(1e300); }), error_number::Overflow);
  EXPECT_EQ(errorOf([] { (void)(dec(kLargest) + dec("1")); }), error_number::Overflow);
  // 10^16 times 10^16 is 10^32, past the 96-bit limit.
  EXPECT_EQ(errorOf([] { (void)(dec("10000000000000000") * dec("10000000000000000")); }), error_number::Overflow);
  EXPECT_EQ(errorOf([] { (void)(dec("5") / dec("0")); }), error_number::DivisionByZero);
  // Results that stay within the limit pass, including one that reaches exactly -kLargest.
  EXPECT_EQ((dec(kLargest) - dec("1")).texto(), "79228162514264337593543950334");
  EXPECT_EQ((-dec(kLargest) + dec("1") - dec("1")).texto(), "-" + kLargest);
}

TEST(ExactDecimal, Arithmetic) {
  struct Case {
    const char* a;
    char op;
    const char* b;
    const char* out;
  } cases[] = {
      {"1.5", '+', "2.25", "3.75"},
      {"1", '-', "3", "-2"},
      {"-4", '*', "6", "-24"},
      {"0.1", '*', "0.1", "0.01"},
      {"12", '/', "4", "3"},
      {"1", '/', "3", "0.3333333333333333333333333333"},
      {"2", '/', "3", "0.6666666666666666666666666667"},
      {"-7", '/', "2", "-3.5"},
      {"79228162514264337593543950335", '/', "5", "15845632502852867518708790067"},
      // A product whose digits run past the end is rounded to fit.
      {"1.0000000000000000000000000001", '*', "1.0000000000000000000000000001", "1.0000000000000000000000000002"},
  };
  for (const Case& c : cases) {
    const DecimalExato a = dec(c.a), b = dec(c.b);
    // The operator is chosen from the char. Any char other than +, - or * falls through to
    // division.
    const DecimalExato r = c.op == '+' ? a + b : c.op == '-' ? a - b : c.op == '*' ? a * b : a / b;
    EXPECT_EQ(r.texto(), c.out) << c.a << c.op << c.b;
  }
  // Equality ignores trailing zeros, and the comparisons order by value.
  EXPECT_TRUE(dec("2.50") == dec("2.5"));
  EXPECT_TRUE(dec("-3") < dec("2"));
  EXPECT_TRUE(dec("0.1") > dec("0.09"));
  EXPECT_TRUE(dec("6.00").inteiroExato());
  EXPECT_FALSE(dec("6.01").inteiroExato());
  // paraInt64 gives an optional: INT64_MIN fits, while 2^63 yields no value.
  EXPECT_EQ(dec("-9223372036854775808").paraInt64(), INT64_MIN);
  EXPECT_FALSE(dec("9223372036854775808").paraInt64().has_value());
  // deDouble(0.1) writes 0.1, not the longer binary value the double holds.
  EXPECT_EQ(DecimalExato::deDouble(0.1).texto(), "0.1");
  EXPECT_EQ(DecimalExato::inteiro(-42).texto(), "-42");
}

TEST(Fractions, GreatestCommonDivisor) {
  struct Case {
    Operando x, y;
    const char* out;
  } cases[] = {
      {std::string("12"), std::string("18"), "6"}, {std::string("18"), std::string("12"), "6"},
      {-4.0, 6.0, "2"},                           {7.0, 1.0, "1"},
      {0.0, 5.0, "5"},                            {5.0, 0.0, "5"},
      {0.0, 0.0, "0"},                            {dec(kLargest), dec("5"), "5"},
      {dec("36893488147419103232"), dec("18446744073709551616"), "18446744073709551616"},
  };
  // Operando accepts texts, doubles and decimals alike. Every success must leave no box.
  for (const Case& c : cases) {
    Boxes boxes;
    const auto g = CalcularMdc(c.x, c.y, boxes);
    ASSERT_TRUE(g.has_value()) << c.out;
    EXPECT_EQ(g->texto(), c.out);
    EXPECT_TRUE(boxes.shown.empty());
  }
  struct Failure {
    Operando x, y;
    std::vector<std::string> boxes;
  } failures[] = {
      // Not whole or not a number: no box here, the caller's own box follows.
      {2.5, 5.0, {}},
      {std::string("x"), 5.0, {}},
      {std::string(""), std::string("3"), {}},
      {4.0, std::string("1.5"), {}},
      {1e30, 5.0, {"Erro desconhecido."}},
      {std::string("1e40"), 5.0, {"Erro desconhecido."}},
  };
  // Operands that are not whole or not numeric return no value silently. Whole operands past the
  // exact decimals, 1e30 or 1e40, return no value after showing Erro desconhecido.
  for (const Failure& f : failures) {
    Boxes boxes;
    EXPECT_FALSE(CalcularMdc(f.x, f.y, boxes).has_value());
    EXPECT_EQ(boxes.shown, f.boxes);
  }
}

// Builds a Fracao from its numerator and denominator texts.
Fracao fr(const char* n, const char* d) { return {std::string(n), std::string(d)}; }

TEST(Fractions, ArgumentsAreReducedIntoOneTurn) {
  struct Case {
    bool sum;
    Fracao a, b;
    const char* p;
    const char* q;
    const char* text;
  } cases[] = {
      {true, fr("1", "6"), fr("2", "3"), "5", "6", "5/6"},
      {true, fr("1", "2"), fr("1", "2"), "1", "1", ""},
      {true, fr("3", "2"), fr("1", "2"), "0", "1", "0"},
      {true, fr("5", "4"), fr("3", "2"), "3", "4", "3/4"},
      {true, fr("3", "2"), fr("1", "1"), "1", "2", "1/2"},
      {false, fr("1", "6"), fr("2", "3"), "3", "2", "3/2"},
      {false, fr("3", "2"), fr("1", "2"), "1", "1", "1"},
      {false, fr("1", "3"), fr("1", "3"), "0", "1", "0"},
      {false, fr("1", "3"), fr("1", "6"), "1", "6", "1/6"},
      // Beyond 32 bits, within 64: no overflow.
      {true, fr("3000000000", "1"), fr("1", "2"), "1", "2", "1/2"},
      {false, fr("1", "2"), fr("3000000001", "2"), "0", "1", "0"},
  };
  // Sums and differences are reduced into one turn. 3/2 + 1/2 = 2 comes out as 0/1, written 0; 1/2
  // + 1/2 = 1 comes out as 1/1 with empty text; 1/6 - 2/3 = -1/2 becomes 3/2.
  for (const Case& c : cases) {
    Boxes boxes;
    const ResultadoDaFracao r =
        c.sum ? SomarArgumentos(c.a, c.b, boxes) : SubtrairArgumentos(c.a, c.b, boxes).value();
    EXPECT_EQ(r.numeradorReduzido.texto(), c.p) << c.text;
    EXPECT_EQ(r.denominadorReduzido.texto(), c.q) << c.text;
    EXPECT_EQ(r.texto, c.text);
    EXPECT_TRUE(boxes.shown.empty());
  }
}

TEST(Fractions, ModuliKeepTheirSignInFront) {
  struct Case {
    bool product;
    Fracao a, b;
    const char* text;
  } cases[] = {
      {true, fr("2", "1"), fr("3", "1"), "6"},    {true, fr("5", "2"), fr("2", "5"), "1"},
      {true, fr("8", "1"), fr("-1", "2"), "-4"},  {true, fr("1", "2"), fr("-1", "3"), "-1/6"},
      {true, fr("2", "3"), fr("5", "7"), "10/21"}, {true, fr("8", "1"), fr("0", "1"), "0"},
      {false, fr("5", "2"), fr("2", "1"), "5/4"}, {false, fr("2", "1"), fr("2", "1"), "1"},
      {false, fr("1", "2"), fr("3", "1"), "1/6"},
      // Terms whose product of signs would overflow: the signs are compared.
      {true, fr("-79228162514264337593543950335", "1"), fr("1", "2"), "-79228162514264337593543950335/2"},
  };
  for (const Case& c : cases) {
    Boxes boxes;
    // Products and quotients put the sign in front of the reduced fraction: 8 times -1/2 gives -4,
    // and 1/2 times -1/3 gives -1/6.
    EXPECT_EQ((c.product ? MultiplicarFracoes(c.a, c.b, boxes) : DividirFracoes(c.a, c.b, boxes)).texto, c.text);
  }
}

TEST(Fractions, FailuresReachTheCallerExceptInTheDifference) {
  Boxes boxes;
  // A term that is not a number.
  EXPECT_EQ(errorOf([&] { MultiplicarFracoes(fr("2x", "1"), fr("1", "2"), boxes); }), 13);
  // Beyond the exact decimals.
  EXPECT_EQ(errorOf([&] { MultiplicarFracoes(fr("100000000000000000000", "1"), fr("100000000000000000000", "1"), boxes); }),
            error_number::Overflow);
  // A numerator beyond 64 bits in the modulo step.
  EXPECT_EQ(errorOf([&] { SomarArgumentos(fr("10000000000000000000", "3"), fr("1", "3"), boxes); }),
            error_number::Overflow);
  // A zero denominator: the remainder by zero.
  EXPECT_EQ(errorOf([&] { SomarArgumentos(fr("1", "0"), fr("1", "2"), boxes); }), error_number::DivisionByZero);
  // None of these failures showed a box; each reached the caller as a thrown error.
  EXPECT_TRUE(boxes.shown.empty());

  // The difference handles its own failures instead: it shows the capacity box and returns no
  // value, with the same message for the overflow and for the non-numeric x.
  EXPECT_FALSE(SubtrairArgumentos(fr("100000000000000000000", "3"), fr("1", "3"), boxes).has_value());
  EXPECT_FALSE(SubtrairArgumentos(fr("x", "3"), fr("1", "3"), boxes).has_value());
  EXPECT_EQ(boxes.shown, (std::vector<std::string>{"Foi excedida a capacidade do programa.",
                                                   "Foi excedida a capacidade do programa."}));
}

TEST(Fractions, NumericTexts) {
  EXPECT_DOUBLE_EQ(numeroDoTexto("2.5"), 2.5);
  EXPECT_DOUBLE_EQ(numeroDoTexto(" -3 "), -3);
  EXPECT_DOUBLE_EQ(numeroDoTexto("1d2"), 100);
  // An exponent that is too small gives 0, not an error, while 1e400 raises Overflow. A lone -
  // fails with error 13, like a non-numeric term.
  EXPECT_DOUBLE_EQ(numeroDoTexto("1e-400"), 0);
  EXPECT_EQ(errorOf([] { numeroDoTexto("-"); }), 13);
  EXPECT_EQ(errorOf([] { numeroDoTexto("1e400"); }), error_number::Overflow);
}

}  // namespace
