/*
 * Builds the shared controls of the powers, division and roots pages through the toolkit's factory
 * functions: each call places one control in a parent at twip positions, with a Look that sets its
 * colour, weight and alignment. The four picture buttons share one square size, and the radical
 * sign is painted once into a transparent pixmap.
 */
#include "pages/powers_division_roots/layout.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include "pages/common/pictures.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/shape.h"

namespace tarvelos::pages::pdr {

using toolkit::Look;
using toolkit::Twips;

QColor azul() { return QColor(0, 0, 255); }
QColor verde() { return QColor(0, 192, 0); }
QColor vermelho() { return QColor(255, 0, 0); }

QGroupBox* molduraComRectangulo(QWidget* area, const QString& nomeDaMoldura, const QString& titulo,
                                Twips moldura, const QString& nomeDoRectangulo, Twips rectangulo) {
  // The rectangle is made before the frame, so the frame, a later sibling in the same parent,
  // stacks above it in Qt's creation order.
  toolkit::makeShape(area, nomeDoRectangulo, rectangulo, vermelho(), 2);
  Look look;
  look.bold = true;
  look.colour = azul();
  return toolkit::makeFrame(area, nomeDaMoldura, titulo, moldura, look);
}

QLabel* rotuloAzul(QWidget* moldura, const QString& nome, const QString& texto, int left, int top,
                   double tamanho, bool negrito) {
  Look look;
  look.size = tamanho;
  look.bold = negrito;
  look.colour = azul();
  return toolkit::makeAutoLabel(moldura, nome, texto, left, top, look);
}

QLabel* rotuloZ(QWidget* moldura, const QString& nome, int left, int top, int indice,
                const QString& texto) {
  // With index 0 the caller's text is used as given. With any other index `texto` is ignored and
  // the label reads "z  =" with two spaces.
  if (indice == 0) return rotuloAzul(moldura, nome, texto, left, top, 12, true);
  // Room for the index between the "z" and the "=".
  QLabel* z = rotuloAzul(moldura, nome, QStringLiteral("z  ="), left, top, 12, true);
  const QFontMetrics grande(z->font());
  // The index label is made at (0, 0) and only moved after adjustSize, because where it goes
  // depends on its final height.
  QLabel* i = rotuloAzul(moldura, nome + QStringLiteral("Indice"), QString::number(indice), 0, 0, 6);
  i->setFont(toolkit::mapFont(QStringLiteral("MS Serif"), 6, false));
  i->adjustSize();
  // The index starts where the "z" glyph ends in the large font. Its bottom sits one pixel below
  // the bottom of the "z =" label, so it reads low, like a subscript.
  const int x = z->x() + grande.horizontalAdvance(QStringLiteral("z"));
  const int y = z->y() + z->height() - i->height() + 1;
  i->move(x, y);
  return z;
}

QLineEdit* caixa(QWidget* moldura, const QString& nome, const QString& texto, Twips at,
                 const QColor& cor) {
  Look look;
  look.colour = cor;
  look.align = Qt::AlignCenter;
  return toolkit::makeTextBox(moldura, nome, texto, at, look);
}

QLabel* rotuloDeResultado(QWidget* moldura, const QString& nome, Twips at) {
  Look look;
  look.bold = true;
  look.colour = vermelho();
  look.align = Qt::AlignCenter;
  look.border = true;
  look.wrap = false;
  return toolkit::makeLabel(moldura, nome, QString(), at, look);
}

namespace {
// Side in twips of every picture button, which are all square.
constexpr int kLado = 735;
}

QToolButton* botaoDados(QWidget* moldura, const QString& nome, int left, int top) {
  return toolkit::makePictureButton(moldura, nome, lapis(), QStringLiteral("Dados"),
                                    {left, top, kLado, kLado},
                                    QStringLiteral("Desenha os dados do problema."));
}

QToolButton* botaoCalcular(QWidget* moldura, const QString& nome, int left, int top,
                           const QString& dica) {
  return toolkit::makePictureButton(moldura, nome, traco(), QStringLiteral("Calcular"),
                                    {left, top, kLado, kLado}, dica);
}

QToolButton* botaoApagar(QWidget* moldura, int indice, int left, int top) {
  return toolkit::makePictureButton(moldura, QStringLiteral("Apagar(%1)").arg(indice), borracha(),
                                    QStringLiteral("Apagar"), {left, top, kLado, kLado},
                                    QStringLiteral("Apagar a janela de desenho."));
}

QToolButton* botaoCopiar(QWidget* moldura, const QString& nome, int left, int top) {
  return toolkit::makePictureButton(moldura, nome, duasFolhas(), QStringLiteral("Copiar"),
                                    {left, top, kLado, kLado}, QStringLiteral("Copiar o gráfico."));
}

QPixmap sinalDeRadical() {
  // The size is converted from twips, but the stroke points below are fixed pixels, so the tick
  // keeps its shape and only the bar follows the width.
  QPixmap pixmap(toolkit::twips(2835), toolkit::twips(930));
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // A short rise, a fall to the foot of the tick, the long rise to the top, then the bar along row
  // 4 to three pixels before the right edge.
  const QPointF tracado[] = {{22, 44}, {28, 40}, {38, 59}, {46, 4}, {pixmap.width() - 3.0, 4}};
  p.drawPolyline(tracado, 5);
  return pixmap;
}

void colocarTitulo(QLabel* titulo, Twips at) {
  titulo->setAlignment(Qt::AlignCenter);
  toolkit::placeTwips(titulo, at.left, at.top, at.width, at.height);
}

}  // namespace tarvelos::pages::pdr
