/*
 * Checks the layout helpers that place widgets from positions given in twips, which toolkit::twips
 * turns into pixels. rotuloZ builds a "z" label and, for a nonzero index, a separate label named
 * after it with "Indice". botoesDePotenciaDeI builds the four power-of-i buttons, each calling
 * back with its power. The picture, calculate and step buttons are checked for their sizes, texts
 * and tips. The last test changes the screen scale and sets it back before its checks.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "pages/common/layout.h"
#include "toolkit/geometry.h"

namespace {

using namespace tarvelos::pages;
using tarvelos::toolkit::twips;

// findChild returns nullptr when no label has that name, which the test for a missing index relies
// on.
QLabel* label(QWidget& frame, const QString& name) { return frame.findChild<QLabel*>(name); }

// The index label starts where the "z" glyph ends (z's x plus the advance of "z"), and its bottom
// sits one pixel below z's, so it hangs at the foot of the z.
TEST(Layout, TheIndexOfZSitsAfterTheZAtTheFootOrOnTheBaseline) {
  QWidget frame;
  QLabel* z = rotuloZ(&frame, QStringLiteral("Label6"), 240, 380, 1);
  QLabel* digit = label(frame, QStringLiteral("Label6Indice"));
  ASSERT_NE(digit, nullptr);
  EXPECT_EQ(z->text(), QStringLiteral("z  ="));
  EXPECT_EQ(digit->text(), QStringLiteral("1"));
  EXPECT_EQ(z->pos(), QPoint(twips(240), twips(380)));
  const QFontMetrics metrics(z->font());
  EXPECT_EQ(digit->x(), z->x() + metrics.horizontalAdvance(QStringLiteral("z")));
  EXPECT_EQ(digit->geometry().bottom(), z->geometry().bottom() + 1);

  // Level with a box 315 twips high, the digit's middle on the baseline.
  QLabel* level = rotuloZ(&frame, QStringLiteral("Label7"), 390, 953, 2, {12, 6, 315, true});
  QLabel* low = label(frame, QStringLiteral("Label7Indice"));
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(level->y() + level->height() / 2, twips(953) + twips(315) / 2);
  EXPECT_EQ(low->y() + low->height() / 2, level->y() + metrics.ascent() + 1);

  // Without an index: the text alone.
  QLabel* plain = rotuloZ(&frame, QStringLiteral("Label1"), 540, 1140, 0, {}, QStringLiteral("z = i"));
  EXPECT_EQ(plain->text(), QStringLiteral("z = i"));
  EXPECT_EQ(label(frame, QStringLiteral("Label1Indice")), nullptr);
}

TEST(Layout, ThePowersOfIRowCallsBackWithItsPower) {
  QWidget frame;
  std::vector<int> pressed;
  // Positions are in twips, and each button is 375 by 345 twips. The object names run Command11,
  // Command8, Command9, Command10, and the callback gets the 1-based power. Clicking the buttons
  // at indices 3, 0, 2, 1 therefore records 4, 1, 3, 2.
  const auto row = botoesDePotenciaDeI(&frame, {1320, 1860, 2400, 2940}, 840, [&](int k) { pressed.push_back(k); });
  const char* names[] = {"Command11", "Command8", "Command9", "Command10"};
  for (size_t i = 0; i < row.size(); ++i) {
    EXPECT_EQ(row[i]->objectName(), QString::fromLatin1(names[i]));
    EXPECT_EQ(row[i]->geometry(), tarvelos::toolkit::twipsRect(std::array{1320, 1860, 2400, 2940}[i], 840, 375, 345));
    EXPECT_EQ(row[i]->toolTip(), kDicaCalcular);
  }
  for (int i : {3, 0, 2, 1}) row[static_cast<size_t>(i)]->click();
  EXPECT_EQ(pressed, (std::vector{4, 1, 3, 2}));
}

TEST(Layout, PictureAndStepButtonsTakeTheirSizes) {
  QWidget frame;
  // botaoApagar names its button from the index ("Apagar(3)") and makes it 735 twips square.
  // botaoCalcular is square at the given side. The step button here comes out 315 twips wide at
  // the given height of 285.
  EXPECT_EQ(botaoApagar(&frame, 3, 3660, 1020)->geometry(), tarvelos::toolkit::twipsRect(3660, 1020, 735, 735));
  QToolButton* small = botaoCalcular(&frame, QStringLiteral("Continuar7"), 4620, 180, 615);
  EXPECT_EQ(small->geometry(), tarvelos::toolkit::twipsRect(4620, 180, 615, 615));
  EXPECT_EQ(small->text(), QStringLiteral("Calcular"));
  EXPECT_EQ(small->toolTip(), QStringLiteral("Efectuar o cálculo e mostrar a imagem."));
  EXPECT_EQ(frame.findChild<QToolButton*>(QStringLiteral("Apagar(3)"))->text(), QStringLiteral("Apagar"));
  QPushButton* step = botaoDePasso(&frame, QStringLiteral("Div2"), 2, 1785, 1380, 285);
  EXPECT_EQ(step->text(), QStringLiteral("2"));
  EXPECT_EQ(step->geometry(), tarvelos::toolkit::twipsRect(1785, 1380, 315, 285));
}

// The pictures of the "i" to "i⁴" buttons are drawn at the standard size and
// scaled as a whole: on a smaller screen each keeps about its share of the
// standard picture's ink, its letters not shrunk twice.
TEST(Layout, ThePowersOfIOnTheirButtonsShrinkOnlyWithTheScreen) {
  // Sums each pixel's alpha over the icon drawn at the button's icon size, which gives a measure
  // of the ink that does not depend on colour.
  auto inkOfIcons = [] {
    QWidget frame;
    const auto buttons = botoesDePotenciaDeI(&frame, {0, 500, 1000, 1500}, 0, [](int) {});
    std::array<double, 4> ink{};
    for (size_t k = 0; k < 4; ++k) {
      const QImage icon = buttons[k]->icon().pixmap(buttons[k]->iconSize()).toImage();
      for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
          ink[k] += icon.pixelColor(x, y).alphaF();
        }
    }
    return ink;
  };
  const std::array<double, 4> standard = inkOfIcons();
  const double factor = 0.77;
  tarvelos::toolkit::setScreenScale(factor);
  // At 0.77 the area shrinks by 0.77² ≈ 0.593, so the check wants more than 0.85 × 0.593 ≈ 0.50 of
  // the standard ink. Letters shrunk twice would keep about 0.77⁴ ≈ 0.35 and fail.
  const std::array<double, 4> smaller = inkOfIcons();
  // The scale is set back before any check, so a failing expectation cannot leave the smaller
  // scale for later tests.
  tarvelos::toolkit::setScreenScale(1.0);
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_GT(standard[k], 20);
    EXPECT_GT(smaller[k], 0.85 * factor * factor * standard[k]);
  }
}

}  // namespace
