// The division page: quotients by a real, by a pure imaginary, by the powers of i,
// of two complex numbers (at once and in five steps), and the inverse.

#include <QGroupBox>
#include <QToolButton>

#include "page_fixture.h"
#include "pages/powers_division_roots/form3.h"

namespace {

using namespace tarvelos::testing;
using tarvelos::pages::Form3;
using tarvelos::shell::PedidoDeCalculo;

// Fixture for the division page. steps() gives the enabled state of Div1 to Div5 so a test can
// compare the whole row of step buttons with one vector. blackNear looks for black ink within 2
// pixels of a plane point.
class Division : public PdrPageTest<Form3> {
 protected:
  // Index 0 is Div1. The loop counts k from 1 to match the button names, so the vector always
  // holds exactly five entries.
  std::vector<bool> steps() const {
    std::vector<bool> e;
    for (int k = 1; k <= 5; ++k) e.push_back(enabled(QStringLiteral("Div%1").arg(k)));
    return e;
  }
  // Whether a dotted black line passes near the plane point.
  bool blackNear(double x, double y) const { return inkNear(x, y, kBlack, 2) > 0; }
};

TEST_F(Division, LaysOutTheFiveFramesWithTheirDefaults) {
  EXPECT_EQ(root()->objectName(), QStringLiteral("Form3"));
  EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("DIVISÃO DE TARVELOS"));
  EXPECT_EQ(box().size(), QSize(631, 631)) << "the load makes the window square";
  EXPECT_EQ(child<QGroupBox>(root(), QStringLiteral("Frame2"))->title(), QStringLiteral("Quociente de dois tarvelos"));
  for (const auto& [name, value] :
       {std::pair{"Zum", "6+4i"}, {"Número", "2"}, {"Zdois", "6+4i"}, {"Ztrês", "2i"}, {"Zquatro", "3-2i"},
        {"Zcinco", "-14-5i"}, {"Zseis", "-3-2i"}, {"Text1", "2-3i"}, {"Div3", "3"}})
    EXPECT_EQ(text(QString::fromUtf8(name)), QString::fromUtf8(value)) << name;
  for (const char* name : {"Command8", "Command9", "Command10", "Command11"})
    EXPECT_EQ(child<QWidget>(root(), QString::fromUtf8(name))->toolTip(),
              QStringLiteral("Efectuar o cálculo e mostrar a imagem."));
  EXPECT_EQ(child<QWidget>(root(), QStringLiteral("Div1"))->toolTip(),
            QStringLiteral("Efectuar a sequência do cálculo e mostrar a imagem."));
  // No Continuar10 exists. The Zquatro frame is run through Command8 to Command11 and reset
  // through Dados10.
  EXPECT_EQ(root()->findChild<QWidget*>(QStringLiteral("Continuar10")), nullptr);
  // Only Div1 starts enabled. Each step then enables the next one, and Div5 enables Div1 again.
  EXPECT_EQ(steps(), (std::vector{true, false, false, false, false}));
  EXPECT_TRUE(child<QWidget>(root(), QStringLiteral("SetaH"))->isVisible());
}

