#pragma once
// The controls that the exercise pages lay out alike: the drawing window, the
// page's title, each exercise's frame inside its red rectangle, the blue labels,
// the "z =" labels with their small index, the number boxes, the result labels,
// the four picture buttons of a frame, the numbered step buttons and the row of
// buttons that multiply or divide by i, i², i³ and i⁴.

#include <QColor>
#include <QString>
#include <array>
#include <functional>

#include "toolkit/controls.h"
#include "toolkit/picture_box.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace tarvelos::pages {

QColor azul();         // captions, labels, the first number's text
QColor vermelho();     // results and the rectangles around the frames
QColor verdeEscuro();  // the second number on the sum and product pages
QColor verde();        // the divisors on the division page

// The page's drawing window "Picture1" at its place.
toolkit::PictureBox* janelaDeDesenho(QWidget* area, toolkit::Twips at);

// Puts the page's title label at its place, its text centred in it.
void colocarTitulo(QLabel* titulo, toolkit::Twips at);

// A frame with its blue bold caption, lying inside a red rectangle of border
// width 2 drawn on the page behind it.
QGroupBox* molduraComRectangulo(QWidget* area, const QString& nomeDaMoldura, const QString& titulo,
                                toolkit::Twips moldura, const QString& nomeDoRectangulo,
                                toolkit::Twips rectangulo);

// A blue MS Sans Serif label sized to its text, at (left, top) twips.
QLabel* rotuloAzul(QWidget* moldura, const QString& nome, const QString& texto, int left, int top,
                   bool negrito = false, double tamanho = 8.25);

// How a page sets its "z =" labels.
struct EstiloDoZ {
  double tamanho = 12;         // the bold "z ="
  double tamanhoDoIndice = 6;  // the index, in MS Serif
  // When not 0, the label is centred on the height of a box (in twips) whose top
  // is `top`; otherwise its own top is there.
  int alturaDaCaixa = 0;
  // Where the index stands, one pixel lower than: its middle on the z's
  // baseline, or else its foot on the label's.
  bool indiceNaLinhaDeBase = false;
};

// `texto` in blue bold; with an index 1 or 2, "z  =" with the small digit right
// of the "z", so that it reads as z with a subscript (the digit's name is the
// label's with "Indice" after it).
QLabel* rotuloZ(QWidget* moldura, const QString& nome, int left, int top, int indice = 0,
                const EstiloDoZ& estilo = {}, const QString& texto = QStringLiteral("z ="));

// A single-line box for a typed number, its text centred, in a colour.
QLineEdit* caixaDeNumero(QWidget* moldura, const QString& nome, const QString& texto, toolkit::Twips at,
                         const QColor& cor = Qt::black);

// A result label: single border, centred red MS Sans Serif 8.25 bold, empty.
QLabel* rotuloDeResultado(QWidget* moldura, const QString& nome, toolkit::Twips at);

// The four square picture buttons of a frame.
inline constexpr int kLadoDoBotao = 735;
QToolButton* botaoDados(QWidget* moldura, const QString& nome, int left, int top, int lado = kLadoDoBotao);
QToolButton* botaoCalcular(QWidget* moldura, const QString& nome, int left, int top, int lado = kLadoDoBotao);
QToolButton* botaoApagar(QWidget* moldura, int indice, int left, int top, int lado = kLadoDoBotao);
QToolButton* botaoCopiar(QWidget* moldura, const QString& nome, int left, int top, int lado = kLadoDoBotao);

// The tooltip of every "Calcular" and of the buttons of the powers of i.
inline const QString kDicaCalcular = QStringLiteral("Efectuar o cálculo e mostrar a imagem.");

// A numbered step button of a step row, 315 twips wide.
QPushButton* botaoDePasso(QWidget* moldura, const QString& nome, int passo, int left, int top, int altura);

// The picture buttons "i", "i²", "i³" and "i⁴" (Command11, Command8, Command9,
// Command10), 375 x 345 twips, at these lefts and top; a press runs
// `premido` with the power.
std::array<QToolButton*, 4> botoesDePotenciaDeI(QWidget* moldura, const std::array<int, 4>& lefts, int top,
                                                const std::function<void(int)>& premido);

}  // namespace tarvelos::pages
