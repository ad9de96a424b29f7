#pragma once
// Drawing on the page's windows in plane units as the page does it: every
// coordinate, radius and angle is handed over as a single-precision value, and
// one beyond that range (or beyond what the window can place in pixels) raises
// the overflow error, so that no infinity ever reaches the window.

#include <functional>

#include "toolkit/picture_box.h"

namespace tarvelos::pages::basics {

// The value as the drawing receives it.
double simples(double v);

// A point of the pen's width in palette colour `cor`.
void ponto(toolkit::PictureBox& box, double x, double y, int cor);
// A line in palette colour `cor`, or in the pen colour.
void linha(toolkit::PictureBox& box, double x1, double y1, double x2, double y2, int cor);
void linha(toolkit::PictureBox& box, double x1, double y1, double x2, double y2);
// The lines from (x, y) to its projections on the two axes, in the pen's
// colour or in palette colour `cor`.
void projeccoes(toolkit::PictureBox& box, double x, double y);
void projeccoes(toolkit::PictureBox& box, double x, double y, int cor);
// The arc about the origin from `inicio` to `fim` radians, counter-clockwise.
// A radius that is not above 0 draws nothing.
void arco(toolkit::PictureBox& box, double raio, int cor, double inicio, double fim);
// The whole circle about the origin; nothing for a radius not above 0.
void circulo(toolkit::PictureBox& box, double raio, int cor);

// One drawing action of a drag: one that cannot be drawn is left out, and the
// drag goes on with the next.
void semFalhar(const std::function<void()>& accao);

// The strokes of a drag in one window, each left out on its own when it cannot
// be drawn.
class TracosDoArrasto {
 public:
  explicit TracosDoArrasto(toolkit::PictureBox& box) : box_(box) {}
  void linha(double x1, double y1, double x2, double y2, int cor) const;
  void linha(double x1, double y1, double x2, double y2) const;
  void ponto(double x, double y, int cor) const;
  void projeccoes(double x, double y) const;
  void projeccoes(double x, double y, int cor) const;

 private:
  toolkit::PictureBox& box_;
};

}  // namespace tarvelos::pages::basics
