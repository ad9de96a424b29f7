// The tab "Conversão": trigonometric to algebraic form (exercise 21) and
// algebraic to trigonometric form (exercise 22).

#include "form11_fixture.h"

namespace tarvelos::testing {
namespace {

// One row of a conversion table. half is the view's bound after the press, drawnHalf the plane on
// screen, and ticks whether the axes carry tick marks.
struct Conversion {
  const char* typed;
  const char* result;
  double half;       // the view's bounds afterwards
  double drawnHalf;  // the plane on the screen
  bool ticks;
};

TEST_F(Form11Test, TrigonometricToAlgebraic) {
  // Here half is the whole part of the modulus plus one: 8 gives 9, 5/2 gives 3, 0.5 gives 1. The
  // drawn plane stays at 12 except for the 0.5 moduli, which draw at 1, and from 15 on it follows
  // half, without ticks at 26.
  const Conversion cases[] = {
      {"8 cis (5pi/4)", "-4 sqr(2) - 4 sqr(2) i", 9, 12, true},
      {"8 cis (pi/6)", "4 sqr(3) + 4 1 i", 9, 12, true},
      {"8 cis (pi/2)", "0 0 + 8 1 i", 9, 12, true},
      {"8 cis (pi)", "-8 1 + 0 0 i", 9, 12, true},
      {"8 cis (3pi/2)", "0 0 - 8 1 i", 9, 12, true},
      {"8 cis (0pi)", "8 1 + 0 0 i", 9, 12, true},
      {"8 cis (2pi)", "8 1 + 0 0 i", 9, 12, true},
      {"8 cis (9pi/4)", "4 sqr(2) + 4 sqr(2) i", 9, 12, true},
      {"8 cis (2pi/4)", "0 0 + 8 1 i", 9, 12, true},
      {"8 cis (11pi/6)", "4 sqr(3) - 4 1 i", 9, 12, true},
      {"5/2 cis (pi/6)", "5/4 sqr(3) + 5/4 1 i", 3, 12, true},
      {"cis (pi/3)", "1/2 1 + 1/2 sqr(3) i", 2, 12, true},
      {"2.5 cis (pi)", "-2.5 + 0 i", 3, 12, true},
      {"1.5 cis (3pi/2)", "0 - 1.5 i", 2, 12, true},
      {"2 cis (1.5)", "0.141 + 1.995 i", 3, 12, true},
      {"sqr(2) cis (pi/4)", "1 + 1 i", 2, 12, true},
      {"1.5 cis (sqr(2))", "0.234 + 1.482 i", 2, 12, true},
      {"0.5 cis (pi)", "-0.5 + 0 i", 1, 1, true},
      {"15 cis (pi)", "-15 1 + 0 0 i", 16, 16, true},
      {"25 cis (pi)", "-25 1 + 0 0 i", 26, 26, false},
      // The argument's own value, half of pi.
      {"2 cis (0.5pi)", "0 + 2 i", 3, 12, true},
      // No exact values for a fifth of pi: the decimal form.
      {"8 cis (pi/5)", "6.472 + 4.702 i", 9, 12, true},
      {"8 cis (3pi/8)", "3.061 + 7.391 i", 9, 12, true},
      // A plain modulus in parentheses.
      {"(1/2) cis (pi/3)", "1/4 1 + 1/4 sqr(3) i", 1, 1, true},
  };
  for (const Conversion& c : cases) {
    SCOPED_TRACE(c.typed);
    typeIn(QStringLiteral("Zum"), QString::fromUtf8(c.typed));
    click(QStringLiteral("Calcular21"));
    EXPECT_EQ(boxes.take(), none());
    EXPECT_EQ(text(QStringLiteral("Resultado3")), QString::fromUtf8(c.result));
    EXPECT_EQ(half(), c.half);
    EXPECT_NEAR(drawnHalf(), c.drawnHalf, 1e-4);
    EXPECT_EQ(ticks(), c.ticks);
    // None of the marks 1 to 20 may be left set after a successful conversion.
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(page->Marcas()(k), 0);
  }
}

TEST_F(Form11Test, TrigonometricToAlgebraicDrawsTheCircleTheSegmentAndThePoint) {
  click(QStringLiteral("Calcular21"));
  // -5.657 is -4 sqr(2) on both axes: the point of the default 8 cis (5pi/4), drawn in colour 12.
  EXPECT_TRUE(colourNear(box(), -5.657, -5.657, paletteInk(12), 1));
  EXPECT_TRUE(inkAt(2.5, -2.356, 12, 1)) << "the segment";
  // The circle of radius 8 passes near (8,0.3) in colour 9, with no colour-12 pixel within 4 of
  // that spot.
  EXPECT_TRUE(inkAt(8, 0.3, 9, 2)) << "the circle of radius 8";
  EXPECT_FALSE(inkAt(8, 0.3, 12, 4));
}

TEST_F(Form11Test, TrigonometricToAlgebraicRefusals) {
  struct Case {
    const char* typed;
    toolkit::MessageBox box;
  } cases[] = {
      {"8 cis (-pi)", aviso(QStringLiteral("Não pode haver sinais + ou - no complexo"))},
      {"8 cis (pi+pi)", aviso(QStringLiteral("Não pode haver sinais + ou - no complexo"))},
      {"8 (pi)", aviso(QStringLiteral("O complexo não está escrito correctamente."))},
      {"8 CIS (pi)", aviso(QStringLiteral("O complexo não está escrito correctamente."))},
      {"", aviso(QStringLiteral("O complexo não está escrito correctamente."))},
      {"8 cis (pi/0)", expressionError(QStringLiteral("Divisão por zero"))},
      {"5/0 cis (pi)", expressionError(QStringLiteral("Divisão por zero"))},
      {"2x cis (pi)", expressionError(QStringLiteral("Tipos incompatíveis"))},
      {"8 cis (pi/6/2)", expressionError(QStringLiteral("Expressão inválida"))},
      {"100000000000000000000000000000 cis (pi)", expressionError(QStringLiteral("Capacidade excedida"))},
  };
  // Each refusal shows one box, keeps the input as typed and the result empty, and draws no colour
  // 12 or 9 on a plane still at 12.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    typeIn(QStringLiteral("Zum"), QString::fromUtf8(c.typed));
    click(QStringLiteral("Calcular21"));
    EXPECT_EQ(boxes.take(), one(c.box));
    EXPECT_EQ(text(QStringLiteral("Resultado3")), QString());
    EXPECT_EQ(text(QStringLiteral("Zum")), QString::fromUtf8(c.typed)) << "the box stays as typed";
    EXPECT_NEAR(drawnHalf(), 12, 1e-4);
    EXPECT_EQ(ink(12) + ink(9), 0);
  }
}

TEST_F(Form11Test, AFailedReadingLeavesNoFlagsForTheNextExercise) {
  typeIn(QStringLiteral("Zum"), QStringLiteral("sqr(2) cis (x)"));
  click(QStringLiteral("Calcular21"));
  EXPECT_EQ(boxes.take(), one(expressionError(QStringLiteral("Variável não definida: x"))));
  typeIn(QStringLiteral("Zum"), QStringLiteral("8 cis (5pi/4)"));
  click(QStringLiteral("Calcular21"));
  EXPECT_EQ(text(QStringLiteral("Resultado3")), QStringLiteral("-4 sqr(2) - 4 sqr(2) i"));

  // A reading of the power that fails leaves its flags; the product reads afresh.
  chooseTab(3);
  typeIn(QStringLiteral("Zsete"), QStringLiteral("2 cis (-pi/3)"));
  click(QStringLiteral("Continuar25"));
  EXPECT_EQ(boxes.take(), one(expressionError(QStringLiteral("Tipos incompatíveis"))));
  // Continuar23 reads its own boxes afresh, so after the failed power the product still comes out
  // as 6 cis ( 5/6 pi ).
  click(QStringLiteral("Continuar23"));
  EXPECT_EQ(text(QStringLiteral("ResultadoP")), QStringLiteral("6 cis ( 5/6 pi )"));
}

TEST_F(Form11Test, AlgebraicToTrigonometric) {
  // Arguments with no exact form show three decimals: 3+4i gives 5 cis ( 0.927 ). A modulus of 1
  // is written empty, and a modulus with no short exact form as sqr of its square, e.g. 1.5 as sqr
  // (2.25).
  const Conversion cases[] = {
      {"9sqr(2)/2+9sqr(2)/2i", "9 cis ( pi/4 )", 12, 12, true},
      {"1+1i", "1.414 cis ( pi/4 )", 2, 2, true},
      {"3+4i", "5 cis ( 0.927 )", 12, 12, true},
      {"1+2i", "2.236 cis ( 1.107 )", 12, 12, true},
      {"-3", "3 cis ( pi )", 12, 12, true},
      {"2i", "2 cis ( pi/2 )", 12, 12, true},
      {"-2i", "2 cis ( 3pi/2 )", 12, 12, true},
      {"-1-1i", "1.414 cis ( 5pi/4 )", 2, 2, true},
      {"1", " cis ( 0 )", 2, 2, true},
      {"1.5", "sqr (2.25) cis ( 0 )", 2, 2, true},
      {"0", "0 cis ( 0 )", 1, 1, true},
      {"15+20i", "25 cis ( 0.927 )", 26, 26, false},
      {"-2sqr(3)-2i", "4 cis ( 7pi/6 )", 12, 12, true},
      {"3-3sqr(3)i", "6 cis ( 5pi/3 )", 12, 12, true},
      // An i without a coefficient, and names holding an i.
      {"1+i", "1.414 cis ( pi/4 )", 2, 2, true},
      {"i", " cis ( pi/2 )", 2, 2, true},
      {"2-i", "2.236 cis ( 5.82 )", 12, 12, true},
      {"2+3*i", "3.606 cis ( 0.983 )", 12, 12, true},
      {"pi+i", "sqr (10.87) cis ( 0.308 )", 12, 12, true},
      {"(1+1)i", "2 cis ( pi/2 )", 12, 12, true},
      // A small modulus is never written as 0.
      {"0.05", "sqr (0.003) cis ( 0 )", 1, 1, true},
      {"0.001i", "sqr (0.000001) cis ( pi/2 )", 1, 1, true},
  };
  for (const Conversion& c : cases) {
    SCOPED_TRACE(c.typed);
    typeIn(QStringLiteral("Zdois"), QString::fromUtf8(c.typed));
    click(QStringLiteral("Calcular22"));
    EXPECT_EQ(boxes.take(), none());
    EXPECT_EQ(text(QStringLiteral("Resultado1")), QString::fromUtf8(c.result));
    EXPECT_EQ(half(), c.half);
    EXPECT_NEAR(drawnHalf(), c.drawnHalf, 1e-4);
    EXPECT_EQ(ticks(), c.ticks);
  }
}

TEST_F(Form11Test, AlgebraicToTrigonometricDrawsAndRefuses) {
  typeIn(QStringLiteral("Zdois"), QStringLiteral("0"));
  click(QStringLiteral("Calcular22"));
  // 0 draws a single point at the origin in colour 12, within 2 pixels.
  EXPECT_TRUE(colourNear(box(), 0, 0, paletteInk(12), 2)) << "a point at the origin";
  typeIn(QStringLiteral("Zdois"), QStringLiteral("3+4i"));
  click(QStringLiteral("Calcular22"));
  EXPECT_TRUE(colourNear(box(), 3, 4, paletteInk(12), 1));
  EXPECT_TRUE(colourNear(box(), 1.5, 2, paletteInk(12), 1)) << "the segment";
  EXPECT_TRUE(inkAt(5, -1, 9, 2)) << "the circle";

  // An empty box gets the notice, while blanks reach the expression reader and fail there as an
  // invalid expression.
  struct Case {
    const char* typed;
    toolkit::MessageBox box;
  } cases[] = {
      {"", aviso(QStringLiteral("É necessário existir um complexo."))},
      {"   ", expressionError(QStringLiteral("Expressão inválida"))},
      {"(1+i", expressionError(QStringLiteral("Número de parênteses incorrecto."))},
      {"1+j", expressionError(QStringLiteral("Variável não definida: j"))},
  };
  // Each refusal leaves the result empty, draws no colour 12 or 9, and keeps Zdois exactly as
  // typed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    typeIn(QStringLiteral("Zdois"), QString::fromUtf8(c.typed));
    click(QStringLiteral("Calcular22"));
    EXPECT_EQ(boxes.take(), one(c.box));
    EXPECT_EQ(text(QStringLiteral("Resultado1")), QString());
    EXPECT_EQ(ink(12) + ink(9), 0);
    EXPECT_EQ(text(QStringLiteral("Zdois")), QString::fromUtf8(c.typed));
  }
}

}  // namespace
}  // namespace tarvelos::testing
