// The sum page: its five exercises, its two step rows and its shared window.

#include <QApplication>
#include <QImage>

#include "pages/sum_product/form4.h"
#include "page_fixture.h"

namespace {

using tarvelos::shell::PedidoDeCalculo;
using tarvelos::testing::expressionError;
using tarvelos::testing::notice;
using tarvelos::testing::plainNotice;
using tarvelos::toolkit::MessageBox;
using Boxes = std::vector<MessageBox>;

using tarvelos::testing::kTitulo;

class Form4Test : public tarvelos::testing::SumProductTest<tarvelos::pages::soma_produto::Form4> {
 protected:
  // Types the boxes, presses a button, and gives back the boxes shown.
  Boxes run(std::initializer_list<std::pair<QString, QString>> typed, const QString& button) {
    // Pairs go in list order, all before the single press. An empty list, as in the parallelogram
    // test, presses the button on the boxes as they already stand.
    for (const auto& [name, value] : typed) typeIn(name, value);
    click(button);
    return boxes.take();
  }
};

// --- the page as it opens --------------------------------------------------------------

TEST_F(Form4Test, OpensWithItsDefaultsTheBarePlaneAndOnlyTheFirstStepsEnabled) {
  EXPECT_EQ(page->objectName(), QStringLiteral("Form4"));
  EXPECT_EQ(text(QStringLiteral("Label6")), QStringLiteral("SOMA DE TARVELOS"));
  // Each pair names a box and the text it holds when the page opens. Zum, Zquatro and Zseis share
  // 5-2i, and Ztrês and Zcinco share 2+3i.
  const std::pair<const char*, const char*> defaults[] = {{"Ztrês", "2+3i"}, {"Número", "5"}, {"Zum", "5-2i"},
                                                         {"Zdois", "3+4i"}, {"Zquatro", "5-2i"}, {"Zcinco", "2+3i"},
                                                         {"Zseis", "5-2i"}, {"Text1", "3+2i"}};
  for (const auto& [name, value] : defaults) EXPECT_EQ(text(QString::fromUtf8(name)), QString::fromUtf8(value));
  for (const char* name : {"Resultado1", "Resultado2", "Resultado3", "Resultado4", "Resultado6"})
    EXPECT_EQ(text(QString::fromUtf8(name)), QString());
  // viewEnd reads the right end back from the window's scale, so 12 is the end of the view before
  // any exercise has drawn.
  EXPECT_NEAR(viewEnd(), 12, 1e-4);
  // Colour 0 at the origin is the black of the bare plane's axes, which meet there.
  EXPECT_TRUE(near(0, 0, 0));
  // Only the first button of each step row starts enabled. The others open one at a time as the
  // steps run, as the step tests below check.
  for (const char* name : {"PassoP1", "PassoS1"}) EXPECT_TRUE(enabled(QString::fromUtf8(name))) << name;
  for (const char* name : {"PassoP2", "PassoP3", "PassoP4", "PassoS2", "PassoS3", "PassoS4", "PassoS5"})
    EXPECT_FALSE(enabled(QString::fromUtf8(name))) << name;
  auto* step = tarvelos::testing::child<QAbstractButton>(root(), QStringLiteral("PassoS3"));
  EXPECT_EQ(step->toolTip(), QStringLiteral("Efectuar a sequência do cálculo e mostrar a imagem."));
  // The looked-up buttons are not used further. These lines only need each name to be found under
  // root.
  for (const char* name : {"Dados13", "Continuar14", "Apagar(0)", "Apagar(4)", "Command1", "Command2", "Command3",
                           "Command8", "Command9"})
    tarvelos::testing::child<QAbstractButton>(root(), QString::fromUtf8(name));
}

// --- the translation ----------------------------------------------------------------------

TEST_F(Form4Test, TranslationResults) {
  const struct {
    const char* z1;
    const char* z2;
    // Without a shown column, a leading + in z1 could not be checked. For example, +2+3i comes
    // back in Ztrês as 2+3i.
    const char* shown;  // the box of z1 after the press
    const char* result;
  } cases[] = {
      {"2+3i", "5", "2+3i", "7+3i"},  {"2+3i", "2i", "2+3i", "2+5i"}, {"2+3i", "-2", "2+3i", "3i"},
      {"2+3i", "0", "2+3i", "2+3i"},  {"3", "5", "3", "8"},           {"+2+3i", "5", "2+3i", "7+3i"},
      {"i", "-i", "i", "0"},
  };
  // Every row must show no box and leave request 13 at 0, the value it reads once the translation
  // has been computed.
  for (const auto& c : cases) {
    EXPECT_TRUE(run({{"Ztrês", c.z1}, {"Número", c.z2}}, QStringLiteral("Continuar13")).empty()) << c.z1;
    EXPECT_EQ(text(QStringLiteral("Ztrês")), QString::fromUtf8(c.shown));
    EXPECT_EQ(text(QStringLiteral("Resultado1")), QString::fromUtf8(c.result)) << c.z1 << " + " << c.z2;
    EXPECT_EQ(PedidoDeCalculo(13), 0);
  }
}

TEST_F(Form4Test, TranslationRefusals) {
  const struct {
    const char* z1;
    const char* z2;
    MessageBox box;
    // Only the notice refusals of a bad complex or a bad real number clear and focus a box. The
    // expression errors leave both boxes as typed.
    const char* emptied;  // the box emptied and focused, or none
  } cases[] = {
      {"", "5", notice(QStringLiteral("Deve escrever um número complexo."), kTitulo), "Ztrês"},
      {"   ", "5", notice(QStringLiteral("Deve escrever um número complexo."), kTitulo), "Ztrês"},
      {"0i", "5", notice(QStringLiteral("O número complexo deve ter a<>0 e b<>0."), kTitulo), "Ztrês"},
      {"2+3i", "1+i", notice(QStringLiteral("Deve ser um número real ou um imaginário puro"), kTitulo), "Número"},
      {"2+3i", "", expressionError(QStringLiteral("Expressão inválida")), nullptr},
      {"2+3i", "+5", expressionError(QStringLiteral("Expressão inválida")), nullptr},
      {"2+3i", "(5", expressionError(QStringLiteral("Número de parênteses incorrecto.")), nullptr},
      {"2+3i", "10^39", expressionError(QStringLiteral("Capacidade excedida")), nullptr},
  };
  // Besides its one box, each refusal leaves Resultado1 empty, keeps request 13 pending and draws
  // no pixel of colour 9, the data colour.
  for (const auto& c : cases) {
    EXPECT_EQ(run({{"Ztrês", c.z1}, {"Número", c.z2}}, QStringLiteral("Continuar13")), Boxes{c.box}) << c.z1 << c.z2;
    if (c.emptied) {
      EXPECT_EQ(text(QString::fromUtf8(c.emptied)), QString());
      EXPECT_EQ(page->focusWidget(), edit(QString::fromUtf8(c.emptied)));
    }
    EXPECT_EQ(text(QStringLiteral("Resultado1")), QString());
    EXPECT_EQ(PedidoDeCalculo(13), 1) << "the request stays pending";
    EXPECT_EQ(tarvelos::testing::countColour(box().image(), tarvelos::toolkit::paletteRgb(9)), 0)
        << "only the bare plane";
  }
  // The pending request makes the next "Dados" compute too.
  EXPECT_TRUE(run({{"Ztrês", "2+3i"}, {"Número", "5"}}, QStringLiteral("Dados13")).empty());
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QStringLiteral("7+3i"));
  EXPECT_EQ(PedidoDeCalculo(13), 0);
  // With the request now cleared, a second Dados13 shows only the data and empties the result.
  click(QStringLiteral("Dados13"));
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QString()) << "then only the data";
}