TEST_F(Division, QuotientByAWholeNumber) {
  // half is the expected half-width of the drawn window. The rows expect 12 for small numbers, and
  // one more than the farthest value otherwise: n=100 gives 101 and 30+4i gives 31.
  struct Row {
    const char* z;
    const char* n;
    const char* result;
    double half;
  };
  // The last row shows that a leading "+" on z and spaces around n are accepted. 1+i over 3 shows
  // that results are rounded to four decimals, giving 0.3333+0.3333i.
  for (const Row& row : {Row{"6+4i", "2", "3+2i", 12}, Row{"6", "4", "1.5", 12}, Row{"1+i", "3", "0.3333+0.3333i", 12},
                         Row{"6+4i", "100", "0.06+0.04i", 101}, Row{"30+4i", "2", "15+2i", 31},
                         Row{"6+4i", "1", "6+4i", 12}, Row{"+6+4i", " 2 ", "3+2i", 12}}) {
    typeIn(QStringLiteral("Zum"), QString::fromUtf8(row.z));
    typeIn(QStringLiteral("Número"), QString::fromUtf8(row.n));
    click(QStringLiteral("Continuar8"));
    EXPECT_EQ(text(QStringLiteral("Resultado1")), QString::fromUtf8(row.result)) << row.z << "/" << row.n;
    EXPECT_FLOAT_EQ(half(), row.half) << row.z << "/" << row.n;
  }
  // None of the rows raised a notice or an error box.
  EXPECT_EQ(boxes.take(), none());
  // The last row typed "+6+4i", and the box is left holding "6+4i" without the sign.
  EXPECT_EQ(text(QStringLiteral("Zum")), QStringLiteral("6+4i"));

  typeIn(QStringLiteral("Número"), QStringLiteral("2"));
  click(QStringLiteral("Continuar8"));
  // The dividend is drawn blue at (6,4) and the quotient red at (3,2).
  EXPECT_EQ(pixelAt(box(), 6, 4), kBlue);
  EXPECT_EQ(pixelAt(box(), 3, 2), kRed);
  // After a successful run no request is pending, so Dados8 only resets: the result is emptied and
  // the red quotient disappears.
  click(QStringLiteral("Dados8"));
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QString());
  EXPECT_EQ(countColour(box().image(), kRed), 0);
}

TEST_F(Division, NoticesOfTheQuotientByAWholeNumber) {
  struct Row {
    const char* z;
    const char* n;
    const char* message;
    // emptied names the box that the notice empties and gives focus to.
    const char* emptied;
  };
  // n must be a positive whole number. A fraction, zero, a negative, a letter and an empty box all
  // give the same notice. The first row has both boxes bad and gets the n notice, so n is checked
  // before z.
  for (const Row& row : {Row{"", "2.5", "Esse não é um valor válido para n.", "Número"},
                         Row{"6+4i", "0", "Esse não é um valor válido para n.", "Número"},
                         Row{"6+4i", "-3", "Esse não é um valor válido para n.", "Número"},
                         Row{"6+4i", "x", "Esse não é um valor válido para n.", "Número"},
                         Row{"6+4i", "", "Esse não é um valor válido para n.", "Número"},
                         Row{" ", "2", "Deve escrever um número complexo.", "Zum"},
                         Row{"0", "2", "O número complexo deve ter a<>0 e b<>0.", "Zum"}}) {
    typeIn(QStringLiteral("Zum"), QString::fromUtf8(row.z));
    typeIn(QStringLiteral("Número"), QString::fromUtf8(row.n));
    click(QStringLiteral("Continuar8"));
    EXPECT_EQ(boxes.take(), one(notice(QString::fromUtf8(row.message), kNumerosTarvelos))) << row.z << "/" << row.n;
    EXPECT_EQ(text(QString::fromUtf8(row.emptied)), QString()) << row.z << "/" << row.n;
    EXPECT_TRUE(focused(QString::fromUtf8(row.emptied)));
    // After each refusal, PedidoDeCalculo(8) stays 1, which keeps the request of exercise 8
    // pending.
    EXPECT_EQ(PedidoDeCalculo(8), 1);
  }
  // An unknown name such as j reaches the expression interpreter. The interpreter answers with its
  // own error box rather than a page notice.
  typeIn(QStringLiteral("Zum"), QStringLiteral("6+4j"));
  typeIn(QStringLiteral("Número"), QStringLiteral("2"));
  click(QStringLiteral("Dados8"));
  EXPECT_EQ(boxes.take(), one(expressionError(QStringLiteral("Variável não definida: j"))));
  // n keeps a leading "+", which the interpreter does not take.
  typeIn(QStringLiteral("Zum"), QStringLiteral("6+4i"));
  typeIn(QStringLiteral("Número"), QStringLiteral("+2"));
  click(QStringLiteral("Dados8"));
  EXPECT_EQ(boxes.take(), one(expressionError(QStringLiteral("Expressão inválida"))));
  // The box keeps "+2", unlike the refused values above, which are emptied.
  EXPECT_EQ(text(QStringLiteral("Número")), QStringLiteral("+2"));
  typeIn(QStringLiteral("Número"), QStringLiteral("2"));
  // The request is still pending from the refusals, so here Dados8 computes the quotient instead
  // of only resetting.
  click(QStringLiteral("Dados8"));
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QStringLiteral("3+2i")) << "the pending request";
}

