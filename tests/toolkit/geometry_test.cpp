#include <gtest/gtest.h>

#include <QFontInfo>
#include <QToolButton>
#include <QWidget>
#include <cmath>

#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"

namespace {

using tarvelos::toolkit::ScreenFit;
using tarvelos::toolkit::StandardWindow;

// The windows as the program has them at the standard size with an 18-pixel
// menu bar: the pages 1016 x (714 + 18) at (8, 50), the viewers 622 x 713 at (8, 30).
const std::vector<StandardWindow> kWindows = {{QPoint(8, 50), QSize(1016, 732)},
                                              {QPoint(8, 30), QSize(622, 713)}};

// A standard window as it is at a factor (twips and fonts follow the factor).
StandardWindow atScale(const StandardWindow& w, double s) {
  auto r = [s](int v) { return static_cast<int>(std::lround(v * s)); };
  return {QPoint(r(w.place.x()), r(w.place.y())), QSize(r(w.size.width()), r(w.size.height()))};
}

struct FitCase {
  QRect available;
  double scale;
  QPoint page;
  QPoint viewer;
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, FactorAndPlacesOfTheWindows) {
  const FitCase& c = GetParam();
  const ScreenFit fit = tarvelos::toolkit::fitToScreen(c.available, kWindows);
  EXPECT_DOUBLE_EQ(fit.scale, c.scale);
  const StandardWindow page = atScale(kWindows[0], fit.scale);
  const StandardWindow viewer = atScale(kWindows[1], fit.scale);
  EXPECT_EQ(fit.place(page.place, page.size), c.page);
  EXPECT_EQ(fit.place(viewer.place, viewer.size), c.viewer);
  // Every window with its frame lies inside the available area.
  for (const StandardWindow& w : {page, viewer}) {
    const QRect outer(fit.place(w.place, w.size),
                      w.size + QSize(fit.decoration.width, fit.decoration.height));
    EXPECT_TRUE(c.available.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                             << outer.height();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Fit,
    ::testing::Values(
        // Large enough: the standard places and sizes, exactly.
        FitCase{QRect(0, 0, 1280, 1024), 1.0, QPoint(8, 50), QPoint(8, 30)},
        FitCase{QRect(0, 0, 1280, 984), 1.0, QPoint(8, 50), QPoint(8, 30)},
        // The whole of 1024 x 768 holds them at the standard size, moved up.
        FitCase{QRect(0, 0, 1024, 768), 1.0, QPoint(4, 6), QPoint(8, 25)},
        // Less a 40-pixel panel below, or above: smaller by the least factor.
        FitCase{QRect(0, 0, 1024, 728), 0.95, QPoint(8, 3), QPoint(8, 21)},
        FitCase{QRect(0, 40, 1024, 728), 0.95, QPoint(8, 43), QPoint(8, 40)},
        FitCase{QRect(0, 0, 800, 600), 0.77, QPoint(6, 6), QPoint(6, 21)}));

TEST(Fit, NoScreenLeavesThePlacesAsGiven) {
  const ScreenFit none;
  EXPECT_EQ(none.scale, 1.0);
  EXPECT_EQ(none.place(QPoint(8, 50), QSize(5000, 5000)), QPoint(8, 50));
}

// Twips, fonts and pictures follow the factor; at 1 they are as they always were.
TEST(ScreenScale, TwipsFontsAndPicturesFollowIt) {
  using namespace tarvelos::toolkit;
  ASSERT_EQ(screenScale(), 1.0) << "the tests run at the standard size";
  EXPECT_EQ(twips(15240), 1016);
  EXPECT_EQ(mapFont(QStringLiteral("MS Sans Serif"), 8.25).pixelSize(), 11);

  setScreenScale(0.5);
  EXPECT_EQ(twips(15240), 508);
  EXPECT_EQ(twips(750), 25);
  // Text stops shrinking where the faces would no longer read.
  EXPECT_EQ(mapFont(QStringLiteral("MS Sans Serif"), 8.25).pixelSize(), 8);
  EXPECT_EQ(mapFont(QStringLiteral("MS Sans Serif"), 12).pixelSize(), 8);
  EXPECT_EQ(mapFont(QStringLiteral("MS Sans Serif"), 21.75).pixelSize(), 15);
  QPixmap picture(32, 24);
  picture.fill(Qt::red);
  EXPECT_EQ(scaledPicture(picture).size(), QSize(16, 12));
  QWidget parent;
  QToolButton* button = makePictureButton(&parent, QStringLiteral("Dados"), picture, QStringLiteral("Dados"),
                                          {0, 0, 735, 735});
  EXPECT_EQ(button->size(), QSize(25, 25));
  EXPECT_EQ(button->iconSize(), QSize(16, 12));
  setScreenScale(1.0);

  EXPECT_EQ(twips(15240), 1016);
  EXPECT_EQ(scaledPicture(picture).size(), QSize(32, 24));
}

}  // namespace
