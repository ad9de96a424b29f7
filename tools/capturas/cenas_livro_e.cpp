// Pictures of the comments book: the first pages (whom the program is for, i as
// a quarter turn, what the drags of INÍCIO show), the regions pages with their
// worked examples, and the last pages (further questions, the closing cartoon).

#include <QApplication>
#include <QFont>
#include <QWidget>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "cena.h"
#include "pages/basics/form12.h"
#include "toolkit/fonts.h"
#include "toolkit/palette.h"
#include "toolkit/picture_box.h"

namespace tarvelos::capturas {
namespace {

// "Cor do gráfico", with the colour dialog answered as a student who picks `cor`.
void escolherCorDoGrafico(Pagina& p, const QColor& cor) {
  responderCor(cor);
  p.premir(QStringLiteral("CorDoGráfico"));
}

// A square of the plane cut out of a drawing window's picture: the window shows
// the view -12..12 with two margins of 0.48 on each side, 25.92 units across.
QImage recortarPlano(const QImage& janela, double xMin, double xMax, double yMin, double yMax) {
  const double porUnidade = janela.width() / 25.92;
  const double cx = janela.width() / 2.0;
  const double cy = janela.height() / 2.0;
  const int x0 = static_cast<int>(std::lround(cx + xMin * porUnidade));
  const int x1 = static_cast<int>(std::lround(cx + xMax * porUnidade));
  const int y0 = static_cast<int>(std::lround(cy - yMax * porUnidade));
  const int y1 = static_cast<int>(std::lround(cy - yMin * porUnidade));
  return recortar(janela, x0, y0, x1 - x0, y1 - y0);
}

// --- INÍCIO ---------------------------------------------------------------------------------

// The turns run fast in a scene: the picture is what stays at the end of each.
struct TempoRapido {
  TempoRapido() { pages::basics::Form12::setFactorDeTempo(0.02); }
  ~TempoRapido() { pages::basics::Form12::setFactorDeTempo(1.0); }
};

// "Definir i" after step 6: the number line, the two halves of the vertical
// axis and the four products, 4 × (−1), 4 × i, 4 × i × i, 4 × i × i × i.
CENA("com-geral-definir-i") {
  TempoRapido rapido;
  Pagina p(QStringLiteral("Form12"));
  p.premir(QStringLiteral("Botão1"));
  p.esperar(800);
  p.premir(QStringLiteral("Botão2"));
  for (int passo = 3; passo <= 6; ++passo) {
    p.premir(QStringLiteral("Botão%1").arg(passo));
    p.esperar(800);
  }
  return recortarPlano(p.controlo(QStringLiteral("Picture8")), -5.5, 5.5, -5.1, 5.1);
}

// "Multiplicação" of INÍCIO with z1 = 2 + 2i and z2 = i: the product is z1
// turned a quarter turn.
CENA("com-geral-multiplicacao-por-i") {
  Pagina p(QStringLiteral("Form12"));
  p.escolherSeparador(QStringLiteral("Multiplicação"));
  p.escrever(QStringLiteral("ValorA6"), QStringLiteral("0"));
  p.escrever(QStringLiteral("ValorB6"), QStringLiteral("1"));
  p.premir(QStringLiteral("Command12"));
  p.janela()->findChild<QWidget*>(QStringLiteral("Command12"))->setFocus();
  const QImage janela = recortarPlano(p.controlo(QStringLiteral("Picture6")), -4.25, 4.25, -1.6, 4.5);
  const QImage quadro = p.controlo(QStringLiteral("Frame1(6)"));
  return juntarLadoALado({janela, recortar(quadro, 0, 0, quadro.width(), janela.height())});
}

// --- REGIÕES ---------------------------------------------------------------------------------

// The pattern list of "REGIÕES 2": item 1 "Nenhuma", then the six hatchings.
enum Padrao { Nenhuma = 1, Horizontais = 2, Verticais = 3, DescendoADireita = 4, SubindoADireita = 5 };

void escolherPadrao(Pagina& p, Padrao padrao) { p.escolherNaLista(QStringLiteral("ImageCombo1"), padrao - 1); }

QColor vermelho() { return QColor(220, 0, 0); }

// The part of a drawing window that shows the plane rectangle [x0, x1] x [y0, y1],
// at the window's own scale.
QImage recorteDaJanela(const Pagina& p, const QString& nome, double x0, double y0, double x1, double y1) {
  const auto* janela = p.janela()->findChild<toolkit::PictureBox*>(nome);
  const QImage imagem = p.controlo(nome);
  const int borda = janela->borderWidth();
  const QPointF canto = janela->toDevice(x0, y1);
  const QPointF oposto = janela->toDevice(x1, y0);
  const int x = static_cast<int>(canto.x()) + borda, y = static_cast<int>(canto.y()) + borda;
  return recortar(imagem, x, y, static_cast<int>(oposto.x()) + borda - x, static_cast<int>(oposto.y()) + borda - y);
}

// "REGIÕES 1": the condition of type 1 as the page brings it, |z − (2−3i)| ? 4,
// with "=" in window 1, "<" in window 2, "<=" in window 3 and ">" in window 4;
// of each window, the square around the disc, at its own size, in the windows'
// order on the page.
CENA("com-regioes-quatro-janelas") {
  Pagina p(QStringLiteral("Form10"));
  const char* operadores[] = {"Command1", "Command2", "Command3", "Command4"};
  const char* janelas[] = {"Command37", "Command36", "Command35", "Command14"};
  for (int k = 0; k < 4; ++k) {
    p.premir(QString::fromUtf8(operadores[k]));
    p.premir(QString::fromUtf8(janelas[k]));
  }
  // A grey line round each cut, where the windows part on the page.
  std::vector<QImage> discos;
  for (int n = 1; n <= 4; ++n) {
    QImage disco = recorteDaJanela(p, QStringLiteral("Picture1(%1)").arg(n), -2.85, -7.45, 6.3, 1.7);
    QPainter g(&disco);
    g.setPen(QColor(128, 128, 128));
    g.drawRect(disco.rect().adjusted(0, 0, -1, -1));
    discos.push_back(disco);
  }
  return empilhar({juntarLadoALado({discos[0], discos[1]}), juntarLadoALado({discos[2], discos[3]})}, 8);
}

// The letters of the plane one size up, so that the cut-out squares read well;
// "Apagar" then draws the plane again with them (the axes drawn before each
// region would otherwise write the new labels over the old).
void letraMaior(Pagina& p) {
  p.escrever(QStringLiteral("Letra"), QStringLiteral("8"));
  p.premir(QStringLiteral("Apagar(1)"));
}

// Example 1: |z − (1+i)| <= 3 and Re(z − 0) >= 0.
void exemplo1(Pagina& p) {
  letraMaior(p);
  p.escrever(QStringLiteral("Zum"), QStringLiteral("1+i"));
  p.escrever(QStringLiteral("Zdois"), QStringLiteral("3"));
  p.premir(QStringLiteral("Command3"));
  p.premir(QStringLiteral("Command6"));
  escolherPadrao(p, Verticais);
  escolherCorDoGrafico(p, vermelho());
  p.escrever(QStringLiteral("Zcinco"), QStringLiteral("0"));
  p.escrever(QStringLiteral("Zseis"), QStringLiteral("0"));
  p.premir(QStringLiteral("Command15"));
  p.premir(QStringLiteral("Command14"));
}

// The conditions as typed, without the frames' buttons "Desenhar" and "Apagar",
// beside the part of the window where the region lies.
QImage condicoesEJanela(Pagina& p, std::initializer_list<const char*> molduras, const QImage& janela) {
  if (QWidget* foco = QApplication::focusWidget()) foco->clearFocus();
  std::vector<QImage> condicoes;
  for (const char* nome : molduras) {
    const QImage m = p.controlo(QString::fromUtf8(nome));
    condicoes.push_back(recortar(m, 0, 0, 308, m.height()));
  }
  return juntarLadoALado({empilhar(condicoes, 6, Alinhamento::Centro), janela});
}

CENA("com-regioes-exemplo1") {
  Pagina p(QStringLiteral("Form13"));
  exemplo1(p);
  return condicoesEJanela(p, {"Frame1", "Frame3"},
                          recortarPlano(p.controlo(QStringLiteral("Picture1")), -3.5, 6, -3.3, 5.3));
}

// Example 2: the annulus 2 <= |z − (−1+i)| <= 5, as two conditions of type 1.
void exemplo2(Pagina& p) {
  letraMaior(p);
  p.escrever(QStringLiteral("Zum"), QStringLiteral("-1+i"));
  p.escrever(QStringLiteral("Zdois"), QStringLiteral("5"));
  p.premir(QStringLiteral("Command3"));
  p.premir(QStringLiteral("Command6"));
  escolherPadrao(p, Verticais);
  escolherCorDoGrafico(p, vermelho());
  p.escrever(QStringLiteral("Zdois"), QStringLiteral("2"));
  p.premir(QStringLiteral("Command5"));
  p.premir(QStringLiteral("Command6"));
}

CENA("com-regioes-exemplo2") {
  Pagina p(QStringLiteral("Form13"));
  exemplo2(p);
  return recortarPlano(p.controlo(QStringLiteral("Picture1")), -7.4, 5.4, -5.4, 7.4);
}

// Example 3: the sector 0 <= arg(z − (−2−2i)) < pi/4 cut by Re(z − 0) <= 4.
void exemplo3(Pagina& p) {
  letraMaior(p);
  p.escrever(QStringLiteral("Zdez"), QStringLiteral("0"));
  p.escrever(QStringLiteral("Znove"), QStringLiteral("-2-2i"));
  p.escrever(QStringLiteral("Zonze"), QStringLiteral("pi/4"));
  p.premir(QStringLiteral("Command29"));
  p.premir(QStringLiteral("Command28"));
  p.premir(QStringLiteral("Command26"));
  escolherPadrao(p, Verticais);
  escolherCorDoGrafico(p, vermelho());
  p.escrever(QStringLiteral("Zcinco"), QStringLiteral("0"));
  p.escrever(QStringLiteral("Zseis"), QStringLiteral("4"));
  p.premir(QStringLiteral("Command17"));
  p.premir(QStringLiteral("Command14"));
}

CENA("com-regioes-exemplo3") {
  Pagina p(QStringLiteral("Form13"));
  exemplo3(p);
  return condicoesEJanela(p, {"Frame5", "Frame3"},
                          recortarPlano(p.controlo(QStringLiteral("Picture1")), -3.6, 6, -3.4, 5.6));
}

// Example 1 cut once more: |z − 0| <= |z − (2+2i)|, the points nearer to 0.
void exemplo1Cortado(Pagina& p) {
  exemplo1(p);
  escolherPadrao(p, SubindoADireita);
  escolherCorDoGrafico(p, QColor(0, 150, 0));
  p.escrever(QStringLiteral("Ztrês"), QStringLiteral("0"));
  p.escrever(QStringLiteral("Zquatro"), QStringLiteral("2+2i"));
  p.premir(QStringLiteral("Command11"));
  p.premir(QStringLiteral("Command8"));
}

CENA("com-regioes-cortar") {
  Pagina p(QStringLiteral("Form13"));
  exemplo1Cortado(p);
  return recortarPlano(p.controlo(QStringLiteral("Picture1")), -3.5, 6, -3.3, 5.3);
}

// --- further questions ---------------------------------------------------------------------

// "RAÍZES": the sixth roots of i, as the page brings them; the view is -2..2,
// and the picture keeps, at the window's own size, the square around the unit
// circle.
CENA("com-geral-raizes") {
  Pagina p(QStringLiteral("Form5"));
  p.premir(QStringLiteral("Continuar18"));
  return recorteDaJanela(p, QStringLiteral("Picture1"), -1.07, -1.07, 1.07, 1.07);
}

// |z − 1| < |z + 1| hatched (its boundary, |z − 1| = |z + 1|, is the imaginary
// axis), and the circle of |z − 1| = 2|z + 1|, centre −5/3 and radius 4/3.
CENA("com-regioes-mediatriz") {
  Pagina p(QStringLiteral("Form13"));
  letraMaior(p);
  p.escrever(QStringLiteral("Ztrês"), QStringLiteral("1"));
  p.escrever(QStringLiteral("Zquatro"), QStringLiteral("-1"));
  p.premir(QStringLiteral("Command12"));
  p.premir(QStringLiteral("Command8"));
  escolherCorDoGrafico(p, QColor(0, 150, 0));
  p.escrever(QStringLiteral("Zum"), QStringLiteral("-5/3"));
  p.escrever(QStringLiteral("Zdois"), QStringLiteral("1.3333"));
  p.premir(QStringLiteral("Command1"));
  p.premir(QStringLiteral("Command6"));
  return recortarPlano(p.controlo(QStringLiteral("Picture1")), -4.45, 4.2, -3.6, 3.6);
}

// --- the closing cartoon -------------------------------------------------------------------

// One of the four friends of the round: a round body with a face and its name,
// written as in a formula (an italic i with its dot, never a bar). The friend
// who winks shuts one eye into an arc, its lashes up.
void amigo(QPainter& g, QPointF centro, const QColor& cor, const QString& nome, bool piscar = false) {
  constexpr double r = 27;
  g.setPen(QPen(cor.darker(150), 2));
  g.setBrush(cor);
  g.drawEllipse(centro, r, r);
  // eyes
  g.setPen(Qt::NoPen);
  g.setBrush(Qt::white);
  g.drawEllipse(centro + QPointF(-9, -9), 6, 6);
  if (!piscar) g.drawEllipse(centro + QPointF(9, -9), 6, 6);
  g.setBrush(Qt::black);
  g.drawEllipse(centro + QPointF(-8, -8), 2.6, 2.6);
  if (piscar) {
    g.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    // the shut eye, a happy arc
    g.drawArc(QRectF(centro.x() + 3, centro.y() - 14, 12, 10), 20 * 16, 140 * 16);
    g.drawLine(centro + QPointF(9, -14), centro + QPointF(9, -18));
    g.drawLine(centro + QPointF(4.5, -12.5), centro + QPointF(2.5, -16));
    g.drawLine(centro + QPointF(13.5, -12.5), centro + QPointF(15.5, -16));
  } else {
    g.drawEllipse(centro + QPointF(10, -8), 2.6, 2.6);
  }
  // smile
  g.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
  g.setBrush(Qt::NoBrush);
  g.drawArc(QRectF(centro.x() - 9, centro.y() - 6, 18, 12), 200 * 16, 140 * 16);
  // name on the tummy
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPixelSize(17);
  f.setBold(true);
  f.setItalic(true);
  g.setFont(f);
  g.setPen(Qt::white);
  g.drawText(QRectF(centro.x() - r, centro.y() + 3, 2 * r, 22), Qt::AlignCenter, nome);
}

// A speech balloon whose tail leaves the box at `base` and ends at `ponta`.
void balao(QPainter& g, const QRectF& caixa, QPointF base, QPointF ponta, const QString& texto) {
  QPainterPath p;
  p.addRoundedRect(caixa, 12, 12);
  QPainterPath bico;
  const QPointF ao = ponta - base;
  const double comprimento = std::hypot(ao.x(), ao.y());
  const QPointF lado = QPointF(-ao.y(), ao.x()) * (9 / comprimento);
  bico.moveTo(base - lado);
  bico.lineTo(ponta);
  bico.lineTo(base + lado);
  bico.closeSubpath();
  g.setPen(QPen(QColor(90, 90, 90), 1.5));
  g.setBrush(Qt::white);
  g.drawPath(p.united(bico));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(13);
  f.setBold(true);
  g.setFont(f);
  g.setPen(QColor(0, 0, 127));
  g.drawText(caixa.adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap, texto);
}

// The four powers of i on the circle, each quarter turn an arrow "× i". Every
// friend speaks from the side where no arrow passes: i from above, −1 from the
// left, −i from below, 1 from the right.
CENA("com-geral-roda-de-i") {
  QImage img(560, 356, QImage::Format_ARGB32);
  img.fill(QColor(255, 253, 230));
  QPainter g(&img);
  g.setRenderHint(QPainter::Antialiasing);
  g.setRenderHint(QPainter::TextAntialiasing);
  const QPointF o(280, 188);
  constexpr double raio = 100;

  // the plane and the circle of the round
  g.setPen(QPen(QColor(170, 170, 170), 1));
  g.drawLine(QPointF(o.x() - 190, o.y()), QPointF(o.x() + 190, o.y()));
  g.drawLine(QPointF(o.x(), o.y() - 150), QPointF(o.x(), o.y() + 150));
  g.setPen(QPen(QColor(200, 150, 60), 2, Qt::DashLine));
  g.setBrush(Qt::NoBrush);
  g.drawEllipse(o, raio, raio);

  // the quarter turns, counter-clockwise, each a product by i
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(17);
  f.setBold(true);
  for (int k = 0; k < 4; ++k) {
    const double a0 = k * 90 + 22, a1 = k * 90 + 68;
    const QRectF arco(o.x() - raio - 18, o.y() - raio - 18, 2 * raio + 36, 2 * raio + 36);
    g.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    g.drawArc(arco, static_cast<int>(a0 * 16), static_cast<int>((a1 - a0) * 16));
    // arrowhead at the end of the arc
    const double t = a1 * M_PI / 180;
    const double rr = raio + 18;
    const QPointF fim(o.x() + rr * std::cos(t), o.y() - rr * std::sin(t));
    const QPointF tangente(-std::sin(t), -std::cos(t));  // counter-clockwise, y down
    const QPointF normal(std::cos(t), -std::sin(t));
    QPolygonF seta;
    seta << fim + tangente * 9 << fim - tangente * 2 + normal * 6 << fim - tangente * 2 - normal * 6;
    g.setBrush(QColor(200, 0, 0));
    g.drawPolygon(seta);
    g.setBrush(Qt::NoBrush);
    const double m = (k * 90 + 45) * M_PI / 180;
    QPainterPath rotulo;
    rotulo.addText(0, 0, f, QStringLiteral("· i"));
    const QRectF caixa = rotulo.boundingRect();
    const QPointF centroDoRotulo(o.x() + (raio - 36) * std::cos(m), o.y() - (raio - 36) * std::sin(m));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(200, 0, 0));
    g.drawPath(rotulo.translated(centroDoRotulo - caixa.center()));
    g.setBrush(Qt::NoBrush);
  }