TEST_F(Division, QuotientByAPureImaginary) {
  struct Row {
    const char* z1;
    const char* z2;
    const char* result;
    double half;
  };
  // 6+4i over 2i is (6+4i)(-2i)/4 = (8-12i)/4 = 2-3i. In the 30i row the divisor's size widens the
  // window to 31, although the dividend and the quotient both fit in 12.
  for (const Row& row : {Row{"6+4i", "2i", "2-3i", 12}, Row{"6+4i", "-i", "-4+6i", 12},
                         Row{"6+4i", "30i", "0.1333-0.2i", 31}, Row{"+6+4i", "+2i", "2-3i", 12}}) {
    typeIn(QStringLiteral("Zdois"), QString::fromUtf8(row.z1));
    typeIn(QStringLiteral("Ztrês"), QString::fromUtf8(row.z2));
    click(QStringLiteral("Continuar9"));
    EXPECT_EQ(text(QStringLiteral("Resultado2")), QString::fromUtf8(row.result)) << row.z2;
    EXPECT_FLOAT_EQ(half(), row.half) << row.z2;
  }
  EXPECT_EQ(boxes.take(), none());
  // The sign of the last row's "+2i" is dropped from the box.
  EXPECT_EQ(text(QStringLiteral("Ztrês")), QStringLiteral("2i"));

  // The divisor 30i is counted, so its point lies inside the window.
  typeIn(QStringLiteral("Ztrês"), QStringLiteral("30i"));
  // Dados9 alone is enough for the window to take the 30i divisor into account.
  click(QStringLiteral("Dados9"));
  EXPECT_EQ(half(), 31);
  EXPECT_EQ(pixelAt(box(), 0, 30), kGreen);

  typeIn(QStringLiteral("Ztrês"), QStringLiteral("2i"));
  click(QStringLiteral("Continuar9"));
  // The divisor is green, the quotient red and the dividend blue.
  EXPECT_EQ(pixelAt(box(), 0, 2), kGreen);
  EXPECT_EQ(pixelAt(box(), 2, -3), kRed);
  EXPECT_EQ(pixelAt(box(), 6, 4), kBlue);
}

TEST_F(Division, NoticesOfTheQuotientByAPureImaginary) {
  struct Row {
    const char* z1;
    const char* z2;
    const char* message;
    const char* emptied;
  };
  // A divisor with a real part, whether 2 or 1+i, is refused as not pure imaginary. 0i passes that
  // check and is refused as zero.
  for (const Row& row : {Row{"", "2i", "Deve escrever um número complexo.", "Zdois"},
                         Row{"6+4i", " ", "Tem de escrever o divisor.", "Ztrês"},
                         Row{"0", "2i", "O número complexo deve ter a<>0 e b<>0.", "Zdois"},
                         Row{"6+4i", "2", "O divisor deve ser um imaginário puro.", "Ztrês"},
                         Row{"6+4i", "1+i", "O divisor deve ser um imaginário puro.", "Ztrês"},
                         Row{"6+4i", "0i", "O divisor não pode ser nulo.", "Ztrês"}}) {
    typeIn(QStringLiteral("Zdois"), QString::fromUtf8(row.z1));
    typeIn(QStringLiteral("Ztrês"), QString::fromUtf8(row.z2));
    click(QStringLiteral("Continuar9"));
    EXPECT_EQ(boxes.take(), one(notice(QString::fromUtf8(row.message), kNumerosTarvelos))) << row.z1 << "/" << row.z2;
    EXPECT_EQ(text(QString::fromUtf8(row.emptied)), QString());
    EXPECT_TRUE(focused(QString::fromUtf8(row.emptied)));
    // Each refusal leaves the request of exercise 9 pending.
    EXPECT_EQ(PedidoDeCalculo(9), 1);
  }
}

