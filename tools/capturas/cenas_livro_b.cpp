// The pictures of the instructions pages on the product, powers and division
// pages: each scene types the page's own example, presses what the page of the
// book tells the student to press, and crops the frame and the part of the
// drawing window that the text talks about.

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

#include "cena.h"

namespace tarvelos::capturas {

namespace {

// The part of a drawing window's picture that shows the plane rectangle
// [x0, x1] × [y0, y1], for a window whose view runs from -vista to vista on
// both axes (the window adds two margins of a fiftieth of the range each side).
QImage partePlano(const QImage& janela, double vista, double x0, double x1, double y0, double y1) {
  const double largura = 2 * vista * (1 + 4.0 / 50);
  const double px = janela.width() / largura;
  const double py = janela.height() / largura;
  const int l = std::max(0, static_cast<int>(std::floor(janela.width() / 2.0 + x0 * px)));
  const int r = std::min(janela.width(), static_cast<int>(std::ceil(janela.width() / 2.0 + x1 * px)));
  const int t = std::max(0, static_cast<int>(std::floor(janela.height() / 2.0 - y1 * py)));
  const int b = std::min(janela.height(), static_cast<int>(std::ceil(janela.height() / 2.0 - y0 * py)));
  return recortar(janela, l, t, r - l, b - t);
}

// A frame of a page with the red rectangle around it, in twips of the client area.
struct Moldura {
  int left, top, width, height;
};

// No text cursor blinking in a box of the picture.
QImage moldura(const Pagina& p, Moldura m) {
  semCursor();
  return p.zona(m.left, m.top, m.width, m.height);
}

// Product page (Form1): the red rectangles around its four frames.
constexpr Moldura kProdutoReal{9660, 120, 5475, 2055};
constexpr Moldura kProdutoI{9660, 2370, 5475, 2055};
constexpr Moldura kProdutoImaginario{9660, 4620, 5475, 2055};
constexpr Moldura kProdutoDeDois{9660, 6840, 5475, 3795};

// Powers page (Form2).
constexpr Moldura kPotenciasI{9660, 180, 5475, 2655};
constexpr Moldura kPotenciasImaginario{9660, 3360, 5475, 3075};
constexpr Moldura kPotenciasComplexo{9660, 6960, 5475, 3615};

// Division page (Form3).
constexpr Moldura kDivisaoReal{9660, 60, 5475, 1995};
constexpr Moldura kDivisaoImaginario{9660, 2100, 5475, 1935};
constexpr Moldura kDivisaoI{9660, 4080, 5475, 1935};
constexpr Moldura kDivisaoDeDois{9660, 6060, 5475, 2655};
constexpr Moldura kDivisaoInverso{9660, 8760, 5475, 1935};

}  // namespace

// ---- MULTIPLICAÇÃO DE TARVELOS ----------------------------------------------

// Product by a real, defaults 3-2i and 2, after "Calcular".
CENA("produto-real") {
  Pagina p("Form1");
  p.premir("Continuar4");
  return juntarLadoALado({moldura(p, kProdutoReal), partePlano(p.controlo("Picture1"), 12, -1.3, 6.3, -4.6, 0.75)});
}

// Product by i and its powers: "Dados", then the four picture buttons in turn.
CENA("produto-i") {
  Pagina p("Form1");
  p.premir("Dados5");
  p.premir("Command11");
  p.premir("Command8");
  p.premir("Command9");
  p.premir("Command10");
  return juntarLadoALado({moldura(p, kProdutoI), partePlano(p.controlo("Picture1"), 12, -3.3, 3.3, -3.3, 3.3)});
}

// Product by a pure imaginary, 2+i and 2i, after "Calcular": a product near
// enough to z1 for the drawing to stand beside the frame at its own size.
CENA("produto-imaginario") {
  Pagina p("Form1");
  p.escrever("Ztrês", "2+i");
  p.escrever("Zquatro", "2i");
  p.premir("Continuar6");
  return juntarLadoALado({moldura(p, kProdutoImaginario), partePlano(p.controlo("Picture1"), 12, -2.8, 2.6, -0.85, 4.6)});
}

// Product of two numbers, defaults 2+i and 2+2i, after "Calcular".
CENA("produto-dois") {
  Pagina p("Form1");
  p.premir("Continuar7");
  return juntarLadoALado({moldura(p, kProdutoDeDois), partePlano(p.controlo("Picture1"), 12, -1.5, 5, -0.74, 7.5)});
}

// Method 1, the five steps on the defaults.
CENA("produto-metodo1") {
  Pagina p("Form1");
  for (const char* b : {"Prod1", "Prod2", "Prod3", "Prod4", "Prod5"}) p.premir(b);
  return partePlano(p.controlo("Picture1"), 12, -2.6, 5, -0.74, 6.6);
}

// Method 2, the five steps on the defaults.
CENA("produto-metodo2") {
  Pagina p("Form1");
  for (const char* b : {"ProdA", "ProdB", "ProdC", "ProdD", "ProdE"}) p.premir(b);
  return partePlano(p.controlo("Picture1"), 12, -1.45, 3.2, -0.74, 8.6);
}

// ---- POTÊNCIAS DE NÚMEROS TARVELOS --------------------------------------------

// Powers of i, default n = 7, after "Calcular" (view -3..3).
CENA("potencias-i") {
  Pagina p("Form2");
  p.premir("Continuar1");
  return juntarLadoALado(
      {moldura(p, kPotenciasI), partePlano(p.controlo("Picture1"), 3, -0.4, 1.3, -1.12, 1.12)});
}

// Powers of a pure imaginary, 2i squared, after "Calcular": the result near
// enough to z for the drawing to stand beside the frame at its own size.
CENA("potencias-imaginario") {
  Pagina p("Form2");
  p.escrever("Zum", "2i");
  p.escrever("Num1", "2");
  p.premir("Continuar2");
  return juntarLadoALado({moldura(p, kPotenciasImaginario), partePlano(p.controlo("Picture1"), 12, -4.7, 0.6, -0.85, 2.6)});
}

// 5i squared: the view -26..26, too wide for ticks, and the values written
// beside the points, where no label of the axes lies under them.
CENA("potencias-imaginario-grande") {
  Pagina p("Form2");
  p.escrever("Zum", "5i");
  p.escrever("Num1", "2");
  p.premir("Continuar2");
  return partePlano(p.controlo("Picture1"), 26, -27, 3, -1.7, 6.0);
}

// Powers of a complex number, defaults 2+3i and 3, after "Calcular" (view -47..47, no ticks).
CENA("potencias-complexo") {
  Pagina p("Form2");
  p.premir("Continuar3");
  return moldura(p, kPotenciasComplexo);
}

// The same drawing: z near the origin, z³ far to the left, the values written by the axes.
CENA("potencias-complexo-desenho") {
  Pagina p("Form2");
  p.premir("Continuar3");
  return partePlano(p.controlo("Picture1"), 47, -49.5, 5, -2.5, 11.5);
}

// ---- DIVISÃO DE TARVELOS ----------------------------------------------------------

// Quotient by a real, defaults 6+4i and 2, after "Calcular".
CENA("divisao-real") {
  Pagina p("Form3");
  p.premir("Continuar8");
  return juntarLadoALado({moldura(p, kDivisaoReal), partePlano(p.controlo("Picture1"), 12, -1.0, 6.6, -0.8, 4.6)});
}

// Quotient by a pure imaginary, defaults 6+4i and 2i, after "Calcular".
CENA("divisao-imaginario") {
  Pagina p("Form3");
  p.premir("Continuar9");
  return juntarLadoALado(
      {moldura(p, kDivisaoImaginario), partePlano(p.controlo("Picture1"), 12, -1.0, 6.6, -3.3, 4.35)});
}

// Quotient by i and its powers: "Dados", then the four picture buttons.
CENA("divisao-i") {
  Pagina p("Form3");
  p.premir("Dados10");
  p.premir("Command11");
  p.premir("Command8");
  p.premir("Command9");
  p.premir("Command10");
  return juntarLadoALado({moldura(p, kDivisaoI), partePlano(p.controlo("Picture1"), 12, -3.3, 3.3, -3.2, 3.22)});
}

// Quotient of two numbers, defaults -14-5i and -3-2i, after "Calcular" (view -15..15).
CENA("divisao-dois") {
  Pagina p("Form3");
  p.premir("Continuar11");
  return moldura(p, kDivisaoDeDois);
}

// The five steps on the defaults.
CENA("divisao-passos") {
  Pagina p("Form3");
  for (const char* b : {"Div1", "Div2", "Div3", "Div4", "Div5"}) p.premir(b);
  return partePlano(p.controlo("Picture1"), 15, -15.7, 8.3, -6.6, 1.5);
}

// The inverse of 0.5+0.5i, after "Calcular": 1-i, twice as far from the origin
// as z, where its point does not hide its vector (that of the default 2-3i lies
// seven pixels from the origin).
CENA("divisao-inverso") {
  Pagina p("Form3");
  p.escrever("Text1", "0.5+0.5i");
  p.premir("Continuar12");
  return juntarLadoALado(
      {moldura(p, kDivisaoInverso), partePlano(p.controlo("Picture1"), 12, -1.6, 1.6, -1.6, 1.6)});
}

}  // namespace tarvelos::capturas
