// The powers page: powers of i, of a pure imaginary and of a complex number.

#include <QGroupBox>
#include <algorithm>
#include <cstdlib>
#include <QToolButton>

#include "page_fixture.h"
#include "pages/powers_division_roots/form2.h"

namespace {

using namespace tarvelos::testing;
using tarvelos::pages::Form2;
using tarvelos::shell::PedidoDeCalculo;

// Tests the powers page through its three frames: powers of i (frame 1), of a pure imaginary
// (frame 2) and of a complex number (frame 3). In every table, half() follows the largest of 12
// and M + 1, where M is the result's largest absolute coordinate. For example, -46+9i gives 47, 16
// gives 17 and 10i stays at 12.
class Powers : public PdrPageTest<Form2> {
 protected:
  // Whether the unit tick at x = k stands on the real axis.
  bool tickAt(double k) const {
    // Reads the pixel just above the axis point (k, 0). The OR makes the alpha opaque, so only the
    // colour channels are compared with kBlack.
    const QPoint c = box().toPixel(k, 0);
    return (box().image().pixel(c.x(), c.y() - 1) | 0xff000000u) == kBlack;
  }
  // Ink of a colour in the place where a value printed at p pixels across and
  // q pixels up from (x, y) would stand.
  // The text is smoothed: a pixel is of its ink when it is mostly of its colour.
  static bool inkOf(QRgb pixel, QRgb colour) {
    // A pixel counts as ink when no channel differs from the colour by 100 or more, which
    // tolerates the edge shades of smoothed text.
    return std::max({std::abs(qRed(pixel) - qRed(colour)), std::abs(qGreen(pixel) - qGreen(colour)),
                     std::abs(qBlue(pixel) - qBlue(colour))}) < 100;
  }
  // Counts ink in a 22 by 12 pixel window whose top-left corner is p pixels across and q pixels up
  // from the point (x, y). A negative q puts the window below: printedInk(0, -8, -27, -8, kRed)
  // scans from 8 pixels left of and 8 pixels below the point (0, -27).
  int printedInk(double x, int p, double y, int q, QRgb colour) const {
    const QPoint c = box().toPixel(x, y);
    int n = 0;
    for (int dy = 0; dy < 12; ++dy)
      for (int dx = 0; dx < 22; ++dx)
        if (inkOf(box().image().pixel(c.x() + p + dx, c.y() - q + dy), colour)) ++n;
    return n;
  }
};

TEST_F(Powers, LaysOutTheThreeFramesWithTheirDefaults) {
  EXPECT_EQ(root()->objectName(), QStringLiteral("Form2"));
  EXPECT_EQ(text(QStringLiteral("Label2")), QStringLiteral("POTÊNCIAS DE NÚMEROS TARVELOS"));
  EXPECT_EQ(box().size(), QSize(631, 631));
  EXPECT_EQ(child<QGroupBox>(root(), QStringLiteral("Frame3"))->title(),
            QStringLiteral("Potências de número complexo"));
  for (const auto& [name, value] : {std::pair{"Expoente1", "7"}, {"Zum", "3i"}, {"Num1", "2"},
                                    {"Zdois", "2+3i"}, {"Num2", "3"}, {"Resultado3", ""}})
    EXPECT_EQ(text(QString::fromUtf8(name)), QString::fromUtf8(value)) << name;
  EXPECT_EQ(child<QWidget>(root(), QStringLiteral("Continuar2"))->toolTip(),
            QStringLiteral("Efectuar o cálculo e mostrar a imagem."));
  for (const char* name : {"Apagar(4)", "Apagar(0)", "Apagar(1)", "Command1", "Command2", "Command3"})
    EXPECT_NE(root()->findChild<QToolButton*>(QString::fromUtf8(name)), nullptr) << name;
  // The view starts at half 12 before anything is computed.
  EXPECT_EQ(half(), 12);
}

// Only the remainder of n by 4 matters: 7 leaves 3, giving "- i" at (0, -1), and 4, 8 and 12 give
// 1. Surrounding spaces and "7.0" are accepted. Each run shrinks the view to half 3 and clears
// request 1. Dados1 then clears the result and draws only i in blue, with no red left.
TEST_F(Powers, PowersOfIDependOnTheRemainderBy4) {
  struct Row {
    const char* n;
    const char* result;
    double x, y;
  };
  for (const Row& row : {Row{"7", "- i", 0, -1}, Row{"4", "1", 1, 0}, Row{"8", "1", 1, 0}, Row{"12", "1", 1, 0},
                         Row{"1", "i", 0, 1}, Row{"5", "i", 0, 1}, Row{"2", "- 1", -1, 0}, Row{"6", "- 1", -1, 0},
                         Row{" 7 ", "- i", 0, -1}, Row{"7.0", "- i", 0, -1}}) {
    typeIn(QStringLiteral("Expoente1"), QString::fromUtf8(row.n));
    click(QStringLiteral("Continuar1"));
    EXPECT_EQ(text(QStringLiteral("Resultado1")), QString::fromUtf8(row.result)) << row.n;
    EXPECT_EQ(half(), 3);
    EXPECT_EQ(pixelAt(box(), row.x, row.y), kRed) << row.n;
    EXPECT_EQ(PedidoDeCalculo(1), 0);
  }
  EXPECT_EQ(boxes.take(), none());

  click(QStringLiteral("Dados1"));
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QString());
  EXPECT_EQ(pixelAt(box(), 0, 1), kBlue);
  EXPECT_EQ(countColour(box().image(), kRed), 0);
}