TEST_F(Division, ThePictureButtonsDivideByThePowersOfI) {
  struct Row {
    const char* z;
    const char* button;
    const char* result;
    double x, y;
  };
  // Command11 divides by i, Command8 by i², Command9 by i³ and Command10 by i⁴. For 3-2i they give
  // -2-3i, -3+2i, 2+3i and 3-2i itself. The 2i rows show that a zero part is written out by some
  // buttons (2+0i, 0+2i) and dropped by Command9 (-2).
  for (const Row& row : {Row{"3-2i", "Command11", "-2-3i", -2, -3}, Row{"3-2i", "Command8", "-3+2i", -3, 2},
                         Row{"3-2i", "Command9", "2+3i", 2, 3}, Row{"3-2i", "Command10", "3-2i", 3, -2},
                         Row{"2i", "Command11", "2+0i", 2, 0}, Row{"2i", "Command10", "0+2i", 0, 2},
                         Row{"2i", "Command9", "-2", -2, 0}, Row{"1+i", "Command8", "-1-i", -1, -1}}) {
    typeIn(QStringLiteral("Zquatro"), QString::fromUtf8(row.z));
    click(QString::fromUtf8(row.button));
    EXPECT_EQ(text(QStringLiteral("Resultado3")), QString::fromUtf8(row.result)) << row.z << " " << row.button;
    EXPECT_EQ(pixelAt(box(), row.x, row.y), kRed) << row.z << " " << row.button;
  }
  EXPECT_EQ(boxes.take(), none());
  // i⁴: a red dot inside the blue point.
  typeIn(QStringLiteral("Zquatro"), QStringLiteral("5+5i"));
  click(QStringLiteral("Command10"));
  EXPECT_EQ(pixelAt(box(), 5, 5), kRed);
  EXPECT_GT(inkNear(5, 5, kBlue, 3), 0);
}

TEST_F(Division, ThePictureButtonsDrawOverTheWindowAndOnlyWidenIt) {
  // Dados8 with 30+4i widens the window to 31. Command11 then runs on the default Zquatro of 3-2i.
  typeIn(QStringLiteral("Zum"), QStringLiteral("30+4i"));
  click(QStringLiteral("Dados8"));
  EXPECT_EQ(half(), 31);
  // The window stays at 31, and the button draws over exercise 8's picture without clearing it.
  click(QStringLiteral("Command11"));
  EXPECT_EQ(half(), 31);
  EXPECT_EQ(pixelAt(box(), 30, 4), kBlue) << "exercise 8's drawing stays";
  EXPECT_EQ(pixelAt(box(), -2, -3), kRed);

  // Apagar(2) brings the window back to the bare 12. A Zquatro of 20 then widens it to 21, because
  // 20/i = -20i.
  click(QStringLiteral("Apagar(2)"));
  typeIn(QStringLiteral("Zquatro"), QStringLiteral("20"));
  click(QStringLiteral("Command11"));
  EXPECT_EQ(half(), 21);
  EXPECT_EQ(text(QStringLiteral("Resultado3")), QStringLiteral("0-20i"));

  // Empty box: the notice, nothing drawn, the last result kept.
  const QImage before = box().image();
  typeIn(QStringLiteral("Zquatro"), QString());
  click(QStringLiteral("Command10"));
  EXPECT_EQ(boxes.take(), one(notice(QStringLiteral("Deve escrever um número complexo."), kNumerosTarvelos)));
  EXPECT_EQ(text(QStringLiteral("Resultado3")), QStringLiteral("0-20i"));
  EXPECT_EQ(box().image(), before);
  // A zero gives its own notice, and the last result is still kept.
  typeIn(QStringLiteral("Zquatro"), QStringLiteral("0"));
  click(QStringLiteral("Command8"));
  EXPECT_EQ(boxes.take(), one(notice(QStringLiteral("O número complexo deve ter a<>0 e b<>0."), kNumerosTarvelos)));
  // The interpreter's error box for j also leaves the picture untouched, as the comparison below
  // checks for all three refusals.
  typeIn(QStringLiteral("Zquatro"), QStringLiteral("3-2j"));
  click(QStringLiteral("Command9"));
  EXPECT_EQ(boxes.take(), one(expressionError(QStringLiteral("Variável não definida: j"))));
  EXPECT_EQ(box().image(), before);

  // "Dados" starts afresh and writes nothing.
  typeIn(QStringLiteral("Zquatro"), QStringLiteral("3-2i"));
  // Dados10 narrows the window back to 12 for 3-2i, while the Command buttons could only widen it.
  // It draws the input in blue and no result.
  click(QStringLiteral("Dados10"));
  EXPECT_EQ(half(), 12);
  EXPECT_EQ(text(QStringLiteral("Resultado3")), QString());
  EXPECT_EQ(pixelAt(box(), 3, -2), kBlue);
  EXPECT_EQ(countColour(box().image(), kRed), 0);
}

