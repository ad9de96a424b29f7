/*
 * Caneta holds a reference to a PictureBox and changes that box's own pen state, so settings
 * persist between calls and between handlers. Its setters return *this so calls chain, as in
 * largura(2).solida(). Each drawing call passes every coordinate through simples before it reaches
 * the box.
 */
#include "pages/sum_product/pen.h"

#include "interpreter/arithmetic.h"
#include "toolkit/palette.h"

namespace tarvelos::pages::soma_produto {

namespace {

// The page keeps its coordinates in single precision: beyond that range the
// overflow error stops the handler before anything is drawn.
double simples(double v) { return static_cast<double>(toSingle(v)); }

}  // namespace

Caneta& Caneta::largura(int pixels) {
  box_.setDrawWidth(pixels);
  return *this;
}

Caneta& Caneta::pontilhada() {
  box_.setDrawStyle(toolkit::PenStyle::Dot);
  return *this;
}

Caneta& Caneta::solida() {
  box_.setDrawStyle(toolkit::PenStyle::Solid);
  return *this;
}

Caneta& Caneta::cor(int indice) {
  box_.setForeColour(toolkit::paletteColour(indice));
  return *this;
}

void Caneta::ponto(double x, double y) { box_.pset(simples(x), simples(y)); }
// The colour goes straight to pset, so the pen colour set by cor() is left unchanged.
void Caneta::ponto(double x, double y, int cor) {
  box_.pset(simples(x), simples(y), toolkit::paletteColour(cor));
}

void Caneta::linha(double x1, double y1, double x2, double y2) {
  box_.line(simples(x1), simples(y1), simples(x2), simples(y2));
}
void Caneta::linha(double x1, double y1, double x2, double y2, int cor) {
  box_.line(simples(x1), simples(y1), simples(x2), simples(y2), toolkit::paletteColour(cor));
}

void Caneta::complexo(double x, double y, int cor, std::initializer_list<plane::Parte> partes) {
  plane::DesenharComplexo(box_, simples(x), simples(y), cor, partes);
}

}  // namespace tarvelos::pages::soma_produto
