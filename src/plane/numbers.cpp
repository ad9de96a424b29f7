/*
 * Draws the parts of one complex number on a picture box in a palette colour. Each helper sets the
 * pen width, and the line helpers also the style, before drawing; DesenharComplexo calls them in
 * the order given, so later parts draw over earlier ones.
 */
#include "plane/numbers.h"

#include "toolkit/palette.h"

namespace tarvelos::plane {

using toolkit::PenStyle;

void desenharPonto(toolkit::PictureBox& box, double x, double y, int colour, int width) {
  box.setDrawWidth(width);
  box.pset(x, y, toolkit::paletteColour(colour));
}

void desenharProjeccoes(toolkit::PictureBox& box, double x, double y, int colour) {
  box.setDrawStyle(PenStyle::Dot);
  box.setDrawWidth(1);
  const QColor c = toolkit::paletteColour(colour);
  // Vertical segment to the real axis first, then horizontal to the imaginary axis.
  box.line(x, 0, x, y, c);
  box.line(0, y, x, y, c);
}

void desenharVector(toolkit::PictureBox& box, double x, double y, int colour, int width) {
  box.setDrawStyle(PenStyle::Solid);
  box.setDrawWidth(width);
  box.line(0, 0, x, y, toolkit::paletteColour(colour));
}

void DesenharComplexo(toolkit::PictureBox& box, double x, double y, int colour,
                      std::initializer_list<Parte> parts) {
  for (Parte part : parts) {
    switch (part) {
      case Parte::Ponto: desenharPonto(box, x, y, colour); break;
      case Parte::Projeccoes: desenharProjeccoes(box, x, y, colour); break;
      case Parte::Vector: desenharVector(box, x, y, colour); break;
    }
  }
}

}  // namespace tarvelos::plane