TEST_F(Division, TheThinVectorOfI4TakesThePensStyle) {
  // Right after the window is prepared the pen is solid; after "Dados" it ends dotted.
  typeIn(QStringLiteral("Zquatro"), QStringLiteral("8-6i"));
  click(QStringLiteral("Apagar(2)"));
  click(QStringLiteral("Command10"));
  const int solid = countColour(box().image(), kRed);
  click(QStringLiteral("Dados10"));
  click(QStringLiteral("Command10"));
  // The same vector from the origin to 8-6i is drawn twice, once after Apagar(2) and once after
  // Dados10.
  const int dotted = countColour(box().image(), kRed);
  // The dotted line leaves gaps, so the solid drawing must hold more than 20 red pixels beyond the
  // dotted one.
  EXPECT_GT(solid, dotted + 20);
}

TEST_F(Division, QuotientOfTwoComplexNumbers) {
  struct Row {
    const char* z1;
    const char* z2;
    const char* result;
    double half;
  };
  // -14-5i over -3-2i is (-14-5i)(-3+2i)/13 = (52-13i)/13 = 4-i, and the window is 15, one more
  // than 14. 2+2i over 1+i gives 2 and is written without an imaginary part. +1 over +i gives -i.
  for (const Row& row : {Row{"-14-5i", "-3-2i", "4-i", 15}, Row{"2+2i", "1+i", "2", 12}, Row{"2+2i", "1-i", "2i", 12},
                         Row{"6+4i", "2", "3+2i", 12}, Row{"+1", "+i", "-i", 12}}) {
    typeIn(QStringLiteral("Zcinco"), QString::fromUtf8(row.z1));
    typeIn(QStringLiteral("Zseis"), QString::fromUtf8(row.z2));
    click(QStringLiteral("Continuar11"));
    EXPECT_EQ(text(QStringLiteral("Resultado4")), QString::fromUtf8(row.result)) << row.z1 << "/" << row.z2;
    EXPECT_FLOAT_EQ(half(), row.half) << row.z1 << "/" << row.z2;
  }
  EXPECT_EQ(boxes.take(), none());
  EXPECT_EQ(steps(), (std::vector{true, false, false, false, false})) << "Dados leaves the steps alone";

  struct Stop {
    const char* z1;
    const char* z2;
    const char* message;
    const char* emptied;
  };
  // Each message names the dividend or the divisor, and a zero divisor asks for c<>0 and d<>0. An
  // empty dividend is reported before the divisor is looked at.
  for (const Stop& row : {Stop{"", "1", "Deve escrever um número complexo para dividendo.", "Zcinco"},
                          Stop{"1", "", "Deve escrever um número complexo para divisor.", "Zseis"},
                          Stop{"0", "1", "O número complexo para dividendo deve ter a<>0 e b<>0.", "Zcinco"},
                          Stop{"1", "0", "O número complexo para divisor deve ter c<>0 e d<>0.", "Zseis"}}) {
    typeIn(QStringLiteral("Zcinco"), QString::fromUtf8(row.z1));
    typeIn(QStringLiteral("Zseis"), QString::fromUtf8(row.z2));
    click(QStringLiteral("Continuar11"));
    EXPECT_EQ(boxes.take(), one(notice(QString::fromUtf8(row.message), kNumerosTarvelos)));
    EXPECT_EQ(text(QString::fromUtf8(row.emptied)), QString());
    EXPECT_TRUE(focused(QString::fromUtf8(row.emptied)));
    EXPECT_EQ(PedidoDeCalculo(11), 1);
  }
}

