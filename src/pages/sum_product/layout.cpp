/*
 * Builds the controls that the sum and product pages repeat. Each helper fills a toolkit Look with
 * the shared colour, weight and alignment, then passes it with a position in twips to a toolkit
 * factory that creates and parents the widget. rotuloZ builds on rotulo and moves the labels it
 * gets back, so it relies on those labels already being sized to their text.
 */
#include "pages/sum_product/layout.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "pages/common/pictures.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/palette.h"
#include "toolkit/shape.h"

namespace tarvelos::pages::soma_produto {

using toolkit::Look;
using toolkit::Twips;

QColor azul() { return toolkit::paletteColour(9); }
QColor verdeEscuro() { return toolkit::paletteColour(2); }
QColor vermelho() { return toolkit::paletteColour(12); }

QLabel* rotulo(QWidget* parent, const QString& text, int left, int top, double size, bool bold,
               const QString& face) {
  Look look;
  look.face = face;
  look.size = size;
  look.bold = bold;
  look.colour = azul();
  return toolkit::makeAutoLabel(parent, QString(), text, left, top, look);
}

void rotuloZ(QWidget* parent, int left, int top, int height, int indice, double size, double indexSize) {
  // With an index, the text has two spaces, which leaves room between the z and the = for the
  // digit placed further down.
  QLabel* z = rotulo(parent, indice == 0 ? QStringLiteral("z =") : QStringLiteral("z  ="), left, top, size);
  // Level with the box.
  const int boxMiddle = toolkit::twips(top) + toolkit::twips(height) / 2;
  // boxMiddle is in pixels: top and height are converted from twips separately and half the height
  // is added. The label is then shifted so that its own middle lands there; only its y changes.
  z->move(z->x(), boxMiddle - z->height() / 2);
  // A plain z has no index, so the centred label is all it needs.
  if (indice == 0) return;
  QLabel* digit = rotulo(parent, QString::number(indice), left, top, indexSize, false,
                         QStringLiteral("MS Serif"));
  // The digit's x is the advance of the letter z in the label's font, so it starts just after the
  // z inside the wider "z  =" text. Its y centres it on the z's baseline (label top plus ascent),
  // one pixel lower, which sets it as a subscript.
  const QFontMetrics zMetrics(z->font());
  digit->move(z->x() + zMetrics.horizontalAdvance(QStringLiteral("z")),
              z->y() + zMetrics.ascent() - digit->height() / 2 + 1);
}

QGroupBox* moldura(QWidget* parent, const QString& name, const QString& caption, Twips at) {
  Look look;
  look.bold = true;
  look.colour = azul();
  QGroupBox* frame = toolkit::makeFrame(parent, name, caption, at, look);
  // The caption is blue; what the frame holds sets its own colours.
  return frame;
}

void rectanguloVermelho(QWidget* parent, const QString& name, Twips at) {
  toolkit::makeShape(parent, name, at, vermelho(), 2);
}

QLineEdit* caixaDeNumero(QWidget* parent, const QString& name, const QString& text, Twips at,
                         const QColor& colour) {
  Look look;
  look.colour = colour;
  look.align = Qt::AlignCenter;
  return toolkit::makeTextBox(parent, name, text, at, look);
}

QToolButton* botaoDados(QWidget* parent, const QString& name, Twips at) {
  return toolkit::makePictureButton(parent, name, lapis(), QStringLiteral("Dados"), at,
                                    QStringLiteral("Desenha os dados do problema."));
}

QToolButton* botaoCalcular(QWidget* parent, const QString& name, Twips at) {
  return toolkit::makePictureButton(parent, name, traco(), QStringLiteral("Calcular"), at,
                                    QStringLiteral("Efectuar o cálculo e mostrar a imagem."));
}

// Unlike the other picture buttons, this one takes a number and builds its name as Apagar(n), so
// several erase buttons on one page keep distinct names.
QToolButton* botaoApagar(QWidget* parent, int index, Twips at) {
  return toolkit::makePictureButton(parent, QStringLiteral("Apagar(%1)").arg(index), borracha(),
                                    QStringLiteral("Apagar"), at,
                                    QStringLiteral("Apagar a janela de desenho."));
}

QToolButton* botaoCopiar(QWidget* parent, const QString& name, Twips at) {
  return toolkit::makePictureButton(parent, name, duasFolhas(), QStringLiteral("Copiar"), at,
                                    QStringLiteral("Copiar o gráfico."));
}

// Every step button is a 315-twip square with a black caption, whatever the caption text.
QPushButton* botaoDePasso(QWidget* parent, const QString& name, const QString& caption, int left, int top) {
  Look look;
  look.colour = Qt::black;
  return toolkit::makeButton(parent, name, caption, {left, top, 315, 315},
                             QStringLiteral("Efectuara sequência  do cálculo e mostrar a imagem."), look);
}

}  // namespace tarvelos::pages::soma_produto
