// The product page: the products by a real, by i and its powers, by a pure
// imaginary and of two numbers at once; the page's window, "Apagar" and hiding.

#include <QAction>
#include <QImage>
#include <QMenuBar>

#include "pages/sum_product/form1.h"
#include "pages/sum_product/sum_product.h"
#include "page_fixture.h"
#include "shell/navigation.h"

namespace {

using tarvelos::shell::PedidoDeCalculo;
using tarvelos::testing::expressionError;
using tarvelos::testing::notice;
using tarvelos::toolkit::MessageBox;
using Boxes = std::vector<MessageBox>;

using tarvelos::testing::kTitulo;

// Same helper as in Form1StepsTest: type, press, and take the boxes raised.
class Form1Test : public tarvelos::testing::SumProductTest<tarvelos::pages::soma_produto::Form1> {
 protected:
  Boxes run(std::initializer_list<std::pair<QString, QString>> typed, const QString& button) {
    for (const auto& [name, value] : typed) typeIn(name, value);
    click(button);
    return boxes.take();
  }
};

// For the powers of i, the second field holds the button to press instead of a factor.
struct Case {
  const char* first;
  const char* second;
  const char* result;
};

TEST_F(Form1Test, OpensWithItsDefaultsAndOnlyBothFirstStepsEnabled) {
  EXPECT_EQ(page->objectName(), QStringLiteral("Form1"));
  EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("MULTIPLICAÇÃO DE TARVELOS"));
  const std::pair<const char*, const char*> defaults[] = {{"Zum", "3-2i"},  {"Número", "2"},   {"Zdois", "3-2i"},
                                                         {"Ztrês", "3+2i"}, {"Zquatro", "4i"}, {"Zcinco", "2+i"},
                                                         {"Zseis", "2+2i"}};
  for (const auto& [name, value] : defaults) EXPECT_EQ(text(QString::fromUtf8(name)), QString::fromUtf8(value));
  for (const char* name : {"Prod1", "ProdA"}) EXPECT_TRUE(enabled(QString::fromUtf8(name)));
  for (const char* name : {"Prod2", "Prod3", "Prod4", "Prod5", "ProdB", "ProdC", "ProdD", "ProdE"})
    EXPECT_FALSE(enabled(QString::fromUtf8(name))) << name;
  // These lookups discard their result; each one only requires that the named widget exists under
  // the root.
  for (const char* name : {"Frame2", "Frame3", "Frame4", "Frame5", "Shape1", "Shape4", "Command10", "Command11",
                           "Apagar(1)", "Apagar(4)", "Command5", "Resultado"})
    tarvelos::testing::child<QWidget>(root(), QString::fromUtf8(name));
  EXPECT_NEAR(viewEnd(), 12, 1e-4);
}

// --- product by a real -----------------------------------------------------------------------

TEST_F(Form1Test, ProductByARealResults) {
  const Case cases[] = {{"3-2i", "2", "6-4i"},   {"3-2i", "-1", "-3+2i"}, {"3-2i", "0", "0"},
                        {"3-2i", "0.5", "1.5-i"}, {"3-2i", "2+3i", "6-4i"}, {"4i", "2", "8i"},
                        {"+3-2i", "2", "6-4i"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(run({{"Zum", c.first}, {"Número", c.second}}, QStringLiteral("Continuar4")).empty());
    EXPECT_EQ(text(QStringLiteral("Resultado1")), QString::fromUtf8(c.result)) << c.first << " * " << c.second;
  }
  EXPECT_EQ(text(QStringLiteral("Zum")), QStringLiteral("3-2i"));
  run({{"Zum", "3-2i"}, {"Número", "2"}}, QStringLiteral("Continuar4"));
  EXPECT_TRUE(near(3, -2, 9, 3));
  EXPECT_TRUE(exactly(6, -4, 12));
  EXPECT_TRUE(near(4.5, -3, 12)) << "the product's vector";
  // Dados4 with factor 5 widens the view to 16 for 15−10i. It also empties Resultado1 and removes
  // every pixel of palette colour 12.
  run({{"Número", "5"}}, QStringLiteral("Dados4"));
  EXPECT_NEAR(viewEnd(), 16, 1e-4);
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QString());
  EXPECT_EQ(tarvelos::testing::countColour(box().image(), tarvelos::toolkit::paletteRgb(12)), 0);
}