TEST_F(Division, TheFiveStepsBuildTheQuotient) {
  // With the defaults -14-5i and -3-2i, Div1 draws the two points on a window of 15 and enables
  // only Div2.
  click(QStringLiteral("Div1"));
  EXPECT_EQ(steps(), (std::vector{false, true, false, false, false}));
  EXPECT_EQ(half(), 15);
  EXPECT_EQ(pixelAt(box(), -14, -5), kBlue);
  EXPECT_EQ(pixelAt(box(), -3, -2), kGreen);
  EXPECT_EQ(inkNear(-14, -2.5, kBlue, 1), 0) << "no projections";
  // (-2,-1.5) lies three quarters of the way from 1 to -3-2i, on the segment that Div2 draws.
  EXPECT_FALSE(blackNear(-2, -1.5));

  click(QStringLiteral("Div2"));
  EXPECT_TRUE(blackNear(-2, -1.5)) << "the segment from 1 to z2";
  EXPECT_EQ(steps(), (std::vector{false, false, true, false, false}));

  // The line from z1 through q to 2 units beyond it, about (5.9524, -0.5661).
  EXPECT_FALSE(blackNear(2, -1.444));
  // From z1 = (-14,-5) toward q = (4,-1) the direction is (18,4). (2,-1.444), (-5,-3) and
  // (5.5,-0.667) all lie on that line.
  click(QStringLiteral("Div3"));
  EXPECT_TRUE(blackNear(2, -1.444));
  EXPECT_TRUE(blackNear(-5, -3));
  EXPECT_TRUE(blackNear(5.5, -0.667));
  // (6.3,-0.49) is on the same line but past its end at x ≈ 5.95, which checks that the line stops
  // 2 units beyond q.
  EXPECT_FALSE(blackNear(6.3, -0.49));

  // The line from the origin to about (5.9403, -1.4851).
  EXPECT_FALSE(blackNear(4.8, -1.2));
  // The end point lies 2 units beyond q along its own direction. |q| = √17 ≈ 4.123, so the line is
  // about 6.123 long, and (6.3,-1.575) lies past it.
  click(QStringLiteral("Div4"));
  EXPECT_TRUE(blackNear(4.8, -1.2));
  EXPECT_FALSE(blackNear(6.3, -1.575));

  // No step before Div5 writes the quotient.
  EXPECT_EQ(text(QStringLiteral("Resultado4")), QString());
  click(QStringLiteral("Div5"));
  EXPECT_EQ(pixelAt(box(), 4, -1), kRed);
  EXPECT_EQ(text(QStringLiteral("Resultado4")), QStringLiteral("4-i"));
  // Div5 finishes the cycle and enables Div1 again.
  EXPECT_EQ(steps(), (std::vector{true, false, false, false, false}));
  EXPECT_EQ(boxes.take(), none());
}

