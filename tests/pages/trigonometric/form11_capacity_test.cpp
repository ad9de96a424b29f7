// A result too large for the drawing window: the error box, no result written,
// the view kept, and the page answering the next exercise as before.

#include <optional>
#include <utility>
#include <vector>

#include "form11_fixture.h"

namespace tarvelos::testing {
namespace {

// The action taken after the error box, used to show the page recovers from each: clearing,
// choosing a background colour, or cancelling that choice.
enum class Then { Apagar, ColourChosen, ColourCancelled };

// One oversized input: the tab to choose, the boxes to type, the button, the label that must stay
// empty, and the follow-up action.
struct TooLarge {
  int tab;
  std::vector<std::pair<const char*, const char*>> typed;
  const char* button;
  const char* result;
  Then then;
};

TEST_F(Form11Test, AViewTooLargeForTheWindowIsNeverKept) {
  const TooLarge cases[] = {
      {0, {{"Zdois", "10^39"}}, "Calcular22", "Resultado1", Then::Apagar},
      {0, {{"Zdois", "9999999999999999999999999999999999999999i"}}, "Calcular22", "Resultado1", Then::Apagar},
      {0, {{"Zdois", "10^39"}}, "Calcular22", "Resultado1", Then::ColourChosen},
      {0, {{"Zdois", "10^39"}}, "Calcular22", "Resultado1", Then::ColourCancelled},
      // Within single precision, but not the scale around it.
      {0, {{"Zdois", "2*10^38"}}, "Calcular22", "Resultado1", Then::Apagar},
      {3, {{"Zsete", "100000 cis (pi)"}, {"Expoente", "9"}}, "Continuar25", "ResultadoPot", Then::Apagar},
      {3, {{"Zsete", "100000 cis (pi)"}, {"Expoente", "9"}}, "Continuar25", "ResultadoPot", Then::ColourChosen},
  };
  for (const TooLarge& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with " + c.typed.front().second);
    chooseTab(c.tab);
    for (const auto& [name, value] : c.typed) typeIn(QString::fromUtf8(name), QString::fromUtf8(value));
    click(QString::fromUtf8(c.button));
    EXPECT_EQ(boxes.take(), one(expressionError(QStringLiteral("Capacidade excedida"))));
    EXPECT_EQ(text(QString::fromUtf8(c.result)), QString()) << "no result beside the error";
    // Both the bounds and the drawn plane stay at 12, the standard view, instead of taking the
    // oversized view.
    EXPECT_EQ(half(), 12);
    EXPECT_NEAR(drawnHalf(), 12, 1e-4);

    switch (c.then) {
      case Then::Apagar: click(QStringLiteral("Apagar")); break;
      case Then::ColourChosen:
        // ColourChosen queues palette colour 14 as the dialog's answer before the press.
        // ColourCancelled presses with nothing queued.
        colours.answers.push_back(toolkit::paletteColour(14));
        click(QStringLiteral("CorDoFundo"));
        break;
      case Then::ColourCancelled: click(QStringLiteral("CorDoFundo")); break;
    }
    EXPECT_EQ(boxes.take(), none());
    EXPECT_EQ(half(), 12);
    EXPECT_NEAR(drawnHalf(), 12, 1e-4);
    EXPECT_TRUE(ticks()) << "the standard plane, -12..12 with its ticks";

    // The next exercise as on a fresh page.
    chooseTab(0);
    typeIn(QStringLiteral("Zdois"), QStringLiteral("1+i"));
    click(QStringLiteral("Calcular22"));
    EXPECT_EQ(boxes.take(), none());
    EXPECT_EQ(text(QStringLiteral("Resultado1")), QStringLiteral("1.414 cis ( pi/4 )"));
    EXPECT_EQ(half(), 2);
    EXPECT_NEAR(drawnHalf(), 2, 1e-4);
    chooseTab(0);
    click(QStringLiteral("Apagar"));
    EXPECT_EQ(boxes.take(), none());
  }
}

TEST_F(Form11Test, TheLargestViewTheWindowHoldsIsDrawn) {
  typeIn(QStringLiteral("Zdois"), QStringLiteral("10^38"));
  click(QStringLiteral("Calcular22"));
  EXPECT_EQ(boxes.take(), none());
  EXPECT_TRUE(text(QStringLiteral("Resultado1")).endsWith(QStringLiteral(" cis ( 0 )")));
  // 10^38 is still within single precision, so the view is kept at 10^38 + 1, one past the
  // modulus.
  EXPECT_EQ(half(), 1e38 + 1);
  click(QStringLiteral("Apagar"));
  EXPECT_EQ(boxes.take(), none());
  // At this scale an absolute tolerance means nothing, so the drawn half is compared as a ratio to
  // 10^38.
  EXPECT_NEAR(drawnHalf() / 1e38, 1, 1e-6);
}

}  // namespace
}  // namespace tarvelos::testing
