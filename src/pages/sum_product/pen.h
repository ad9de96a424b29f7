#pragma once
// Drawing on a page's window the way these two pages do it: the pen's width,
// style and colour are the window's own and carry over from one handler to the
// next, so each handler sets only what it needs and draws with the rest as it
// finds it. Coordinates reach the window in single precision, as the page keeps
// them: a value beyond that range raises the overflow error, so that no
// infinity is ever drawn.

#include <initializer_list>

#include "plane/numbers.h"
#include "toolkit/picture_box.h"

namespace tarvelos::pages::soma_produto {

class Caneta {
 public:
  explicit Caneta(toolkit::PictureBox& box) : box_(box) {}

  Caneta& largura(int pixels);
  Caneta& pontilhada();
  Caneta& solida();
  // The window's pen colour (a palette index).
  Caneta& cor(int indice);

  // A dot as wide as the pen, in the pen colour or in a colour of its own
  // (which leaves the pen colour as it was).
  void ponto(double x, double y);
  void ponto(double x, double y, int cor);
  // A line with the pen, in the pen colour or in a colour of its own.
  void linha(double x1, double y1, double x2, double y2);
  void linha(double x1, double y1, double x2, double y2, int cor);

  // The given parts of x + yi in one colour, in the given order: the point
  // (width 7), the dotted projections onto the axes (width 1), the vector from
  // the origin (solid, width 2). The pen is left as the last part set it.
  void complexo(double x, double y, int cor, std::initializer_list<plane::Parte> partes);

 private:
  toolkit::PictureBox& box_;
};

}  // namespace tarvelos::pages::soma_produto
