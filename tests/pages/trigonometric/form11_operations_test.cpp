// Product, quotient, power and roots in trigonometric form (exercises 23 to 26).

#include <numbers>

#include "form11_fixture.h"

namespace tarvelos::testing {
namespace {

// Pi used to turn the expected arguments into angles for the ink checks, e.g. 2 * kPi / 3 for the
// argument 2pi/3.
constexpr double kPi = std::numbers::pi;

// One row of the product or quotient table: the two numbers typed, the exact result text, the half
// width the view must take, and whether the real-axis ticks must show.
struct TwoNumbers {
  const char* z1;
  const char* z2;
  const char* result;
  double half;
  bool ticks;
};

// The shared steps for exercises 23 and 24, which differ only in tab, box names and buttons.
class Operations : public Form11Test {
 protected:
  // Runs one row through the calculation and checks that nothing is refused. The text is checked,
  // then the view both as recorded (half) and as read back from the window's scale (drawnHalf),
  // then the ticks, the request flag and the marks.
  void two(int tab, const char* b1, const char* b2, const char* calcular, const char* result, const TwoNumbers& c) {
    SCOPED_TRACE(std::string(c.z1) + " , " + c.z2);
    chooseTab(tab);
    typeIn(QString::fromUtf8(b1), QString::fromUtf8(c.z1));
    typeIn(QString::fromUtf8(b2), QString::fromUtf8(c.z2));
    click(QString::fromUtf8(calcular));
    EXPECT_EQ(boxes.take(), none());
    EXPECT_EQ(text(QString::fromUtf8(result)), QString::fromUtf8(c.result));
    // half() and drawnHalf() agree only if the window was redrawn at the new scale, so both are
    // checked.
    EXPECT_EQ(half(), c.half);
    EXPECT_NEAR(drawnHalf(), c.half, 1e-4);
    EXPECT_EQ(ticks(), c.ticks);
    // Continuar23 checks exercise 23's request and any other button exercise 24's; a run that ends
    // must leave its request at 0.
    EXPECT_EQ(shell::PedidoDeCalculo(std::string(calcular) == "Continuar23" ? 23 : 24), 0);
    // A finished run must leave entries 1 to 20 of Marcas at 0.
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(page->Marcas()(k), 0);
  }
};

// The view follows the largest modulus among the data and the result. Row 4 has moduli 1, 1 and 1,
// so the half becomes 2. Row 9 gives 25, so the half is 26 with no ticks. Arguments are summed and
// reduced by whole turns: 3pi/2 + pi gives 1/2 pi, and the even 3000000000pi drops out.
TEST_F(Operations, Product) {
  const TwoNumbers cases[] = {
      {"2 cis (pi/6)", "3 cis (2pi/3)", "6 cis ( 5/6 pi )", 12, true},
      {"sqr(2) cis (pi/4)", "sqr(2) cis (pi/4)", "2 cis ( 1/2 pi )", 12, true},
      {"2 cis (1)", "3 cis (0.5)", "6 cis ( 1.5 )", 12, true},
      {"1 cis (pi/2)", "1 cis (pi/2)", "1 cis (  pi )", 2, true},
      {"2 cis (3pi/2)", "1 cis (pi)", "2 cis ( 1/2 pi )", 12, true},
      {"1/2 cis (pi/3)", "2/3 cis (pi/6)", "1/3 cis ( 1/2 pi )", 1, true},
      {"(1/2) cis (pi/3)", "4 cis (pi)", "2 cis ( 4/3 pi )", 12, true},
      {"4 cis (pi)", "4 cis (pi)", "16 cis ( 0 pi )", 17, true},
      {"5 cis (pi)", "5 cis (pi)", "25 cis ( 0 pi )", 26, false},
      {"2 cis (3000000000pi)", "1 cis (pi/2)", "2 cis ( 1/2 pi )", 12, true},
  };
  // Tab 1 is Produto; Ztrês and Zquatro hold the factors and ResultadoP shows the product.
  for (const TwoNumbers& c : cases) two(1, "Ztrês", "Zquatro", "Continuar23", "ResultadoP", c);
}

// A negative difference of fractions of pi is brought into range: pi/6 - 2pi/3 = -pi/2 shows as
// 3/2 pi. A plain-number difference stays as it is: 1 - 2 shows as -1. The modulus 3/sqr(2) is
// written with three decimals, 2.121.
TEST_F(Operations, Quotient) {
  const TwoNumbers cases[] = {
      {"5/2 cis (pi/6)", "2 cis (2pi/3)", "5/4 cis ( 3/2 pi )", 12, true},
      {"2 cis (pi/3)", "2 cis (pi/3)", "1 cis ( 0 pi )", 12, true},
      {"1 cis (pi/3)", "2 cis (pi/6)", "1/2 cis ( 1/6 pi )", 12, true},
      {"1 cis (pi/3)", "3/2 cis (pi/6)", "2/3 cis ( 1/6 pi )", 2, true},
      {"2 cis (3pi/2)", "1 cis (pi/2)", "2 cis ( 1 pi )", 12, true},
      {"2 cis (1)", "1 cis (2)", "2 cis ( -1 )", 12, true},
      {"3 cis (pi)", "sqr(2) cis (pi/2)", "2.121 cis ( 1/2 pi )", 12, true},
  };
  for (const TwoNumbers& c : cases) two(2, "Zcinco", "Zseis", "Continuar24", "ResultadoQ", c);
}

// Runs on the initial texts 2 cis (pi/6) and 3 cis (2pi/3). The first number is drawn in colour 9,
// the second in 10 and the result in 12.
TEST_F(Operations, ProductDrawsDataAndResult) {
  chooseTab(1);
  click(QStringLiteral("Dados23"));
  EXPECT_EQ(text(QStringLiteral("ResultadoP")), QString()) << "Dados alone draws the data only";
  EXPECT_TRUE(inkAt(2, kPi / 6, 9));
  EXPECT_TRUE(inkAt(3, 2 * kPi / 3, 10));
  // Radius 1 is the middle of the segment from the origin to the first point.
  EXPECT_TRUE(inkAt(1, kPi / 6, 9, 1)) << "the segment";
  // Angle -1 lies away from every point and segment, so ink there can only come from the circle.
  EXPECT_TRUE(inkAt(2, -1, 9)) << "the circle of radius 2";
  EXPECT_TRUE(inkAt(3, -1, 10)) << "the circle of radius 3";
  EXPECT_EQ(ink(12), 0);

  click(QStringLiteral("Continuar23"));
  // 2.618 is 5pi/6 to three decimals, the argument of the product 6 cis (5pi/6).
  EXPECT_TRUE(inkAt(6, 2.618, 12));
  EXPECT_TRUE(inkAt(3, 2.618, 12, 1));
  EXPECT_TRUE(inkAt(6, -1, 12));

  chooseTab(2);
  click(QStringLiteral("Continuar24"));
  // The default quotient is 5/4 cis (pi/6 - 2pi/3), drawn at -pi/2, the same direction as the 3/2
  // pi shown in the text.
  EXPECT_TRUE(inkAt(1.25, -1.571, 12)) << "T is not made non-negative";
}

// Each refusal gives exactly one box, leaves the result empty and the view at 12, draws nothing,
// and leaves request 23 pending. A sign in an argument or before a modulus is refused, as is CIS
// in capitals, with the box naming which number.
TEST_F(Operations, TwoNumbersRefusals) {
  struct Case {
    const char* z1;
    const char* z2;
    toolkit::MessageBox box;
  } cases[] = {
      {"2 cis (-pi/6)", "3 cis (pi)", aviso(QStringLiteral("Não pode haver sinais + ou - nos tarvelos"))},
      {"2 cis (pi)", "+2 cis (pi)", aviso(QStringLiteral("Não pode haver sinais + ou - nos tarvelos"))},
      {"2 CIS (pi)", "3 cis (pi)", aviso(QStringLiteral("O primeiro complexo não está escrito correctamente."))},
      {"2 cis (pi)", "3 CIS (pi)", aviso(QStringLiteral("O segundo complexo não está escrito correctamente."))},
      {"   ", "3 cis (pi)", aviso(QStringLiteral("Tem de indicar os dois tarvelos."))},
      {"(2 cis (pi)", "3 cis (pi)", expressionError(QStringLiteral("Número de parênteses incorrecto."))},
      {"2 cis (pi/6/2)", "3 cis (pi)", expressionError(QStringLiteral("Expressão inválida"))},
      {"2 cis (pi/0)", "3 cis (pi)", expressionError(QStringLiteral("Divisão por zero"))},
      {"100000000000000000000 cis (pi)", "100000000000000000000 cis (pi)",
       expressionError(QStringLiteral("Capacidade excedida"))},
      {"2 cis (10000000000000000000pi/3)", "1 cis (pi/3)", expressionError(QStringLiteral("Capacidade excedida"))},
  };
  chooseTab(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.z1);
    typeIn(QStringLiteral("Ztrês"), QString::fromUtf8(c.z1));
    typeIn(QStringLiteral("Zquatro"), QString::fromUtf8(c.z2));
    click(QStringLiteral("Continuar23"));
    EXPECT_EQ(boxes.take(), one(c.box));
    EXPECT_EQ(text(QStringLiteral("ResultadoP")), QString());
    // Nothing was drawn, so the plane keeps its initial half width of 12.
    EXPECT_NEAR(drawnHalf(), 12, 1e-4);
    EXPECT_EQ(ink(9) + ink(10) + ink(12), 0);
    EXPECT_EQ(shell::PedidoDeCalculo(23), 1);
  }

