/*
 * Checks how a page's picture box is prepared as the complex plane (axes, arrowheads, ticks and
 * labels), how the view is fitted to data, how one complex number is drawn, and how plane
 * coordinates become pixels. Each test builds a Window that ties a PlaneWindow to a PictureBox and
 * a VistaDoPlano, calls a preparation or fitting function, and then reads pixels back through the
 * box's toPixel. The view's derived fields are written by those calls, so tests read them only
 * afterwards. Pixels are compared with the alpha byte forced on, so only their RGB part counts.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>

#include "interpreter/errors.h"
#include "plane/axes.h"
#include "plane/copy.h"
#include "plane/fitting.h"
#include "plane/numbers.h"
#include "plane/pixels.h"
#include "support/driving.h"
#include "support/recorders.h"
#include "toolkit/geometry.h"
#include "toolkit/palette.h"

namespace {

using namespace tarvelos::plane;
using tarvelos::testing::colourNear;
using tarvelos::testing::countColour;
using tarvelos::testing::pixelAt;
using tarvelos::toolkit::paletteRgb;
using tarvelos::toolkit::PictureBox;

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;

// A page's drawing window, 9465 twips square, with its view.
struct Window {
  // Standard and Basics windows work in single precision, the others in double. The PlaneWindow is
  // built in the initialiser list, before the body places the box 60,1140 twips inside a 15240 by
  // 10710 twip page.
  explicit Window(AxesKind kind = AxesKind::Standard, int sizeTwips = 9465)
      : window(&box, &view, kind, kind == AxesKind::Standard || kind == AxesKind::Basics
                                      ? Precision::Single
                                      : Precision::Double) {
    tarvelos::toolkit::placeTwips(&page, 0, 0, 15240, 10710);
    box.setParent(&page);
    tarvelos::toolkit::placeTwips(&box, 60, 1140, sizeTwips, sizeTwips);
  }
  // Declaration order matters here: page, box and view are built before window, whose constructor
  // takes the box's and view's addresses.
  QWidget page;
  PictureBox box;
  VistaDoPlano view;
  PlaneWindow window;
};

// Whether any pixel of the column x, between plane ordinates y1 and y2, is black.
bool blackOnColumn(const PictureBox& box, double x, double y1, double y2) {
  // Both ends go through the box's scale. Only the column of the first end is scanned, from the
  // upper to the lower row, since pixel rows grow downward as plane y grows upward.
  const QPoint a = box.toPixel(x, y1), b = box.toPixel(x, y2);
  for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y)
    if ((box.image().pixel(a.x(), y) | 0xff000000u) == kBlack) return true;
  return false;
}

// Counts the non-white pixels of r after clipping it to the image, so a rectangle partly outside
// counts only its inside.
int inkIn(const PictureBox& box, QRect r) {
  int n = 0;
  r = r.intersected(box.image().rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((box.image().pixel(x, y) | 0xff000000u) != kWhite) ++n;
  return n;
}

TEST(PrepararJanela, DefaultViewDerivedValuesAndAxes) {
  Window w;
  PrepararJanela(w.window);
  // The margin is 4% of the half-width: 12·0.04 = 0.48. The axes end one margin out at 12.48, and
  // the scale a second margin out at 12.96, so 25.92 units span 627 pixels. The scale height is
  // negative because plane y grows upward.
  EXPECT_FLOAT_EQ(w.view.MargemX, 0.48f);
  EXPECT_FLOAT_EQ(w.view.UnidadesPorPixelX, 25.92f / 627);
  EXPECT_FLOAT_EQ(w.box.scaleLeft(), -12.96f);
  EXPECT_FLOAT_EQ(w.box.scaleHeight(), -25.92f);
  // The real axis reaches one margin beyond the view and no further.
  EXPECT_EQ(pixelAt(w.box, -12.45, 0), kBlack);
  EXPECT_EQ(pixelAt(w.box, 12.45, 0), kBlack);
  // 12.7 lies past the axis end but inside the scale, so it must be white.
  EXPECT_EQ(pixelAt(w.box, 12.7, 0), kWhite);
  EXPECT_EQ(pixelAt(w.box, 0, 12.45), kBlack);
  EXPECT_EQ(pixelAt(w.box, 0, -12.7), kWhite);
  // The pen is left solid, one pixel wide and black.
  EXPECT_EQ(w.box.drawWidth(), 1);
  EXPECT_EQ(w.box.drawStyle(), tarvelos::toolkit::PenStyle::Solid);
  EXPECT_EQ(w.box.foreColour(), QColor(Qt::black));
}

// A prepared window holds no image until the page draws on it; it then draws
// the preparation as it was, whatever the page has since done to its view.
TEST(PrepararJanela, APreparedWindowHoldsNoImageAndDrawsItsPreparationWhenNeeded) {
  Window kept, held;
  for (Window* w : {&kept, &held}) PrepararJanela(w->window);
  // Reading held's image makes it draw now, while kept draws only at the comparison. Both then get
  // the same widened view and the same point, so equal images show that a late drawing ignores the
  // view's later changes.
  held.box.image();
  EXPECT_FALSE(kept.box.holdsImage());
  for (Window* w : {&kept, &held}) {
    w->view.XMinimo = w->view.YMinimo = -50;
    w->view.XMaximo = w->view.YMaximo = 50;
    w->box.pset(2, 3, tarvelos::toolkit::paletteColour(12));
  }
  EXPECT_EQ(kept.box.image(), held.box.image());
  EXPECT_EQ(pixelAt(kept.box, 0, 12.45), kBlack);
  EXPECT_EQ(kept.view.XMaximo, 50) << "the page's view stays the page's";
}

TEST(PrepararJanela, ArrowheadsAreOverlaysAtTheEndsOfTheAxes) {
  Window w;
  tarvelos::testing::RecordingClipboard clipboard;
  PrepararJanela(w.window);
  const QPoint axisEnd = w.box.toPixel(12.48, 0);
  const QPoint top = w.box.toPixel(0, 12.48);
  // The overlays' positions include the box's 2-pixel border, which is subtracted to compare them
  // with image pixels; a tolerance of 1 allows for rounding.
  const QPoint border(2, 2);
  // Top-left corners 3 px left of and 4 px above the axis end; 4 px left of the top.
  EXPECT_NEAR(w.window.setaH()->x() - border.x(), axisEnd.x() - 3, 1);
  EXPECT_NEAR(w.window.setaH()->y() - border.y(), axisEnd.y() - 4, 1);
  EXPECT_NEAR(w.window.setaV()->x() - border.x(), top.x() - 4, 1);
  EXPECT_NEAR(w.window.setaV()->y() - border.y(), top.y(), 1);
  EXPECT_TRUE(w.window.setaH()->isVisibleTo(&w.box));
  EXPECT_EQ(w.window.setaH()->objectName(), "SetaH");
  // Nothing of them is in the image, nor in the copy.
  const QRect hRect(w.window.setaH()->pos() - border, QSize(16, 16));
  QImage withoutAxis = w.box.image().copy(hRect);
  // One row of 16 axis pixels plus 2 tick pixels is all the square may hold, so an arrowhead drawn
  // into the image would exceed it.
  EXPECT_LE(inkIn(w.box, hRect), 16 + 2) << "only the axis and its tick run there";
  CopiarGrafico(w.box);
  EXPECT_EQ(clipboard.copies, 1);
  EXPECT_EQ(clipboard.image(), w.box.image());
}

struct TickCase {
  double half;
  bool ticks;
};

class Ticks : public ::testing::TestWithParam<TickCase> {};

// A tick is looked for 1.6 to 2 pixels below the axis at x = 5, and nothing may be found 3.5 to 5
// pixels down. Ticks and labels appear for half-widths up to 25 and vanish from 25.5 on.
TEST_P(Ticks, UpToAWidthOfFifty) {
  Window w;
  definirVista(w.window, GetParam().half);
  PrepararJanela(w.window);
  const double u = w.view.UnidadesPorPixelY;
  EXPECT_EQ(blackOnColumn(w.box, 5, -1.6 * u, -2 * u), GetParam().ticks) << "2 px under the axis";
  EXPECT_FALSE(blackOnColumn(w.box, 5, -3.5 * u, -5 * u)) << "and no further";
  // Labels under the real axis: " 5 " at (5 - 8 px, -8 px).
  const QPoint label = w.box.toPixel(5 - 8 * w.view.UnidadesPorPixelX, -8 * w.view.UnidadesPorPixelY);
  EXPECT_EQ(inkIn(w.box, QRect(label, QSize(16, 10))) > 0, GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(Views, Ticks,
                         ::testing::Values(TickCase{12, true}, TickCase{25, true}, TickCase{25.5, false},
                                           TickCase{26, false}));

TEST(PrepararJanela, NoTickAndNoLabelAtTheOrigin) {
  Window w;
  PrepararJanela(w.window);
  const double u = w.view.UnidadesPorPixelX;
  // Around the origin only the two axes are inked.
  const QPoint o = w.box.toPixel(0, 0);
  // This 10 by 12 pixel area, left of and below the origin, is where a "0" label would stand.
  EXPECT_EQ(inkIn(w.box, QRect(o.x() - 12, o.y() + 3, 10, 12)), 0);
  EXPECT_EQ(pixelAt(w.box, 0.5, 2 * u), kWhite);
  // "i" at 1 starts 15 px left of the imaginary axis, " 2 i" at 2 starts 22 px left.
  const QPoint one = w.box.toPixel(-15 * u, 1 + 5 * u);
  EXPECT_GT(inkIn(w.box, QRect(one, QSize(8, 10))), 0);
  // The 7 pixels left of that box stay empty, which tells the short "i" apart from a wider " 1 i".
  EXPECT_EQ(inkIn(w.box, QRect(one.x() - 8, one.y(), 7, 10)), 0);
}

TEST(PrepararJanela, TrigonometricTicksAtEveryWidthWhileTheyStandApart) {
  Window w(AxesKind::Trigonometric);
  definirVista(w.window, 31);
  PrepararJanela(w.window);
  // Trigonometric axes keep ticks at half-width 31, past the limit of 25 that applies to standard
  // axes.
  EXPECT_TRUE(blackOnColumn(w.box, 30, -1.6 * w.view.UnidadesPorPixelY, -2 * w.view.UnidadesPorPixelY));

  // Preparing ±1e12 must take under a second, and no tick may appear at 2e11, where ticks would
  // run together.
  QElapsedTimer clock;
  clock.start();
  definirVista(w.window, 1e12);
  PrepararJanela(w.window);
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_FALSE(blackOnColumn(w.box, 2e11, -1.6 * w.view.UnidadesPorPixelY, -2 * w.view.UnidadesPorPixelY));
}

TEST(PrepararJanela, ViewOfZeroOrReversedWidthStillDraws) {
  Window w;
  // With zero width and reversed heights, preparation must still leave max above min and a finite
  // unit per pixel.
  w.view.XMinimo = w.view.XMaximo = 3;
  w.view.YMinimo = 5;
  w.view.YMaximo = -5;
  PrepararJanela(w.window);
  EXPECT_GT(w.view.XMaximo, w.view.XMinimo);
  EXPECT_GT(w.view.YMaximo, w.view.YMinimo);
  EXPECT_TRUE(std::isfinite(w.view.UnidadesPorPixelX));
}

TEST(PrepararJanela, WithoutTicksDrawsAxesAndLetters) {
  Window w;
  PrepararJanelaSemMarcas(w.window);
  EXPECT_FALSE(blackOnColumn(w.box, 5, -1.6 * w.view.UnidadesPorPixelY, -2 * w.view.UnidadesPorPixelY));
  EXPECT_EQ(pixelAt(w.box, 12.45, 0), kBlack);
  EXPECT_EQ(w.box.fontName(), "MS Sans Serif");
}

TEST(PrepararJanela, LettersTakeTheSizeTheWindowHas) {
  Window w;
  PrepararJanela(w.window);
  EXPECT_EQ(w.box.fontSize(), 6) << "labels leave 6 points for the next letters";
  PrepararJanelaSemMarcas(w.window);
  EXPECT_EQ(w.box.fontSize(), 6);
}

TEST(PrepararRetaReal, NumberLineWithZero) {
  Window w(AxesKind::Basics);
  PrepararRetaReal(w.window);
  EXPECT_TRUE(blackOnColumn(w.box, 0, -1.6 * w.view.UnidadesPorPixelY, -2 * w.view.UnidadesPorPixelY))
      << "a tick at 0";
  EXPECT_EQ(pixelAt(w.box, 0, 5), kWhite) << "no imaginary axis";
  EXPECT_FALSE(w.window.setaV()->isVisibleTo(&w.box));
  EXPECT_TRUE(w.window.setaH()->isVisibleTo(&w.box));
}

struct FitCase {
  std::vector<double> coordinates;
  double expectedHalf;
};

class Fitting : public ::testing::TestWithParam<FitCase> {};

// ReporJanela resets the view, and the half-width becomes the larger of 12 and the largest
// magnitude plus 1. So 11 keeps 12, 11.5 gives 12.5, -30 gives 31, and all zeros keep 12.
TEST_P(Fitting, WidensOnlyBeyondTheView) {
  Window w;
  ReporJanela(w.window);
  const auto& c = GetParam().coordinates;
  AjustarJanela(w.window, maiorAbsoluto({c[0], c[1], c[2], c[3]}));
  EXPECT_FLOAT_EQ(w.view.XMaximo, GetParam().expectedHalf);
  EXPECT_FLOAT_EQ(w.view.YMinimo, -GetParam().expectedHalf);
}

INSTANTIATE_TEST_SUITE_P(Data, Fitting,
                         ::testing::Values(FitCase{{3, 11, -3, -11}, 12}, FitCase{{3, 11.5, -3, -11.5}, 12.5},
                                           FitCase{{-30, 2, 0, 0}, 31}, FitCase{{0, 0, 0, 0}, 12}));

// The scale is the half-width times 1.08, so 2e38 needs 2.16e38 in float, which overflows, while
// 1e38 gives 1.08e38. On an overflow, error 6 is thrown, and the view, the margin and the box's
// scale all stay as they were.
TEST(Fitting, AViewTheWindowCannotHoldIsAnOverflowAndIsNotKept) {
  // 2e38 fits a float, but not the scale's width around it; 1e38 fits both.
  const struct {
    AxesKind kind;
    double m;
  } cases[] = {{AxesKind::Standard, 1e39}, {AxesKind::Standard, 2e38}, {AxesKind::Trigonometric, 1e39},
               {AxesKind::Trigonometric, 2e38}, {AxesKind::Trigonometric, 1e300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m);
    Window w(c.kind);
    ReporJanela(w.window);
    const VistaDoPlano before = w.view;
    try {
      AjustarJanela(w.window, c.m);
      ADD_FAILURE() << "no error";
    } catch (const tarvelos::InterpreterError& e) {
      EXPECT_EQ(e.number(), 6);
    }
    EXPECT_EQ(w.view.XMaximo, before.XMaximo);
    EXPECT_EQ(w.view.YMinimo, before.YMinimo);
    EXPECT_EQ(w.view.MargemX, before.MargemX);
    EXPECT_FLOAT_EQ(w.box.scaleLeft(), -12.96f);
    PrepararJanela(w.window);  // the next preparation draws the standard plane
    EXPECT_FLOAT_EQ(w.box.scaleLeft(), -12.96f);
  }
  Window w(AxesKind::Trigonometric);
  definirVista(w.window, 1e38);
  PrepararJanela(w.window);
  EXPECT_FLOAT_EQ(w.box.scaleLeft(), -1.08e38f);
}

TEST(DesenharComplexo, PointProjectionsAndVectorInOneColour) {
  Window w;
  PrepararJanela(w.window);
  // All three parts take palette colour 9. Afterwards the pen keeps the width the point set.
  DesenharComplexo(w.box, 2, 3, 9, {Parte::Vector, Parte::Projeccoes, Parte::Ponto});
  EXPECT_EQ(pixelAt(w.box, 2, 3), paletteRgb(9));
  EXPECT_EQ(pixelAt(w.box, 1, 1.5), paletteRgb(9)) << "vector";
  EXPECT_TRUE(colourNear(w.box, 2, 1.5, paletteRgb(9))) << "projection onto the real axis";
  EXPECT_TRUE(colourNear(w.box, 1, 3, paletteRgb(9))) << "projection onto the imaginary axis";
  // The projection is dotted: along it there is paper between the dots.
  int paper = 0;
  // Steps one pixel at a time along x = 2, between the real axis and the point.
  for (double y = 0.5; y < 2.5; y += w.view.UnidadesPorPixelY)
    if (pixelAt(w.box, 2, y) == kWhite) ++paper;
  EXPECT_GT(paper, 5);
  EXPECT_EQ(w.box.drawWidth(), 7) << "the pen stays as the point left it";
}

TEST(Conversion, PixelsOfThePlaneHalvesAsTheyCome) {
  VistaDoPlano v;
  struct Row {
    double x;
    double column;
  };
  // X maps -12.96..12.96 onto 0..627 without rounding, so 0 gives 313.5 and 12 gives (12 +
  // 12.96)/25.92·627 = 603.78. Y is flipped, with 12.96 at row 0.
  for (Row r : {Row{0, 313.5}, Row{12.96, 627}, Row{-12.96, 0}}) {
    EXPECT_NEAR(ConverterXParaPixel(v, 627, r.x), r.column, 1e-9) << r.x;
  }
  EXPECT_NEAR(ConverterXParaPixel(v, 627, 12), 603.78, 0.005);
  EXPECT_NEAR(ConverterYParaPixel(v, 627, 12.96), 0, 1e-9);
  EXPECT_NEAR(ConverterYParaPixel(v, 627, -12.96), 627, 1e-9);
  EXPECT_GT(ConverterYParaPixel(v, 627, -1), ConverterYParaPixel(v, 627, 1));
}

}  // namespace
