#include "plane/axes.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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

void setLetterFont(PictureBox& box, double size) {
  box.setFontName(kSansSerif);
  box.setFontSize(size);
  box.setFontBold(true);
}

void setLabelFont(PictureBox& box, double size, bool bold) {
  box.setFontName(kSerif);
  box.setFontSize(size);
  box.setFontBold(bold);
}

struct LabelFont {
  double size;
  bool bold;
};

// A text that the axes write: where it starts, in plane units, and the pixels
// its letters may cover; a label also the unit of its tick.
struct Text {
  QString text;
  double x;
  double y;
  QRect covers;
  double at = 0;
};

// Texts with less than `room` clear pixels between them run together on the
// screen: labels need one; a letter, which names its axis, stands further off.
constexpr int kLabelRoom = 1;
constexpr int kLetterRoom = 3;
bool touch(const QRect& a, const QRect& b, int room) { return a.adjusted(-room, -room, room, room).intersects(b); }

// Where the part of a label after its minus sign starts: a pixel of room
// between them, which the small serif face would otherwise run together.
double afterMinus(PlaneWindow& w, double x) { return x + w.box().textWidth(QStringLiteral("-")) + tx(w, 1); }

Text label(PlaneWindow& w, double at, double x, double y, const QString& text) {
  PictureBox& box = w.box();
  if (!text.startsWith(QLatin1Char('-'))) return {text, x, y, box.textRect(x, y, text), at};
  return {text, x, y, box.textRect(x, y, QStringLiteral("-")) | box.textRect(afterMinus(w, x), y, text.mid(1)),
          at};
}