// A bad exponent raises a notice titled "Tarvelos", but unlike the other frames the text is left
// as typed. The image is unchanged and request 1 stays pending, so the next Dados1 computes as
// well: 3 gives "- i".
TEST_F(Powers, ABadExponentLeavesTheBoxAndTheWindowAsTheyWere) {
  for (const char* n : {"0", "2.5", "-3", "abc", "", "7a"}) {
    typeIn(QStringLiteral("Expoente1"), QString::fromUtf8(n));
    const QImage before = box().image();
    click(QStringLiteral("Continuar1"));
    EXPECT_EQ(boxes.take(), one(notice(QStringLiteral("O expoente deve ser um número natural."),
                                       QStringLiteral("Tarvelos"))))
        << n;
    EXPECT_EQ(text(QStringLiteral("Expoente1")), QString::fromUtf8(n));
    EXPECT_EQ(box().image(), before);
    EXPECT_EQ(PedidoDeCalculo(1), 1);
  }
  // The request stays pending: "Dados" now computes too.
  typeIn(QStringLiteral("Expoente1"), QStringLiteral("3"));
  click(QStringLiteral("Dados1"));
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QStringLiteral("- i"));
}

// Dados1 alone raises nothing, since the exponent is only reduced when the result is wanted.
// Continuar1 draws i in blue first and then ends in "Capacidade excedida" with an empty result and
// the request still pending.
TEST_F(Powers, AnExponentBeyond32BitsEndsInTheErrorBoxAfterIIsDrawn) {
  typeIn(QStringLiteral("Expoente1"), QStringLiteral("3000000000"));
  click(QStringLiteral("Dados1"));
  EXPECT_EQ(boxes.take(), none()) << "without the result, n is not reduced";
  click(QStringLiteral("Continuar1"));
  EXPECT_EQ(boxes.take(), one(expressionError(QStringLiteral("Capacidade excedida"))));
  EXPECT_EQ(pixelAt(box(), 0, 1), kBlue);
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QString());
  EXPECT_EQ(PedidoDeCalculo(1), 1);
}