  const QPointF um(o.x() + raio, o.y()), i(o.x(), o.y() - raio), menosUm(o.x() - raio, o.y()),
      menosI(o.x(), o.y() + raio);
  amigo(g, um, toolkit::paletteColour(1), QStringLiteral("1"));
  amigo(g, i, toolkit::paletteColour(12), QStringLiteral("i"), true);
  amigo(g, menosUm, toolkit::paletteColour(2), QStringLiteral("−1"));
  amigo(g, menosI, toolkit::paletteColour(5), QStringLiteral("−i"));

  balao(g, QRectF(330, 8, 218, 50), QPointF(350, 44), i + QPointF(12, -22),
        QStringLiteral("Mais um quarto de volta e sou o meu quadrado!"));
  balao(g, QRectF(8, 62, 150, 58), QPointF(110, 108), menosUm + QPointF(-23, -8),
        QStringLiteral("Eu sou o i² = −1. Bem-vindo!"));
  balao(g, QRectF(16, 300, 196, 50), QPointF(200, 336), menosI + QPointF(-8, 24),
        QStringLiteral("Eu sou o i³ = −i: três quartos de volta!"));
  balao(g, QRectF(394, 288, 156, 60), QPointF(452, 298), um + QPointF(23, 8),
        QStringLiteral("E eu sou o i⁴ = 1: a volta inteira!"));
  g.end();
  return img;
}

}  // namespace
}  // namespace tarvelos::capturas
