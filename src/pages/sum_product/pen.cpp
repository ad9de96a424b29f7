#include "pages/sum_product/pen.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

#include "interpreter/arithmetic.h"
#include "toolkit/palette.h"

namespace tarvelos::pages::soma_produto {

namespace {

// How far past the window's edges a stroke is kept whole: beyond it a line is
// cut short (a later step may draw a construction of a wide view onto a
// narrower one, whose far ends lie thousands of windows away).
constexpr double kFolga = 64;

QRectF areaUtil(const toolkit::PictureBox& box) {
  return QRectF(-kFolga, -kFolga, box.interiorWidth() + 2 * kFolga, box.interiorHeight() + 2 * kFolga);
}

// Cuts the segment p-q to the rectangle (Liang-Barsky); false when nothing is left.
bool cortar(QPointF& p, QPointF& q, const QRectF& r) {
  double t0 = 0, t1 = 1;
  const double dx = q.x() - p.x(), dy = q.y() - p.y();
  const double pe[4] = {-dx, dx, -dy, dy};
  const double qe[4] = {p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()};
  for (int k = 0; k < 4; ++k) {
    if (pe[k] == 0) {
      if (qe[k] < 0) return false;
      continue;
    }
    const double t = qe[k] / pe[k];
    if (pe[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const QPointF a(p.x() + t0 * dx, p.y() + t0 * dy);
  const QPointF b(p.x() + t1 * dx, p.y() + t1 * dy);
  p = a;
  q = b;
  return true;
}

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

void Caneta::ponto(double x, double y) { marcar(x, y, box_.foreColour()); }
void Caneta::ponto(double x, double y, int cor) { marcar(x, y, toolkit::paletteColour(cor)); }

void Caneta::linha(double x1, double y1, double x2, double y2) { tracar(x1, y1, x2, y2, box_.foreColour()); }
void Caneta::linha(double x1, double y1, double x2, double y2, int cor) {
  tracar(x1, y1, x2, y2, toolkit::paletteColour(cor));
}

void Caneta::complexo(double x, double y, int cor, std::initializer_list<plane::Parte> partes) {
  for (plane::Parte parte : partes) {
    switch (parte) {
      case plane::Parte::Ponto:
        largura(7).ponto(x, y, cor);
        break;
      case plane::Parte::Projeccoes:
        pontilhada().largura(1);
        linha(x, 0, x, y, cor);
        linha(0, y, x, y, cor);
        break;
      case plane::Parte::Vector:
        solida().largura(2).linha(0, 0, x, y, cor);
        break;
    }
  }
}

void Caneta::marcar(double x, double y, const QColor& cor) {
  x = simples(x);
  y = simples(y);
  if (!areaUtil(box_).contains(box_.toDevice(x, y))) return;  // nothing of it would show
  box_.pset(x, y, cor);
}

void Caneta::tracar(double x1, double y1, double x2, double y2, const QColor& cor) {
  x1 = simples(x1);
  y1 = simples(y1);
  x2 = simples(x2);
  y2 = simples(y2);
  const QRectF area = areaUtil(box_);
  QPointF p = box_.toDevice(x1, y1), q = box_.toDevice(x2, y2);
  if (!area.contains(p) || !area.contains(q)) {
    if (!cortar(p, q, area)) return;
    const QPointF a = box_.toUser(p), b = box_.toUser(q);
    x1 = a.x();
    y1 = a.y();
    x2 = b.x();
    y2 = b.y();
  }
  box_.line(x1, y1, x2, y2, cor);
}

}  // namespace tarvelos::pages::soma_produto
