#pragma once
// The controls that both pages repeat in their frames: the blue labels, the
// "z =" labels with their small index, the picture buttons of an exercise and
// the numbered step buttons.

#include <QString>

#include "toolkit/controls.h"

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace tarvelos::pages::soma_produto {

// The colours of the frames' texts.
QColor azul();        // captions, labels, the first number's text
QColor verdeEscuro(); // the second number's text
QColor vermelho();    // results and the rectangles around the frames

// A blue label sized to its text.
QLabel* rotulo(QWidget* parent, const QString& text, int left, int top, double size = 8.25,
               bool bold = true, const QString& face = QStringLiteral("MS Sans Serif"));

// "z =" (indice 0), or "z  =" with a small "1" or "2" set low between the z and
// the "=", centred on the height of a box whose top is `top` and height `height`.
void rotuloZ(QWidget* parent, int left, int top, int height, int indice, double size,
             double indexSize);

// The frame's blue caption.
QGroupBox* moldura(QWidget* parent, const QString& name, const QString& caption, toolkit::Twips at);
// The red rectangle behind a frame.
void rectanguloVermelho(QWidget* parent, const QString& name, toolkit::Twips at);

// A box for a typed number, centred text in the given colour.
QLineEdit* caixaDeNumero(QWidget* parent, const QString& name, const QString& text, toolkit::Twips at,
                         const QColor& colour);

// The four picture buttons of an exercise.
QToolButton* botaoDados(QWidget* parent, const QString& name, toolkit::Twips at);
QToolButton* botaoCalcular(QWidget* parent, const QString& name, toolkit::Twips at);
QToolButton* botaoApagar(QWidget* parent, int index, toolkit::Twips at);
QToolButton* botaoCopiar(QWidget* parent, const QString& name, toolkit::Twips at);

// A numbered step button of a step row.
QPushButton* botaoDePasso(QWidget* parent, const QString& name, const QString& caption, int left, int top);

}  // namespace tarvelos::pages::soma_produto
