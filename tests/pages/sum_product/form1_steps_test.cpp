// The product of two numbers built step by step, by both methods.

#include <QImage>

#include "pages/sum_product/form1.h"
#include "page_fixture.h"

namespace {

using tarvelos::testing::expressionError;
using tarvelos::testing::notice;
using tarvelos::toolkit::MessageBox;
using Boxes = std::vector<MessageBox>;

using tarvelos::testing::kTitulo;
// The first five names are the steps of method one and the last five those of method two. The loop
// in TheLastStepsWriteTheProductWithoutArithmeticNoise indexes this array at offset 0 or 5.
const char* const kRows[] = {"Prod1", "Prod2", "Prod3", "Prod4", "Prod5",
                             "ProdA", "ProdB", "ProdC", "ProdD", "ProdE"};

class Form1StepsTest : public tarvelos::testing::SumProductTest<tarvelos::pages::soma_produto::Form1> {
 protected:
  // Types each value, presses the button and takes the message boxes recorded so far, so each
  // call's result holds what that press raised.
  Boxes run(std::initializer_list<std::pair<QString, QString>> typed, const QString& button) {
    for (const auto& [name, value] : typed) typeIn(name, value);
    click(button);
    return boxes.take();
  }
  // The enabled buttons of both rows, in row order.
  std::vector<std::string> enabledSteps() const {
    std::vector<std::string> on;
    for (const char* name : kRows)
      if (enabled(QString::fromUtf8(name))) on.emplace_back(name);
    return on;
  }
  using Names = std::vector<std::string>;
};

// Pressing Prod1 disables both first steps and enables only Prod2. The product is (2+i)(2+2i) =
// 4+4i+2i+2i² = 2+6i. Finishing the row enables both first steps again.
TEST_F(Form1StepsTest, MethodOneDrawsTheParallelogramOnCz1AndDiz1) {
  click(QStringLiteral("Prod1"));
  EXPECT_EQ(enabledSteps(), (Names{"Prod2"})) << "both first steps blocked";
  EXPECT_TRUE(exactly(2, 1, 9));
  EXPECT_TRUE(exactly(2, 2, 10));
  click(QStringLiteral("Prod2"));
  EXPECT_EQ(enabledSteps(), (Names{"Prod3"}));
  EXPECT_TRUE(near(3.5, 1.75, 6)) << "brown from z1 to c·z1";
  click(QStringLiteral("Prod3"));
  EXPECT_TRUE(near(-1, 2, 5)) << "magenta d·i·z1";
  click(QStringLiteral("Prod4"));
  EXPECT_TRUE(near(0, 5, 0, 2)) << "dotted side from d·i·z1";
  EXPECT_TRUE(near(3, 4, 0, 2)) << "dotted side from c·z1";
  // Resultado stays empty until the last step.
  EXPECT_EQ(text(QStringLiteral("Resultado")), QString());
  click(QStringLiteral("Prod5"));
  EXPECT_EQ(text(QStringLiteral("Resultado")), QStringLiteral("2+6i"));
  EXPECT_TRUE(exactly(2, 6, 12));
  EXPECT_TRUE(near(1, 3, 12));
  EXPECT_EQ(enabledSteps(), (Names{"Prod1", "ProdA"}));
}

TEST_F(Form1StepsTest, MethodTwoCarriesTheTriangleOntoZ2) {
  click(QStringLiteral("ProdA"));
  EXPECT_EQ(enabledSteps(), (Names{"ProdB"}));
  click(QStringLiteral("ProdB"));
  EXPECT_TRUE(near(1.5, 0.5, 0, 2)) << "from 1 to z1";
  click(QStringLiteral("ProdC"));
  EXPECT_TRUE(near(2, 7.5, 0, 2)) << "from z2 straight up past P";
  // The upward line from z2 must stop short of 8.6.
  EXPECT_FALSE(near(2, 8.6, 0, 2)) << "ending 2 past P";
  click(QStringLiteral("ProdD"));
  EXPECT_TRUE(near(2.5, 7.5, 0, 2)) << "from 0 through P";
  EXPECT_EQ(enabledSteps(), (Names{"ProdE"}));
  click(QStringLiteral("ProdE"));
  EXPECT_EQ(text(QStringLiteral("Resultado")), QStringLiteral("2+6i"));
  EXPECT_TRUE(exactly(2, 6, 12));
  EXPECT_EQ(enabledSteps(), (Names{"Prod1", "ProdA"}));
}

// The points checked straddle each end. The upward line ends at y = 4, so 3.8 is drawn and 4.3 is
// not. The line through P ends near 3.41 on each axis, so 3.3 is drawn and 3.6 is not.
TEST_F(Form1StepsTest, EndPointsOfTheLinesThroughP) {
  // z1 = 1+i, z2 = 2: P = 2+2i; from z2 straight up to 2+4i, from 0 to (2+√2)(1+i).
  run({{"Zcinco", "1+i"}, {"Zseis", "2"}}, QStringLiteral("ProdA"));
  click(QStringLiteral("ProdB"));
  click(QStringLiteral("ProdC"));
  EXPECT_TRUE(near(2, 3.8, 0, 1));
  EXPECT_FALSE(near(2, 4.3, 0, 1));
  click(QStringLiteral("ProdD"));
  EXPECT_TRUE(near(3.3, 3.3, 0, 1));
  EXPECT_FALSE(near(3.6, 3.6, 0, 1));
  // Finishing the row re-enables ProdA for the second case.
  click(QStringLiteral("ProdE"));
  // z1 = 0.5+0.5i, z2 = 1+i: P = i; from z2 left through P to -2+i.
  run({{"Zcinco", "0.5+0.5i"}, {"Zseis", "1+i"}}, QStringLiteral("ProdA"));
  click(QStringLiteral("ProdB"));
  click(QStringLiteral("ProdC"));
  EXPECT_TRUE(near(-1.5, 1, 0, 1));
  EXPECT_FALSE(near(-2.6, 1, 0, 1));
}

// Each case runs through both rows. The row string only chooses the offset into kRows.
// (0.1+i)(1+0.1i) = 0.1−0.1 + (0.01+1)i = 1.01i. The steps keep 1.23456 whole.
TEST_F(Form1StepsTest, TheLastStepsWriteTheProductWithoutArithmeticNoise) {
  const struct {
    const char* z1;
    const char* z2;
    const char* result;
  } cases[] = {{"0.1+i", "1+0.1i", "1.01i"}, {"1.23456", "1", "1.23456"}, {"2+i", "2+2i", "2+6i"}};
  for (const auto& c : cases) {
    for (const char* row : {"Prod", "ProdL"}) {
      typeIn(QStringLiteral("Zcinco"), QString::fromUtf8(c.z1));
      typeIn(QStringLiteral("Zseis"), QString::fromUtf8(c.z2));
      const bool first = QByteArray(row) == "Prod";
      for (int k = 0; k < 5; ++k) click(QString::fromUtf8(kRows[(first ? 0 : 5) + k]));
      EXPECT_EQ(text(QStringLiteral("Resultado")), QString::fromUtf8(c.result)) << c.z1 << " * " << c.z2;
    }
  }
  // Continuar7 rounds to four places, giving 1.2346.
  run({{"Zcinco", "1.23456"}, {"Zseis", "1"}}, QStringLiteral("Continuar7"));
  EXPECT_EQ(text(QStringLiteral("Resultado")), QStringLiteral("1.2346")) << "Calcular rounds to 4 places";
}

// With z1 = 1, the segment from 1 to z1 has zero length. ProdC therefore leaves the image
// unchanged but still moves the row on to ProdD. The result is 1·(2+3i).
TEST_F(Form1StepsTest, WithZ1EqualToOneTheLineFromZ2HasNoDirectionAndIsNotDrawn) {
  run({{"Zcinco", "1"}, {"Zseis", "2+3i"}}, QStringLiteral("ProdA"));
  click(QStringLiteral("ProdB"));
  const QImage before = box().image().copy();
  click(QStringLiteral("ProdC"));
  EXPECT_TRUE(box().image() == before);
  EXPECT_EQ(enabledSteps(), (Names{"ProdD"}));
  click(QStringLiteral("ProdD"));
  EXPECT_FALSE(box().image() == before) << "the line from 0 through P";
  click(QStringLiteral("ProdE"));
  EXPECT_EQ(text(QStringLiteral("Resultado")), QStringLiteral("2+3i"));
}

// ProdA refuses with "Esse não é…" wording and Prod1 with "O número imaginário…" wording. In each
// case the offending field is emptied and focused, and the rows stay at their start.
TEST_F(Form1StepsTest, FirstStepChecksAndItsViewRule) {
  EXPECT_EQ(run({{"Zseis", "0"}}, QStringLiteral("ProdA")),
            Boxes{notice(QStringLiteral("Esse não é um número imaginário, deve ter-se c<>0 e d<>0."), kTitulo)});
  EXPECT_EQ(text(QStringLiteral("Zseis")), QString());
  EXPECT_EQ(page->focusWidget(), edit(QStringLiteral("Zseis")));
  EXPECT_EQ(enabledSteps(), (Names{"Prod1", "ProdA"}));
  EXPECT_EQ(run({{"Zcinco", "0"}, {"Zseis", "1"}}, QStringLiteral("ProdA")),
            Boxes{notice(QStringLiteral("Esse não é um número imaginário, deve ter-se a<>0 e b<>0."), kTitulo)});
  EXPECT_EQ(run({{"Zcinco", "0"}}, QStringLiteral("Prod1")),
            Boxes{notice(QStringLiteral("O número imaginário deve ter a<>0 e b<>0."), kTitulo)});
  EXPECT_EQ(run({{"Zcinco", "1"}, {"Zseis", "0"}}, QStringLiteral("Prod1")),
            Boxes{notice(QStringLiteral("O número imaginário deve ter c<>0 e d<>0."), kTitulo)});
  EXPECT_EQ(run({{"Zseis", ""}}, QStringLiteral("Prod1")),
            Boxes{notice(QStringLiteral("Deve escrever um número complexo."), kTitulo)});
  EXPECT_EQ(run({{"Zseis", "foo(1)"}}, QStringLiteral("Prod1")),
            Boxes{expressionError(QStringLiteral("Função não definida: foo()"))});
  EXPECT_EQ(enabledSteps(), (Names{"Prod1", "ProdA"}));
  // The request flag for exercise 7 stays at 0 after the refused steps.
  EXPECT_EQ(tarvelos::shell::PedidoDeCalculo(7), 0) << "the steps never touch the request";

  // 11 < M <= 12 keeps -12..12 on the steps, while "Calcular" widens.
  run({{"Zcinco", "4+2i"}, {"Zseis", "3"}}, QStringLiteral("Prod1"));
  EXPECT_NEAR(viewEnd(), 12, 1e-4);
  run({}, QStringLiteral("Continuar7"));
  EXPECT_NEAR(viewEnd(), 13, 1e-4);
  EXPECT_EQ(enabledSteps(), (Names{"Prod2"})) << "Calcular leaves the row where it was";
  click(QStringLiteral("Apagar(1)"));
  click(QStringLiteral("Prod2"));
  EXPECT_EQ(enabledSteps(), (Names{"Prod3"})) << "Apagar leaves the row where it was";
  for (const char* name : {"Prod3", "Prod4", "Prod5"}) click(QString::fromUtf8(name));
  run({{"Zcinco", "11.5"}, {"Zseis", "1"}}, QStringLiteral("ProdA"));
  EXPECT_NEAR(viewEnd(), 12, 1e-4);
  for (const char* name : {"ProdB", "ProdC", "ProdD", "ProdE"}) click(QString::fromUtf8(name));
  run({{"Zcinco", "12.5"}}, QStringLiteral("Prod1"));
  EXPECT_NEAR(viewEnd(), 13.5, 1e-4);
}

// A failing step raises the error and leaves its own button enabled instead of advancing the row.
TEST_F(Form1StepsTest, AnErrorInALaterStepLeavesTheButtonsAsTheyWere) {
  click(QStringLiteral("Prod1"));
  // Another exercise stores numbers whose construction lies beyond single precision.
  EXPECT_EQ(run({{"Zum", "10^30"}, {"Número", "10^9"}}, QStringLiteral("Dados4")),
            Boxes{expressionError(QStringLiteral("Capacidade excedida"))});
  EXPECT_EQ(run({}, QStringLiteral("Prod2")), Boxes{expressionError(QStringLiteral("Capacidade excedida"))});
  EXPECT_EQ(enabledSteps(), (Names{"Prod2"}));
}

// (30+40i)·2 = 60+80i, so the view end is 81. After Apagar(1), Prod2 raises no message box and
// still moves the row on.
TEST_F(Form1StepsTest, LaterStepsOnANarrowerViewDrawOnlyWhatShows) {
  run({{"Zcinco", "30+40i"}, {"Zseis", "2"}}, QStringLiteral("Prod1"));
  EXPECT_NEAR(viewEnd(), 81, 1e-3);
  click(QStringLiteral("Apagar(1)"));
  click(QStringLiteral("Prod2"));
  EXPECT_TRUE(boxes.take().empty());
  EXPECT_TRUE(near(0, 0, 0));
  EXPECT_EQ(enabledSteps(), (Names{"Prod3"}));
}

}  // namespace