TEST_F(Form4Test, TranslationDrawsTheDataTheGridAndTheCarriedVector) {
  click(QStringLiteral("Continuar13"));
  // With the defaults 2+3i and 5, z1 lies near (2,3) in colour 9, the real number near (5,0) in
  // colour 10, and the sum 7+3i at (7,3) in colour 12.
  EXPECT_TRUE(near(2, 3, 9, 2));
  EXPECT_TRUE(near(5, 0, 10, 2));
  // exactly compares a single pixel with the palette colour, with the alpha forced on both sides.
  // The grid lines therefore have to fall on that exact pixel.
  EXPECT_TRUE(exactly(3, 7.5, 8)) << "grid line x = 3";
  EXPECT_TRUE(exactly(-7.5, -11, 8)) << "grid line y = -11";
  EXPECT_TRUE(exactly(0, 7.5, 0)) << "the axis stays black";
  EXPECT_TRUE(exactly(7, 3, 12));
  // (6,1.5) is halfway from z2's tip (5,0) to the sum (7,3), so it lies on z1's vector carried to
  // the tip of z2.
  EXPECT_TRUE(near(6, 1.5, 12)) << "z1's vector from the tip of z2";
  // (3.5,1.5) is halfway from the origin to (7,3). Within radius 3, no pixel of colour 12 may lie
  // there.
  EXPECT_FALSE(near(3.5, 1.5, 12, 3)) << "no red vector from the origin";

  // A view whose ends are not whole numbers: the grid lies between the ticks.
  run({{"Ztrês", "8.5+i"}, {"Número", "5"}}, QStringLiteral("Dados13"));
  // 8.5+i plus 5 is 13.5+i. The view ends one past its largest part, at 14.5, which is not a whole
  // number.
  EXPECT_NEAR(viewEnd(), 14.5, 1e-4);
  // With the ends at ±14.5, the grid lines fall on half units: x = 0.5 carries grid colour 8 and x
  // = 1 does not.
  EXPECT_TRUE(exactly(0.5, 5.2, 8));
  EXPECT_FALSE(exactly(1, 5.2, 8));

  // A view of 20 or more: no grid at all.
  run({{"Ztrês", "20+i"}, {"Número", "2"}}, QStringLiteral("Dados13"));
  // 20+i plus 2 is 22+i, so the view ends at 23. That is past 20, so no grid is drawn.
  EXPECT_NEAR(viewEnd(), 23, 1e-4);
  // A grid line would run across the window; the smoothed labels have a few
  // pixels of that grey of their own.
  EXPECT_LT(tarvelos::testing::countColour(box().image(), tarvelos::toolkit::paletteRgb(8)), 60);
}

