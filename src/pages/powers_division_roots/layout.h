#pragma once
// The pieces that the powers, division and roots pages lay out alike: the framed
// exercises inside their red rectangles, the "z =" labels, the result labels and
// the four picture buttons of a frame.

#include <QColor>
#include <QPixmap>
#include <QString>

#include "toolkit/controls.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace tarvelos::pages::pdr {

QColor azul();   // the blue of the frames' texts
QColor verde();  // the green of the divisors
QColor vermelho();

// A frame with its blue caption, lying inside a red rectangle of border width 2
// drawn on the page behind it.
QGroupBox* molduraComRectangulo(QWidget* area, const QString& nomeDaMoldura, const QString& titulo,
                                toolkit::Twips moldura, const QString& nomeDoRectangulo,
                                toolkit::Twips rectangulo);

// A blue label in the frame, sized to its text, at (left, top) twips.
QLabel* rotuloAzul(QWidget* moldura, const QString& nome, const QString& texto, int left, int top,
                   double tamanho = 8.25, bool negrito = false);

// "z =" in blue MS Sans Serif 12 bold; with an index, a small "1" or "2" set low
// right of the "z", so that it reads as z with a subscript.
QLabel* rotuloZ(QWidget* moldura, const QString& nome, int left, int top, int indice = 0,
                const QString& texto = QStringLiteral("z ="));

// A single-line box with centred text in a colour.
QLineEdit* caixa(QWidget* moldura, const QString& nome, const QString& texto, toolkit::Twips at,
                 const QColor& cor = Qt::black);

// A result label: single border, centred red MS Sans Serif 8.25 bold, empty.
QLabel* rotuloDeResultado(QWidget* moldura, const QString& nome, toolkit::Twips at);

// The four picture buttons of a frame, 735 x 735 twips.
QToolButton* botaoDados(QWidget* moldura, const QString& nome, int left, int top);
QToolButton* botaoCalcular(QWidget* moldura, const QString& nome, int left, int top,
                           const QString& dica);
QToolButton* botaoApagar(QWidget* moldura, int indice, int left, int top);
QToolButton* botaoCopiar(QWidget* moldura, const QString& nome, int left, int top);

// The "Calcular" tooltips: the powers and roots pages have always run two words
// together, the division page has not.
inline const QString kDicaCalcularJunta = QStringLiteral("Efectuaro cálculo e mostrar a imagem.");
inline const QString kDicaCalcular = QStringLiteral("Efectuar o cálculo e mostrar a imagem.");

// The radical sign of the roots page: a tick rising into a long bar, 2835 x 930
// twips, the index box in its index position and the number under its bar.
QPixmap sinalDeRadical();

// Puts the page's title label at its place, its text centred in it.
void colocarTitulo(QLabel* titulo, toolkit::Twips at);

}  // namespace tarvelos::pages::pdr
