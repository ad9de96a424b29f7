/*
 * Fills polygon and disc regions and draws lines and circles, turning plane coordinates into whole
 * pixels through the window's view and size. Discs and lines are first compared with a rectangle
 * around the visible area, so shapes far larger or farther away are replaced, trimmed or skipped.
 */
#include "pages/regions/region_fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "interpreter/arithmetic.h"
#include "plane/pixels.h"
#include "toolkit/regions.h"

namespace tarvelos::pages::regioes {

namespace {

// The whole pixel of a plane coordinate, halves to even; a value beyond the
// integers raises the overflow error rather than wrapping.
int colunaDe(const JanelaDePixels& j, double x) {
  return toInt32(plane::ConverterXParaPixel(j.vista, j.largura, x));
}
int linhaDe(const JanelaDePixels& j, double y) {
  return toInt32(plane::ConverterYParaPixel(j.vista, j.altura, y));
}

// The part of the plane that the window shows, as its scale has it.
struct Limites {
  double esquerda, direita, baixo, cima;
};

Limites limitesDaEscala(const toolkit::PictureBox& box) {
  const double x0 = box.scaleLeft(), x1 = box.scaleLeft() + box.scaleWidth();
  const double y0 = box.scaleTop(), y1 = box.scaleTop() + box.scaleHeight();
  // min and max put the edges in order whatever the sign of scaleWidth or scaleHeight.
  return {std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1)};
}

double cantoMaisLonge(Ponto c, const Limites& l) {
  // Taking the larger distance to either side in each direction picks the farthest corner: a
  // centre at (2, 0) with x from −10 to 10 gives dx = 12.
  const double dx = std::max(std::abs(l.esquerda - c.x), std::abs(l.direita - c.x));
  const double dy = std::max(std::abs(l.baixo - c.y), std::abs(l.cima - c.y));
  return std::hypot(dx, dy);
}

}  // namespace

void PreencherRegiao(const JanelaDePixels& janela, const Poligono& poligono, int estilo, const QColor& cor) {
  // The brush first, then the region; the region goes first, then the brush.
  const toolkit::Brush pincel(estilo, cor);
  std::vector<QPoint> vertices;
  vertices.reserve(poligono.size());
  for (const Ponto& v : poligono) vertices.emplace_back(colunaDe(janela, v.x), linhaDe(janela, v.y));
  // When Region::polygon yields no region, nothing is filled.
  const std::optional<toolkit::Region> regiao = toolkit::Region::polygon(vertices);
  if (regiao) toolkit::fillRegion(janela.box, *regiao, pincel);
}

void PreencherRegiaoEliptica(const JanelaDePixels& janela, Ponto c, double r, int estilo, const QColor& cor) {
  const plane::VistaDoPlano& v = janela.vista;
  const Limites l{v.XMinimo - 2 * v.MargemX, v.XMaximo + 2 * v.MargemX, v.YMinimo - 2 * v.MargemY,
                  v.YMaximo + 2 * v.MargemY};
  // A disc that reaches every corner covers the whole rectangle, so the rectangle itself is
  // filled. For example, centre (0, 0), rectangle ±12 and r = 20: 20 exceeds √288 ≈ 16.97.
  if (r >= cantoMaisLonge(c, l)) {
    PreencherRegiao(janela, {{l.esquerda, l.cima}, {l.direita, l.cima}, {l.direita, l.baixo}, {l.esquerda, l.baixo}},
                    estilo, cor);
    return;
  }
  // dx and dy are the gaps from the centre to the rectangle, zero when the centre is inside it. A
  // centre at (30, 0) with a right edge at 12 and r = 10 leaves a gap of 18, so the disc misses
  // the rectangle and nothing is filled.
  const double dx = std::max({l.esquerda - c.x, 0.0, c.x - l.direita});
  const double dy = std::max({l.baixo - c.y, 0.0, c.y - l.cima});
  if (std::hypot(dx, dy) > r) return;
  const toolkit::Brush pincel(estilo, cor);
  const toolkit::Region regiao = toolkit::Region::ellipse(colunaDe(janela, c.x - r), linhaDe(janela, c.y + r),
                                                          colunaDe(janela, c.x + r), linhaDe(janela, c.y - r));
  toolkit::fillRegion(janela.box, regiao, pincel);
}

void linhaNaJanela(toolkit::PictureBox& box, Ponto de, Ponto ate, const QColor& cor) {
  Limites l = limitesDaEscala(box);
  // The bounds are widened by one plane unit on each side, so a clipped line ends just outside the
  // visible area.
  l = {l.esquerda - 1, l.direita + 1, l.baixo - 1, l.cima + 1};
  const double dx = ate.x - de.x, dy = ate.y - de.y;
  double t0 = 0, t1 = 1;
  // Liang–Barsky clipping: p < 0 raises the entry t0, p > 0 lowers the exit t1, and p = 0
  // (parallel to that edge) keeps the line only if q ≥ 0. From (−20, 0) to (20, 0) with x bounds
  // −11 to 11, t0 = 0.225 and t1 = 0.775, giving ends (−11, 0) and (11, 0).
  const auto corta = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!(corta(-dx, de.x - l.esquerda) && corta(dx, l.direita - de.x) && corta(-dy, de.y - l.baixo) &&
        corta(dy, l.cima - de.y)))
    return;
  // Ends that were not clipped are kept exactly as given rather than recomputed from t.
  const Ponto a = t0 == 0 ? de : Ponto{de.x + t0 * dx, de.y + t0 * dy};
  const Ponto b = t1 == 1 ? ate : Ponto{de.x + t1 * dx, de.y + t1 * dy};
  box.line(a.x, a.y, b.x, b.y, cor);
}

void circuloNaJanela(toolkit::PictureBox& box, Ponto centro, double r, const QColor& cor) {
  const double longe = cantoMaisLonge(centro, limitesDaEscala(box));
  // A radius beyond the farthest corner puts the whole circle outside the window. The capped
  // circle, one unit beyond that corner, is outside too, so the picture is unchanged and the
  // radius stays bounded.
  box.circle(centro.x, centro.y, std::min(r, longe + 1), cor);
}

}  // namespace tarvelos::pages::regioes