// Worked row: (3i)² = -9 lands on the real axis at (-9, 0), and (3i)³ = -27i needs half 28. (-i)³
// = i, and 0 to any power stays at the origin.
TEST_F(Powers, PowersOfAPureImaginary) {
  struct Row {
    const char* z;
    const char* n;
    const char* result;
    double half, x, y;
  };
  for (const Row& row : {Row{"3i", "2", "-9", 12, -9, 0}, Row{"3i", "3", "-27i", 28, 0, -27},
                         Row{"2i", "4", "16", 17, 16, 0}, Row{"-i", "3", "i", 12, 0, 1},
                         Row{"0", "5", "0", 12, 0, 0}, Row{"10i", "1", "10i", 12, 0, 10},
                         Row{"-2i", "5", "-32i", 33, 0, -32}}) {
    typeIn(QStringLiteral("Zum"), QString::fromUtf8(row.z));
    typeIn(QStringLiteral("Num1"), QString::fromUtf8(row.n));
    click(QStringLiteral("Continuar2"));
    EXPECT_EQ(text(QStringLiteral("Resultado2")), QString::fromUtf8(row.result)) << row.z << "^" << row.n;
    EXPECT_FLOAT_EQ(half(), row.half) << row.z << "^" << row.n;
    EXPECT_EQ(pixelAt(box(), row.x, row.y), kRed) << row.z << "^" << row.n;
  }
  EXPECT_EQ(boxes.take(), none());
}

// The checks here show values written beside the points from M = 10 upward: M = 27 writes -27 i
// under the red point and 3 i beside z, M = 9 writes nothing, and M = 10 writes while the view
// stays at 12.
TEST_F(Powers, LargePowersOfAPureImaginaryHaveTheirValuesWritten) {
  typeIn(QStringLiteral("Num1"), QStringLiteral("3"));
  click(QStringLiteral("Continuar2"));
  EXPECT_FLOAT_EQ(half(), 28);
  EXPECT_FALSE(tickAt(5)) << "wider than 50: no ticks";
  EXPECT_GT(printedInk(0, -8, -27, -8, kRed), 5) << "-27 i under the red point";
  EXPECT_GT(printedInk(0, -25, 3, 5, kBlue), 5) << "3 i beside z";

  // M = 9: nothing written, only the axes' own labels.
  typeIn(QStringLiteral("Num1"), QStringLiteral("2"));
  click(QStringLiteral("Continuar2"));
  EXPECT_EQ(printedInk(-9, -8, 0, -8, kRed), 0);
  EXPECT_EQ(printedInk(0, -25, 3, 5, kBlue), 0);

  // M = 10 writes the values although the view stays at -12..12.
  typeIn(QStringLiteral("Zum"), QStringLiteral("10i"));
  typeIn(QStringLiteral("Num1"), QStringLiteral("1"));
  click(QStringLiteral("Continuar2"));
  EXPECT_EQ(half(), 12);
  EXPECT_GT(printedInk(0, -25, 10, 5, kBlue), 5);
}

// Each invalid input raises its own notice and empties and focuses the offending box. The plane is
// left bare of blue, and request 2 stays pending. Afterwards "+3i" loses its plus, and Dados2 both
// draws and computes the pending -9, clearing the request.
TEST_F(Powers, NoticesOfThePureImaginaryExercise) {
  struct Row {
    const char* z;
    const char* n;
    const char* message;
    const char* emptied;
  };
  for (const Row& row : {Row{"  ", "2", "Deve escrever um número complexo.", "Zum"},
                         Row{"3i", "0", "Esse não é um valor válido para n.", "Num1"},
                         Row{"3i", "1.5", "Esse não é um valor válido para n.", "Num1"},
                         Row{"3i", "", "Esse não é um valor válido para n.", "Num1"},
                         Row{"2+3i", "2", "Esse não é um imaginário puro.", "Zum"}}) {
    typeIn(QStringLiteral("Zum"), QString::fromUtf8(row.z));
    typeIn(QStringLiteral("Num1"), QString::fromUtf8(row.n));
    click(QStringLiteral("Continuar2"));
    EXPECT_EQ(boxes.take(), one(notice(QString::fromUtf8(row.message), kNumerosTarvelos))) << row.z;
    EXPECT_EQ(text(QString::fromUtf8(row.emptied)), QString());
    EXPECT_TRUE(focused(QString::fromUtf8(row.emptied)));
    EXPECT_EQ(half(), 12);
    EXPECT_EQ(countColour(box().image(), kBlue), 0) << "the bare plane";
    EXPECT_EQ(PedidoDeCalculo(2), 1);
  }
  typeIn(QStringLiteral("Zum"), QStringLiteral("+3i"));
  typeIn(QStringLiteral("Num1"), QStringLiteral("2"));
  click(QStringLiteral("Dados2"));
  EXPECT_EQ(text(QStringLiteral("Zum")), QStringLiteral("3i"));
  EXPECT_EQ(text(QStringLiteral("Resultado2")), QStringLiteral("-9")) << "the pending request";
  EXPECT_EQ(PedidoDeCalculo(2), 0);
}

