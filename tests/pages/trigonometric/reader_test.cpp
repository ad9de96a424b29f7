// The readers of r cis (θ), the notable angles and the rewriting of products by i.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/errors.h"
#include "pages/trigonometric/trig_reader.h"
#include "pages/trigonometric/trig_values.h"

namespace {

using namespace tarvelos::pages::trig;

// Collects the numbers of the raised flags from 1 to 20 in ascending order, so a test can compare
// them with a plain list; a flag above 20 would not show up here.
std::vector<int> raised(const Marcas& m) {
  std::vector<int> k;
  for (int i = 1; i <= 20; ++i)
    if (m.levantada(i)) k.push_back(i);
  return k;
}

// One reading to check: the text handed to a reader, the flags it must raise, the numerator and
// denominator strings of the modulus and of the argument, and the expressions it must keep.
struct Expected {
  const char* text;
  std::vector<int> flags;
  const char* mn;
  const char* md;
  const char* an;
  const char* ad;
  const char* modExpr;  // nullptr: not written
  const char* argExpr;
};

// Each reader gets a fresh Marcas and its own copy of the text, because readers take the text by
// reference and rewrite it. Presence of each kept expression is compared before its value, so a
// missing or extra expression fails without dereferencing an empty optional.
void check(LeituraTrigonometrica (*reader)(std::string&, Marcas&), const Expected& e) {
  Marcas m;
  std::string kapa = e.text;
  const LeituraTrigonometrica l = reader(kapa, m);
  // The cases run in loops, so the input text labels every failure that follows.
  SCOPED_TRACE(e.text);
  EXPECT_EQ(raised(m), e.flags);
  EXPECT_EQ(l.moduloNumerador, e.mn);
  EXPECT_EQ(l.moduloDenominador, e.md);
  EXPECT_EQ(l.argumentoNumerador, e.an);
  EXPECT_EQ(l.argumentoDenominador, e.ad);
  EXPECT_EQ(l.moduloExpressao.has_value(), e.modExpr != nullptr);
  if (e.modExpr && l.moduloExpressao) {
    EXPECT_EQ(*l.moduloExpressao, e.modExpr);
  }
  EXPECT_EQ(l.argumentoExpressao.has_value(), e.argExpr != nullptr);
  if (e.argExpr && l.argumentoExpressao) {
    EXPECT_EQ(*l.argumentoExpressao, e.argExpr);
  }
}

// Across this table, flag 1 goes with a modulus read as a plain fraction and flag 2 with an
// argument read as a fraction of pi. Flag 3 goes with a kept modulus expression and flag 4 with a
// kept argument expression. For example, "(1.5) cis (2)" raises 3 and 4 and keeps both, while "2
// cis (PI/6)" keeps its argument because the upper-case PI is not read as pi.
TEST(Reader, SingleNumber) {
  const Expected cases[] = {
      {"8 cis (5pi/4)", {1, 2}, "8", "1", "5", "4", nullptr, nullptr},
      {"cis (pi)", {1, 2}, "1", "1", "1", "1", nullptr, nullptr},
      {"5/2 cis (pi/6)", {1, 2}, "5", "2", "1", "6", nullptr, nullptr},
      {"sqr(2) cis (pi/4)", {2, 3}, "sqr(2)", "1", "1", "4", "sqr(2)", nullptr},
      {"(1.5) cis (2)", {3, 4}, "(1.5)", "1", "2", "1", "1.5", "2"},
      {"2 cis (0.5pi)", {1, 4}, "2", "1", "0.5", "1", nullptr, "0.5pi"},
      {"2 cis (sqr(3))", {1, 4}, "2", "1", "sqr3", "1", nullptr, "(sqr(3))"},
      {"/2 cis (pi)", {1, 2}, "", "2", "1", "1", nullptr, nullptr},
      {"2 cis (PI/6)", {1, 4}, "2", "1", "PI", "6", nullptr, "PI/6"},
      {"8 cis (2pi)", {1, 2}, "8", "1", "2", "1", nullptr, nullptr},
      {"2 cis (1/2)", {1, 4}, "2", "1", "1", "2", nullptr, "1/2"},
      {"sqr(2)/2 cis (pi/4)", {2, 3}, "sqr(2)", "2", "1", "4", "sqr(2)/2", nullptr},
      // A plain modulus in parentheses is its fraction.
      {"(1/2) cis (pi/3)", {1, 2}, "1", "2", "1", "3", nullptr, nullptr},
      {"2*3 cis (2*pi/3)", {1, 2}, "23", "1", "2", "3", nullptr, nullptr},
      // A second "cis" and what follows it are left out.
      {"2 cis (pi) cis (3)", {1, 2}, "2", "1", "1", "1", nullptr, nullptr},
  };
  for (const Expected& e : cases) check(LerFormaTrigonometrica, e);
}

// Unlike LerFormaTrigonometrica, LerPrimeiroComplexo keeps the modulus and the parenthesised
// argument as expressions even when it raises 1, and "3 cis (2)" also raises 9. LerSegundoComplexo
// raises flags from 5 up, with 10 raised in both of its cases.
TEST(Reader, PairOfNumbers) {
  const Expected first[] = {
      {"2 cis (pi/6)", {1, 3}, "2", "1", "1", "6", "2", "(pi/6)"},
      {"2*sqr(2) cis (pi/6)", {2, 3}, "2sqr2", "1", "1", "6", "2sqr(2)", "(pi/6)"},
      {"3 cis (2)", {1, 4, 9}, "3", "1", "2", "1", "3", "(2)"},
      {"(1/2) cis (pi/3)", {1, 3}, "1", "2", "1", "3", "(1/2)", "(pi/3)"},
      {"1.5 cis (0.5pi)", {2, 4}, "1.5", "1", "0.5", "1", "1.5", "(0.5pi)"},
  };
  for (const Expected& e : first) check(LerPrimeiroComplexo, e);
  const Expected second[] = {
      {"3 cis (2pi/3)", {5, 7, 10}, "3", "1", "2", "3", "3", "(2pi/3)"},
      {"sqr(3) cis (1)", {6, 8, 10}, "sqr3", "1", "1", "1", "sqr(3)", "(1)"},
  };
  for (const Expected& e : second) check(LerSegundoComplexo, e);
}

// The same Marcas passes through two reads without being lowered, so the flags add up: {1, 3} from
// the first read and {1, 2} from the second give {1, 2, 3}. The first reader's scratch text loses
// its "*" along with the blanks, while LerFormaTrigonometrica keeps "2*3".
TEST(Reader, LeavesTheScratchTextWithoutBlanksAndAddsToTheFlags) {
  Marcas m;
  std::string kapa = "2 * sqr(2) cis (pi / 6)";
  LerPrimeiroComplexo(kapa, m);
  EXPECT_EQ(kapa, "2sqr(2)cis(pi/6)");
  kapa = "2 * 3 cis (pi)";
  LerFormaTrigonometrica(kapa, m);
  EXPECT_EQ(kapa, "2*3cis(pi)");
  EXPECT_EQ(raised(m), (std::vector<int>{1, 2, 3})) << "flags only go up";
  // baixar lowers every flag at once.
  m.baixar();
  EXPECT_TRUE(raised(m).empty());
}

// Every reader must throw InterpreterError with this description for a second "/" in the modulus
// or in the argument. If a reader returns instead, the failure is recorded.
TEST(Reader, ASecondSlashIsAnInvalidExpression) {
  for (const char* text : {"2 cis (pi/6/2)", "1/2/3 cis (pi)", "2 cis (1/2/3)"}) {
    for (auto reader : {LerFormaTrigonometrica, LerPrimeiroComplexo, LerSegundoComplexo}) {
      Marcas m;
      std::string kapa = text;
      try {
        reader(kapa, m);
        ADD_FAILURE() << text << " was read";
      } catch (const tarvelos::InterpreterError& e) {
        EXPECT_EQ(e.description(), "Expressão inválida") << text;
      }
    }
  }
}

// Each notable angle, every multiple of 30 or 45 degrees below 360, must map to its text. Its key,
// the fraction of pi in lowest terms, must give a sine and cosine matching the decimal values.
TEST(Values, SixteenAnglesBothWays) {
  struct Row {
    double degrees;
    const char* text;
    const char* key;
    double sine;
    double cosine;
  } rows[] = {
      {0, "0", "0/1", 0, 1},           {30, "pi/6", "1/6", 0.5, 0.866025},
      {45, "pi/4", "1/4", 0.707107, 0.707107},  {60, "pi/3", "1/3", 0.866025, 0.5},
      {90, "pi/2", "1/2", 1, 0},       {120, "2pi/3", "2/3", 0.866025, -0.5},
      {135, "3pi/4", "3/4", 0.707107, -0.707107}, {150, "5pi/6", "5/6", 0.5, -0.866025},
      {180, "pi", "1/1", 0, -1},       {210, "7pi/6", "7/6", -0.5, -0.866025},
      {225, "5pi/4", "5/4", -0.707107, -0.707107}, {240, "4pi/3", "4/3", -0.866025, -0.5},
      {270, "3pi/2", "3/2", -1, 0},    {300, "5pi/3", "5/3", -0.866025, 0.5},
      {315, "7pi/4", "7/4", -0.707107, 0.707107}, {330, "11pi/6", "11/6", -0.5, 0.866025},
  };
  // Turns numerator·radical/denominator into a double, taking "sqr(2)", "sqr(3)" and "1" as
  // radicals and any other radical as 0. So a sine of 1·sqr(2)/2 reads 0.707107.
  auto value = [](const ValorExato& v) {
    const double radical = v.radical == "sqr(2)" ? 1.414214 : v.radical == "sqr(3)" ? 1.732051 : v.radical == "1" ? 1 : 0;
    return v.numerador * radical / v.denominador;
  };
  for (const Row& r : rows) {
    EXPECT_EQ(anguloNotavel(r.degrees), std::optional<std::string_view>(r.text));
    const auto v = valoresExatos(r.key);
    ASSERT_TRUE(v.has_value()) << r.key;
    EXPECT_NEAR(value(v->seno), r.sine, 1e-5) << r.key;
    EXPECT_NEAR(value(v->cosseno), r.cosine, 1e-5) << r.key;
    // A zero is written with both a numerator of 0 and a radical of "0", never with only one of
    // them.
    EXPECT_EQ(v->seno.numerador == 0, v->seno.radical == "0");
  }
  // An angle off the table has no text. A key that is absent, or not in lowest terms as with
  // "2/4", has no values.
  EXPECT_FALSE(anguloNotavel(53.13).has_value());
  EXPECT_FALSE(valoresExatos("1/5").has_value());
  EXPECT_FALSE(valoresExatos("2/4").has_value()) << "keys are in lowest terms";
}

// A "*" is inserted only before an "i" that follows a digit, a point or a closing parenthesis. An
// "i" after "+", "-" or a letter, as in "3pi", stays as it is. So does an "i" followed by a
// letter, as in "2in".
TEST(Values, ProductsByIOnlyWhereIIsTheVariable) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"9sqr(2)/2+9sqr(2)/2i", "9sqr(2)/2+9sqr(2)/2*i"},
      {"1+1i", "1+1*i"},
      {"(1+2)i", "(1+2)*i"},
      {"2.i", "2.*i"},
      {"1+i", "1+i"},
      {"i", "i"},
      {"2-i", "2-i"},
      {"2+3*i", "2+3*i"},
      {"2pi+sin(1)i", "2pi+sin(1)*i"},
      {"3pi", "3pi"},
      {"2in", "2in"},
  };
  for (const Case& c : cases) EXPECT_EQ(multiplicarPorI(c.in), c.out) << c.in;
}

}  // namespace
