/*
 * Drives each operation of INÍCIO through its tab, boxes and Efectuar button, then checks what
 * follows: the result label's text, the parts stored on the page, any notice or expression-error
 * box shown instead, and the colours drawn at plane points. Form12Operations::run chooses the tab
 * before typing and clicking, and the suites Form12Results, Form12Notices, Form12Errors and
 * Form12Figures each give it one table of cases. The boxes that boxes.take() hands back are
 * compared as a whole list.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "form12_fixture.h"

namespace tarvelos::testing {
namespace {

using toolkit::paletteRgb;
using Pares = std::vector<std::pair<const char*, const char*>>;

class Form12Operations : public Form12Test {
 protected:
  // The tab comes first because choosing a tab wipes its window; after that the boxes are typed
  // and the button is clicked.
  void run(int t, const char* button, const Pares& typed) {
    tab(t);
    for (const auto& [box, value] : typed) typeIn(QString::fromUtf8(box), QString::fromUtf8(value));
    click(QString::fromUtf8(button));
  }
};

// One case: the tab, the button by object name, the box texts typed before the click, and the
// control texts expected after it.
struct Resultado {
  int tab;
  const char* button;
  Pares typed;
  Pares expected;
};

class Form12Results : public Form12Operations, public ::testing::WithParamInterface<Resultado> {};

TEST_P(Form12Results, WritesTheResultWithThePagesOwnTexts) {
  const Resultado& r = GetParam();
  run(r.tab, r.button, r.typed);
  EXPECT_TRUE(boxes.take().empty());
  for (const auto& [control, value] : r.expected)
    EXPECT_EQ(text(QString::fromUtf8(control)), QString::fromUtf8(value)) << control;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Form12Results,
    ::testing::Values(
        // The initial boxes give the labels' initial captions, in the program's own forms.
        Resultado{4, "Adição", {}, {{"Label34", "7 + 9 i"}}}, Resultado{5, "Subtração", {}, {{"Label19", "3 - 3 i"}}},
        Resultado{6, "Command12", {}, {{"Label43", "- 4 + 8 i"}}}, Resultado{7, "Command14", {}, {{"Label51", "1 + 3 i"}}},
        Resultado{2, "Command2", {}, {{"Label36", " - 5 - 3 i"}}}, Resultado{3, "Command5", {}, {{"Label37", "5 - 3 i"}}},
        Resultado{1, "Command10", {}, {{"Label28", "5.831"}, {"Label3", "0.5404"}, {"Label33", "30º  57'  49.5''"}}},
        Resultado{5, "Subtração", {{"ValorC1", "0"}, {"ValorD1", "4"}}, {{"Label19", "5 -  i"}}},
        Resultado{6, "Command12", {{"ValorA5", "1"}, {"ValorB5", "0"}, {"ValorA6", "0"}, {"ValorB6", "1"}},
                  {{"Label43", "0 + 1 i"}}},
        // A pair with one part typed: the other shows "0".
        Resultado{7, "Command14", {{"ValorB8", ""}}, {{"ValorB8", "0"}, {"Label51", " - 2 + 4 i"}}},
        Resultado{7, "Command14", {{"ValorA7", " "}, {"ValorB7", "2"}}, {{"ValorA7", "0"}, {"Label51", "0.5 + 0.5 i"}}},
        Resultado{1, "Command10", {{"ValorA2", "-5"}, {"ValorB2", ""}},
                  {{"ValorB2", "0"}, {"Label28", "5"}, {"Label3", "3.1416"}, {"Label33", "180º  0'  0''"}}},
        Resultado{1, "Command10", {{"ValorA2", ""}, {"ValorB2", "-3"}},
                  {{"ValorA2", "0"}, {"Label3", "4.7124"}, {"Label33", "270º  0'  0''"}}},
        Resultado{1, "Command10", {{"ValorA2", "0"}, {"ValorB2", "3"}}, {{"Label3", "1.5708"}, {"Label33", "90º  0'  0''"}}},
        Resultado{1, "Command10", {{"ValorA2", "3"}, {"ValorB2", "-3"}},
                  {{"Label28", "4.2426"}, {"Label3", "5.4978"}, {"Label33", "315º  0'  0''"}}},
        Resultado{1, "Command10", {{"ValorA2", "-3"}, {"ValorB2", "-3"}}, {{"Label3", "3.927"}, {"Label33", "225º  0'  0''"}}},
        Resultado{1, "Command10", {{"ValorA2", "0"}, {"ValorB2", "0"}},
                  {{"Label28", "0"}, {"Label3", "1.5708"}, {"Label33", "90º  0'  0''"}}},
        Resultado{2, "Command2", {{"ValorA3", "0"}, {"ValorB3", "1"}}, {{"Label36", " - i"}}},
        Resultado{3, "Command5", {{"ValorA4", "4"}, {"ValorB4", "1"}}, {{"Label37", "4 -  i"}}},
        // Any real expression; x reads as 0.
        Resultado{4, "Adição", {{"ValorA", "2x"}}, {{"Label34", "2 + 9 i"}}},
        Resultado{4, "Adição", {{"ValorA", "  7pi/6 "}}, {{"Label34", "5.6652 + 9 i"}}},
        Resultado{4, "Adição", {{"ValorA", "sqr(2)"}, {"ValorC", "-sqr(2)"}}, {{"Label34", "9 i"}}}));

// (1 + 2 i) / (3 + 4 i) = (1 + 2 i)(3 - 4 i) / 25 = (11 + 2 i) / 25. Módulo then reads 0.5 + 0.5 i
// into the first number's parts only, and RaioDoArco becomes 0.25.
TEST_F(Form12Operations, EfectuarStoresThePartsAsItReadsThem) {
  run(7, "Command14", {{"ValorA7", "1"}, {"ValorB7", "2"}, {"ValorA8", "3"}, {"ValorB8", "4"}});
  EXPECT_EQ(page->ParteRealZ1, 1);
  EXPECT_EQ(page->ParteImaginariaZ1, 2);
  EXPECT_EQ(page->ParteRealZ2, 3);
  EXPECT_EQ(page->ParteImaginariaZ2, 4);
  EXPECT_DOUBLE_EQ(page->ParteRealResultado, 11.0 / 25);
  EXPECT_DOUBLE_EQ(page->ParteImaginariaResultado, 2.0 / 25);
  run(1, "Command10", {{"ValorA2", "0.5"}, {"ValorB2", "0.5"}});
  EXPECT_EQ(page->ParteRealZ1, 0.5);
  EXPECT_EQ(page->RaioDoArco, 0.25) << "half the real part inside the unit circle";
  EXPECT_EQ(page->ParteRealZ2, 3) << "the second number stays";
}

struct Aviso {
  int tab;
  const char* button;
  Pares typed;
  const char* text;
  const char* title;
  const char* label;
};

class Form12Notices : public Form12Operations, public ::testing::WithParamInterface<Aviso> {};

// After a notice the window is shown and bare, the result label keeps its text, and each box keeps
// what was typed, blanks included. This differs from a pair with only one part typed, where the
// blank part becomes 0.
TEST_P(Form12Notices, ShowTheNoticeAndLeaveTheBarePlane) {
  const Aviso& a = GetParam();
  const QString label = text(QString::fromUtf8(a.label));
  run(a.tab, a.button, a.typed);
  EXPECT_EQ(boxes.take(), (std::vector{notice(QString::fromUtf8(a.text), QString::fromUtf8(a.title))}));
  EXPECT_TRUE(bare(picture(kWindowOfTab[a.tab])));
  EXPECT_TRUE(picture(kWindowOfTab[a.tab]).isVisible());
  EXPECT_EQ(text(QString::fromUtf8(a.label)), label);
  for (const auto& [box, value] : a.typed) EXPECT_EQ(text(QString::fromUtf8(box)), QString::fromUtf8(value)) << box;
}

// Spaces alone count as blank. In Divisão a blank divisor is reported before a blank dividend. A
// typed divisor of 0 + 0 i gets the same text under the title "Tarvelos" instead of "Números
// Tarvelos", and the notices of Módulo, Simétrico and Conjugado use "Tarvelos" too.
INSTANTIATE_TEST_SUITE_P(
    Casos, Form12Notices,
    ::testing::Values(
        Aviso{4, "Adição", {{"ValorD", "   "}}, "Deve indicar os dois tarvelos.", "Números Tarvelos", "Label34"},
        Aviso{5, "Subtração", {{"ValorA1", ""}}, "Deve indicar os dois tarvelos.", "Números Tarvelos", "Label19"},
        Aviso{6, "Command12", {{"ValorB6", ""}}, "Deve indicar os dois tarvelos.", "Números Tarvelos", "Label43"},
        Aviso{7, "Command14", {{"ValorA8", ""}, {"ValorB8", " "}}, "O divisor não pode ser nulo.", "Números Tarvelos",
              "Label51"},
        Aviso{7, "Command14", {{"ValorA7", ""}, {"ValorB7", ""}, {"ValorA8", ""}, {"ValorB8", ""}},
              "O divisor não pode ser nulo.", "Números Tarvelos", "Label51"},
        Aviso{7, "Command14", {{"ValorA7", ""}, {"ValorB7", ""}}, "Deve indicar o dividendo.", "Números Tarvelos",
              "Label51"},
        Aviso{7, "Command14", {{"ValorA8", "0"}, {"ValorB8", "0"}}, "O divisor não pode ser nulo.", "Tarvelos", "Label51"},
        Aviso{1, "Command10", {{"ValorA2", ""}, {"ValorB2", " "}}, "Deve indicar o número complexo.", "Tarvelos",
              "Label28"},
        Aviso{2, "Command2", {{"ValorA3", ""}, {"ValorB3", ""}}, "Deve indicar o número complexo.", "Tarvelos",
              "Label36"},
        Aviso{3, "Command5", {{"ValorA4", ""}, {"ValorB4", ""}}, "Deve indicar o número complexo.", "Tarvelos",
              "Label37"}));

// The zero divisor is stored in the second number's parts, but the result parts keep their earlier
// value, which is 0 on a fresh page.
TEST_F(Form12Operations, AZeroDivisorIsStoredButNotDivided) {
  run(7, "Command14", {{"ValorA7", "1"}, {"ValorB7", "1"}, {"ValorA8", "0"}, {"ValorB8", "0"}});
  boxes.take();
  EXPECT_EQ(page->ParteRealZ1, 1);
  EXPECT_EQ(page->ParteRealZ2, 0);
  EXPECT_EQ(page->ParteRealResultado, 0) << "the result keeps its old value";
}

struct Erro {
  int tab;
  const char* button;
  Pares typed;
  const char* description;
};

class Form12Errors : public Form12Operations, public ::testing::WithParamInterface<Erro> {};

TEST_P(Form12Errors, EndInTheErrorBox) {
  const Erro& e = GetParam();
  run(e.tab, e.button, e.typed);
  EXPECT_EQ(boxes.take(), (std::vector{expressionError(QString::fromUtf8(e.description))}));
}

// 10^(-200) squared is 10^(-400), below the smallest double, so it rounds to 0. In Multiplicação
// the real part of the product, 10^400, lies past the largest double, and in Adição 10^39 already
// fails.
INSTANTIATE_TEST_SUITE_P(
    Casos, Form12Errors,
    ::testing::Values(Erro{4, "Adição", {{"ValorC", "3i"}}, "Variável não definida: i"},
                      Erro{2, "Command2", {{"ValorB3", "3i"}}, "Variável não definida: i"},
                      Erro{1, "Command10", {{"ValorA2", "(1+2"}}, "Número de parênteses incorrecto."},
                      // A divisor whose square cannot be told from 0.
                      Erro{7, "Command14", {{"ValorA8", "10^(-200)"}, {"ValorB8", "0"}}, "Divisão por zero"},
                      // Beyond what the drawing takes, and beyond double precision.
                      Erro{4, "Adição", {{"ValorA", "10^39"}}, "Capacidade excedida"},
                      Erro{6, "Command12", {{"ValorA5", "10^200"}, {"ValorA6", "10^200"}}, "Capacidade excedida"},
                      Erro{1, "Command10", {{"ValorA2", "10^(-300)"}, {"ValorB2", "10^300"}}, "Capacidade excedida"}));

// Adição reads z1 = 1 + 2 i and stops at "3i", so ParteRealZ2 keeps the 0 it had and Label34 keeps
// its first caption. The Módulo that fails likewise leaves Argumento at π/2, the argument of 3 i
// read just before.
TEST_F(Form12Operations, AnErrorLeavesWhatWasReadBeforeIt) {
  run(1, "Command10", {{"ValorA2", "0"}, {"ValorB2", "3"}});
  run(4, "Adição", {{"ValorA", "1"}, {"ValorB", "2"}, {"ValorC", "3i"}});
  boxes.take();
  EXPECT_EQ(page->ParteRealZ1, 1);
  EXPECT_EQ(page->ParteImaginariaZ1, 2);
  EXPECT_EQ(page->ParteRealZ2, 0);
  EXPECT_EQ(text("Label34"), "7 + 9 i");
  run(1, "Command10", {{"ValorA2", "10^(-300)"}, {"ValorB2", "10^300"}});
  boxes.take();
  EXPECT_DOUBLE_EQ(page->Argumento, 3.14159265358979 / 2) << "the argument of 3i stays";
}

struct Cor {
  double x;
  double y;
  int colour;
};
struct Figura {
  int tab;
  const char* button;
  Pares typed;
  std::vector<Cor> colours;
};

class Form12Figures : public Form12Operations, public ::testing::WithParamInterface<Figura> {};

TEST_P(Form12Figures, DrawTheNumbersAndTheResultInTheirColours) {
  const Figura& f = GetParam();
  run(f.tab, f.button, f.typed);
  ASSERT_TRUE(boxes.take().empty());
  const PictureBox& box = picture(kWindowOfTab[f.tab]);
  for (const Cor& c : f.colours)
    EXPECT_TRUE(colourNear(box, c.x, c.y, paletteRgb(c.colour), 1)) << c.x << ", " << c.y << " in " << c.colour;
}

// In Adição, 5 + 3 i and 2 + 6 i are drawn in colour 9 and the sum 7 + 9 i in colour 12. (4.5,
// 7.5) and (6, 6), the midpoints of the sides from 2 + 6 i and from 5 + 3 i to the sum, take
// colour 0. In Módulo the arc point at angle 0.3 lies between 0 and the argument 0.5404. For 0.5 +
// 0.5 i the radius is RaioDoArco, 0.25, and for -5 the arc passes through 90º and 135º.
INSTANTIATE_TEST_SUITE_P(
    Casos, Form12Figures,
    ::testing::Values(
        // points, vectors and the dotted sides of the parallelogram
        Figura{4, "Adição", {}, {{5, 3, 9}, {2, 6, 9}, {7, 9, 12}, {3.5, 4.5, 12}, {1, 3, 9}, {4.5, 7.5, 0}, {6, 6, 0}}},
        Figura{5, "Subtração", {}, {{5, 3, 9}, {2, 6, 10}, {-2, -6, 13}, {3, -3, 12}, {-1, -3, 13}, {4.5, 1.5, 0}}},
        Figura{6, "Command12", {}, {{2, 2, 9}, {1, 3, 9}, {-4, 8, 12}, {-2, 4, 12}, {-4, 4, 0}, {-2, 8, 0}}},
        Figura{7, "Command14", {}, {{-4, 8, 9}, {2, 2, 9}, {1, 3, 12}, {0.5, 1.5, 12}, {-4, 4, 0}}},
        Figura{2, "Command2", {}, {{5, 3, 9}, {-5, -3, 12}, {2.5, 1.5, 9}, {-2.5, -1.5, 12}, {5, 1.5, 0}, {-5, -1.5, 0}}},
        Figura{3, "Command5", {}, {{5, 3, 9}, {5, -3, 12}, {2.5, -1.5, 12}, {2.5, 3, 0}}},
        // the arc of radius 1 from the real axis to the vector
        Figura{1, "Command10", {}, {{5, 3, 9}, {std::cos(0.3), std::sin(0.3), 9}, {5, 1.5, 0}}},
        Figura{1, "Command10", {{"ValorA2", "0.5"}, {"ValorB2", "0.5"}}, {{0.25 * std::cos(0.3), 0.25 * std::sin(0.3), 9}}},
        Figura{1, "Command10", {{"ValorA2", "-5"}, {"ValorB2", "0"}}, {{0, 1, 9}, {-0.7071, 0.7071, 9}}}));

// For -0.5 + 0.2 i the modulus is √0.29 = 0.5385, the argument is π - atan(0.4) = 2.7611, and
// RaioDoArco is -0.25, half the real part. With that negative radius, no arc colour appears at (0,
// -0.25) or at (0.25, 0).
TEST_F(Form12Operations, NoArcInsideTheUnitCircleLeftOfTheImaginaryAxis) {
  run(1, "Command10", {{"ValorA2", "-0.5"}, {"ValorB2", "0.2"}});
  EXPECT_TRUE(boxes.take().empty());
  EXPECT_EQ(text("Label28"), "0.5385");
  EXPECT_EQ(text("Label3"), "2.7611");
  EXPECT_EQ(page->RaioDoArco, -0.25);
  // An arc of radius |a / 2| would cross the imaginary axis below the origin.
  EXPECT_FALSE(colourNear(picture(3), 0, -0.25, paletteRgb(9), 1));
  EXPECT_FALSE(colourNear(picture(3), 0.25, 0, paletteRgb(9), 1));
}

// 18 + 0 i plus 2 + 0 i gives 20, past the view's right edge at 12.96, yet the scale keeps its
// left edge at -12.96 and its width of 25.92. A zero imaginary part leaves just "20".
TEST_F(Form12Operations, TheViewStaysWhateverTheResult) {
  run(4, "Adição", {{"ValorA", "18"}, {"ValorB", "0"}, {"ValorC", "2"}, {"ValorD", "0"}});
  EXPECT_TRUE(boxes.take().empty());
  EXPECT_EQ(text("Label34"), "20");
  EXPECT_DOUBLE_EQ(picture(1).scaleLeft(), static_cast<double>(-12.96f));
  EXPECT_DOUBLE_EQ(picture(1).scaleWidth(), static_cast<double>(25.92f));
}

// (10^7 + i)(1 + i) is still drawn with no box, while 10^30 in Adição ends in "Capacidade
// excedida".
TEST_F(Form12Operations, NumbersFarOutsideTheViewAreDrawnUntilTheWindowCannotPlaceThem) {
  for (const char* far : {"10^6", "-10^7", "10^7"}) {
    run(6, "Command12", {{"ValorA5", far}, {"ValorB5", "1"}, {"ValorA6", "1"}, {"ValorB6", "1"}});
    EXPECT_TRUE(boxes.take().empty()) << far;
  }
  run(4, "Adição", {{"ValorA", "10^30"}});
  EXPECT_EQ(boxes.take(), (std::vector{expressionError("Capacidade excedida")}));
}

TEST_F(Form12Operations, EfectuarTwiceDrawsTheSameFigure) {
  // Each button's tab is found as the frame that holds it. Efectuar is then pressed twice, and the
  // second press must give exactly the same pixels as the first.
  for (const char* button : {"Adição", "Subtração", "Command12", "Command14", "Command2", "Command5", "Command10"}) {
    int t = 0;
    for (int k = 1; k < 8; ++k)
      if (child<QWidget>(root(), QStringLiteral("Frame1(%1)").arg(k))->findChild<QAbstractButton*>(
              QString::fromUtf8(button)))
        t = k;
    run(t, button, {});
    const QImage once = picture(kWindowOfTab[t]).image();
    click(QString::fromUtf8(button));
    EXPECT_EQ(picture(kWindowOfTab[t]).image(), once) << button;
  }
}

}  // namespace
}  // namespace tarvelos::testing