  // A divisor of modulus 0 is refused with the division-by-zero box before anything is drawn.
  chooseTab(2);
  typeIn(QStringLiteral("Zseis"), QStringLiteral("0 cis (pi)"));
  click(QStringLiteral("Continuar24"));
  EXPECT_EQ(boxes.take(), one(expressionError(QStringLiteral("Divisão por zero"))));
  EXPECT_EQ(ink(9) + ink(10) + ink(12), 0);
}

// An empty box is refused and leaves request 23 at 1. While it is pending, Dados23 completes the
// calculation and shows the result, then sets the request to 0, so a second Dados23 draws the data
// only and empties ResultadoP.
TEST_F(Operations, ARequestStopsPendingUntilARunEnds) {
  chooseTab(1);
  typeIn(QStringLiteral("Zquatro"), QString());
  click(QStringLiteral("Continuar23"));
  EXPECT_EQ(boxes.take(), one(aviso(QStringLiteral("Tem de indicar os dois tarvelos."))));
  EXPECT_EQ(shell::PedidoDeCalculo(23), 1);
  typeIn(QStringLiteral("Zquatro"), QStringLiteral("3 cis (2pi/3)"));
  click(QStringLiteral("Dados23"));
  EXPECT_EQ(text(QStringLiteral("ResultadoP")), QStringLiteral("6 cis ( 5/6 pi )"));
  EXPECT_EQ(shell::PedidoDeCalculo(23), 0);
  click(QStringLiteral("Dados23"));
  EXPECT_EQ(text(QStringLiteral("ResultadoP")), QString());
}

// Here the argument 1e20pi/3 gives the "Fracções" capacity box rather than an expression error.
// Dados24 and Continuar24 both stop at it, with nothing shown or drawn.
TEST_F(Operations, AQuotientBeyondTheCapacityStopsWithItsBox) {
  chooseTab(2);
  typeIn(QStringLiteral("Zcinco"), QStringLiteral("2 cis (100000000000000000000pi/3)"));
  typeIn(QStringLiteral("Zseis"), QStringLiteral("1 cis (pi/3)"));
  const auto capacity = notice(QStringLiteral("Foi excedida a capacidade do programa."), QStringLiteral("Fracções"));
  for (const char* button : {"Dados24", "Continuar24"}) {
    click(QString::fromUtf8(button));
    EXPECT_EQ(boxes.take(), one(capacity)) << button;
    EXPECT_EQ(text(QStringLiteral("ResultadoQ")), QString());
    EXPECT_EQ(ink(9) + ink(10) + ink(12), 0);
  }
  // The refused runs leave request 24 pending for the next button.
  EXPECT_EQ(shell::PedidoDeCalculo(24), 1);
  // Within 64 bits the difference is reduced as any other.
  typeIn(QStringLiteral("Zcinco"), QStringLiteral("2 cis (3000000001pi/3)"));
  // 3000000001pi/3 - pi/3 = 1000000000pi, an even number of half turns, so it reduces to 0 pi.
  // Dados24 completes the pending quotient.
  click(QStringLiteral("Dados24"));
  EXPECT_EQ(boxes.take(), none());
  EXPECT_EQ(text(QStringLiteral("ResultadoQ")), QStringLiteral("2 cis ( 0 pi )"));
}

// One row of the power table: base, exponent, result text, expected half width and ticks.
struct Power {
  const char* z;
  const char* n;
  const char* result;
  double half;
  bool ticks;
};

// The modulus is raised without reducing the fraction (4/2 squared gives 16/4). The argument is
// multiplied without removing whole turns (2pi/3 times 3 gives 2 pi, times 5 gives 10 pi/3). A
// fraction of pi is reduced (2pi/4 gives 1 pi/2). For a plain fraction only its numerator is
// multiplied (1/2 times 3 gives 3 /2).
TEST_F(Operations, PowerTable) {
  const Power cases[] = {
      {"2 cis (2pi/3)", "3", "8 cis ( 2 pi )", 12, true},
      {"2/3 cis (pi/5)", "2", "4/9 cis ( 2 pi/5 )", 1, true},
      {"2 cis (pi/4)", "2", "4 cis ( 1 pi/2 )", 12, true},
      {"1/2 cis (pi/2)", "2", "1/4 cis ( 1 pi )", 1, true},
      {"4/2 cis (pi)", "2", "16/4 cis ( 2 pi )", 12, true},
      {"2 cis (1)", "3", "8 cis ( 3 )", 12, true},
      {"2 cis (1/2)", "3", "8 cis ( 3 /2 )", 12, true},
      {"2/3 cis (1/2)", "2", "4/9 cis ( 2 /2 )", 1, true},
      {"1.5 cis (1)", "2", "2.25 cis ( 2 )", 12, true},
      {"2 cis (-2pi/3)", "3", "8 cis ( -2 pi )", 12, true},
      {"2 cis (2pi/3)", "4", "16 cis ( 8 pi/3 )", 17, true},
      {"2 cis (2pi/3)", "5", "32 cis ( 10 pi/3 )", 33, false},
      // The power of the exact modulus, rounded once.
      {"sqr(2) cis (pi/4)", "2", "2 cis ( 1 pi/2 )", 12, true},
      {"sqr(2) cis (pi/2)", "2", "2 cis ( 1 pi )", 12, true},
      {"sqr(2) cis (1)", "2", "2 cis ( 2 )", 12, true},
      // Arguments that are neither plain numbers nor fractions of pi.
      {"2 cis (0.5pi)", "2", "4 cis ( 3.142 )", 12, true},
      {"2 cis (sqr(2))", "2", "4 cis ( 2.828 )", 12, true},
      // A modulus in parentheses.
      {"(1/2) cis (pi/3)", "2", "1/4 cis ( 2 pi/3 )", 1, true},
      // A negative modulus: the view by its magnitude.
      {"-3 cis (0)", "3", "-27 cis ( 0 )", 28, false},
      {"-1/2 cis (pi)", "3", "-1/8 cis ( 3 pi )", 1, true},
  };
  // Tab 3 is Potência: Zsete holds the base, Expoente the exponent, and ResultadoPot shows the
  // power.
  chooseTab(3);
  for (const Power& c : cases) {
    SCOPED_TRACE(std::string(c.z) + " ^ " + c.n);
    typeIn(QStringLiteral("Zsete"), QString::fromUtf8(c.z));
    typeIn(QStringLiteral("Expoente"), QString::fromUtf8(c.n));
    click(QStringLiteral("Continuar25"));
    EXPECT_EQ(boxes.take(), none());
    EXPECT_EQ(text(QStringLiteral("ResultadoPot")), QString::fromUtf8(c.result));
    EXPECT_EQ(half(), c.half);
    EXPECT_NEAR(drawnHalf(), c.half, 1e-4);
    EXPECT_EQ(ticks(), c.ticks);
    EXPECT_EQ(shell::PedidoDeCalculo(25), 0);
  }
}

TEST_F(Operations, PowerDrawsAndRefuses) {
  chooseTab(3);
  // Uses the initial 2 cis (2pi/3) and 3, whose power 8 cis (2 pi) lies on the positive real axis.
  click(QStringLiteral("Continuar25"));
  EXPECT_TRUE(inkAt(2, 2 * kPi / 3, 9));
  EXPECT_TRUE(inkAt(2, -1, 9)) << "the circle of radius 2";
  EXPECT_TRUE(inkAt(8, 0, 12));
  EXPECT_TRUE(inkAt(8, 1, 12)) << "the circle of radius 8";

  // -3 cubed is -27, so the point is drawn at -27 on the real axis and its circle has radius 27.
  typeIn(QStringLiteral("Zsete"), QStringLiteral("-3 cis (0)"));
  click(QStringLiteral("Continuar25"));
  EXPECT_TRUE(colourNear(box(), -27, 0, paletteInk(12), 2));
  EXPECT_TRUE(inkAt(27, 1.5, 12, 2)) << "the circle of radius 27";

  struct Case {
    const char* z;
    const char* n;
    toolkit::MessageBox box;
  } cases[] = {
      {"", "3", aviso(QStringLiteral("O primeiro complexo não está escrito correctamente."))},
      {"2 cis (pi)", "", aviso(QStringLiteral("O expoente deve ser um número natural."))},
      {"2 cis (pi)", "x", aviso(QStringLiteral("O expoente deve ser um número natural."))},
      {"2 cis (pi)", "1", aviso(QStringLiteral("O expoente deve ser um número maior que 1."))},
      {"2 cis (pi)", "0", aviso(QStringLiteral("O expoente deve ser um número maior que 1."))},
      {"2 cis (-pi/3)", "3", expressionError(QStringLiteral("Tipos incompatíveis"))},
      {"2/0 cis (pi)", "3", expressionError(QStringLiteral("Divisão por zero"))},
      {"2 cis (y)", "3", expressionError(QStringLiteral("Variável não definida: y"))},
      // An argument whose fraction has no whole terms: the error box alone.
      {"2 cis (pi/)", "3", expressionError(QStringLiteral("Divisão por zero"))},
      {"2 cis (2pi/3)i^-1", "3", expressionError(QStringLiteral("Divisão por zero"))},
  };
  // Every refusal is exactly one box, nothing drawn, the view at 12 and request 25 left at 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.z);
    typeIn(QStringLiteral("Zsete"), QString::fromUtf8(c.z));
    typeIn(QStringLiteral("Expoente"), QString::fromUtf8(c.n));
    click(QStringLiteral("Continuar25"));
    EXPECT_EQ(boxes.take(), std::vector<toolkit::MessageBox>{c.box});
    EXPECT_EQ(text(QStringLiteral("ResultadoPot")), QString());
    EXPECT_NEAR(drawnHalf(), 12, 1e-4);
    EXPECT_EQ(ink(9) + ink(12), 0);
    EXPECT_EQ(shell::PedidoDeCalculo(25), 1);
  }
}

