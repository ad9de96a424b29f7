/*
 * Tests region fills, brushes and the picture combo on a PictureBox with a 100 by 100 pixel
 * interior whose plane units are pixels. Each fill test reads pixels back through Window::at and
 * checks hatch directions, the odd-even rule, which pixels count as inside, and clipping of shapes
 * larger than the window. The last fill test checks that no Region or Brush object outlives its
 * fill. The ImageCombo tests check that items are pictures without text, numbered from one, and
 * that the list opens and closes.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QPainter>
#include <vector>

#include "support/driving.h"
#include "toolkit/image_combo.h"
#include "toolkit/regions.h"
#include "toolkit/picture_box.h"

namespace {

using tarvelos::toolkit::Brush;
using tarvelos::toolkit::fillRegion;
using tarvelos::toolkit::HatchStyle;
using tarvelos::toolkit::ImageCombo;
using tarvelos::toolkit::PictureBox;
using tarvelos::toolkit::Region;

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// A drawing window whose interior is 100 by 100 pixels, all white.
struct Window {
  // A width of 104 leaves the 100-pixel interior, so the border takes two pixels a side;
  // setScalePixels makes plane coordinates equal pixel coordinates, so the squares below are given
  // in pixels.
  Window() {
    box.resize(104, 104);
    box.setScalePixels();
  }
  // Setting the alpha byte to opaque lets a pixel compare equal to the qRgb constants whatever
  // alpha the image stores.
  QRgb at(int x, int y) const { return box.image().pixel(x, y) | 0xff000000u; }
  PictureBox box;
};

// The optional from Region::polygon is dereferenced without a check; callers pass four corners.
Region square(int left, int top, int right, int bottom) {
  return *Region::polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

// Whether the pixels from (x, y) four steps either way along (dx, dy) all hold the colour.
bool lineThrough(const Window& w, int x, int y, int dx, int dy, QRgb colour) {
  // Nine pixels, k from -4 to 4, must all hold the colour; callers scan 10..89, so every pixel
  // read stays inside the 0..99 interior.
  for (int k = -4; k <= 4; ++k)
    if (w.at(x + k * dx, y + k * dy) != colour) return false;
  return true;
}

struct HatchCase {
  int style;
  std::vector<QPoint> directions;  // the ways its lines run on the screen (rows grow downwards)
  const char* name;
};

TEST(Regions, EachHatchRunsItsWay) {
  const std::vector<HatchCase> cases = {
      {0, {{1, 0}}, "horizontal"},
      {1, {{0, 1}}, "vertical"},
      {2, {{1, 1}}, "falling to the right"},
      {3, {{1, -1}}, "rising to the right"},
      {4, {{1, 0}, {0, 1}}, "horizontal and vertical cross"},
      {5, {{1, 1}, {1, -1}}, "diagonal cross"},
  };
  for (const HatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    Window w;
    fillRegion(w.box, square(0, 0, 100, 100), Brush(c.style, Qt::blue));
    std::vector<int> seen(c.directions.size(), 0);
    int painted = 0;
    // The scan keeps ten pixels clear of the region's edges, where a hatch line is cut short and
    // could fail the nine-pixel test.
    for (int y = 10; y < 90; ++y)
      for (int x = 10; x < 90; ++x) {
        if (w.at(x, y) != kBlue) continue;
        ++painted;
        bool onALine = false;
        for (size_t d = 0; d < c.directions.size(); ++d)
          if (lineThrough(w, x, y, c.directions[d].x(), c.directions[d].y(), kBlue)) {
            onALine = true;
            ++seen[d];
          }
        // Every blue pixel must lie on a line of at least one listed direction; where two lines of
        // a cross meet, the pixel counts for both.
        EXPECT_TRUE(onALine) << "stray pixel at " << x << "," << y;
      }
    for (int n : seen) EXPECT_GT(n, 0) << "a direction of the pattern is missing";
    // Lines some pixels apart: most of the area stays as it was.
    EXPECT_GT(painted, 80 * 80 / 10);
    EXPECT_LT(painted, 80 * 80 / 3);
  }
}

TEST(Regions, HatchGapsLeaveWhatWasThereAndSolidCoversIt) {
  Window w;
  // Style 6 lies beyond the six hatches, so it fills solid red as a background for the hatch.
  fillRegion(w.box, square(0, 0, 100, 100), Brush(6, Qt::red));
  fillRegion(w.box, square(20, 20, 60, 60), Brush(static_cast<int>(HatchStyle::Vertical), Qt::blue));
  int red = 0, blue = 0;
  for (int y = 20; y < 60; ++y)
    for (int x = 20; x < 60; ++x) (w.at(x, y) == kRed ? red : blue) += 1;
  EXPECT_GT(red, 0);
  EXPECT_GT(blue, 0);
  // All 1600 pixels of the inner square are either the red left in the gaps or the blue of the
  // hatch, never another colour.
  EXPECT_EQ(red + blue, 40 * 40);
  EXPECT_EQ(w.at(70, 30), kRed) << "outside the region nothing changes";

  // A style beyond the six hatches is solid.
  fillRegion(w.box, square(20, 20, 60, 60), Brush(99, Qt::blue));
  // Exactly 1600 blue pixels in the whole image: the solid fill covers the square and nothing
  // outside it.
  EXPECT_EQ(tarvelos::testing::countColour(w.box.image(), kBlue), 40 * 40);
}

TEST(Regions, PolygonFollowsTheOddEvenRule) {
  // A five-pointed star drawn in one stroke: its middle is crossed twice.
  Window w;
  const std::vector<QPoint> star = {{50, 5}, {78, 92}, {5, 38}, {95, 38}, {22, 92}};
  fillRegion(w.box, *Region::polygon(star), Brush(6, Qt::blue));
  EXPECT_EQ(w.at(50, 50), kWhite) << "the middle, covered twice, stays out";
  EXPECT_EQ(w.at(50, 15), kBlue) << "a point of the star";
  EXPECT_EQ(w.at(10, 90), kWhite);
}

TEST(Regions, PolygonPixelsAndVerticesOutsideTheWindow) {
  Window w;
  fillRegion(w.box, square(10, 20, 30, 40), Brush(6, Qt::blue));
  // The pixels whose centres lie inside: columns 10..29, rows 20..39.
  EXPECT_EQ(tarvelos::testing::countColour(w.box.image(), kBlue), 20 * 20);
  EXPECT_EQ(w.at(10, 20), kBlue);
  EXPECT_EQ(w.at(29, 39), kBlue);
  // Column 30 is out because its centre, 30.5, lies past the right edge at 30.
  EXPECT_EQ(w.at(30, 39), kWhite);

  Window big;
  // All four corners lie far outside; only the 100 by 100 interior is filled.
  fillRegion(big.box, square(-5000, -5000, 5000, 5000), Brush(6, Qt::blue));
  EXPECT_EQ(tarvelos::testing::countColour(big.box.image(), kBlue), 100 * 100);

  EXPECT_FALSE(Region::polygon({{1, 1}, {50, 50}}).has_value()) << "two vertices make no region";
}

TEST(Regions, EllipseInsideItsBox) {
  Window w;
  // The box runs from 10 to 90 and from 30 to 70, so the centre is (50,50) with radii 40 and 20.
  // At (12,32): (38/40)² + (18/20)² = 0.9025 + 0.81 > 1, so that pixel is outside; at (12,50) the
  // sum is 0.9025, so it is inside.
  fillRegion(w.box, Region::ellipse(10, 30, 90, 70), Brush(6, Qt::blue));
  EXPECT_EQ(w.at(50, 50), kBlue);
  EXPECT_EQ(w.at(12, 50), kBlue);
  EXPECT_EQ(w.at(50, 32), kBlue);
  EXPECT_EQ(w.at(12, 32), kWhite) << "corners of the box are outside the ellipse";
  EXPECT_EQ(w.at(5, 50), kWhite);
  EXPECT_EQ(w.at(50, 75), kWhite);

  Window over;  // larger than the window: filled where it lies inside
  // The centre is (50,50) and the radius 350; the window's corners lie about 71 from the centre,
  // so every pixel is inside.
  fillRegion(over.box, Region::ellipse(-300, -300, 400, 400), Brush(6, Qt::blue));
  EXPECT_EQ(tarvelos::testing::countColour(over.box.image(), kBlue), 100 * 100);
}

TEST(Regions, NothingOfAFillOutlivesIt) {
  Window w;
  // i % 7 cycles through the six hatches and solid, and odd and even i alternate squares and
  // ellipses; the counters are zero only if each temporary was destroyed.
  for (int i = 0; i < 300; ++i) {
    const Brush brush(i % 7, Qt::blue);
    fillRegion(w.box, i % 2 ? square(i % 50, 0, 60, 90) : Region::ellipse(0, 0, i % 90 + 5, 50), brush);
  }
  EXPECT_EQ(Region::alive(), 0);
  EXPECT_EQ(Brush::alive(), 0);
}

QPixmap sample(QColor colour) {
  QPixmap p(100, 20);
  p.fill(colour);
  return p;
}

TEST(ImageCombo, ItemsArePicturesNumberedFromOne) {
  ImageCombo combo;
  for (QColor c : {Qt::red, Qt::green, Qt::blue}) combo.addPicture(sample(c));
  EXPECT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.iconSize(), QSize(100, 20));
  EXPECT_TRUE(combo.itemText(0).isEmpty());
  // selectItem and selectedItem count from one, so item 2 is Qt's index 1.
  combo.selectItem(2);
  EXPECT_EQ(combo.selectedItem(), 2);
  EXPECT_EQ(combo.currentIndex(), 1);
}

TEST(ImageCombo, OpensItsList) {
  QWidget page;
  auto* combo = new ImageCombo(&page);
  combo->addPicture(sample(Qt::red));
  combo->addPicture(sample(Qt::blue));
  page.show();
  EXPECT_FALSE(combo->isDroppedDown());
  combo->showDropDown();
  EXPECT_TRUE(combo->isDroppedDown());
  combo->hidePopup();
  EXPECT_FALSE(combo->isDroppedDown());
}

}  // namespace
