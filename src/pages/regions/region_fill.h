#pragma once
// `PreencherRegiao`: a polygon or a disc of the plane filled in a drawing window
// with a brush of the chosen pattern and colour, through the region layer in
// device pixels; and the window's lines and circles kept to what can show.

#include <QColor>

#include "pages/regions/region_geometry.h"
#include "plane/plane_window.h"
#include "toolkit/picture_box.h"

namespace tarvelos::pages::regioes {

// A drawing window as the fills see it: the box, the page's view and the size
// in pixels that the page took at its load.
struct JanelaDePixels {
  toolkit::PictureBox& box;
  const plane::VistaDoPlano& vista;
  int largura;
  int altura;
};

// The polygon, its vertices turned into whole pixels (halves to even), filled by
// the odd-even rule.
void PreencherRegiao(const JanelaDePixels& janela, const Poligono& poligono, int estilo, const QColor& cor);

// The disc of centre c and radius r: the ellipse region of its bounding box. A
// disc that covers the whole window fills it and one that misses it fills
// nothing, whatever its size, so that no pixel beyond reach is computed.
void PreencherRegiaoEliptica(const JanelaDePixels& janela, Ponto c, double r, int estilo, const QColor& cor);

// A line in the window's pen, left out where it lies beyond the window's edges
// by more than a unit (a bound of any size draws what can be seen of it).
void linhaNaJanela(toolkit::PictureBox& box, Ponto de, Ponto ate, const QColor& cor);

// The window's circle, with its fill style; a circle that goes round the whole
// window far outside it is drawn as one just outside it, which shows the same.
void circuloNaJanela(toolkit::PictureBox& box, Ponto centro, double r, const QColor& cor);

}  // namespace tarvelos::pages::regioes
