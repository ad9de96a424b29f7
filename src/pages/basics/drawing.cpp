/*
 * Draws points, lines, arcs and circles on a PictureBox in plane units. Every coordinate first
 * goes through simples, the single-precision value the drawing receives. exigirPixel then maps the
 * point to device pixels and raises the overflow error when a pixel is not finite or lies beyond
 * kPixelLimit. Only after both checks does the toolkit draw, in a palette colour or the pen
 * colour. TracosDoArrasto applies the same calls to one window through semFalhar, so an
 * interpreter error drops that single stroke instead of ending a drag.
 */
#include "pages/basics/drawing.h"

#include <cmath>

#include "interpreter/arithmetic.h"
#include "interpreter/errors.h"
#include "toolkit/palette.h"

namespace tarvelos::pages::basics {

namespace {

// The window places its strokes in whole pixels held as integers: a point that
// lies farther out than they reach (2^30, with room for the pen) cannot be
// drawn, like an infinite one.
constexpr double kPixelLimit = 1073741824.0;

void exigirPixel(const toolkit::PictureBox& box, double x, double y) {
  // The check is made on device coordinates, since the limit concerns the integer pixels the
  // window places.
  const QPointF d = box.toDevice(x, y);
  // A non-finite coordinate or one beyond 2^30 pixels raises the overflow error before anything
  // reaches the window.
  if (!std::isfinite(d.x()) || !std::isfinite(d.y()) || std::abs(d.x()) > kPixelLimit ||
      std::abs(d.y()) > kPixelLimit)
    raiseOverflow();
}

}  // namespace

double simples(double v) { return static_cast<double>(toSingle(v)); }

void ponto(toolkit::PictureBox& box, double x, double y, int cor) {
  const double sx = simples(x), sy = simples(y);
  exigirPixel(box, sx, sy);
  box.pset(sx, sy, toolkit::paletteColour(cor));
}

void linha(toolkit::PictureBox& box, double x1, double y1, double x2, double y2, int cor) {
  // All four values are converted before either end is checked, so a line with a bad end draws
  // nothing at all.
  const double a = simples(x1), b = simples(y1), c = simples(x2), d = simples(y2);
  exigirPixel(box, a, b);
  exigirPixel(box, c, d);
  box.line(a, b, c, d, toolkit::paletteColour(cor));
}

void linha(toolkit::PictureBox& box, double x1, double y1, double x2, double y2) {
  const double a = simples(x1), b = simples(y1), c = simples(x2), d = simples(y2);
  exigirPixel(box, a, b);
  exigirPixel(box, c, d);
  box.line(a, b, c, d);
}

// Each projection goes through linha; if the first line raises, the second is never drawn.
void projeccoes(toolkit::PictureBox& box, double x, double y) {
  linha(box, x, y, x, 0);
  linha(box, x, y, 0, y);
}

void projeccoes(toolkit::PictureBox& box, double x, double y, int cor) {
  linha(box, x, y, x, 0, cor);
  linha(box, x, y, 0, y, cor);
}

void arco(toolkit::PictureBox& box, double raio, int cor, double inicio, double fim) {
  const double r = simples(raio);
  const double a0 = simples(inicio), a1 = simples(fim);
  // Written as !(r > 0) so that a NaN radius draws nothing too.
  if (!(r > 0)) return;
  // The point (r, r) is a corner of the square around the circle, so checking it bounds every
  // point the arc or circle touches.
  exigirPixel(box, r, r);
  box.arc(0, 0, r, toolkit::paletteColour(cor), a0, a1);
}

void circulo(toolkit::PictureBox& box, double raio, int cor) {
  const double r = simples(raio);
  if (!(r > 0)) return;
  exigirPixel(box, r, r);
  box.circle(0, 0, r, toolkit::paletteColour(cor));
}

// Only InterpreterError is caught; any other exception still leaves the action.
void semFalhar(const std::function<void()>& accao) {
  try {
    accao();
  } catch (const InterpreterError&) {
  }
}

void TracosDoArrasto::linha(double x1, double y1, double x2, double y2, int cor) const {
  semFalhar([&] { basics::linha(box_, x1, y1, x2, y2, cor); });
}

void TracosDoArrasto::linha(double x1, double y1, double x2, double y2) const {
  semFalhar([&] { basics::linha(box_, x1, y1, x2, y2); });
}

void TracosDoArrasto::ponto(double x, double y, int cor) const {
  semFalhar([&] { basics::ponto(box_, x, y, cor); });
}

// Unlike the free projeccoes, each line is guarded on its own, so one that cannot be drawn does
// not prevent the other.
void TracosDoArrasto::projeccoes(double x, double y) const {
  linha(x, y, x, 0);
  linha(x, y, 0, y);
}

void TracosDoArrasto::projeccoes(double x, double y, int cor) const {
  linha(x, y, x, 0, cor);
  linha(x, y, 0, y, cor);
}

}  // namespace tarvelos::pages::basics