// Each overflowing case ends in the error box with an empty result and the request kept. Frame 3
// reports overflow the same way, and reports an unbalanced parenthesis with the parser's message.
TEST_F(Powers, ValuesBeyondTheArithmeticEndInTheErrorBox) {
  for (const auto& [z, n] : {std::pair{"3i", "3000000000"}, {"10i", "400"}, {"100000000000000000000i", "2"}}) {
    typeIn(QStringLiteral("Zum"), QString::fromUtf8(z));
    typeIn(QStringLiteral("Num1"), QString::fromUtf8(n));
    click(QStringLiteral("Continuar2"));
    EXPECT_EQ(boxes.take(), one(expressionError(QStringLiteral("Capacidade excedida")))) << z << "^" << n;
    EXPECT_EQ(text(QStringLiteral("Resultado2")), QString());
    EXPECT_EQ(PedidoDeCalculo(2), 1);
  }
  typeIn(QStringLiteral("Zdois"), QStringLiteral("10"));
  typeIn(QStringLiteral("Num2"), QStringLiteral("400"));
  click(QStringLiteral("Continuar3"));
  EXPECT_EQ(boxes.take(), one(expressionError(QStringLiteral("Capacidade excedida"))));
  typeIn(QStringLiteral("Zdois"), QStringLiteral("(2+3i"));
  typeIn(QStringLiteral("Num2"), QStringLiteral("2"));
  click(QStringLiteral("Continuar3"));
  EXPECT_EQ(boxes.take(), one(expressionError(QStringLiteral("Número de parênteses incorrecto."))));
}

// Worked row: (2+3i)² = -5+12i, and multiplying by 2+3i gives -10 - 15i + 24i + 36i² = -46+9i, so
// half is 47.
TEST_F(Powers, PowersOfAComplexNumber) {
  struct Row {
    const char* z;
    const char* n;
    const char* result;
    double half, x, y;
  };
  for (const Row& row : {Row{"2+3i", "3", "-46+9i", 47, -46, 9}, Row{"4+2i", "2", "12+16i", 17, 12, 16},
                         Row{"20", "1", "20", 21, 20, 0}, Row{"1+2i", "4", "-7-24i", 25, -7, -24},
                         Row{"1+i", "2", "2i", 12, 0, 2}, Row{"2+i", "2", "3+4i", 12, 3, 4},
                         Row{"1+i", "1", "1+i", 12, 1, 1}, Row{"-1+i", "1", "-1+i", 12, -1, 1},
                         Row{"-2", "3", "-8", 12, -8, 0}, Row{"3i", "2", "-9", 12, -9, 0},
                         Row{"-3i", "3", "27i", 28, 0, 27}, Row{"13", "1", "13", 14, 13, 0}}) {
    typeIn(QStringLiteral("Zdois"), QString::fromUtf8(row.z));
    typeIn(QStringLiteral("Num2"), QString::fromUtf8(row.n));
    click(QStringLiteral("Continuar3"));
    EXPECT_EQ(text(QStringLiteral("Resultado3")), QString::fromUtf8(row.result)) << row.z << "^" << row.n;
    EXPECT_FLOAT_EQ(half(), row.half) << row.z << "^" << row.n;
    EXPECT_EQ(pixelAt(box(), row.x, row.y), kRed) << row.z << "^" << row.n;
  }
  EXPECT_EQ(boxes.take(), none());
}