void printLabel(PlaneWindow& w, const Text& t) {
  PictureBox& box = w.box();
  box.setCurrentPosition(t.x, t.y);
  if (!t.text.startsWith(QLatin1Char('-'))) {
    box.print(t.text);
    return;
  }
  box.print(QStringLiteral("-"), false);
  box.setCurrentX(afterMinus(w, t.x));
  box.print(t.text.mid(1));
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

bool onStep(double k, double step) { return std::fmod(k, step) == 0; }

// The next, wider step of labels after `step`.
double widerStep(double step) { return passoDosRotulos(step * 1.1); }

// The labels of the real axis, one every `step` units, in the label font.
std::vector<Text> realLabels(PlaneWindow& w, Range xs, bool zeroToo, double step) {
  std::vector<Text> labels;
  for (double k = xs.from; k <= xs.to; ++k) {
    if (k == 0 && !zeroToo) continue;
    if (!onStep(k, step)) continue;
    labels.push_back(label(w, k, k - tx(w, 8), -ty(w, 8), rotuloDeNumero(static_cast<int>(k))));
  }
  return labels;
}

std::vector<Text> imaginaryLabels(PlaneWindow& w, Range ys) {
  std::vector<Text> labels;
  const double step = passoDosRotulos(imaginaryLabelRoom(w));
  for (double k = ys.from; k <= ys.to; ++k) {
    if (k == 0) continue;
    if (!onStep(k, step)) continue;
    if (k == 1 || k == -1)
      labels.push_back(
          label(w, k, -tx(w, 15), k + ty(w, 5), k == 1 ? QStringLiteral("i") : QStringLiteral("-i")));
    else
      labels.push_back(
          label(w, k, -tx(w, 22), k + ty(w, 5), rotuloDeNumero(static_cast<int>(k)) + QStringLiteral("i")));
  }
  return labels;
}

// The letters of the windows that are never wiped are first written at the
// controls' size and later, smaller, over themselves: their place is chosen for
// the larger, so that the two stand in one place.
constexpr double kFirstLetterSize = 8.25;

// What the axes write round the plane: the two letters ("y" but on the number
// line) and, where the window has ticks, the labels of each row, each placed
// clear of the others and inside the window.
struct Writing {
  double letterSize = 0;
  Text x, y;
  bool withY = true;
  std::optional<LabelFont> labelFont;
  Range xs{1, 0}, ys{1, 0};
  bool zeroToo = false;
  std::vector<Text> real, imaginary;
};

// The same text moved by whole pixels until its letters lie inside the window,
// a pixel from its edges.
Text keptInside(PlaneWindow& w, Text t) {
  const PictureBox& box = w.box();
  const QRect inside = QRect(0, 0, box.interiorWidth(), box.interiorHeight()).adjusted(1, 1, -1, -1);
  int dx = 0, dy = 0;
  if (t.covers.right() > inside.right()) dx = inside.right() - t.covers.right();
  if (t.covers.left() + dx < inside.left()) dx = inside.left() - t.covers.left();
  if (t.covers.bottom() > inside.bottom()) dy = inside.bottom() - t.covers.bottom();
  if (t.covers.top() + dy < inside.top()) dy = inside.top() - t.covers.top();
  if (dx == 0 && dy == 0) return t;
  t.x += dx * w.view().UnidadesPorPixelX;
  t.y -= dy * w.view().UnidadesPorPixelY;
  t.covers = box.textRect(t.x, t.y, t.text);
  return t;
}

bool touchesAny(const QRect& r, const std::vector<Text>& texts, int room = kLabelRoom) {
  return std::any_of(texts.begin(), texts.end(), [&](const Text& t) { return touch(r, t.covers, room); });
}

// A letter at the first of its places that, kept inside the window, stands
// clear of every label; at the first place when none does.
Text placeLetter(PlaneWindow& w, const Writing& writing, const QString& letter,
                 std::initializer_list<QPointF> places) {
  PictureBox& box = w.box();
  auto at = [&](QPointF p) {
    return keptInside(w, Text{letter, p.x(), p.y(), box.textRect(p.x(), p.y(), letter)});
  };
  QPointF chosen = *places.begin();
  setLetterFont(box, std::max(writing.letterSize, kFirstLetterSize));
  for (QPointF p : places) {
    const QRect r = at(p).covers;
    if (!touchesAny(r, writing.real, kLetterRoom) && !touchesAny(r, writing.imaginary, kLetterRoom)) {
      chosen = p;
      break;
    }
  }
  setLetterFont(box, writing.letterSize);
  return at(chosen);
}

// Where labels of the two axes still run together (no wider step of the real
// axis's could part them), the real axis's gives way: beside the imaginary axis
// it would read as one of that axis's labels. A label that would touch a letter
// gives way to it. Either takes its fellow on the other side of 0 with it, so
// that the row still reads as a scale.
void giveWay(Writing& writing) {
  std::vector<Text> letters{writing.x};
  if (writing.withY) letters.push_back(writing.y);
  const auto thin = [](std::vector<Text>& row, const auto& givesWay) {
    std::vector<double> gone;
    for (const Text& t : row)
      if (givesWay(t)) gone.push_back(std::abs(t.at));
    std::erase_if(row, [&](const Text& t) { return std::ranges::find(gone, std::abs(t.at)) != gone.end(); });
  };
  thin(writing.real, [&](const Text& t) { return touchesAny(t.covers, writing.imaginary); });
  for (auto* row : {&writing.real, &writing.imaginary})
    thin(*row, [&](const Text& t) { return touchesAny(t.covers, letters); });
}

// Lays out what `writing` asks for: its labels first, in their font, then the
// letters clear of them. Leaves the window's font at the letters'.
void layOut(PlaneWindow& w, Writing& writing) {
  PictureBox& box = w.box();
  const VistaDoPlano& v = w.view();
  if (writing.labelFont) {
    setLabelFont(box, writing.labelFont->size, writing.labelFont->bold);
    writing.imaginary = imaginaryLabels(w, writing.ys);
    // Where the real axis's labels next to 0 would run into the imaginary
    // axis's, the real axis takes a wider step rather than lose a label on one
    // side only, so that it still reads as a scale.
    double step = passoDosRotulos(realLabelRoom(w, writing.xs));
    writing.real = realLabels(w, writing.xs, writing.zeroToo, step);
    while (std::any_of(writing.real.begin(), writing.real.end(),
                       [&](const Text& t) { return touchesAny(t.covers, writing.imaginary); }) &&
           step < writing.xs.to - writing.xs.from) {
      step = widerStep(step);
      writing.real = realLabels(w, writing.xs, writing.zeroToo, step);
    }
  }
  // Where a letter does not fit beside the end of its axis, "x" goes above the
  // real axis and "y" to the right of the imaginary one.
  setLetterFont(box, writing.letterSize);
  const double xAt = v.XMaximo + v.MargemX + px(w, 2);
  writing.x = placeLetter(w, writing, QStringLiteral("x"),
                          {QPointF(xAt, -py(w, 5)), QPointF(xAt, py(w, 5) + std::abs(box.textHeight()))});
  const double yAt = v.YMaximo + v.MargemY + py(w, 9);
  if (writing.withY)
    writing.y = placeLetter(w, writing, QStringLiteral("y"), {QPointF(-px(w, 12), yAt), QPointF(px(w, 7), yAt)});
  giveWay(writing);
}

// The plane's writing with labels in `font` on the rows `xs` and `ys`, or
// without labels.
Writing planeWriting(PlaneWindow& w, double letterSize, std::optional<LabelFont> font, Range xs, Range ys) {
  Writing writing;
  writing.letterSize = letterSize;
  writing.labelFont = font;
  writing.xs = xs;
  writing.ys = ys;
  layOut(w, writing);
  return writing;
}

void drawLetters(PlaneWindow& w, const Writing& writing) {
  PictureBox& box = w.box();
  setLetterFont(box, writing.letterSize);
  box.setCurrentPosition(writing.x.x, writing.x.y);
  box.print(writing.x.text);
  if (!writing.withY) return;
  box.setCurrentPosition(writing.y.x, writing.y.y);
  box.print(writing.y.text);
}

// The ticks, then the two rows of labels, each with its font set before it.
void drawTicksAndLabels(PlaneWindow& w, const Writing& writing) {
  PictureBox& box = w.box();
  drawTicks(w, writing.xs, writing.ys, writing.zeroToo);
  const LabelFont font = *writing.labelFont;
  setLabelFont(box, font.size, font.bold);
  for (const Text& t : writing.real) printLabel(w, t);
  setLabelFont(box, font.size, font.bold);
  for (const Text& t : writing.imaginary) printLabel(w, t);
}

// Letters (unless the window keeps those it has), ticks and labels, over what
// the window shows.
void drawWriting(PlaneWindow& w, const Writing& writing, bool letters = true) {
  if (letters) drawLetters(w, writing);
  if (writing.labelFont) drawTicksAndLabels(w, writing);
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

// What the preparation writes, the letters at `letterSize` (on "REGIÕES 2" at
// the page's letter size): with labels unless the view is too wide for ticks.
Writing preparedWriting(PlaneWindow& w, double letterSize, bool ticks) {
  const VistaDoPlano& v = w.view();
  const bool marked = ticks && !(w.kind() == AxesKind::Standard && std::abs(v.XMaximo - v.XMinimo) > 50) &&
                      !(w.kind() == AxesKind::Trigonometric && !ticksStandApart(w));
  return planeWriting(w, w.kind() == AxesKind::Regions2 ? w.letterSize() : letterSize,
                      marked ? std::optional(labelFontOf(w)) : std::nullopt, wholeRange(v.XMinimo, v.XMaximo),
                      wholeRange(v.YMinimo, v.YMaximo));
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
  drawWriting(w, preparedWriting(w, box.fontSize(), ticks));
  if (ticks && w.kind() == AxesKind::Basics) box.setDrawWidth(1);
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
  Writing writing;
  writing.letterSize = box.fontSize();
  writing.withY = false;
  writing.labelFont = LabelFont{6, true};
  writing.xs = wholeRange(v.XMinimo, v.XMaximo);
  writing.zeroToo = true;
  layOut(w, writing);
  drawWriting(w, writing);
  box.setDrawWidth(1);
}

}  // namespace

double passoDosRotulos(double room) {
  if (!(room > 1)) return 1;
  for (double decade = 1; decade < 1e15; decade *= 10)
    for (double step : {2 * decade, 5 * decade, 10 * decade})
      if (step >= room) return step;
  return 1e15;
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
  const LabelFont font = labelFontOf(w);
  switch (w.kind()) {
    case AxesKind::Regions2:
      drawAxes(w);
      drawWriting(w, planeWriting(w, w.letterSize(), font, xs, ys));
      break;
    case AxesKind::Regions1:
      drawAxes(w);
      drawWriting(w, planeWriting(w, box.fontSize(), font, xs, ys));
      break;
    default:  // the basics windows: the letters are not written again
      box.setDrawWidth(1);
      drawAxes(w);
      drawWriting(w, planeWriting(w, box.fontSize(), font, xs, ys), false);
      box.setDrawWidth(1);
      break;
  }
}

std::vector<AxisText> axisTexts(PlaneWindow& w, double letterSize) {
  PictureBox& box = w.box();
  const QString name = box.fontName();
  const double size = box.fontSize();
  const bool bold = box.fontBold();
  const Writing writing = preparedWriting(w, letterSize, true);
  box.setFontName(name);
  box.setFontSize(size);
  box.setFontBold(bold);
  std::vector<AxisText> texts{{AxisText::Of::Letter, writing.x.text, writing.x.covers}};
  if (writing.withY) texts.push_back({AxisText::Of::Letter, writing.y.text, writing.y.covers});
  for (const Text& t : writing.real) texts.push_back({AxisText::Of::RealAxis, t.text, t.covers});
  for (const Text& t : writing.imaginary) texts.push_back({AxisText::Of::ImaginaryAxis, t.text, t.covers});
  return texts;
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
