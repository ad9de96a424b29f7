#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include "interpreter/errors.h"
#include "support/driving.h"
#include "toolkit/geometry.h"
#include "toolkit/palette.h"
#include "toolkit/picture_box.h"

namespace {

using tarvelos::toolkit::DrawMode;
using tarvelos::toolkit::PenStyle;
using tarvelos::toolkit::PictureBox;
using tarvelos::toolkit::paletteColour;
using tarvelos::toolkit::paletteRgb;

// A box of the pages' size with the plane's default scale on it.
struct Box {
  Box() {
    tarvelos::toolkit::placeTwips(&box, 60, 1140, 9465, 9465);
    box.setScale(-12.96, 12.96, 12.96, -12.96);
  }
  PictureBox box;
};

TEST(PictureBox, InteriorIsTheBoxLessItsBorder) {
  Box b;
  EXPECT_EQ(b.box.width(), 631);
  EXPECT_EQ(b.box.interiorWidth(), 627);
  EXPECT_EQ(b.box.interiorHeight(), 627);
  b.box.setScalePixels();
  EXPECT_EQ(b.box.property("scaleWidth").toDouble(), 627);
  EXPECT_EQ(b.box.property("scaleLeft").toDouble(), 0);
}

TEST(PictureBox, UserScaleWithYGrowingUpwards) {
  Box b;
  EXPECT_FLOAT_EQ(b.box.property("scaleLeft").toFloat(), -12.96f);
  EXPECT_FLOAT_EQ(b.box.property("scaleTop").toFloat(), 12.96f);
  EXPECT_FLOAT_EQ(b.box.property("scaleWidth").toFloat(), 25.92f);
  EXPECT_FLOAT_EQ(b.box.property("scaleHeight").toFloat(), -25.92f);
  EXPECT_EQ(b.box.toPixel(0, 0), QPoint(314, 314));  // 313.5 rounds up
  EXPECT_EQ(b.box.toPixel(2, 3), QPoint(362, 241));
  EXPECT_EQ(b.box.toPixel(-12.96, -12.96), QPoint(0, 627));
}

TEST(PictureBox, ScaleBeyondSinglePrecisionIsAnOverflow) {
  Box b;
  try {
    b.box.setScale(-1e39, 1e39, 1e39, -1e39);
    FAIL() << "no error";
  } catch (const tarvelos::InterpreterError& e) {
    EXPECT_EQ(e.number(), 6);
  }
  // Corners that fit, a width that does not: refused whole, the old scale stays.
  EXPECT_THROW(b.box.setScale(-2e38, 2e38, 2e38, -2e38), tarvelos::InterpreterError);
  EXPECT_THROW(PictureBox::checkScale(-2e38, 2e38, 2e38, -2e38), tarvelos::InterpreterError);
  EXPECT_NO_THROW(PictureBox::checkScale(-1e38, 1e38, 1e38, -1e38));
  EXPECT_FLOAT_EQ(b.box.scaleLeft(), -12.96f);
  EXPECT_FLOAT_EQ(b.box.scaleWidth(), 25.92f);
  EXPECT_EQ(b.box.toPixel(0, 0), QPoint(314, 314));
}

TEST(PictureBox, WidePointIsARoundDotAndWidePenDrawsSolid) {
  Box b;
  b.box.setDrawWidth(7);
  b.box.pset(2, 3, paletteColour(9));
  const QPoint c = b.box.toPixel(2, 3);
  const QImage& img = b.box.image();
  EXPECT_EQ(img.pixel(c), paletteRgb(9));
  EXPECT_EQ(img.pixel(c + QPoint(3, 0)), paletteRgb(9));
  EXPECT_EQ(img.pixel(c + QPoint(0, -3)), paletteRgb(9));
  EXPECT_EQ(img.pixel(c + QPoint(3, 3)), qRgb(255, 255, 255)) << "a dot, not a square";
  EXPECT_EQ(img.pixel(c + QPoint(5, 0)), qRgb(255, 255, 255));

  b.box.setDrawStyle(PenStyle::Dot);
  b.box.setDrawWidth(2);
  b.box.line(-10, -5, 10, -5, paletteColour(12));
  const int row = b.box.toPixel(0, -5).y();
  for (int x = b.box.toPixel(-9, 0).x(); x < b.box.toPixel(9, 0).x(); ++x)
    ASSERT_EQ(img.pixel(x, row), paletteRgb(12)) << "gap at column " << x;
}

TEST(PictureBox, DottedOnePixelLineHasGaps) {
  Box b;
  b.box.setDrawStyle(PenStyle::Dot);
  b.box.line(-10, -5, 10, -5, paletteColour(0));
  const int row = b.box.toPixel(0, -5).y();
  int ink = 0, paper = 0;
  for (int x = b.box.toPixel(-9, 0).x(); x < b.box.toPixel(9, 0).x(); ++x)
    (b.box.image().pixel(x, row) == paletteRgb(0) ? ink : paper)++;
  EXPECT_GT(ink, 100);
  EXPECT_GT(paper, 100);
}

TEST(PictureBox, InvertTwiceRestoresAndXorCombines) {
  Box b;
  b.box.setDrawWidth(7);
  b.box.pset(1, 1, paletteColour(12));
  b.box.setDrawWidth(1);
  b.box.line(-5, -5, 5, 6, paletteColour(9));
  const QImage before = b.box.image().copy();

  b.box.setDrawMode(DrawMode::Invert);
  b.box.line(-8, 1, 8, 1);
  b.box.line(1, -8, 1, 8);
  EXPECT_NE(b.box.image(), before);
  EXPECT_EQ(b.box.image().pixel(b.box.toPixel(-6, 1)), qRgb(0, 0, 0)) << "white inverted";
  b.box.line(-8, 1, 8, 1);
  b.box.line(1, -8, 1, 8);
  EXPECT_EQ(b.box.image(), before);

  b.box.setDrawMode(DrawMode::Xor);
  b.box.line(-8, -2, 8, -2, QColor(0, 255, 0));
  EXPECT_EQ(b.box.image().pixel(b.box.toPixel(-6, -2)), qRgb(255, 0, 255));
}

TEST(PictureBox, BackColourWipesAndClsKeepsIt) {
  Box b;
  b.box.line(-5, 0, 5, 0);
  b.box.setBackColour(QColor(255, 255, 192));
  EXPECT_EQ(tarvelos::testing::countColour(b.box.image(), qRgb(255, 255, 192)), 627 * 627);
  b.box.line(-5, 0, 5, 0);
  b.box.cls();
  EXPECT_EQ(tarvelos::testing::countColour(b.box.image(), qRgb(255, 255, 192)), 627 * 627);
}

TEST(PictureBox, PrintPutsTheTextsTopLeftAtTheCurrentPosition) {
  Box b;
  b.box.setCurrentPosition(0, 0);
  b.box.print(QStringLiteral("W"));
  const QPoint at = b.box.toPixel(0, 0);
  int inkLeft = 1000, inkTop = 1000;
  const QImage& img = b.box.image();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != qRgb(255, 255, 255)) {
        inkLeft = std::min(inkLeft, x);
        inkTop = std::min(inkTop, y);
      }
  EXPECT_GE(inkLeft, at.x());
  EXPECT_LE(inkLeft, at.x() + 2);
  EXPECT_GE(inkTop, at.y());
  EXPECT_LE(inkTop, at.y() + 4);
  EXPECT_LT(b.box.currentY(), 0) << "the next line is below";
}