TEST_F(Form1Test, ProductByARealRefusals) {
  EXPECT_EQ(run({{"Zum", "0"}}, QStringLiteral("Continuar4")),
            Boxes{notice(QStringLiteral("O número imaginário deve ter a<>0 e b<>0."), kTitulo)});
  EXPECT_EQ(text(QStringLiteral("Zum")), QString());
  EXPECT_EQ(page->focusWidget(), edit(QStringLiteral("Zum")));
  EXPECT_EQ(run({{"Zum", ""}}, QStringLiteral("Dados4")),
            Boxes{notice(QStringLiteral("Deve escrever um número complexo."), kTitulo)});
  // "+2" is refused in Número, but Zum's "+3-2i" is accepted.
  EXPECT_EQ(run({{"Zum", "3-2i"}, {"Número", "+2"}}, QStringLiteral("Dados4")),
            Boxes{expressionError(QStringLiteral("Expressão inválida"))});
  EXPECT_EQ(text(QStringLiteral("Número")), QStringLiteral("+2")) << "the factor keeps its +";
  // The refusal leaves the request for exercise 4 pending at 1. The next valid Dados4 then writes
  // the product and clears the request back to 0.
  EXPECT_EQ(PedidoDeCalculo(4), 1);
  EXPECT_TRUE(run({{"Número", "2"}}, QStringLiteral("Dados4")).empty());
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QStringLiteral("6-4i")) << "the pending request";
  EXPECT_EQ(PedidoDeCalculo(4), 0);
  // 10^20·10^19 = 10^39 is beyond single precision, so the page reports Capacidade excedida.
  EXPECT_EQ(run({{"Zum", "10^20"}, {"Número", "10^19"}}, QStringLiteral("Continuar4")),
            Boxes{expressionError(QStringLiteral("Capacidade excedida"))});
}

// --- product by i and its powers -------------------------------------------------------------

TEST_F(Form1Test, PowersOfIPileUpOverTheWindow) {
  // Each button multiplies 3−2i by one power of i: ·i = 2+3i, ·i² = −3+2i, ·i³ = −2−3i, ·i⁴ =
  // 3−2i. Every result is drawn and stays drawn.
  click(QStringLiteral("Dados5"));
  EXPECT_TRUE(exactly(3, -2, 9));
  const struct {
    const char* button;
    double x, y;
    const char* result;
  } presses[] = {{"Command11", 2, 3, "2+3i"}, {"Command8", -3, 2, "-3+2i"}, {"Command9", -2, -3, "-2-3i"},
                 {"Command10", 3, -2, "3-2i"}};
  for (const auto& p : presses) {
    EXPECT_TRUE(run({}, QString::fromUtf8(p.button)).empty());
    EXPECT_EQ(text(QStringLiteral("Resultado2")), QString::fromUtf8(p.result));
    EXPECT_TRUE(exactly(p.x, p.y, 12)) << p.button;
  }
  // Every turned copy is still there, and z keeps a blue ring around the red dot of i⁴.
  for (const auto& p : presses) EXPECT_TRUE(exactly(p.x, p.y, 12)) << p.button;
  EXPECT_TRUE(near(3, -2, 9, 3));
  EXPECT_TRUE(near(1.5, -1, 12)) << "the thin red line along z";
  EXPECT_TRUE(near(1.5, -1, 9, 2)) << "over the blue vector";
  // After the presses the pen is left one pixel wide, dotted, in palette colour 12.
  EXPECT_EQ(box().drawWidth(), 1);
  EXPECT_EQ(box().drawStyle(), tarvelos::toolkit::PenStyle::Dot);
  EXPECT_EQ(box().foreColour(), tarvelos::toolkit::paletteColour(12));
}

