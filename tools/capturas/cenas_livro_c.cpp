// Pictures of the instructions pages on the roots page, the trigonometric
// form page and the two viewers.

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "cena.h"
#include "toolkit/picture_box.h"

namespace tarvelos::capturas {

namespace {

// Pixels of a control at the standard size: 15 twips each.
int px(int twips) { return twips / 15; }

// Bands of one picture (top and bottom in twips of the control), one under the
// other: a tall frame without its empty stretches.
QImage faixas(const QImage& imagem, const std::vector<std::pair<int, int>>& bandas) {
  int altura = 0;
  for (auto [topo, fundo] : bandas) altura += px(fundo) - px(topo);
  QImage junta(imagem.width(), altura, QImage::Format_RGB32);
  junta.fill(Qt::white);
  QPainter p(&junta);
  int y = 0;
  for (auto [topo, fundo] : bandas) {
    const int h = px(fundo) - px(topo);
    p.drawImage(0, y, imagem, 0, px(topo), imagem.width(), h);
    y += h;
  }
  return junta;
}

// A frame of the roots page with the red rectangle around it.
QImage quadroDasRaizes(const Pagina& p, int topo) { return p.zona(9600, topo, 5560, 3435); }

}  // namespace

// ---- RAÍZES DE TARVELOS ----

CENA("raizes-18") {
  Pagina p(QStringLiteral("Form5"));
  p.premir(QStringLiteral("Continuar18"));
  semCursor();
  // The first quadrant at its own size: i and the first two roots.
  return juntarLadoALado({quadroDasRaizes(p, 120), parteDoPlano(p, -0.15, 1.15, 1.1, -0.3)});
}

// The eight roots of 4 (third frame, view -5..5): an octagon that is whole at its own size.
CENA("raizes-poligono") {
  Pagina p(QStringLiteral("Form5"));
  p.escrever(QStringLiteral("Ztrês"), QStringLiteral("4"));
  p.escrever(QStringLiteral("Número3"), QStringLiteral("8"));
  p.premir(QStringLiteral("Continuar20"));
  return parteDoPlano(p, -1.5, 1.5, 1.5, -1.5);
}

CENA("raizes-19") {
  Pagina p(QStringLiteral("Form5"));
  // -8i with index 3: the window -9..9 leaves the circle of the roots small
  // enough to be shown whole at its own size.
  p.escrever(QStringLiteral("Zdois"), QStringLiteral("-8i"));
  p.escrever(QStringLiteral("Número2"), QStringLiteral("3"));
  p.premir(QStringLiteral("Continuar19"));
  return parteDoPlano(p, -2.5, 2.5, 2.5, -2.5);
}

CENA("raizes-20") {
  Pagina p(QStringLiteral("Form5"));
  p.premir(QStringLiteral("Continuar20"));
  semCursor();
  // The circle of the roots at its own size, so that the labels of the ticks can be read.
  return juntarLadoALado({quadroDasRaizes(p, 7140), parteDoPlano(p, -1.85, 1.9, 1.85, -1.85)});
}

// ---- FORMA TRIGONOMÉTRICA ----

CENA("trig-separadores") {
  Pagina p(QStringLiteral("Form11"));
  return p.zona(9660, 60, 5475, 420);
}

CENA("trig-conversao") {
  Pagina p(QStringLiteral("Form11"));
  p.premir(QStringLiteral("Calcular22"));
  p.premir(QStringLiteral("Calcular21"));
  const std::vector<std::pair<int, int>> bandas = {{0, 1170}, {1560, 2100}};
  const QImage quadros =
      empilhar({faixas(p.controlo(QStringLiteral("FrameTrigonometricaEmAlgebrica")), bandas),
                faixas(p.controlo(QStringLiteral("FrameAlgebricaEmTrigonometrica")), bandas)});
  semCursor();
  // The quadrant of 8 cis (5pi/4) at its own size: the arc of the circle, the segment and the point.
  return juntarLadoALado({quadros, parteDoPlano(p, -8.6, 0.8, 1.1, -8.55)});
}

CENA("trig-produto") {
  Pagina p(QStringLiteral("Form11"));
  p.escolherSeparador(QStringLiteral("Produto"));
  p.premir(QStringLiteral("Continuar23"));
  const QImage quadro = faixas(p.controlo(QStringLiteral("FrameProduto")), {{0, 210}, {900, 1680}, {1980, 2760}, {3180, 4080}, {4680, 5190}});
  semCursor();
  // The three numbers at their own size (the circles go on beyond the crop).
  return juntarLadoALado({quadro, parteDoPlano(p, -6.4, 5.5, 2.2, -1.6)});
}

CENA("trig-potencia") {
  Pagina p(QStringLiteral("Form11"));
  p.escolherSeparador(QStringLiteral("Potência"));
  p.premir(QStringLiteral("Continuar25"));
  const QImage quadro = faixas(p.controlo(QStringLiteral("FramePotência")), {{0, 210}, {540, 1860}, {2580, 3480}, {4080, 4590}});
  semCursor();
  // The result at its own size: the point 8 on the positive real semi-axis, on its circle.
  return juntarLadoALado({quadro, parteDoPlano(p, -0.12, 4.3, 8.45, -4.3)});
}

// A root whose window keeps -12..12, so that its circle stands at its own size:
// the frame down to "Calcular", and the part of the window around the origin.
static void raizDe8cisPi(Pagina& p) {
  p.escolherSeparador(QStringLiteral("Raiz"));
  p.escrever(QStringLiteral("Zoito"), QStringLiteral("8 cis (pi)"));
  p.premir(QStringLiteral("Continuar26"));
  semCursor();
}

CENA("trig-raiz") {
  Pagina p(QStringLiteral("Form11"));
  raizDe8cisPi(p);
  return faixas(p.controlo(QStringLiteral("FrameRaiz")), {{0, 210}, {330, 1650}, {2100, 4590}});
}

CENA("trig-raiz-plano") {
  Pagina p(QStringLiteral("Form11"));
  raizDe8cisPi(p);
  return parteDoPlano(p, -2.6, 2.6, 2.6, -2.6);
}

// ---- As janelas de instruções e de comentários ----

CENA("janelas-rodape") {
  Pagina p(QStringLiteral("Form7"));
  for (int k = 1; k < 20; ++k) p.premir(QStringLiteral("SetaD"));
  return p.zona(400, 9560, 8400, 480);
}

}  // namespace tarvelos::capturas