TEST(PictureBox, OverlaysLieOverTheImageAndAreNotPartOfIt) {
  Box b;
  QPixmap dot(4, 4);
  dot.fill(Qt::black);
  QLabel* overlay = b.box.addOverlay(QStringLiteral("SetaH"), dot);
  b.box.moveOverlay(overlay, 0, 0);
  EXPECT_EQ(overlay->pos(), QPoint(314 + 2, 314 + 2));
  EXPECT_EQ(tarvelos::testing::countColour(b.box.image(), qRgb(0, 0, 0)), 0);
  b.box.cls();
  EXPECT_TRUE(overlay->isVisibleTo(&b.box));
}

TEST(PictureBox, MouseEventsArriveInPlaneCoordinates) {
  Box b;
  float gotX = 0, gotY = 0;
  int gotButton = 0;
  QObject::connect(&b.box, &PictureBox::mouseDown, [&](int button, int, float x, float y) {
    gotButton = button;
    gotX = x;
    gotY = y;
  });
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2 + 362, 2 + 241), QPointF(), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&b.box, &press);
  EXPECT_EQ(gotButton, 1);
  EXPECT_NEAR(gotX, 2, 0.05);
  EXPECT_NEAR(gotY, 3, 0.05);
}

}  // namespace

namespace {

TEST(PictureBox, StrokesFromFarOutsideDrawTheirVisiblePartOnly) {
  Box b;
  b.box.line(-1e7, 1, 1e7, 1, paletteColour(12));
  EXPECT_EQ(tarvelos::testing::pixelAt(b.box, 0, 1), paletteRgb(12));
  b.box.line(-1e7, -1e7, 1e7, 1e7, paletteColour(9));
  EXPECT_EQ(tarvelos::testing::pixelAt(b.box, 5, 5), paletteRgb(9));
  b.box.line(-1e30, -1e30, 1e30, 1e30, paletteColour(9));  // no exactness to be had: only no harm
  b.box.setDrawWidth(7);
  b.box.pset(1e20, 1e20, paletteColour(12));
  b.box.circle(1e9, 0, 1e9 + 5, paletteColour(10));  // an arc of it crosses the window
  b.box.circle(0, 0, 1e300, paletteColour(10));
}

}  // namespace