// --- the symmetric and the conjugate ---------------------------------------------------

TEST_F(Form4Test, SymmetricAndConjugateResults) {
  const struct {
    const char* button;
    const char* box;
    const char* z;
    const char* result;
  } cases[] = {
      {"Continuar15", "Zquatro", "5-2i", "-5+2i"}, {"Continuar15", "Zquatro", "3+i", "-3-i"},
      {"Continuar15", "Zquatro", "-i", "i"},       {"Continuar15", "Zquatro", "0", "0"},
      {"Continuar17", "Text1", "3+2i", "3-2i"},    {"Continuar17", "Text1", "4", "4"},
      {"Continuar17", "Text1", "2i", "-2i"},       {"Continuar17", "Text1", "+i", "-i"},
  };
  // Each row types only its own box. The rest of the page stays as the earlier rows left it.
  for (const auto& c : cases) {
    EXPECT_TRUE(run({{c.box, c.z}}, QString::fromUtf8(c.button)).empty());
    // The button chooses the label to check: Continuar15 writes Resultado3, and Continuar17 writes
    // Resultado6.
    const char* label = QByteArray(c.button) == "Continuar15" ? "Resultado3" : "Resultado6";
    EXPECT_EQ(text(QString::fromUtf8(label)), QString::fromUtf8(c.result)) << c.z;
  }
  // The symmetric's figure: z in light blue, -z in light red, each with its vector.
  run({{"Zquatro", "5-2i"}}, QStringLiteral("Continuar15"));
  // z = 5-2i is drawn at (5,-2) in colour 9, and -z at (-5,2) in colour 12. The vector of -z
  // passes through its midpoint (-2.5,1).
  EXPECT_TRUE(exactly(5, -2, 9));
  EXPECT_TRUE(exactly(-5, 2, 12));
  EXPECT_TRUE(near(-2.5, 1, 12));
  // Dados17 with 15+2i shows only the data, yet the view already ends one past the real part, at
  // 16.
  run({{"Text1", "15+2i"}}, QStringLiteral("Dados17"));
  EXPECT_NEAR(viewEnd(), 16, 1e-4);
}