TEST_F(Division, TheStepsOnVerticalHorizontalAndDegenerateLines) {
  struct Row {
    const char* z1;
    const char* z2;
    const char* result;
    double x3, y3;    // a point on step 3's line only
    bool step4Seen;   // false where step 4 runs along an axis
    double x4, y4;    // a point on step 4's line only
  };
  // For 2+2i over 1+i, q = 2 on the real axis. Step 3 then runs vertically through x=2 down to
  // (2,-1.5), and step 4 lies on the real axis. For 1-i, q = 2i, so step 3 runs horizontally along
  // y=2.
  for (const Row& row : {Row{"2+2i", "1+i", "2", 2, -1.5, false, 0, 0},
                         Row{"2+2i", "1-i", "2i", -1.5, 2, false, 0, 0},
                         // z2 = 1: q = z1, and step 3 runs from z1 to the origin.
                         Row{"3+2i", "1", "3+2i", 1.5, 1, true, 4.2, 2.8}}) {
    typeIn(QStringLiteral("Zcinco"), QString::fromUtf8(row.z1));
    typeIn(QStringLiteral("Zseis"), QString::fromUtf8(row.z2));
    click(QStringLiteral("Div1"));
    click(QStringLiteral("Div2"));
    click(QStringLiteral("Div3"));
    EXPECT_TRUE(blackNear(row.x3, row.y3)) << row.z1 << "/" << row.z2;
    click(QStringLiteral("Div4"));
    // When step 4 runs along an axis it cannot be told apart from the axis line, so no point is
    // checked for it.
    if (row.step4Seen) {
      EXPECT_TRUE(blackNear(row.x4, row.y4)) << row.z1 << "/" << row.z2;
    }
    click(QStringLiteral("Div5"));
    EXPECT_EQ(text(QStringLiteral("Resultado4")), QString::fromUtf8(row.result));
  }
  EXPECT_EQ(boxes.take(), none());
}

TEST_F(Division, AStoppedFirstStepStaysAndAZeroDivisorStoredLaterDrawsNothing) {
  typeIn(QStringLiteral("Zseis"), QStringLiteral("0"));
  click(QStringLiteral("Div1"));
  EXPECT_EQ(boxes.take(), one(notice(QStringLiteral("O número complexo para divisor deve ter c<>0 e d<>0."),
                                     kNumerosTarvelos)));
  // A refused Div1 leaves the row as it was, with Div1 enabled.
  EXPECT_EQ(steps(), (std::vector{true, false, false, false, false}));

  typeIn(QStringLiteral("Zseis"), QStringLiteral("-3-2i"));
  // This Div1 succeeds, so Div2 is next.
  click(QStringLiteral("Div1"));
  // Exercise 9 stores the divisor 0i before it refuses it.
  typeIn(QStringLiteral("Ztrês"), QStringLiteral("0i"));
  click(QStringLiteral("Dados9"));
  EXPECT_EQ(boxes.take(), one(notice(QStringLiteral("O divisor não pode ser nulo."), kNumerosTarvelos)));
  const QImage before = box().image();
  // After 0i is stored through exercise 9, the four later steps draw nothing, write no result and
  // raise no box. The row still ends back at Div1.
  for (const char* step : {"Div2", "Div3", "Div4", "Div5"}) click(QString::fromUtf8(step));
  EXPECT_EQ(box().image(), before);
  EXPECT_EQ(text(QStringLiteral("Resultado4")), QString());
  EXPECT_EQ(boxes.take(), none());
  EXPECT_EQ(steps(), (std::vector{true, false, false, false, false}));
}

TEST_F(Division, StepsUseTheNumbersStoredLastAndApagarKeepsTheRow) {
  click(QStringLiteral("Div1"));
  click(QStringLiteral("Div2"));
  // Apagar(1) clears the picture back to 12 but leaves the step row waiting at Div3.
  click(QStringLiteral("Apagar(1)"));
  EXPECT_EQ(steps(), (std::vector{false, false, true, false, false}));
  EXPECT_EQ(half(), 12);
  // "Dados" of the exercise between two steps stores the boxes anew.
  typeIn(QStringLiteral("Zcinco"), QStringLiteral("2+2i"));
  typeIn(QStringLiteral("Zseis"), QStringLiteral("1+i"));
  // Dados11 stores the new pair without moving the step row.
  click(QStringLiteral("Dados11"));
  EXPECT_EQ(steps(), (std::vector{false, false, true, false, false}));
  click(QStringLiteral("Div3"));
  click(QStringLiteral("Div4"));
  click(QStringLiteral("Div5"));
  // The steps finish with 2+2i over 1+i, giving 2 rather than the default 4-i.
  EXPECT_EQ(text(QStringLiteral("Resultado4")), QStringLiteral("2"));
}

