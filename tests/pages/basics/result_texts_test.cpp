/*
 * Checks three text formatters against tables of exact expected strings: the spaced form of a
 * complex number, the complete form that always writes both parts, and an angle in radians written
 * as degrees, minutes and seconds. Each row pairs its inputs with the string the formatter must
 * return, and a failure prints the inputs. The rows pin down rounding to four decimals, signs
 * written as separate words, a unit imaginary part written without its 1, and seconds that carry
 * into minutes and degrees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pages/basics/result_texts.h"

namespace {

using namespace tarvelos::pages::basics;

// One row of a table: the real part x, the imaginary part y, and the exact text expected for them.
struct Caso {
  double x;
  double y;
  std::string texto;
};

class Espacado : public ::testing::TestWithParam<Caso> {};

// The streamed x and y name the failing row, since the parameterised test name carries only an
// index.
TEST_P(Espacado, WritesTheSpacedForm) {
  const Caso& c = GetParam();
  EXPECT_EQ(FormatarComplexoEspacado(c.x, c.y), c.texto) << c.x << ", " << c.y;
}

// Worked rows: a negative real part gets a leading space before its minus, as in " - 4 + 8 i", and
// a unit imaginary part keeps its spaces but drops the 1, so 7 + i gives "7 +  i". 0.99996 rounds
// to 1 and so counts as unit, and a real part of 0.00004 rounds away. 0.03125 and 0.09375 are
// exact binary ties, giving "0.0312" and "0.0938", the even last digit.
INSTANTIATE_TEST_SUITE_P(
    Casos, Espacado,
    ::testing::Values(Caso{0, 0, "0"}, Caso{0, 1, " i"}, Caso{0, -1, " - i"}, Caso{0, 3, "3 i"},
                      Caso{0, -0.5, "-0.5 i"}, Caso{7, 0, "7"}, Caso{-4, 0, "- 4"}, Caso{7, 9, "7 + 9 i"},
                      Caso{3, -3, "3 - 3 i"}, Caso{-4, 8, " - 4 + 8 i"}, Caso{-5, -3, " - 5 - 3 i"},
                      Caso{7, 1, "7 +  i"}, Caso{7, -1, "7 -  i"}, Caso{-4, -1, " - 4 -  i"},
                      Caso{5, 0.99996, "5 +  i"}, Caso{5, -1.00004, "5 -  i"}, Caso{0.00004, 2, "2 i"},
                      Caso{0.03125, 0, "0.0312"}, Caso{0.09375, 0, "0.0938"},
                      Caso{1.0 / 3, -2.0 / 3, "0.3333 - 0.6667 i"},
                      // A part that rounds to a negative zero is zero.
                      Caso{-0.00001, -0.00004, "0"}, Caso{5, -0.00001, "5"}, Caso{2.5, 1e6, "2.5 + 1000000 i"}));

// Unlike the spaced form, a negative real part here has no leading space ("- 4 + 8 i"), and zeros
// and the unit coefficient are written out ("5 + 0 i", "0 + 1 i").
class Completo : public ::testing::TestWithParam<Caso> {};

TEST_P(Completo, WritesBothPartsAlways) {
  const Caso& c = GetParam();
  EXPECT_EQ(FormatarComplexoCompleto(c.x, c.y), c.texto) << c.x << ", " << c.y;
}

INSTANTIATE_TEST_SUITE_P(Casos, Completo,
                         ::testing::Values(Caso{7, 9, "7 + 9 i"}, Caso{-4, 8, "- 4 + 8 i"}, Caso{2, -3, "2 - 3 i"},
                                           Caso{-2, -3, "- 2 - 3 i"}, Caso{5, 0, "5 + 0 i"}, Caso{0, 0, "0 + 0 i"},
                                           Caso{0, 1, "0 + 1 i"}, Caso{0, -1, "0 - 1 i"},
                                           Caso{-0.00001, 0.5, "0 + 0.5 i"}, Caso{1.0 / 3, -2.0 / 3, "0.3333 - 0.6667 i"}));

// One row of the angle table: the argument in radians and the text expected for it.
struct Angulo {
  double radianos;
  std::string texto;
};

class Graus : public ::testing::TestWithParam<Angulo> {};

TEST_P(Graus, WritesDegreesMinutesAndSeconds) {
  const Angulo& a = GetParam();
  EXPECT_EQ(FormatarGrausMinutosSegundos(a.radianos), a.texto) << a.radianos;
}

// The arguments as the page computes them: the arc tangent plus its values of pi.
INSTANTIATE_TEST_SUITE_P(Casos, Graus,
                         ::testing::Values(Angulo{std::atan(3.0 / 5), "30\xC2\xBA  57'  49.5''"},
                                           Angulo{kPi / 2, "90\xC2\xBA  0'  0''"}, Angulo{0, "0\xC2\xBA  0'  0''"},
                                           Angulo{std::atan(1.0) + kPi, "225\xC2\xBA  0'  0''"},
                                           // a hair under 315º: the seconds carry into the degrees
                                           Angulo{std::atan(-1.0) + kDoisPi, "315\xC2\xBA  0'  0''"},
                                           Angulo{kPi, "180\xC2\xBA  0'  0''"},
                                           Angulo{kPi / 2 + kPi, "270\xC2\xBA  0'  0''"},
                                           // 1º 59' 59.96'' rounds to 60 seconds: one carry after the other
                                           Angulo{(2 - 0.04 / 3600) * kPi / 180, "2\xC2\xBA  0'  0''"},
                                           Angulo{(10 + 30.0 / 60 + 15.26 / 3600) * kPi / 180,
                                                  "10\xC2\xBA  30'  15.3''"}));

// The mark after the degrees must be the ordinal indicator and not the degree sign, and the
// seconds are marked with two apostrophes rather than a double quote.
TEST(Graus, TheSignAfterTheDegreesIsTheOrdinalIndicator) {
  const std::string texto = FormatarGrausMinutosSegundos(kPi / 2);
  EXPECT_NE(texto.find("\xC2\xBA"), std::string::npos);
  EXPECT_EQ(texto.find("\xC2\xB0"), std::string::npos) << "not the degree sign";
  EXPECT_EQ(texto.find('"'), std::string::npos) << "two apostrophes, not a double quote";
}

}  // namespace