TEST_F(Form4Test, SymmetricAndConjugateRefusals) {
  // The symmetric's blank box is focused but not emptied. The conjugate's zero, further down, is
  // refused and emptied.
  EXPECT_EQ(run({{"Zquatro", "  "}}, QStringLiteral("Continuar15")),
            Boxes{notice(QStringLiteral("Indique o complexo"), kTitulo)});
  EXPECT_EQ(text(QStringLiteral("Zquatro")), QStringLiteral("  ")) << "focused, not emptied";
  EXPECT_EQ(page->focusWidget(), edit(QStringLiteral("Zquatro")));
  EXPECT_EQ(run({{"Text1", ""}}, QStringLiteral("Continuar17")),
            Boxes{notice(QStringLiteral("Indique o número complexo."), kTitulo)});
  EXPECT_EQ(page->focusWidget(), edit(QStringLiteral("Text1")));
  EXPECT_EQ(run({{"Text1", "0"}}, QStringLiteral("Continuar17")),
            Boxes{notice(QStringLiteral("O número complexo deve ter a<>0 e b<>0."), kTitulo)});
  EXPECT_EQ(text(QStringLiteral("Text1")), QString());
  EXPECT_EQ(text(QStringLiteral("Zquatro")), QStringLiteral("  ")) << "other frames' boxes untouched";
  // Each refusal leaves its own exercise's request pending, here 15 and 17.
  EXPECT_EQ(PedidoDeCalculo(15), 1);
  EXPECT_EQ(PedidoDeCalculo(17), 1);
}

// --- the parallelogram rule ---------------------------------------------------------------

TEST_F(Form4Test, ParallelogramResultsAndPlainNotices) {
  // An empty list presses on the defaults 5-2i and 3+4i. Their sum, 8+2i, is drawn at (8,2) in
  // colour 12.
  EXPECT_TRUE(run({}, QStringLiteral("Continuar14")).empty());
  EXPECT_EQ(text(QStringLiteral("Resultado2")), QStringLiteral("8+2i"));
  EXPECT_TRUE(exactly(8, 2, 12));
  // (6.5,0) is halfway from z1 (5,-2) to the sum (8,2), so it lies on the dotted side drawn from
  // z1 in z1's colour 9.
  EXPECT_TRUE(near(6.5, 0, 9, 2)) << "dotted side from z1";
  // (5.5,3) is halfway from z2 (3,4) to the sum (8,2), on the side drawn in z2's colour 10.
  EXPECT_TRUE(near(5.5, 3, 10, 2)) << "dotted side from z2";
  EXPECT_TRUE(exactly(5, -2, 9));
  EXPECT_TRUE(exactly(3, 4, 10));

  // Opposite numbers sum to zero, which is written as a plain 0.
  run({{"Zum", "2+3i"}, {"Zdois", "-2-3i"}}, QStringLiteral("Continuar14"));
  EXPECT_EQ(text(QStringLiteral("Resultado2")), QStringLiteral("0"));

  // The parallelogram uses plain notices with no title, unlike the titled notices of the
  // translation, symmetric and conjugate.
  EXPECT_EQ(run({{"Zdois", ""}}, QStringLiteral("Continuar14")),
            Boxes{plainNotice(QStringLiteral("Deve escrever um número complexo."))});
  EXPECT_EQ(page->focusWidget(), edit(QStringLiteral("Zdois")));
  // A blank Zum is refused without being emptied. Request 14 stays pending after both refusals.
  EXPECT_EQ(run({{"Zum", " "}, {"Zdois", "3+4i"}}, QStringLiteral("Dados14")),
            Boxes{plainNotice(QStringLiteral("Deve escrever um número complexo."))});
  EXPECT_EQ(text(QStringLiteral("Zum")), QStringLiteral(" ")) << "not emptied";
  EXPECT_EQ(PedidoDeCalculo(14), 1);
}