// One row of the roots table, with one expected text per root in order.
struct Roots {
  const char* z;
  const char* n;
  std::vector<const char*> texts;
  double half;
  bool ticks;
};

// The modulus root is rounded to three decimals: (2/3)^(1/3) = 0.8736 shows as 0.874. Arguments
// that are fractions of pi become (theta + 2k pi)/n, e.g. 4pi/5 gives 4, 14 and 24 pi / 15. A
// plain argument is kept unevaluated as ( theta + 2k pi ) / n. For 1/2 the denominator is folded
// into n, giving ( 1 + 4 pi ) / 6.
TEST_F(Operations, RootsTable) {
  const Roots cases[] = {
      {"2/3 cis (4pi/5)",
       "3",
       {"0.874 cis ( 4 pi / 15 )", "0.874 cis ( 14 pi / 15 )", "0.874 cis ( 24 pi / 15 )"},
       1,
       true},
      {"4 cis (pi)", "2", {"2 cis ( 1 pi / 2 )", "2 cis ( 3 pi / 2 )"}, 12, true},
      {"8 cis (1)",
       "3",
       {"2 cis ( ( 1 ) / 3 )", "2 cis ( ( 1 + 2 pi ) / 3 )", "2 cis ( ( 1 + 4 pi ) / 3 )"},
       12,
       true},
      {"8 cis (1/2)",
       "3",
       {"2 cis ( ( 1 ) / 6 )", "2 cis ( ( 1 + 4 pi ) / 6 )", "2 cis ( ( 1 + 8 pi ) / 6 )"},
       12,
       true},
      {"sqr(2)/2 cis (pi/4)", "2", {"0.841 cis ( 1 pi / 8 )", "0.841 cis ( 9 pi / 8 )"}, 1, true},
      {"64 cis (pi)", "2", {"8 cis ( 1 pi / 2 )", "8 cis ( 3 pi / 2 )"}, 65, false},
      {"(1/8) cis (pi)", "3", {"0.5 cis ( 1 pi / 3 )", "0.5 cis ( 3 pi / 3 )", "0.5 cis ( 5 pi / 3 )"}, 1, true},
      {"8 cis (0.5pi)",
       "3",
       {"2 cis ( ( 1.571 ) / 3 )", "2 cis ( ( 1.571 + 2 pi ) / 3 )", "2 cis ( ( 1.571 + 4 pi ) / 3 )"},
       12,
       true},
  };
  chooseTab(4);
  for (const Roots& c : cases) {
    SCOPED_TRACE(std::string(c.z) + " , " + c.n);
    typeIn(QStringLiteral("Zoito"), QString::fromUtf8(c.z));
    typeIn(QStringLiteral("Índice"), QString::fromUtf8(c.n));
    click(QStringLiteral("Continuar26"));
    EXPECT_EQ(boxes.take(), none());
    // Only the first n of the nine ResultadoR boxes are shown, with the texts in order; the rest
    // stay hidden and empty.
    for (int k = 1; k <= 9; ++k) {
      const QString name = QStringLiteral("ResultadoR(%1)").arg(k);
      const bool used = k <= static_cast<int>(c.texts.size());
      EXPECT_EQ(shown(name), used) << k;
      EXPECT_EQ(text(name), used ? QString::fromUtf8(c.texts[static_cast<std::size_t>(k - 1)]) : QString()) << k;
    }
    EXPECT_EQ(half(), c.half);
    EXPECT_NEAR(drawnHalf(), c.half, 1e-4);
    EXPECT_EQ(ticks(), c.ticks);
  }
}

