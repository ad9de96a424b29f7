// The comments on the product of two tarvelos (both methods of the product
// page) and on the quotient of two tarvelos (the division page): one picture
// after each step, cut from the drawing window around the construction so
// that it shows at its own size, with the ticks that let a reader find every
// coordinate.

#include <QPainter>
#include <QWidget>

#include "cena.h"
#include "toolkit/picture_box.h"

namespace tarvelos::capturas {
namespace {

// The part of the drawing window that shows the plane rectangle
// [x0, x1] x [y0, y1], at the window's own scale.
QImage recortePlano(const Pagina& pagina, double x0, double y0, double x1, double y1) {
  const auto* janela = pagina.janela()->findChild<toolkit::PictureBox*>(QStringLiteral("Picture1"));
  const QImage imagem = pagina.controlo(QStringLiteral("Picture1"));
  const QPointF canto = janela->toDevice(x0, y1);
  const QPointF oposto = janela->toDevice(x1, y0);
  const int borda = janela->borderWidth();
  const int x = static_cast<int>(canto.x()) + borda, y = static_cast<int>(canto.y()) + borda;
  return recortar(imagem, x, y, static_cast<int>(oposto.x()) + borda - x, static_cast<int>(oposto.y()) + borda - y);
}

// The product page with two factors typed and the first `passos` steps of a
// row pressed ("Prod" for method 1, buttons Prod1..Prod5; "ProdL" for method 2,
// ProdA..ProdE).
void passosDoProduto(Pagina& p, bool metodo2, int passos, const QString& z1 = QString(),
                     const QString& z2 = QString()) {
  if (!z1.isEmpty()) p.escrever(QStringLiteral("Zcinco"), z1);
  if (!z2.isEmpty()) p.escrever(QStringLiteral("Zseis"), z2);
  for (int k = 1; k <= passos; ++k)
    p.premir(metodo2 ? QStringLiteral("Prod%1").arg(QChar('A' + k - 1)) : QStringLiteral("Prod%1").arg(k));
}

// The default factors 2+i and 2+2i: everything lies in -4.5..6.5 x -1.5..8.5.
QImage produtoPorOmissao(bool metodo2, int passos) {
  Pagina p(QStringLiteral("Form1"));
  passosDoProduto(p, metodo2, passos);
  return recortePlano(p, -4.5, -1.5, 6.5, 8.5);
}

// Each pixel made a square of four, for the details that a view draws too
// small to read.
QImage ampliarDuasVezes(const QImage& parte) {
  return parte.scaled(parte.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A small part of the same drawing, twice as large.
QImage produtoPorOmissaoDePerto(bool metodo2, int passos, double x0, double y0, double x1, double y1) {
  Pagina p(QStringLiteral("Form1"));
  passosDoProduto(p, metodo2, passos);
  return ampliarDuasVezes(recortePlano(p, x0, y0, x1, y1));
}

void passosDoQuociente(Pagina& p, int passos) {
  for (int k = 1; k <= passos; ++k) p.premir(QStringLiteral("Div%1").arg(k));
}

// The default quotient (-14-5i)/(-3-2i) in the view -15..15.
QImage quocientePorOmissao(int passos) {
  Pagina p(QStringLiteral("Form3"));
  passosDoQuociente(p, passos);
  return recortePlano(p, -15.5, -6.3, 7.5, 1.6);
}

// A small part of the same drawing, twice as large: the view -15..15 draws its
// details too small to read.
QImage quocientePorOmissaoDePerto(int passos, double x0, double y0, double x1, double y1) {
  Pagina p(QStringLiteral("Form3"));
  passosDoQuociente(p, passos);
  return ampliarDuasVezes(recortePlano(p, x0, y0, x1, y1));
}

// A box set in a line of text stands on the line's baseline and rises above
// the letters: a strip of white over it keeps it clear of the line above.
QImage comFolgaPorCima(const QImage& caixa, int folga = 4) {
  QImage imagem(caixa.width(), caixa.height() + folga, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter(&imagem).drawImage(0, folga, caixa);
  return imagem;
}

}  // namespace

// --- the product, method 1 ---------------------------------------------------

CENA("com-produto1-quadro") {
  Pagina p("Form1");
  return p.controlo("Frame2");
}

CENA("com-produto1-passo1") { return produtoPorOmissao(false, 1); }
CENA("com-produto1-passo2") { return produtoPorOmissao(false, 2); }
CENA("com-produto1-passo3") { return produtoPorOmissao(false, 3); }
CENA("com-produto1-passo4") { return produtoPorOmissao(false, 4); }

CENA("com-produto1-passo5") { return produtoPorOmissao(false, 5); }

// The result box after the last step, as the student reads it.
CENA("com-produto1-resultado") {
  Pagina p("Form1");
  passosDoProduto(p, false, 5);
  return p.controlo("Resultado");
}

CENA("com-produto1-outro-resultado") {
  Pagina p("Form1");
  passosDoProduto(p, false, 5, "3+i", "-1+2i");
  return p.controlo("Resultado");
}

// A factor with a negative real part: c·z1 points away from z1.
CENA("com-produto1-outro") {
  Pagina p("Form1");
  passosDoProduto(p, false, 5, "3+i", "-1+2i");
  return recortePlano(p, -6.8, -2.4, 4.5, 7.5);
}

// --- the product, method 2 ---------------------------------------------------

CENA("com-produto2-passo1") { return produtoPorOmissao(true, 1); }
CENA("com-produto2-passo2") { return produtoPorOmissao(true, 2); }
// The triangle 0, 1, z1 near the origin.
CENA("com-produto2-passo2-perto") { return produtoPorOmissaoDePerto(true, 2, -0.7, -0.7, 2.7, 1.7); }
CENA("com-produto2-passo3") { return produtoPorOmissao(true, 3); }
CENA("com-produto2-passo4") { return produtoPorOmissao(true, 4); }
CENA("com-produto2-passo5") { return produtoPorOmissao(true, 5); }

CENA("com-produto2-resultado") {
  Pagina p("Form1");
  passosDoProduto(p, true, 5);
  return p.controlo("Resultado");
}

// --- the quotient --------------------------------------------------------------

CENA("com-quociente-quadro") {
  Pagina p("Form3");
  return p.controlo("Frame2");
}

CENA("com-quociente-passo1") { return quocientePorOmissao(1); }
CENA("com-quociente-passo2") { return quocientePorOmissao(2); }
// The triangle 0, 1, z2 near the origin.
CENA("com-quociente-passo2-perto") { return quocientePorOmissaoDePerto(2, -4, -2.6, 1.6, 0.8); }
CENA("com-quociente-passo3") { return quocientePorOmissao(3); }
CENA("com-quociente-passo4") { return quocientePorOmissao(4); }
// The two lines crossing at q = 4 - i.
CENA("com-quociente-passo4-perto") { return quocientePorOmissaoDePerto(4, 1.5, -2.3, 7, 1); }
CENA("com-quociente-passo5") { return quocientePorOmissao(5); }

CENA("com-quociente-resultado") {
  Pagina p("Form3");
  passosDoQuociente(p, 5);
  return comFolgaPorCima(p.controlo("Resultado4"));
}

}  // namespace tarvelos::capturas
