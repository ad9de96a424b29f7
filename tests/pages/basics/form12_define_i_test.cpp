/*
 * Tests the eight-step sequence on tab 0 that builds the complex plane in picture box 8, starting
 * from a number line. Each step is a click on a numbered button. The fixture's esperarDefinirI
 * waits out the timer that turns a disc marker to its next place. Form12DefinirI reads which step
 * buttons are enabled and maps a marker label's position to the pixel of a plane point, so the
 * tests can check buttons, labels, marker places and pixel colours after every step. Further tests
 * measure the pace of a turn and check what a pending timer does when the tab is left and chosen
 * again.
 */
#include <QElapsedTimer>
#include <QLabel>
#include <cmath>
#include <set>
#include <vector>

#include "form12_fixture.h"
#include "pages/basics/tab_strip.h"

namespace tarvelos::testing {
namespace {

using toolkit::paletteRgb;

// Background colour of picture box 8; a cleared window is this colour in every pixel, as the count
// further down checks.
const QRgb kAmarelo = qRgb(255, 255, 192);

class Form12DefinirI : public Form12Test {
 protected:
  // Gathers the numbers k of the enabled buttons "Botão1" to "Botão8", so an empty set means no
  // step can be clicked at that moment.
  std::set<int> enabledSteps() const {
    std::set<int> steps;
    for (int k = 1; k <= 8; ++k)
      if (enabled(QStringLiteral("Botão%1").arg(k))) steps.insert(k);
    return steps;
  }
  // The plane point on which a marker stands, from the corner the steps give it.
  QPoint cornerOf(const char* marker) const {
    // The label's position includes the picture box border, so the border width is taken off on
    // both axes to get the image pixel that pixelOf gives.
    return child<QLabel>(root(), QString::fromUtf8(marker))->pos() -
           QPoint(picture(8).borderWidth(), picture(8).borderWidth());
  }
  QPoint pixelOf(double cornerX, double cornerY) const { return picture(8).toPixel(cornerX, cornerY); }
  void step(int k) { click(QStringLiteral("Botão%1").arg(k)); }
};

TEST_F(Form12DefinirI, TheStepsEnableTheirButtonsOneAfterAnother) {
  const PictureBox& box = picture(8);
  step(1);
  EXPECT_EQ(enabledSteps(), std::set<int>{}) << "none while Timer1 waits";
  EXPECT_TRUE(visible("ImageB(0)"));
  EXPECT_TRUE(visible("Image2") && visible("Image17") && visible("SetaH8"));
  EXPECT_FALSE(visible("SetaV8"));
  // The corner stands at 0.26 above the axis, the same vertical offset every marker has in these
  // tests.
  EXPECT_EQ(cornerOf("Image17"), pixelOf(3.74, 0.26));
  EXPECT_EQ(pixelAt(box, 5, 0), qRgb(0, 0, 0)) << "the number line";
  // The pixel at 0 + 5i is still background, so only the real line is drawn at this stage.
  EXPECT_EQ(pixelAt(box, 0, 5), kAmarelo) << "without its vertical axis";
  EXPECT_TRUE(colourNear(box, 0, 0.05, paletteRgb(0), 0)) << "a tick at 0";

  esperarDefinirI();
  EXPECT_EQ(enabledSteps(), std::set<int>{2});
  // The corner (-4.3, 0.26) is the point -4 shifted by the marker offset (-0.3, +0.26) used for
  // all markers below.
  EXPECT_EQ(cornerOf("Image2"), pixelOf(-4.3, 0.26)) << "the disc turned to -4";
  EXPECT_TRUE(colourNear(box, -4.5, 0.55, paletteRgb(0), 2)) << "4 x (-1)";

  step(2);
  EXPECT_EQ(enabledSteps(), std::set<int>{3});
  EXPECT_TRUE(visible("ImageB(1)"));
  EXPECT_FALSE(visible("ImageB(0)"));

  // Steps 3 to 6 leave their button enabled until their timer turns the disc.
  const struct {
    int step;
    double cornerX, cornerY;
  } turns[] = {{3, -0.3, 4.26}, {4, -4.3, 0.26}, {5, -0.3, -3.74}, {6, 3.7, 0.26}};
  for (const auto& t : turns) {
    step(t.step);
    EXPECT_EQ(enabledSteps(), std::set<int>{t.step});
    // Step k shows the panel ImageB(k - 1) as soon as it is clicked.
    EXPECT_TRUE(visible(QStringLiteral("ImageB(%1)").arg(t.step - 1)));
    esperarDefinirI();
    EXPECT_EQ(enabledSteps(), std::set<int>{t.step + 1});
    const QPoint at = cornerOf("Image2");
    const QPoint expected = pixelOf(t.cornerX, t.cornerY);
    // A tolerance of 2 pixels in Manhattan length, since a turn along the circle may stop a pixel
    // or so off the exact point.
    EXPECT_LE((at - expected).manhattanLength(), 2) << "after step " << t.step;
  }
  EXPECT_EQ(pixelAt(box, 0, 7), qRgb(0, 0, 0)) << "the half axes of steps 3 and 5";

  step(7);
  EXPECT_EQ(enabledSteps(), std::set<int>{8});
  EXPECT_TRUE(visible("SetaV8"));
  // 11i lies beyond the half axes checked at 7i, so black there means the whole vertical axis is
  // now drawn.
  EXPECT_EQ(pixelAt(box, 0, 11), qRgb(0, 0, 0)) << "the full plane";
  EXPECT_FALSE(colourNear(box, -4.5, 0.55, paletteRgb(0), 2)) << "the texts are gone";

  step(8);
  // Only step 1 is enabled after step 8, so the sequence can be run again.
  EXPECT_EQ(enabledSteps(), std::set<int>{1});
  EXPECT_FALSE(visible("Image17"));
  EXPECT_TRUE(visible("ImageB(7)"));
  const struct {
    const char* marker;
    double x, y;
  } numbers[] = {{"Image2", -8, 2}, {"Image1", 5, 7}, {"Image19", -5, -4}, {"Image18", 6, -8}};
  for (const auto& n : numbers) {
    EXPECT_TRUE(visible(n.marker)) << n.marker;
    // For example Image2 on -8 + 2i has its corner at (-8.3, 2.26).
    EXPECT_EQ(cornerOf(n.marker), pixelOf(n.x - 0.3, n.y + 0.26)) << n.marker;
    // The check point has half the imaginary part, a point on the dotted line from the number down
    // to the real axis.
    EXPECT_TRUE(colourNear(box, n.x, n.y / 2, paletteRgb(0), 1)) << "the dotted projection of " << n.marker;
  }

  // The next sequence starts again from the number line.
  step(1);
  EXPECT_FALSE(visible("Image1"));
  EXPECT_FALSE(visible("ImageB(7)"));
  // Back to background at 11i: step 1 clears the plane before drawing the number line again.
  EXPECT_EQ(pixelAt(box, 0, 11), kAmarelo);
}

TEST_F(Form12DefinirI, ATurnRunsAlongTheCircleAtItsPaceAndTakesNoInput) {
  Form12::setFactorDeTempo(0.1);  // half a turn: 0.15 s a pass
  step(1);
  QLabel* disc = child<QLabel>(root(), "Image2");
  const PictureBox& box = picture(8);
  QElapsedTimer clock;
  clock.start();
  while (!page->definirIOcupado() || clock.elapsed() < 50) QApplication::processEvents();
  // Wait for the turn itself.
  while (page->quadrosDaUltimaVolta() == 0 && clock.elapsed() < 3000) QApplication::processEvents();
  QElapsedTimer turn;
  turn.start();
  std::vector<QPointF> seen;
  bool tabRefused = true;
  // Samples the disc on every event pass until the turn ends or 5 s have passed in all.
  while (page->definirIOcupado() && clock.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 2);
    const QPointF corner = box.toUser(QPointF(disc->pos() - QPoint(box.borderWidth(), box.borderWidth())));
    // Takes off the marker offset (-0.3, +0.26) to get the plane point the disc stands on.
    seen.push_back(QPointF(corner.x() + 0.3, corner.y() - 0.26));
    // The fifth sample lands mid-turn; tabRefused records whether the strip stayed on tab 0 after
    // a press on tab 4.
    if (seen.size() == 5) {
      // A click on another tab while the disc turns is not taken.
      const QPoint at = static_cast<pages::basics::SeparadoresEmDuasFilas*>(strip())->rectDoSeparador(4).center();
      QMouseEvent down(QEvent::MouseButtonPress, at, strip()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(strip(), &down);
      tabRefused = strip()->currentIndex() == 0;
    }
  }
  const double seconds = turn.elapsed() / 1000.0;
  EXPECT_TRUE(tabRefused);
  EXPECT_GT(seconds, 0.6) << "five passes of 0.15 s";
  EXPECT_LT(seconds, 2.0);
  // The page's frame count over the measured seconds must reach 50 a second.
  EXPECT_GE(page->quadrosDaUltimaVolta() / seconds, 50) << "frames a second";
  ASSERT_GT(seen.size(), 10u);
  // Size of one image pixel in user units; every sampled point must lie within two pixels of the
  // circle of radius 4 and not below the real axis.
  const double pixel = box.scaleWidth() / box.image().width();
  for (const QPointF& p : seen) {
    EXPECT_NEAR(std::hypot(p.x(), p.y()), 4, 2 * pixel) << p.x() << ", " << p.y();
    EXPECT_GE(p.y(), -2 * pixel) << "the upper half";
  }
  EXPECT_EQ(enabledSteps(), std::set<int>{2});
}

TEST_F(Form12DefinirI, ATimerStillTurnsAfterTheTabIsChosenAgain) {
  step(1);
  esperarDefinirI();
  step(2);
  step(3);
  tab(4);
  tab(0);
  // After the return to tab 0 only step 1 is enabled, the disc is hidden and the window is cleared
  // in every pixel.
  EXPECT_EQ(enabledSteps(), std::set<int>{1});
  EXPECT_FALSE(visible("Image2"));
  EXPECT_TRUE(visible("ImageB(2)")) << "the panel last shown stays";
  EXPECT_EQ(countColour(picture(8).image(), kAmarelo), picture(8).image().width() * picture(8).image().height());
  // The step 3 timer still fires after the tab change and enables step 4 beside step 1.
  esperarDefinirI();
  EXPECT_EQ((enabledSteps()), (std::set<int>{1, 4}));
}

TEST_F(Form12DefinirI, Timer1WritesIntoTheWindowClearedMeanwhile) {
  step(1);
  tab(5);
  tab(0);
  // The step 1 timer fires after the window was cleared by the tab change.
  esperarDefinirI();
  EXPECT_EQ(enabledSteps(), std::set<int>{2});
  EXPECT_TRUE(colourNear(picture(8), -4.5, 0.55, paletteRgb(0), 2)) << "4 x (-1)";
  // The number line is not drawn again; only the timer's text lands on the cleared window.
  EXPECT_EQ(pixelAt(picture(8), 5, 0), kAmarelo) << "on the cleared window";
}

}  // namespace
}  // namespace tarvelos::testing