// On 2/3 cis (4pi/5) with index 9, (2/3)^(1/9) gives 0.956. The last root is (4pi/5 + 16pi)/9 =
// 84pi/45.
TEST_F(Operations, NineRootsAndTheirDrawing) {
  chooseTab(4);
  typeIn(QStringLiteral("Índice"), QStringLiteral("9"));
  click(QStringLiteral("Continuar26"));
  EXPECT_EQ(text(QStringLiteral("ResultadoR(1)")), QStringLiteral("0.956 cis ( 4 pi / 45 )"));
  EXPECT_EQ(text(QStringLiteral("ResultadoR(9)")), QStringLiteral("0.956 cis ( 84 pi / 45 )"));
  for (int k = 1; k <= 9; ++k) EXPECT_TRUE(shown(QStringLiteral("ResultadoR(%1)").arg(k)));

  // Dados26 hides all nine root boxes and draws only the data: 2/3 at 4pi/5, which is 2.513.
  typeIn(QStringLiteral("Índice"), QStringLiteral("3"));
  click(QStringLiteral("Dados26"));
  for (int k = 1; k <= 9; ++k) EXPECT_FALSE(shown(QStringLiteral("ResultadoR(%1)").arg(k)));
  EXPECT_TRUE(inkAt(2.0 / 3, 2.513, 9));
  EXPECT_EQ(ink(12), 0);

  // Each root is drawn with its segment; 0.437 is the segment's middle.
  click(QStringLiteral("Continuar26"));
  for (double angle : {4 * kPi / 15, 14 * kPi / 15, 24 * kPi / 15}) {
    EXPECT_TRUE(inkAt(0.874, angle, 12)) << angle;
    EXPECT_TRUE(inkAt(0.437, angle, 12, 1)) << angle;
  }
}