TEST_F(Division, TheInverse) {
  struct Row {
    const char* z;
    const char* result;
    double half, x, y;
  };
  // 1/(2-3i) = (2+3i)/13 ≈ 0.1538+0.2308i. 1/i = -i. 1/0.05 = 20 widens the window to 21.
  for (const Row& row : {Row{"2-3i", "0.1538+0.2308i", 12, 0.1538, 0.2308}, Row{"i", "-i", 12, 0, -1},
                         Row{"2", "0.5", 12, 0.5, 0}, Row{"0.05", "20", 21, 20, 0},
                         Row{"+2-3i", "0.1538+0.2308i", 12, 0.1538, 0.2308}}) {
    typeIn(QStringLiteral("Text1"), QString::fromUtf8(row.z));
    click(QStringLiteral("Continuar12"));
    EXPECT_EQ(text(QStringLiteral("Resultado5")), QString::fromUtf8(row.result)) << row.z;
    EXPECT_FLOAT_EQ(half(), row.half) << row.z;
    EXPECT_EQ(pixelAt(box(), row.x, row.y), kRed) << row.z;
  }
  // The sign of the last row's "+2-3i" is dropped from the box.
  EXPECT_EQ(text(QStringLiteral("Text1")), QStringLiteral("2-3i"));
  EXPECT_EQ(boxes.take(), none());

  for (const auto& [z, message] : {std::pair{"", "Deve escrever um número complexo."},
                                   {"0", "O número complexo deve ter a<>0 e b<>0."}}) {
    typeIn(QStringLiteral("Text1"), QString::fromUtf8(z));
    click(QStringLiteral("Continuar12"));
    EXPECT_EQ(boxes.take(), one(notice(QString::fromUtf8(message), kNumerosTarvelos)));
    EXPECT_TRUE(focused(QStringLiteral("Text1")));
  }
  // The request is still pending from the refusals, so Dados12 computes the inverse.
  typeIn(QStringLiteral("Text1"), QStringLiteral("i"));
  click(QStringLiteral("Dados12"));
  EXPECT_EQ(text(QStringLiteral("Resultado5")), QStringLiteral("-i")) << "the pending request";
}

TEST_F(Division, ApagarEmptiesTheResultOfItsOwnFrame) {
  // One run in each of the five frames fills all five results.
  click(QStringLiteral("Continuar8"));
  click(QStringLiteral("Continuar9"));
  click(QStringLiteral("Command9"));
  click(QStringLiteral("Continuar11"));
  click(QStringLiteral("Continuar12"));
  // The array is listed backward, so index k names the label that Apagar(k) empties: Apagar(0)
  // empties the inverse's Resultado5 and Apagar(4) empties Resultado1.
  const QString results[] = {QStringLiteral("Resultado5"), QStringLiteral("Resultado4"), QStringLiteral("Resultado3"),
                             QStringLiteral("Resultado2"), QStringLiteral("Resultado1")};
  for (int k = 0; k < 5; ++k) {
    // The results of the frames not yet cleared must still be there, which proves that each Apagar
    // empties only its own.
    for (int j = k; j < 5; ++j) EXPECT_NE(text(results[j]), QString()) << j;
    click(QStringLiteral("Apagar(%1)").arg(k));
    EXPECT_EQ(text(results[k]), QString()) << k;
    // Every Apagar also returns the picture to the bare window of 12 with no red.
    EXPECT_EQ(half(), 12);
    EXPECT_EQ(countColour(box().image(), kRed), 0);
  }
  // Command5 copies the picture to the clipboard.
  click(QStringLiteral("Command5"));
  EXPECT_EQ(clipboard.image(), box().image());
}

}  // namespace