TEST_F(Form4Test, ParallelogramStepsEndWithTheFigureAndTextOfCalcular) {
  click(QStringLiteral("Continuar14"));
  // copy() keeps the Continuar14 figure as it stood, before Apagar(1) clears the window for the
  // steps.
  const QImage calcular = box().image().copy();
  click(QStringLiteral("Apagar(1)"));

  const QString row[] = {QStringLiteral("PassoP1"), QStringLiteral("PassoP2"), QStringLiteral("PassoP3"),
                         QStringLiteral("PassoP4")};
  // After step k, only button (k+1) mod 4 is enabled. For example, after the fourth step (k = 3)
  // only PassoP1 is enabled again, so the row wraps around.
  for (int k = 0; k < 4; ++k) {
    click(row[k]);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(enabled(row[j]), j == (k + 1) % 4) << "after step " << k + 1;
  }
  EXPECT_EQ(text(QStringLiteral("Resultado2")), QStringLiteral("8+2i"));
  // The last step leaves, pixel for pixel, the figure Continuar14 drew, and it clears request 14.
  EXPECT_TRUE(box().image() == calcular);
  EXPECT_EQ(PedidoDeCalculo(14), 0);
}

TEST_F(Form4Test, AStopOrAnErrorInTheFirstStepLeavesTheRowWhereItWas) {
  // A refused first step, whether by a notice or by an expression error, leaves PassoP1 enabled
  // and the next step disabled. PassoS1 does the same with its own notice.
  EXPECT_EQ(run({{"Zdois", ""}}, QStringLiteral("PassoP1")),
            Boxes{plainNotice(QStringLiteral("Deve escrever um número complexo."))});
  EXPECT_TRUE(enabled(QStringLiteral("PassoP1")));
  EXPECT_FALSE(enabled(QStringLiteral("PassoP2")));
  EXPECT_EQ(run({{"Zdois", "3+4i"}, {"Zum", "1+"}}, QStringLiteral("PassoP1")),
            Boxes{expressionError(QStringLiteral("Expressão inválida"))});
  EXPECT_TRUE(enabled(QStringLiteral("PassoP1")));
  EXPECT_EQ(run({{"Zcinco", "2+3i"}, {"Zseis", ""}}, QStringLiteral("PassoS1")),
            Boxes{plainNotice(QStringLiteral("Indique o segundo complexo"))});
  EXPECT_TRUE(enabled(QStringLiteral("PassoS1")));
  EXPECT_FALSE(enabled(QStringLiteral("PassoS2")));
}