// Command10 (·i⁴) draws its line in whatever pen style is current. After Apagar(2) the pen is
// solid; after Dados5 it is dotted. The dotted line must leave at least 20 fewer red pixels.
TEST_F(Form1Test, TheThinRedLineOfIFourTakesThePenStyleItFinds) {
  const QRgb red = tarvelos::toolkit::paletteRgb(12);
  click(QStringLiteral("Apagar(2)"));  // the plane just prepared: the pen is solid
  click(QStringLiteral("Command10"));
  const int afterPreparing = tarvelos::testing::countColour(box().image(), red);
  click(QStringLiteral("Dados5"));  // z's projections leave the pen dotted
  click(QStringLiteral("Command10"));
  const int afterProjections = tarvelos::testing::countColour(box().image(), red);
  EXPECT_GT(afterPreparing, afterProjections + 20);
}

TEST_F(Form1Test, PowersOfIOnlyWidenTheView) {
  // (1+2i)·i = −2+i, 2i·i = −2, 3·i² = −3.
  const Case cases[] = {{"1+2i", "Command11", "-2+i"}, {"2i", "Command11", "-2"}, {"3", "Command8", "-3"}};
  for (const Case& c : cases) {
    run({{"Zdois", c.first}}, QString::fromUtf8(c.second));
    EXPECT_EQ(text(QStringLiteral("Resultado2")), QString::fromUtf8(c.result));
  }
  // (12+i)·i = −1+12i widens the view to 13 and clears the window. (1+i)·i² = −1−i then keeps 13,
  // and both products stay drawn.
  run({{"Zdois", "12+i"}}, QStringLiteral("Command11"));
  EXPECT_NEAR(viewEnd(), 13, 1e-4);
  EXPECT_FALSE(near(-2, 1, 12, 1)) << "the window was cleared to widen";
  run({{"Zdois", "1+i"}}, QStringLiteral("Command8"));
  EXPECT_NEAR(viewEnd(), 13, 1e-4) << "never narrowed";
  EXPECT_TRUE(exactly(-1, 12, 12)) << "the earlier product stays";
  EXPECT_TRUE(exactly(-1, -1, 12));

  // A zero number is refused, emptied from Zdois, and the previous result is kept. "+3-2i" loses
  // its +. Dados5 empties Resultado2 and brings the view back to 12.
  EXPECT_EQ(run({{"Zdois", "0"}}, QStringLiteral("Command9")),
            Boxes{notice(QStringLiteral("O número imaginário deve ter a<>0 e b<>0."), kTitulo)});
  EXPECT_EQ(text(QStringLiteral("Resultado2")), QStringLiteral("-1-i")) << "kept";
  EXPECT_EQ(text(QStringLiteral("Zdois")), QString());
  EXPECT_EQ(run({{"Zdois", "+3-2i"}}, QStringLiteral("Command11")), Boxes{});
  EXPECT_EQ(text(QStringLiteral("Zdois")), QStringLiteral("3-2i"));
  EXPECT_EQ(run({}, QStringLiteral("Dados5")), Boxes{});
  EXPECT_EQ(text(QStringLiteral("Resultado2")), QString());
  EXPECT_NEAR(viewEnd(), 12, 1e-4);
}

// --- product by a pure imaginary -------------------------------------------------------------

