#include "plane/axes.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "interpreter/arithmetic.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/palette.h"

namespace tarvelos::plane {

namespace {

using toolkit::PictureBox;

const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QString kSerif = QStringLiteral("MS Serif");

// Offsets of a number of screen pixels at the standard size, in plane units;
// on a smaller screen they shrink with the rest of the drawing.
double px(const PlaneWindow& w, double n) { return n * toolkit::screenScale() * w.view().UnidadesPorPixelX; }
double py(const PlaneWindow& w, double n) { return n * toolkit::screenScale() * w.view().UnidadesPorPixelY; }

// Offsets of labels from their ticks follow the labels' font, which stops
// shrinking at its least readable size: the small labels then keep the room
// around them that they have at the standard size.
double textScale(const PlaneWindow& w) {
  const double points = w.box().fontSize();
  return static_cast<double>(toolkit::fontPixels(points, toolkit::screenScale())) / toolkit::fontPixels(points, 1.0);
}
double tx(const PlaneWindow& w, double n) { return n * textScale(w) * w.view().UnidadesPorPixelX; }
double ty(const PlaneWindow& w, double n) { return n * textScale(w) * w.view().UnidadesPorPixelY; }

// Every caller gives a square view of positive width; a view of zero or reversed
// width would leave no scale to draw in, so it becomes the smallest sound view
// around its centre instead.
void makeSound(double& low, double& high) {
  if (std::isfinite(low) && std::isfinite(high) && high > low) return;
  const double centre = std::isfinite(low + high) ? (low + high) / 2 : 0;
  low = centre - 1;
  high = centre + 1;
}

void resetPen(PictureBox& box) {
  box.setScalePixels();
  box.setDrawStyle(toolkit::PenStyle::Solid);
  box.setDrawWidth(1);
  box.setForeColour(toolkit::paletteColour(0));
}

// A view with its margins and units per pixel, and the user scale of the view
// plus two margins, as the window's preparation sets them. Raises the overflow
// error when the page's precision or the window's scale cannot hold them.
struct Scale {
  VistaDoPlano view;
  double left, top, right, bottom;
};

Scale scaleOf(const PlaneWindow& w, VistaDoPlano v) {
  const PictureBox& box = w.box();
  makeSound(v.XMinimo, v.XMaximo);
  makeSound(v.YMinimo, v.YMaximo);
  v.MargemX = w.store(std::abs(v.XMaximo - v.XMinimo) / 50);
  v.MargemY = w.store(std::abs(v.YMaximo - v.YMinimo) / 50);
  v.UnidadesPorPixelX =
      w.store(std::abs((v.XMaximo + 2 * v.MargemX) - (v.XMinimo - 2 * v.MargemX)) / box.interiorWidth());
  v.UnidadesPorPixelY =
      w.store(std::abs((v.YMaximo + 2 * v.MargemY) - (v.YMinimo - 2 * v.MargemY)) / box.interiorHeight());
  const Scale s{v, v.XMinimo - 2 * v.MargemX, v.YMaximo + 2 * v.MargemY, v.XMaximo + 2 * v.MargemX,
                v.YMinimo - 2 * v.MargemY};
  PictureBox::checkScale(s.left, s.top, s.right, s.bottom);
  return s;
}

void scaleToView(PlaneWindow& w) {
  PictureBox& box = w.box();
  box.setScalePixels();
  const Scale s = scaleOf(w, w.view());
  w.view() = s.view;
  box.setScale(s.left, s.top, s.right, s.bottom);
}

void placeArrowheads(PlaneWindow& w, bool vertical = true) {
  const VistaDoPlano& v = w.view();
  w.setaH()->show();
  w.box().moveOverlay(w.setaH(), v.XMaximo + v.MargemX - px(w, 3), 0 + py(w, 4));
  if (vertical) {
    w.setaV()->show();
    w.box().moveOverlay(w.setaV(), 0 - px(w, 4), v.YMaximo + v.MargemY);
  } else {
    w.setaV()->hide();
  }
}

void drawRealAxis(PlaneWindow& w) {
  const VistaDoPlano& v = w.view();
  w.box().line(v.XMinimo - v.MargemX, 0, v.XMaximo + v.MargemX, 0);
}

void drawAxes(PlaneWindow& w) {
  const VistaDoPlano& v = w.view();
  drawRealAxis(w);
  w.box().line(0, v.YMinimo - v.MargemY, 0, v.YMaximo + v.MargemY);
}

void writeX(PlaneWindow& w) {
  const VistaDoPlano& v = w.view();
  w.box().setFontName(kSansSerif);
  w.box().setFontBold(true);
  w.box().setCurrentPosition(v.XMaximo + v.MargemX + px(w, 2), -py(w, 5));
  w.box().print(QStringLiteral("x"));
}

// The letters "x" and "y", in the window's current font size unless one is given.
void drawLetters(PlaneWindow& w, double size = 0) {
  const VistaDoPlano& v = w.view();
  if (size > 0) w.box().setFontSize(size);
  writeX(w);
  w.box().setCurrentPosition(-px(w, 12), v.YMaximo + v.MargemY + py(w, 9));
  w.box().print(QStringLiteral("y"));
}

// The whole numbers at which a row of ticks and labels stands.
struct Range {
  double from;
  double to;
};
Range wholeRange(double low, double high) { return {intFloor(low), intFloor(high)}; }

void drawTicks(PlaneWindow& w, Range xs, Range ys, bool zeroToo = false) {
  PictureBox& box = w.box();
  for (double k = xs.from; k <= xs.to; ++k)
    if (k != 0 || zeroToo) box.line(k, py(w, 2), k, -py(w, 2));
  for (double k = ys.from; k <= ys.to; ++k)
    if (k != 0) box.line(-px(w, 2), k, px(w, 2), k);
}

void setLabelFont(PictureBox& box, double size, bool bold) {
  box.setFontName(kSerif);
  box.setFontSize(size);
  box.setFontBold(bold);
}

// A label with a pixel of room between its minus sign and what follows, which
// the small serif face would otherwise run together.
void printLabel(PlaneWindow& w, const QString& text) {
  PictureBox& box = w.box();
  if (!text.startsWith(QLatin1Char('-'))) {
    box.print(text);
    return;
  }
  box.print(QStringLiteral("-"), false);
  box.setCurrentX(box.currentX() + tx(w, 1));
  box.print(text.mid(1));
}

// How many units a label of the real axis needs so as not to touch its
// neighbours: the widest (one of the ends), its minus gap and two pixels.
double realLabelRoom(PlaneWindow& w, Range xs) {
  PictureBox& box = w.box();
  const double last = xs.from + std::floor(xs.to - xs.from);
  double widest = 0;
  for (double k : {xs.from, last})
    widest = std::max(widest, std::abs(box.textWidth(rotuloDeNumero(static_cast<int>(k)).trimmed())));
  return widest + std::abs(tx(w, 3));
}

double imaginaryLabelRoom(PlaneWindow& w) { return std::abs(w.box().textHeight()) + std::abs(ty(w, 1)); }

void drawRealLabels(PlaneWindow& w, Range xs, bool zeroToo = false) {
  PictureBox& box = w.box();
  const LabelChoice choice{xs.from, xs.to, realLabelRoom(w, xs), zeroToo};
  for (double k = xs.from; k <= xs.to; ++k) {
    if (k == 0 && !zeroToo) continue;
    if (!choice.shows(k)) continue;
    box.setCurrentPosition(k - tx(w, 8), -ty(w, 8));
    printLabel(w, rotuloDeNumero(static_cast<int>(k)));
  }
}

void drawImaginaryLabels(PlaneWindow& w, Range ys) {
  PictureBox& box = w.box();
  const LabelChoice choice{ys.from, ys.to, imaginaryLabelRoom(w), false};
  for (double k = ys.from; k <= ys.to; ++k) {
    if (k == 0) continue;
    if (!choice.shows(k)) continue;
    if (k == 1 || k == -1) {
      box.setCurrentPosition(-tx(w, 15), k + ty(w, 5));
      printLabel(w, k == 1 ? QStringLiteral("i") : QStringLiteral("-i"));
    } else {
      box.setCurrentPosition(-tx(w, 22), k + ty(w, 5));
      printLabel(w, rotuloDeNumero(static_cast<int>(k)) + QStringLiteral("i"));
    }
  }
}

struct LabelFont {
  double size;
  bool bold;
};

// Ticks, then the two rows of labels, each row with its font set before it.
void drawTicksAndLabels(PlaneWindow& w, Range xs, Range ys, LabelFont font) {
  drawTicks(w, xs, ys);
  setLabelFont(w.box(), font.size, font.bold);
  drawRealLabels(w, xs);
  setLabelFont(w.box(), font.size, font.bold);
  drawImaginaryLabels(w, ys);
}

// A window whose ticks would stand less than two pixels apart gets none: at
// such widths they would only blacken the axes, and their number has no bound.
bool ticksStandApart(const PlaneWindow& w) {
  return w.view().UnidadesPorPixelX > 0 && 1.0 / w.view().UnidadesPorPixelX >= 2.0;
}

LabelFont labelFontOf(const PlaneWindow& w) {
  switch (w.kind()) {
    case AxesKind::Regions2: return {w.letterSize(), true};
    case AxesKind::Regions1: return {6, false};
    default: return {6, true};
  }
}

// The preparation's drawing: everything but the arrowheads, which are images
// over the window and no part of its picture.
void drawPrepared(PlaneWindow& w, bool ticks) {
  PictureBox& box = w.box();
  VistaDoPlano& v = w.view();
  switch (w.kind()) {
    case AxesKind::Regions1:
      v = VistaDoPlano{};
      resetPen(box);
      break;
    case AxesKind::Regions2:
      box.cls();
      v.XMinimo = v.YMinimo = -12;
      v.XMaximo = v.YMaximo = 12;
      resetPen(box);
      break;
    case AxesKind::Basics:
      box.cls();
      resetPen(box);
      box.setDrawMode(toolkit::DrawMode::Copy);
      break;
    default:
      box.cls();
      resetPen(box);
      break;
  }
  scaleToView(w);
  drawAxes(w);
  drawLetters(w, w.kind() == AxesKind::Regions2 ? w.letterSize() : 0);
  if (!ticks) return;
  if (w.kind() == AxesKind::Standard && std::abs(v.XMaximo - v.XMinimo) > 50) return;
  if (w.kind() == AxesKind::Trigonometric && !ticksStandApart(w)) return;
  drawTicksAndLabels(w, wholeRange(v.XMinimo, v.XMaximo), wholeRange(v.YMinimo, v.YMaximo), labelFontOf(w));
  if (w.kind() == AxesKind::Basics) box.setDrawWidth(1);
}

// The window's picture is its preparation until the page draws: the window
// may let its image go and draw it again, from a copy of the view as it is now.
void keepAsRecipe(PlaneWindow& w, std::function<void(PlaneWindow&)> draw) {
  auto view = std::make_shared<VistaDoPlano>(w.view());
  w.box().keepRedrawable([copy = w.withView(view.get()), view, draw = std::move(draw)]() mutable { draw(copy); });
}

void prepare(PlaneWindow& w, bool ticks) {
  drawPrepared(w, ticks);
  placeArrowheads(w);
  // The windows of "REGIÕES 1" are drawn over, never wiped: their picture is
  // more than a preparation.
  if (w.kind() != AxesKind::Regions1) keepAsRecipe(w, [ticks](PlaneWindow& copy) { drawPrepared(copy, ticks); });
}

void drawRealLine(PlaneWindow& w) {
  PictureBox& box = w.box();
  const VistaDoPlano& v = w.view();
  box.cls();
  resetPen(box);
  box.setDrawMode(toolkit::DrawMode::Copy);
  scaleToView(w);
  drawRealAxis(w);
  writeX(w);
  const Range xs = wholeRange(v.XMinimo, v.XMaximo);
  drawTicks(w, xs, Range{1, 0}, true);
  setLabelFont(box, 6, true);
  drawRealLabels(w, xs, true);
  box.setDrawWidth(1);
}

}  // namespace

bool LabelChoice::shows(double k) const {
  if (room <= 1) return true;
  const double last = from + std::floor(to - from);
  const double kept[] = {from, last, -1, 1, 0};
  const int keptCount = zeroToo ? 5 : 4;
  for (int j = 0; j < keptCount; ++j)
    if (k == kept[j]) return true;
  // The least of 2, 5, 10, 20, 50… that gives each label its room.
  double step = 2;
  for (double decade = 1; decade < 1e15; decade *= 10) {
    step = 2 * decade;
    if (step >= room) break;
    step = 5 * decade;
    if (step >= room) break;
    step = 10 * decade;
    if (step >= room) break;
  }
  if (std::fmod(k, step) != 0) return false;
  for (int j = 0; j < keptCount; ++j)
    if (kept[j] >= from && kept[j] <= last && std::abs(k - kept[j]) < room) return false;
  return true;
}

void exigirQueCaiba(const PlaneWindow& window, const VistaDoPlano& view) { scaleOf(window, view); }

QString rotuloDeNumero(int k) {
  return (k < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(k)) +
         QStringLiteral(" ");
}

void PrepararJanela(PlaneWindow& window) { prepare(window, true); }

void PrepararJanelaSemMarcas(PlaneWindow& window) { prepare(window, false); }

void RedesenharEixos(PlaneWindow& w) {
  PictureBox& box = w.box();
  const VistaDoPlano& v = w.view();
  box.setForeColour(toolkit::paletteColour(0));
  box.setDrawStyle(toolkit::PenStyle::Solid);
  const Range xs{v.XMinimo, v.XMaximo};
  const Range ys{v.YMinimo, v.YMaximo};
  switch (w.kind()) {
    case AxesKind::Regions2:
      setLabelFont(box, w.letterSize(), true);
      drawAxes(w);
      drawLetters(w);
      drawTicksAndLabels(w, xs, ys, labelFontOf(w));
      break;
    case AxesKind::Regions1:
      drawAxes(w);
      drawLetters(w);
      drawTicksAndLabels(w, xs, ys, labelFontOf(w));
      break;
    default:  // the basics windows: the letters are not written again
      box.setDrawWidth(1);
      drawAxes(w);
      drawTicks(w, xs, ys);
      setLabelFont(box, 6, true);
      drawRealLabels(w, xs);
      drawImaginaryLabels(w, ys);
      box.setDrawWidth(1);
      break;
  }
}

void PrepararRetaReal(PlaneWindow& w) {
  drawRealLine(w);
  placeArrowheads(w, false);
  keepAsRecipe(w, drawRealLine);
}

void PrepararJanelas(std::span<PlaneWindow* const> windows) {
  for (PlaneWindow* w : windows) PrepararJanela(*w);
}

void RedesenharEixos(std::span<PlaneWindow* const> windows) {
  for (PlaneWindow* w : windows) RedesenharEixos(*w);
}

}  // namespace tarvelos::plane