namespace {

// Text is smoothed (some pixels between the pen colour and the background), and
// writing it again over itself changes nothing, as the axes drawn once more.
TEST(PictureBox, TextIsSmoothedAndWritingItAgainChangesNothing) {
  Box b;
  b.box.setFontName(QStringLiteral("MS Serif"));
  b.box.setFontSize(6);
  b.box.setCurrentPosition(0, 0);
  b.box.print(QStringLiteral("-8 "));
  const QImage once = b.box.image();
  int between = 0;
  for (int y = 0; y < once.height(); ++y)
    for (int x = 0; x < once.width(); ++x) {
      const QRgb p = once.pixel(x, y) | 0xff000000u;
      if (p != qRgb(255, 255, 255) && p != qRgb(0, 0, 0)) ++between;
    }
  EXPECT_GT(between, 0);
  b.box.setCurrentPosition(0, 0);
  b.box.print(QStringLiteral("-8 "));
  EXPECT_EQ(b.box.image(), once);
}

// A blank window shows its background without holding an image; the image it
// gives when read, and the one it grows into when drawn on, are as a window
// that had held one all along.
TEST(PictureBox, ABlankWindowPaintsItsBackgroundAndDrawsAsEver) {
  Box blank, drawn;
  for (PictureBox* box : {&blank.box, &drawn.box}) box->setBackColour(paletteColour(14));
  drawn.box.image();  // made at once
  blank.box.resize(500, 400);
  drawn.box.resize(500, 400);
  EXPECT_EQ(blank.box.grab().toImage().pixel(100, 100), paletteRgb(14));
  for (PictureBox* box : {&blank.box, &drawn.box}) box->line(-5, -5, 5, 5, paletteColour(12));
  EXPECT_EQ(blank.box.image(), drawn.box.image());
  EXPECT_EQ(blank.box.grab().toImage().pixel(7, 7), paletteRgb(14));
}

// A drawing put off on a hidden window runs before anything else touches the
// window, so that what follows finds it as if it had run at once.
TEST(PictureBox, ADrawingPutOffRunsWhenTheWindowIsNeeded) {
  Box now, later;
  now.box.show();
  int runs = 0;
  auto drawing = [&runs](PictureBox& box) {
    return [&runs, &box] {
      ++runs;
      box.cls();
      box.setForeColour(paletteColour(9));
      box.setDrawWidth(3);
      box.line(-5, 0, 5, 0);
    };
  };
  now.box.drawWhenNeeded(drawing(now.box));
  EXPECT_EQ(runs, 1);
  later.box.drawWhenNeeded(drawing(later.box));
  later.box.drawWhenNeeded(drawing(later.box));  // replaces the one before
  EXPECT_EQ(runs, 1);
  for (PictureBox* box : {&now.box, &later.box}) {
    box->setForeColour(paletteColour(12));  // after the drawing, as at once
    box->line(0, -5, 0, 5);
  }
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(later.box.image(), now.box.image());
  EXPECT_EQ(later.box.drawWidth(), 3);

  Box shown;
  shown.box.hide();
  shown.box.drawWhenNeeded(drawing(shown.box));
  shown.box.show();
  EXPECT_EQ(runs, 3) << "showing the window runs it";
}

// A window that shows only a drawing it can make again lets its image go once
// it has shown it, and paints and draws as a window that held its image: the
// recipe leaves the page's pen and text position as they were.
TEST(PictureBox, APictureKeptAsItsRecipeShowsAndDrawsAsEver) {
  auto draw = [](PictureBox& box) {
    box.cls();
    box.setForeColour(paletteColour(9));
    box.setDrawWidth(3);
    box.line(-5, 0, 5, 0);
    box.setCurrentPosition(-2, 2);
    box.print(QStringLiteral("1+i"));
  };
  Box kept, held;
  for (Box* b : {&kept, &held}) {
    b->box.show();
    draw(b->box);
  }
  kept.box.keepRedrawable([&] { draw(kept.box); });
  EXPECT_TRUE(kept.box.holdsImage()) << "kept until it has been shown";
  const QImage shown = held.box.grab().toImage();
  EXPECT_EQ(kept.box.grab().toImage(), shown);
  EXPECT_FALSE(kept.box.holdsImage());
  for (Box* b : {&kept, &held}) {
    b->box.setForeColour(paletteColour(12));
    b->box.setDrawWidth(1);
    b->box.setCurrentPosition(4, -4);
  }
  EXPECT_EQ(kept.box.grab().toImage(), shown) << "painted again from the recipe";
  EXPECT_TRUE(kept.box.holdsImage()) << "painted again, it keeps the image it made";
  EXPECT_EQ(kept.box.foreColour(), paletteColour(12));
  EXPECT_EQ(kept.box.drawWidth(), 1);
  EXPECT_EQ(kept.box.currentX(), 4);
  EXPECT_EQ(kept.box.currentY(), -4);
  for (Box* b : {&kept, &held}) b->box.line(0, -5, 0, 5);
  EXPECT_EQ(kept.box.image(), held.box.image());
  EXPECT_EQ(kept.box.grab().toImage(), held.box.grab().toImage());
  EXPECT_TRUE(kept.box.holdsImage()) << "a drawing ends the recipe";

  // A hidden window lets it go at once, and again after its first paint;
  // wiping ends the recipe.
  Box hidden;
  draw(hidden.box);
  hidden.box.keepRedrawable([&] { draw(hidden.box); });
  EXPECT_FALSE(hidden.box.holdsImage());
  hidden.box.grab();
  EXPECT_FALSE(hidden.box.holdsImage()) << "its first paint is no repaint";
  Box reference;
  draw(reference.box);
  EXPECT_EQ(hidden.box.image(), reference.box.image());
  hidden.box.keepRedrawable([&] { draw(hidden.box); });
  hidden.box.cls();
  EXPECT_EQ(hidden.box.grab().toImage().pixel(100, 100), qRgb(255, 255, 255));
}

}  // namespace