TEST_F(Form1Test, ProductByAPureImaginary) {
  // (3+2i)·4i = 12i+8i² = −8+12i. A factor of 0 is accepted. (0.5+5i)·5i = −25+2.5i, which widens
  // the view to 26; the default case brings it back to 13.
  const Case cases[] = {{"3+2i", "4i", "-8+12i"}, {"3+2i", "i", "-2+3i"}, {"3+2i", "-i", "2-3i"},
                        {"3+2i", "0", "0"},       {"0.5+5i", "5i", "-25+2.5i"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(run({{"Ztrês", c.first}, {"Zquatro", c.second}}, QStringLiteral("Continuar6")).empty());
    EXPECT_EQ(text(QStringLiteral("Resultado3")), QString::fromUtf8(c.result));
  }
  EXPECT_NEAR(viewEnd(), 26, 1e-4);
  run({{"Ztrês", "3+2i"}, {"Zquatro", "4i"}}, QStringLiteral("Continuar6"));
  EXPECT_NEAR(viewEnd(), 13, 1e-4);
  EXPECT_TRUE(exactly(-8, 12, 12));
  EXPECT_TRUE(exactly(0, 4, 10));
  EXPECT_TRUE(exactly(3, 2, 9));

  // A real factor and a factor with a real part are both refused, and Zquatro is emptied.
  for (const char* z2 : {"4", "1+4i"}) {
    EXPECT_EQ(run({{"Zquatro", z2}}, QStringLiteral("Continuar6")),
              Boxes{notice(QStringLiteral("O divisor deve ser um imaginário puro."), kTitulo)});
    EXPECT_EQ(text(QStringLiteral("Zquatro")), QString());
  }
  // With both fields empty, focus goes to Ztrês.
  EXPECT_EQ(run({{"Ztrês", ""}, {"Zquatro", ""}}, QStringLiteral("Continuar6")),
            Boxes{notice(QStringLiteral("Deve escrever um número complexo."), kTitulo)});
  EXPECT_EQ(page->focusWidget(), edit(QStringLiteral("Ztrês")));
  EXPECT_EQ(run({{"Ztrês", "0"}, {"Zquatro", "4i"}}, QStringLiteral("Continuar6")),
            Boxes{notice(QStringLiteral("O número imaginário deve ter a<>0 e b<>0."), kTitulo)});
  EXPECT_EQ(PedidoDeCalculo(6), 1);
}

// --- product of two numbers at once ----------------------------------------------------------

TEST_F(Form1Test, ProductOfTwoNumbers) {
  // (3+4i)(3−4i) = 25, which gives view end 26. (4+2i)·3 = 12+6i gives 13. Unlike the steps,
  // Continuar7 rounds 1.23456 to 1.2346.
  const Case cases[] = {{"2+i", "2+2i", "2+6i"}, {"i", "i", "-1"},         {"3+4i", "3-4i", "25"},
                        {"2+i", "1", "2+i"},     {"2+i", "-1", "-2-i"},    {"1.23456", "1", "1.2346"},
                        {"+2+i", "5i", "-5+10i"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(run({{"Zcinco", c.first}, {"Zseis", c.second}}, QStringLiteral("Continuar7")).empty());
    EXPECT_EQ(text(QStringLiteral("Resultado")), QString::fromUtf8(c.result)) << c.first << " * " << c.second;
  }
  run({{"Zcinco", "3+4i"}, {"Zseis", "3-4i"}}, QStringLiteral("Dados7"));
  EXPECT_NEAR(viewEnd(), 26, 1e-4);
  run({{"Zcinco", "4+2i"}, {"Zseis", "3"}}, QStringLiteral("Dados7"));
  EXPECT_NEAR(viewEnd(), 13, 1e-4);
  run({{"Zcinco", "2+i"}, {"Zseis", "2+2i"}}, QStringLiteral("Continuar7"));
  EXPECT_TRUE(exactly(2, 1, 9));
  EXPECT_TRUE(exactly(2, 2, 10));
  EXPECT_TRUE(exactly(2, 6, 12));
  EXPECT_TRUE(near(1, 3, 12));

  EXPECT_EQ(run({{"Zcinco", "0"}}, QStringLiteral("Continuar7")),
            Boxes{notice(QStringLiteral("O número imaginário deve ter a<>0 e b<>0."), kTitulo)});
  EXPECT_EQ(run({{"Zcinco", "2+i"}, {"Zseis", "0"}}, QStringLiteral("Dados7")),
            Boxes{notice(QStringLiteral("O número imaginário deve ter c<>0 e d<>0."), kTitulo)});
  EXPECT_EQ(text(QStringLiteral("Zseis")), QString());
  EXPECT_EQ(PedidoDeCalculo(7), 1);
  // 10^200·10^200 = 10^400 exceeds double precision. The refusal leaves Resultado empty.
  EXPECT_EQ(run({{"Zcinco", "10^200"}, {"Zseis", "10^200"}}, QStringLiteral("Dados7")),
            Boxes{expressionError(QStringLiteral("Capacidade excedida"))})
      << "a product beyond double precision";
  EXPECT_EQ(text(QStringLiteral("Resultado")), QString());
}

// --- "Apagar", "Copiar" ---------------------------------------------------------------------------

TEST_F(Form1Test, ApagarEmptiesOnlyItsOwnFrameAndLeavesTheRows) {
  // Every frame gets a result, and method two is started with ProdA before Apagar(4) runs. Only
  // Resultado1 and the palette colour 12 pixels go; the other results and the enabled row stay.
  for (const char* b : {"Continuar4", "Command11", "Continuar6", "Continuar7"}) click(QString::fromUtf8(b));
  click(QStringLiteral("ProdA"));
  run({}, QStringLiteral("Continuar7"));
  click(QStringLiteral("Apagar(4)"));
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QString());
  EXPECT_EQ(text(QStringLiteral("Resultado2")), QStringLiteral("2+3i"));
  EXPECT_EQ(text(QStringLiteral("Resultado3")), QStringLiteral("-8+12i"));
  EXPECT_EQ(text(QStringLiteral("Resultado")), QStringLiteral("2+6i"));
  EXPECT_TRUE(enabled(QStringLiteral("ProdB")));
  EXPECT_FALSE(enabled(QStringLiteral("Prod1")));
  EXPECT_EQ(tarvelos::testing::countColour(box().image(), tarvelos::toolkit::paletteRgb(12)), 0);
  click(QStringLiteral("Apagar(1)"));
  EXPECT_EQ(text(QStringLiteral("Resultado")), QString());
  // Command5 copies exactly the current image to the clipboard, once.
  click(QStringLiteral("Command5"));
  EXPECT_EQ(clipboard.copies, 1);
  EXPECT_TRUE(clipboard.image() == box().image());
}

// --- the page hidden and shown again --------------------------------------------------------------

TEST(Form1Page, FecharEstaPaginaHidesThePageWithEverythingInIt) {
  // This test uses no fixture, so it resets the shell, registers the pages, and deletes the page
  // itself at the end.
  tarvelos::shell::reiniciarEstado();
  tarvelos::testing::RecordingBoxes boxes;
  tarvelos::pages::registarPaginasSomaProduto();
  QWidget* page = tarvelos::shell::mostrarPagina(QStringLiteral("Form1"));
  ASSERT_NE(page, nullptr);
  tarvelos::testing::type(page, QStringLiteral("Zcinco"), QStringLiteral("1+i"));
  tarvelos::testing::press(page, QStringLiteral("Prod1"));
  // Continuar6 runs on the defaults, giving −8+12i in Resultado3.
  tarvelos::testing::press(page, QStringLiteral("Continuar6"));
  auto* box = tarvelos::testing::child<tarvelos::toolkit::PictureBox>(page, QStringLiteral("Picture1"));
  const QImage drawing = box->image().copy();

  QAction* fechar = nullptr;
  // Finds the menu action by its visible text; if several match, the last one wins.
  for (QAction* a : page->findChildren<QAction*>())
    if (a->text() == QStringLiteral("Fechar esta página")) fechar = a;
  ASSERT_NE(fechar, nullptr);
  fechar->trigger();
  EXPECT_TRUE(page->isHidden());

  // Showing Form1 again returns the same hidden widget, with its fields, drawing and enabled row
  // unchanged and no new message boxes.
  EXPECT_EQ(tarvelos::shell::mostrarPagina(QStringLiteral("Form1")), page) << "the same page, not a new one";
  EXPECT_FALSE(page->isHidden());
  EXPECT_EQ(tarvelos::testing::textOf(page, QStringLiteral("Zcinco")), QStringLiteral("1+i"));
  EXPECT_EQ(tarvelos::testing::textOf(page, QStringLiteral("Resultado3")), QStringLiteral("-8+12i"));
  EXPECT_TRUE(tarvelos::testing::child<QAbstractButton>(page, QStringLiteral("Prod2"))->isEnabled());
  EXPECT_FALSE(tarvelos::testing::child<QAbstractButton>(page, QStringLiteral("ProdA"))->isEnabled());
  EXPECT_TRUE(box->image() == drawing);
  EXPECT_TRUE(boxes.take().empty());
  delete page;
}

}  // namespace