// The roots are shown first, so each refusal is seen to hide and empty all nine boxes and draw
// nothing. Request 26 is left pending, and the final Dados26 completes it with 8 cis (pi), whose
// second cube root is 3 pi / 3.
TEST_F(Operations, RootsRefusalsKeepTheRequest) {
  struct Case {
    const char* z;
    const char* n;
    toolkit::MessageBox box;
  } cases[] = {
      {"", "3", aviso(QStringLiteral("O complexo não está escrito correctamente."))},
      {"8 cis (pi)", "", aviso(QStringLiteral("O índice da raiz deve ser um número natural."))},
      {"8 cis (pi)", "a", aviso(QStringLiteral("O índice da raiz deve ser um número natural."))},
      {"8 cis (pi)", "1", aviso(QStringLiteral("O índice da raiz deve ser um número maior que 1."))},
      {"8 cis (pi)", "0", aviso(QStringLiteral("O índice da raiz deve ser um número maior que 1."))},
      {"-8 cis (pi)", "3", expressionError(QStringLiteral("Argumento inválido"))},
      {"8 cis (-pi/3)", "3", expressionError(QStringLiteral("Expressão inválida"))},
      {"8/0 cis (pi)", "3", expressionError(QStringLiteral("Divisão por zero"))},
  };
  chooseTab(4);
  click(QStringLiteral("Continuar26"));
  ASSERT_TRUE(shown(QStringLiteral("ResultadoR(3)")));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.z);
    typeIn(QStringLiteral("Zoito"), QString::fromUtf8(c.z));
    typeIn(QStringLiteral("Índice"), QString::fromUtf8(c.n));
    click(QStringLiteral("Continuar26"));
    EXPECT_EQ(boxes.take(), one(c.box));
    for (int k = 1; k <= 9; ++k) {
      EXPECT_FALSE(shown(QStringLiteral("ResultadoR(%1)").arg(k)));
      EXPECT_EQ(text(QStringLiteral("ResultadoR(%1)").arg(k)), QString());
    }
    EXPECT_EQ(ink(9) + ink(12), 0);
    EXPECT_EQ(shell::PedidoDeCalculo(26), 1);
  }
  typeIn(QStringLiteral("Zoito"), QStringLiteral("8 cis (pi)"));
  typeIn(QStringLiteral("Índice"), QStringLiteral("3"));
  click(QStringLiteral("Dados26"));
  EXPECT_EQ(text(QStringLiteral("ResultadoR(2)")), QStringLiteral("2 cis ( 3 pi / 3 )"));
  EXPECT_EQ(shell::PedidoDeCalculo(26), 0);
}

}  // namespace
}  // namespace tarvelos::testing