TEST_F(Form4Test, LaterStepsDrawFromTheNumbersStoredLastOntoWhatTheWindowShows) {
  // PassoP1 stores 5-2i, 3+4i and their sum. Dados15 then stores 1+i as the latest z without
  // resetting the parallelogram row.
  run({{"Zum", "5-2i"}, {"Zdois", "3+4i"}}, QStringLiteral("PassoP1"));
  // Another exercise stores its z; the row does not start over.
  run({{"Zquatro", "1+i"}}, QStringLiteral("Dados15"));
  EXPECT_TRUE(enabled(QStringLiteral("PassoP2")));
  click(QStringLiteral("PassoP2"));
  // (4.5,1.5) is halfway from (1,1) to (8,2). Step 2 therefore starts from the z stored last,
  // which is the symmetric's.
  EXPECT_TRUE(near(4.5, 1.5, 9, 2)) << "from the symmetric's z (1, 1) to the stored sum (8, 2)";

  // After "Apagar" the next step draws its part alone on the bare plane.
  click(QStringLiteral("Apagar(1)"));
  EXPECT_TRUE(enabled(QStringLiteral("PassoP3")));
  click(QStringLiteral("PassoP3"));
  EXPECT_TRUE(near(5.5, 3, 10, 2));
  EXPECT_FALSE(near(1.5, 2, 10, 1)) << "no vector of z2";
  EXPECT_TRUE(enabled(QStringLiteral("PassoP4")));
}

// --- the subtraction ---------------------------------------------------------------------

