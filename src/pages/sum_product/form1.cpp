/*
 * Builds the four exercise frames of the product page: the product by a real number, by i, by a
 * pure imaginary number, and of two numbers. Each frame has input boxes with blue hints beside
 * them, a red result box labelled "Resultado:" and frame buttons tied to that exercise's handler.
 * The last frame also has two rows of five step buttons, one row per method. The constructor
 * builds the frames in order, and carregar then prepares the window and sets both step rows back
 * to their start. Hints and the "Resultado:" and "Num =" labels are made at the origin and then
 * moved next to their box, using both the box's geometry and the label's own size.
 */
#include "pages/sum_product/form1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "pages/common/layout.h"
#include "pages/common/results.h"
#include "plane/fitting.h"

namespace tarvelos::pages::soma_produto {

using toolkit::Look;

namespace {

// Height shared by the number and result boxes. It is also passed to each "z =" label so the label
// can line up with its box.
constexpr int kAlturaDaCaixa = 315;

// "z =" with its index, at 390 from the frame's left, level with the box.
void rotuloDaCaixa(QWidget* frame, int top, int indice) {
  rotuloZ(frame, QString(), 390, top, indice, {12, 6, kAlturaDaCaixa, true});
}

// A blue hint just right of a box.
void dica(QWidget* frame, const QString& text, const QLineEdit* box) {
  QLabel* label = rotuloAzul(frame, QString(), text, 0, 0);
  // The label is moved after it is made, because its vertical offset needs its own height. It sits
  // 7 to the right of the box and is centred on it: a 315-high box and a 195-high label put the
  // label's top 60 below the box's top.
  label->move(box->geometry().right() + 7, box->y() + (box->height() - label->height()) / 2);
}

// "Resultado:" just left of a result box, and the box.
QLineEdit* caixaDeResultado(QWidget* frame, const QString& name, int left, int top) {
  Look look;
  look.bold = true;
  look.colour = vermelho();
  look.align = Qt::AlignCenter;
  // Fixed at 1815 wide, with bold, red, centred text, so the result reads the same in every frame.
  QLineEdit* box = toolkit::makeTextBox(frame, name, QString(), {left, top, 1815, kAlturaDaCaixa}, look);
  QLabel* label = rotuloAzul(frame, QString(), QStringLiteral("Resultado:"), 0, 0, true);
  // The label ends 6 to the left of the box. Its width exists only once it is made, so it is moved
  // afterwards and centred on the box the same way as the hints.
  label->move(box->x() - label->width() - 6, box->y() + (box->height() - label->height()) / 2);
  return box;
}

}  // namespace

Form1::Form1() : PaginaDeExercicios(QStringLiteral("Form1"), {1095, 300, 7395, 600}) {
  construirProdutoPorReal();
  construirProdutoPorI();
  construirProdutoPorImaginarioPuro();
  construirProdutoDeDois();
}

Form1::~Form1() = default;

void Form1::construirProdutoPorReal() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame5"),
                                      QStringLiteral("Produto por número real"),
                                      {9720, 180, 5355, 1905}, QStringLiteral("Shape1"), {9660, 120, 5475, 2055});
  rotuloDaCaixa(f, 383, 1);
  Zum = caixaDeNumero(f, QStringLiteral("Zum"), QStringLiteral("3-2i"), {930, 383, 1455, kAlturaDaCaixa}, azul());
  dica(f, QStringLiteral("(a + bi)"), Zum);
  Numero = caixaDeNumero(f, QStringLiteral("Número"), QStringLiteral("2"), {930, 930, 1035, kAlturaDaCaixa}, azul());
  QLabel* num = rotuloAzul(f, QString(), QStringLiteral("Num ="), 0, 0, true, 9.75);
  // "Num =" ends 4 to the left of Numero and is centred on it, in the same way as the hints.
  num->move(Numero->x() - num->width() - 4, Numero->y() + (Numero->height() - num->height()) / 2);
  dica(f, QStringLiteral("(número real)"), Numero);
  Resultado1 = caixaDeResultado(f, QStringLiteral("Resultado1"), 1740, 1380);

  botoesDoQuadro(f, 4, {{3720, 240}, QPoint(4500, 240), {3720, 1080}, {4500, 1080}}, 4,
                 QStringLiteral("Command1"), [this] { Dados4(); });
}

void Form1::construirProdutoPorI() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame3"),
                                      QStringLiteral("Produto por unidade imaginária"),
                                      {9720, 2420, 5355, 1905}, QStringLiteral("Shape2"), {9660, 2370, 5475, 2055});
  rotuloDaCaixa(f, 383, 1);
  Zdois = caixaDeNumero(f, QStringLiteral("Zdois"), QStringLiteral("3-2i"), {960, 383, 1455, kAlturaDaCaixa}, azul());
  dica(f, QStringLiteral("(a + bi)"), Zdois);
  rotuloAzul(f, QString(), QStringLiteral("Multiplicar por:"), 180, 1005, true);
  // Each power button passes its own exponent to potenciaDeI.
  botoesDePotenciaDeI(f, {1560, 2220, 2820, 3390}, 960, [this](int k) { potenciaDeI(k); });
  Resultado2 = caixaDeResultado(f, QStringLiteral("Resultado2"), 1860, 1470);

  botoesDoQuadro(f, 5, {{3720, 180}, std::nullopt, {4500, 180}, {4500, 1020}}, 2,
                 QStringLiteral("Command2"), [this] { Dados5(); });
}

