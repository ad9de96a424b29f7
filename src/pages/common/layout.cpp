/*
 * Builds the controls that the exercise pages place in twips. Each helper fills a Look (weight,
 * size, colour, alignment, border, wrap), hands it to a toolkit make function and returns the new
 * widget for the page to keep. Three of the four colours come from the toolkit palette by index
 * and one is a fixed RGB value. The "z =" label and its index digit are two separate labels, and
 * the digit is moved only after both exist, because its place depends on the z label's font
 * metrics and size. The powers-of-i row connects each button's click to one shared callback that
 * receives that button's exponent.
 */
#include "pages/common/layout.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "pages/common/pictures.h"
#include "toolkit/geometry.h"
#include "toolkit/palette.h"
#include "toolkit/shape.h"

namespace tarvelos::pages {

using toolkit::Look;
using toolkit::Twips;

QColor azul() { return toolkit::paletteColour(9); }
QColor vermelho() { return toolkit::paletteColour(12); }
QColor verdeEscuro() { return toolkit::paletteColour(2); }
QColor verde() { return QColor(0, 192, 0); }

// Every page's drawing window gets the same object name, "Picture1", whatever its place.
toolkit::PictureBox* janelaDeDesenho(QWidget* area, Twips at) {
  auto* box = new toolkit::PictureBox(area);
  box->setObjectName(QStringLiteral("Picture1"));
  toolkit::placeTwips(box, at.left, at.top, at.width, at.height);
  return box;
}

void colocarTitulo(QLabel* titulo, Twips at) {
  titulo->setAlignment(Qt::AlignCenter);
  toolkit::placeTwips(titulo, at.left, at.top, at.width, at.height);
}

// The rectangle is made before the frame, and both go on `area`; the frame's caption takes the
// bold azul() look.
QGroupBox* molduraComRectangulo(QWidget* area, const QString& nomeDaMoldura, const QString& titulo,
                                Twips moldura, const QString& nomeDoRectangulo, Twips rectangulo) {
  toolkit::makeShape(area, nomeDoRectangulo, rectangulo, vermelho(), 2);
  Look look;
  look.bold = true;
  look.colour = azul();
  return toolkit::makeFrame(area, nomeDaMoldura, titulo, moldura, look);
}

QLabel* rotuloAzul(QWidget* moldura, const QString& nome, const QString& texto, int left, int top,
                   bool negrito, double tamanho) {
  Look look;
  look.size = tamanho;
  look.bold = negrito;
  look.colour = azul();
  return toolkit::makeAutoLabel(moldura, nome, texto, left, top, look);
}

QLabel* rotuloZ(QWidget* moldura, const QString& nome, int left, int top, int indice,
                const EstiloDoZ& estilo, const QString& texto) {
  // Room for the index between the "z" and the "=".
  QLabel* z = rotuloAzul(moldura, nome, indice == 0 ? texto : QStringLiteral("z  ="), left, top, true,
                         estilo.tamanho);
  // The label's middle is put at the box's middle. Both are measured in pixels after converting
  // from twips, and the integer halving rounds down.
  if (estilo.alturaDaCaixa != 0) {
    const int meioDaCaixa = toolkit::twips(top) + toolkit::twips(estilo.alturaDaCaixa) / 2;
    z->move(z->x(), meioDaCaixa - z->height() / 2);
  }
  // With index 0 there is no digit label, so the label keeps whatever place it already had.
  if (indice == 0) return z;
  Look look;
  look.face = QStringLiteral("MS Serif");
  look.size = estilo.tamanhoDoIndice;
  look.colour = azul();
  // An unnamed z label gives an unnamed digit; otherwise the digit's name is the label's name
  // followed by "Indice".
  QLabel* digito = toolkit::makeAutoLabel(moldura, nome.isEmpty() ? QString() : nome + QStringLiteral("Indice"),
                                          QString::number(indice), left, top, look);
  // The metrics come from the z label's own bold font, so the baseline and the width of "z" match
  // what is drawn.
  const QFontMetrics medidas(z->font());
  // In baseline mode the digit's middle sits on the z's baseline (top plus ascent); otherwise the
  // digit's foot is level with the label's bottom edge.
  const int y = estilo.indiceNaLinhaDeBase ? z->y() + medidas.ascent() - digito->height() / 2
                                           : z->y() + z->height() - digito->height();
  // The digit starts just after the "z" glyph, inside the two spaces left in "z  =", and sits one
  // pixel lower than the computed y.
  digito->move(z->x() + medidas.horizontalAdvance(QStringLiteral("z")), y + 1);
  return z;
}

QLineEdit* caixaDeNumero(QWidget* moldura, const QString& nome, const QString& texto, Twips at,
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

QToolButton* botaoDados(QWidget* moldura, const QString& nome, int left, int top, int lado) {
  return toolkit::makePictureButton(moldura, nome, lapis(), QStringLiteral("Dados"), {left, top, lado, lado},
                                    QStringLiteral("Desenha os dados do problema."));
}

QToolButton* botaoCalcular(QWidget* moldura, const QString& nome, int left, int top, int lado) {
  return toolkit::makePictureButton(moldura, nome, traco(), QStringLiteral("Calcular"), {left, top, lado, lado},
                                    kDicaCalcular);
}

QToolButton* botaoApagar(QWidget* moldura, int indice, int left, int top, int lado) {
  return toolkit::makePictureButton(moldura, QStringLiteral("Apagar(%1)").arg(indice), borracha(),
                                    QStringLiteral("Apagar"), {left, top, lado, lado},
                                    QStringLiteral("Apagar a janela de desenho."));
}

QToolButton* botaoCopiar(QWidget* moldura, const QString& nome, int left, int top, int lado) {
  return toolkit::makePictureButton(moldura, nome, duasFolhas(), QStringLiteral("Copiar"), {left, top, lado, lado},
                                    QStringLiteral("Copiar o gráfico."));
}

// Every step button has the same 315-twip width, and its caption is just the step number.
QPushButton* botaoDePasso(QWidget* moldura, const QString& nome, int passo, int left, int top, int altura) {
  return toolkit::makeButton(moldura, nome, QString::number(passo), {left, top, 315, altura},
                             QStringLiteral("Efectuar a sequência do cálculo e mostrar a imagem."));
}

std::array<QToolButton*, 4> botoesDePotenciaDeI(QWidget* moldura, const std::array<int, 4>& lefts, int top,
                                                const std::function<void(int)>& premido) {
  // These are the names in power order: index 0 is the "i" button and index 3 the "i⁴" button.
  static const char* const kNomes[4] = {"Command11", "Command8", "Command9", "Command10"};
  std::array<QToolButton*, 4> botoes{};
  for (int k = 1; k <= 4; ++k) {
    const auto i = static_cast<size_t>(k - 1);
    botoes[i] = toolkit::makePictureButton(moldura, QString::fromLatin1(kNomes[i]), potenciaDeI(k), QString(),
                                           {lefts[i], top, 375, 345}, kDicaCalcular);
    // `k` is captured by value, so each button reports its own power (1 to 4), and each connection
    // holds its own copy of `premido`.
    QObject::connect(botoes[i], &QToolButton::clicked, botoes[i], [premido, k] { premido(k); });
  }
  return botoes;
}

}  // namespace tarvelos::pages