TEST_F(Form4Test, SubtractionResultsAndNotices) {
  const struct {
    const char* z1;
    const char* z2;
    const char* result;
  } cases[] = {{"2+3i", "5-2i", "-3+5i"}, {"1+i", "1+i", "0"}, {"2+3i", "0", "2+3i"}, {"+1.23456", "0", "1.2346"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(run({{"Zcinco", c.z1}, {"Zseis", c.z2}}, QStringLiteral("Continuar16")).empty());
    EXPECT_EQ(text(QStringLiteral("Resultado4")), QString::fromUtf8(c.result));
  }
  // The subtraction's two notices differ: one names the first complex and one the second. A blank
  // second box is focused but keeps its spaces.
  EXPECT_EQ(run({{"Zcinco", ""}}, QStringLiteral("Continuar16")),
            Boxes{plainNotice(QStringLiteral("Indique o primeiro complexo"))});
  EXPECT_EQ(run({{"Zcinco", "2+3i"}, {"Zseis", "  "}}, QStringLiteral("Continuar16")),
            Boxes{plainNotice(QStringLiteral("Indique o segundo complexo"))});
  EXPECT_EQ(text(QStringLiteral("Zseis")), QStringLiteral("  "));
  EXPECT_EQ(page->focusWidget(), edit(QStringLiteral("Zseis")));

  // 9+2i minus -6i is 9+8i, and its largest part plus one, 10, leaves the view at 12. 9 minus -5
  // is 14, so the view ends at 15.
  run({{"Zcinco", "9+2i"}, {"Zseis", "-6i"}}, QStringLiteral("Continuar16"));
  EXPECT_NEAR(viewEnd(), 12, 1e-4);
  run({{"Zcinco", "9"}, {"Zseis", "-5"}}, QStringLiteral("Continuar16"));
  EXPECT_NEAR(viewEnd(), 15, 1e-4);
}

TEST_F(Form4Test, SubtractionFigureAtOnceAndStepByStep) {
  // With the defaults 2+3i and 5-2i, -z2 is -5+2i and the difference is -3+5i.
  click(QStringLiteral("Continuar16"));
  // The dotted sides, drawn last, cross the centres of -z2 and of the difference.
  EXPECT_TRUE(near(-5, 2, 11, 2)) << "-z2";
  EXPECT_TRUE(near(-2.5, 1, 11)) << "its vector";
  EXPECT_TRUE(near(-3, 5, 12, 2));
  // (-4,3.5) is halfway from -z2 (-5,2) to the difference (-3,5). Pressed at once, this side is
  // colour 9, not colour 11.
  EXPECT_TRUE(near(-4, 3.5, 9, 2)) << "side from -z2, light blue at once";
  EXPECT_FALSE(near(-4, 3.5, 11, 2));
  // (-0.5,4) is halfway from z1 (2,3) to the difference (-3,5).
  EXPECT_TRUE(near(-0.5, 4, 9, 2)) << "side from z1";

  const QString row[] = {QStringLiteral("PassoS1"), QStringLiteral("PassoS2"), QStringLiteral("PassoS3"),
                         QStringLiteral("PassoS4"), QStringLiteral("PassoS5")};
  // There are five steps, and each one enables only the next. The row wraps back to PassoS1 after
  // PassoS5.
  for (int k = 0; k < 5; ++k) {
    click(row[k]);
    for (int j = 0; j < 5; ++j) EXPECT_EQ(enabled(row[j]), j == (k + 1) % 5) << "after step " << k + 1;
  }
  EXPECT_EQ(text(QStringLiteral("Resultado4")), QStringLiteral("-3+5i"));
  // Run step by step, the same side from -z2 comes out in colour 11 instead of colour 9.
  EXPECT_TRUE(near(-4, 3.5, 11, 2)) << "side from -z2, light cyan step by step";
  EXPECT_TRUE(exactly(-5, 2, 11));
  EXPECT_TRUE(exactly(-3, 5, 12));
}

// --- "Apagar", "Copiar" and the shared window ---------------------------------------------

TEST_F(Form4Test, ApagarEmptiesItsOwnFrameOnlyAndCopiarCopiesTheWindow) {
  // After all five exercises, PassoS1 empties Resultado4 as the subtraction row begins, so that
  // label is expected empty.
  for (const char* b : {"Continuar13", "Continuar14", "Continuar15", "Continuar16", "Continuar17"})
    click(QString::fromUtf8(b));
  click(QStringLiteral("PassoS1"));
  const char* labels[] = {"Resultado1", "Resultado2", "Resultado3", "Resultado4", "Resultado6"};
  const char* texts[] = {"7+3i", "8+2i", "-5+2i", "", "3-2i"};  // PassoS1 emptied Resultado4
  // Apagar(2) empties only Resultado3, the symmetric's label. The other labels and the subtraction
  // row keep their state.
  click(QStringLiteral("Apagar(2)"));
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(text(QString::fromUtf8(labels[k])), k == 2 ? QString() : QString::fromUtf8(texts[k])) << labels[k];
  EXPECT_TRUE(enabled(QStringLiteral("PassoS2"))) << "the step row stays";
  // No colour-9 pixel remains: the single shared window is cleared even though the other frames
  // keep their results.
  EXPECT_EQ(tarvelos::testing::countColour(box().image(), tarvelos::toolkit::paletteRgb(9)), 0);

  click(QStringLiteral("Continuar13"));
  // Command9 sends exactly one copy to the clipboard, equal to the window's image.
  click(QStringLiteral("Command9"));
  EXPECT_EQ(clipboard.copies, 1);
  EXPECT_TRUE(clipboard.image() == box().image());
}

TEST_F(Form4Test, AViewBeyondSinglePrecisionEndsInTheOverflowBox) {
  // 5·10^38 is past the single-precision maximum of about 3.4·10^38. The view is refused with the
  // overflow box, no result, and request 15 still pending.
  EXPECT_EQ(run({{"Zquatro", "10^38*5"}}, QStringLiteral("Continuar15")),
            Boxes{expressionError(QStringLiteral("Capacidade excedida"))});
  EXPECT_EQ(text(QStringLiteral("Resultado3")), QString());
  EXPECT_EQ(PedidoDeCalculo(15), 1);
  // Each term, 1.5·10^308, fits in a double, but their sum is past the double maximum of about
  // 1.8·10^308.
  EXPECT_EQ(run({{"Zum", "10^308*1.5"}, {"Zdois", "10^308*1.5"}}, QStringLiteral("Continuar14")),
            Boxes{expressionError(QStringLiteral("Capacidade excedida"))})
      << "a sum beyond double precision";
}

}  // namespace