void Form1::construirProdutoPorImaginarioPuro() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame4"),
                                      QStringLiteral("Produto por imaginário puro"),
                                      {9720, 4660, 5355, 1905}, QStringLiteral("Shape3"), {9660, 4620, 5475, 2055});
  rotuloDaCaixa(f, 428, 1);
  Ztres = caixaDeNumero(f, QStringLiteral("Ztrês"), QStringLiteral("3+2i"), {900, 428, 1515, kAlturaDaCaixa}, azul());
  dica(f, QStringLiteral("(a + bi)"), Ztres);
  rotuloDaCaixa(f, 953, 2);
  Zquatro = caixaDeNumero(f, QStringLiteral("Zquatro"), QStringLiteral("4i"), {870, 953, 1155, kAlturaDaCaixa},
                          verdeEscuro());
  dica(f, QStringLiteral("(imaginário puro)"), Zquatro);
  Resultado3 = caixaDeResultado(f, QStringLiteral("Resultado3"), 1500, 1380);

  botoesDoQuadro(f, 6, {{3780, 180}, QPoint(4500, 180), {3720, 1020}, {4500, 1020}}, 3,
                 QStringLiteral("Command3"), [this] { Dados6(); });
}

void Form1::construirProdutoDeDois() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame2"),
                                      QStringLiteral("Produto de dois tarvelos"),
                                      {9720, 6900, 5355, 3645}, QStringLiteral("Shape4"), {9660, 6840, 5475, 3795});
  rotuloDaCaixa(f, 420, 1);
  Zcinco = caixaDeNumero(f, QStringLiteral("Zcinco"), QStringLiteral("2+i"), {960, 420, 1215, kAlturaDaCaixa}, azul());
  dica(f, QStringLiteral("(a + bi)"), Zcinco);
  rotuloDaCaixa(f, 953, 2);
  Zseis = caixaDeNumero(f, QStringLiteral("Zseis"), QStringLiteral("2+2i"), {960, 953, 1215, kAlturaDaCaixa},
                        verdeEscuro());
  dica(f, QStringLiteral("(c + di)"), Zseis);

  rotuloAzul(f, QString(), QStringLiteral("Método 1  -  sequência:"), 210, 1620);
  rotuloAzul(f, QString(), QStringLiteral("Método 2  -  sequência:"), 210, 2160);
  // The two rows differ only in the fourth button's left edge (3981 against 3960).
  const int leftsN[] = {2160, 2767, 3374, 3981, 4590};
  const int leftsL[] = {2160, 2767, 3374, 3960, 4590};
  std::vector<QAbstractButton*> n, l;
  for (int k = 1; k <= 5; ++k) {
    // Method 1 buttons are named Prod1 to Prod5 and call Prod(k). Method 2 buttons are named ProdA
    // to ProdE (k = 3 gives ProdC) and call ProdLetra(k). The lambda captures k by value, so each
    // button keeps its own step number.
    n.push_back(botaoDePasso(f, QStringLiteral("Prod%1").arg(k), k, leftsN[k - 1], 1560, 315));
    connect(n.back(), &QPushButton::clicked, this, [this, k] { Prod(k); });
    l.push_back(botaoDePasso(f, QStringLiteral("Prod%1").arg(QChar('A' + k - 1)), k, leftsL[k - 1], 2100, 315));
    connect(l.back(), &QPushButton::clicked, this, [this, k] { ProdLetra(k); });
  }
  // Each row is wrapped only after all five of its buttons exist, so it receives them in step
  // order.
  passosN_ = SequenciaDePassos(std::move(n));
  passosL_ = SequenciaDePassos(std::move(l));
  rotuloAzul(f, QString(), QStringLiteral("(Prima as teclas sucessivamente pela sua ordem"), 840, 2580);
  rotuloAzul(f, QString(), QStringLiteral("e não mude de opção antes de terminar)"), 1200, 2820);
  Resultado = caixaDeResultado(f, QStringLiteral("Resultado"), 1860, 3120);

  botoesDoQuadro(f, 7, {{3840, 180}, QPoint(4620, 180), {4620, 840}, {4620, 2880}, 615}, 1,
                 QStringLiteral("Command5"), [this] { Dados7(); });
}

void Form1::carregar() {
  carregarJanela(true);
  // Both rows return to their start on every load, so a sequence left half done does not carry
  // over.
  passosN_.inicial();
  passosL_.inicial();
}

void Form1::escreverResultado(QLineEdit* resultado, double real, double imaginaria, int casas) {
  // escreverArredondado is given ParteRealResultado and ParteImaginariaResultado for the parts,
  // and the text it returns is kept in TextoResultado.
  TextoResultado =
      escreverArredondado(resultado, {real, imaginaria}, ParteRealResultado, ParteImaginariaResultado, casas);
}

void Form1::Apagar(int index) {
  // The index picks a result box: 1 gives Resultado (exercise 7), 2 gives Resultado2, 3 gives
  // Resultado3 and 4 gives Resultado1 (exercise 4). Slot 0 holds nullptr.
  QLineEdit* const resultados[] = {nullptr, Resultado, Resultado2, Resultado3, Resultado1};
  apagar(*janela_, {resultados[index]});
}

}  // namespace tarvelos::pages::soma_produto