// At half 21 the unit ticks are drawn (a tick at -5), and at 21.5 they are gone. With the
// defaults, Dados3 already sizes the view for the uncomputed result (47), writes z's values in
// blue and draws no red. Continuar3 then writes -46 and 9 i in red.
TEST_F(Powers, ThePowersViewFollowsTheResultWithTicksUpTo20) {
  typeIn(QStringLiteral("Zdois"), QStringLiteral("20"));
  typeIn(QStringLiteral("Num2"), QStringLiteral("1"));
  click(QStringLiteral("Dados3"));
  EXPECT_FLOAT_EQ(half(), 21);
  EXPECT_TRUE(tickAt(-5));

  typeIn(QStringLiteral("Zdois"), QStringLiteral("20.5"));
  click(QStringLiteral("Dados3"));
  EXPECT_FLOAT_EQ(half(), 21.5);
  EXPECT_FALSE(tickAt(-5));

  // The defaults with "Dados": the result's view, z's values written, nothing red.
  typeIn(QStringLiteral("Zdois"), QStringLiteral("2+3i"));
  typeIn(QStringLiteral("Num2"), QStringLiteral("3"));
  click(QStringLiteral("Dados3"));
  EXPECT_FLOAT_EQ(half(), 47);
  EXPECT_FALSE(tickAt(-5));
  EXPECT_EQ(countColour(box().image(), kRed), 0);
  EXPECT_GT(printedInk(2, -8, 0, -8, kBlue), 3) << "2 under the real axis";
  EXPECT_GT(printedInk(0, -15, 3, 5, kBlue), 3) << "3 i beside the imaginary axis";
  EXPECT_EQ(text(QStringLiteral("Resultado3")), QString());

  click(QStringLiteral("Continuar3"));
  EXPECT_GT(printedInk(-46, -8, 0, -8, kRed), 3);
  EXPECT_GT(printedInk(0, -15, 9, 5, kRed), 3);
}

// These notices come from Dados3 too: "0" and "0i" are refused as z, an invalid n is refused, and
// the offending box is emptied and focused.
TEST_F(Powers, NoticesOfTheComplexPower) {
  struct Row {
    const char* z;
    const char* n;
    const char* message;
    const char* emptied;
  };
  for (const Row& row : {Row{"", "3", "Deve escrever um número complexo.", "Zdois"},
                         Row{"0", "3", "Esse não é um número imaginário, deve ter-se a<>0 e b<>0.", "Zdois"},
                         Row{"0i", "3", "Esse não é um número imaginário, deve ter-se a<>0 e b<>0.", "Zdois"},
                         Row{"2+3i", "0", "Esse não é um valor válido para n.", "Num2"},
                         Row{"2+3i", "1.5", "Esse não é um valor válido para n.", "Num2"}}) {
    typeIn(QStringLiteral("Zdois"), QString::fromUtf8(row.z));
    typeIn(QStringLiteral("Num2"), QString::fromUtf8(row.n));
    click(QStringLiteral("Dados3"));
    EXPECT_EQ(boxes.take(), one(notice(QString::fromUtf8(row.message), kNumerosTarvelos))) << row.z;
    EXPECT_EQ(text(QString::fromUtf8(row.emptied)), QString());
    EXPECT_TRUE(focused(QString::fromUtf8(row.emptied)));
  }
}

// Running all three frames leaves the view at 47. Command2 puts an image equal to the plane's on
// the clipboard. Each Apagar clears only its own frame: Apagar(0) frame 2, Apagar(4) frame 1 and
// Apagar(1) frame 3. Clearing frame 2 also resets the view to 12 and removes the red.
TEST_F(Powers, ApagarEmptiesItsOwnFrameAndCopiarCopiesTheWindow) {
  click(QStringLiteral("Continuar1"));
  click(QStringLiteral("Continuar2"));
  click(QStringLiteral("Continuar3"));
  EXPECT_EQ(half(), 47);
  click(QStringLiteral("Command2"));
  EXPECT_EQ(clipboard.image(), box().image());

  click(QStringLiteral("Apagar(0)"));
  EXPECT_EQ(text(QStringLiteral("Resultado2")), QString());
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QStringLiteral("- i"));
  EXPECT_EQ(text(QStringLiteral("Resultado3")), QStringLiteral("-46+9i"));
  EXPECT_EQ(half(), 12);
  EXPECT_EQ(countColour(box().image(), kRed), 0);
  click(QStringLiteral("Apagar(4)"));
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QString());
  click(QStringLiteral("Apagar(1)"));
  EXPECT_EQ(text(QStringLiteral("Resultado3")), QString());
}

}  // namespace
