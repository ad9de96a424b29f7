/*
 * Builds the sum page: five framed exercises stacked down the right of the area, each with its
 * boxes at the left, a result label below them and four picture buttons at the places kLugares
 * fixes. The parallelogram and subtraction frames also carry a row of step buttons, each calling
 * PassoP or PassoS with its own 1-based number, and carregar returns both rows to their start on
 * every load. Apagar clears one result label chosen by index in the same top-to-bottom order the
 * constructor builds the frames, and escreverResultado fills a label with the rounded result.
 */
#include "pages/sum_product/form4.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "pages/common/layout.h"
#include "pages/common/results.h"
#include "plane/fitting.h"

namespace tarvelos::pages::soma_produto {


namespace {

// The boxes of every frame stand at the frame's left, one under the other; the
// four picture buttons in two rows at its right.
constexpr int kCaixaEsquerda = 660;
// Width and height shared by every number box; the height is also the result label's height and
// part of the z labels' style.
constexpr int kCaixaLargura = 1395;
constexpr int kCaixaAltura = 285;
// Left edge of the hint labels beside the boxes, such as "(forma a + bi)".
constexpr int kDica = 2160;
// Every frame has its four picture buttons at the same places.
const LugaresDosBotoes kLugares{{4020, 240}, QPoint(4635, 240), {4020, 900}, {4635, 900}, 615};

// The "z =" labels: 9.75 points, level with their box.
const EstiloDoZ kEstiloDoZ{9.75, 6.75, kCaixaAltura, true};

// "Resultado:" and the result label, under the frame's boxes.
QLabel* resultado(QWidget* frame, const QString& name, int top) {
  // The caption sits at the frame's left edge, 45 below the result label's top.
  rotuloAzul(frame, QString(), QStringLiteral("Resultado:"), 120, top + 45, true);
  return rotuloDeResultado(frame, name, {1320, top, 1575, kCaixaAltura});
}

// A number box at the shared left edge and size; the second box of a frame is dark green, the
// first blue.
QLineEdit* caixa(QWidget* frame, const QString& name, const QString& text, int top, bool segundo) {
  return caixaDeNumero(frame, name, text, {kCaixaEsquerda, top, kCaixaLargura, kCaixaAltura},
                       segundo ? verdeEscuro() : azul());
}

}  // namespace

// Frames are built from the top of the area down: their tops run 180, 2100, 4440, 6300 and 8880.
Form4::Form4() : PaginaDeExercicios(QStringLiteral("Form4"), {2265, 240, 5055, 600}) {
  construirTranslacao();
  construirParalelogramo();
  construirSimetrico();
  construirSubtraccao();
  construirConjugado();
}

Form4::~Form4() = default;

void Form4::construirTranslacao() {
  QGroupBox* f = molduraComRectangulo(area(), QString(), QStringLiteral("A translação"), {9720, 180, 5355, 1695},
                                      QString(), {9660, 120, 5475, 1815});
  rotuloZ(f, QString(), 120, 300, 1, kEstiloDoZ);
  Ztres = caixa(f, QStringLiteral("Ztrês"), QStringLiteral("2+3i"), 300, false);
  rotuloAzul(f, QString(), QStringLiteral("(forma a + bi)"), kDica, 330, true);
  rotuloZ(f, QString(), 120, 720, 2, kEstiloDoZ);
  // The translation's second operand starts at 5, a real, as its hint asks for a real or a pure
  // imaginary.
  Numero = caixa(f, QStringLiteral("Número"), QStringLiteral("5"), 720, true);
  rotuloAzul(f, QString(), QStringLiteral("(número real ou"), kDica, 660, true);
  rotuloAzul(f, QString(), QStringLiteral("imaginário puro)"), kDica, 870, true);
  Resultado1 = resultado(f, QStringLiteral("Resultado1"), 1260);

  botoesDoQuadro(f, 13, kLugares, 0,
                 QStringLiteral("Command1"), [this] { Dados13(); });
}

void Form4::construirParalelogramo() {
  QGroupBox* f = molduraComRectangulo(area(), QString(), QStringLiteral("A regra do paralelogramo"),
                                      {9720, 2100, 5355, 2115}, QString(), {9660, 2040, 5475, 2235});
  rotuloZ(f, QString(), 120, 300, 1, kEstiloDoZ);
  Zum = caixa(f, QStringLiteral("Zum"), QStringLiteral("5-2i"), 300, false);
  rotuloAzul(f, QString(), QStringLiteral("(forma a + bi)"), kDica, 330, true);
  rotuloZ(f, QString(), 120, 660, 2, kEstiloDoZ);
  Zdois = caixa(f, QStringLiteral("Zdois"), QStringLiteral("3+4i"), 660, true);
  rotuloAzul(f, QString(), QStringLiteral("(forma c + di)"), kDica, 690, true);

  rotuloAzul(f, QString(), QStringLiteral("Passo a passo:"), 120, 1305, true);
  std::vector<QAbstractButton*> passos;
  // Four step buttons 520 apart, all at top 1260.
  const int lefts[] = {1560, 2080, 2600, 3120};
  for (int k = 1; k <= 4; ++k) {
    QPushButton* b = botaoDePasso(f, QStringLiteral("PassoP%1").arg(k), k, lefts[k - 1], 1260, 315);
    // k is captured by value, so each button passes its own step number to PassoP.
    connect(b, &QPushButton::clicked, this, [this, k] { PassoP(k); });
    passos.push_back(b);
  }
  // The row keeps the buttons in creation order, so its position k holds the button for step k.
  passosP_ = SequenciaDePassos(std::move(passos));
  Resultado2 = resultado(f, QStringLiteral("Resultado2"), 1680);

  botoesDoQuadro(f, 14, kLugares, 1,
                 QStringLiteral("Command2"), [this] { Dados14(); });
}

void Form4::construirSimetrico() {
  QGroupBox* f = molduraComRectangulo(area(), QString(), QStringLiteral("O simétrico"), {9720, 4440, 5355, 1635},
                                      QString(), {9660, 4395, 5475, 1770});
  rotuloZ(f, QString(), 120, 420, 0, kEstiloDoZ);
  Zquatro = caixa(f, QStringLiteral("Zquatro"), QStringLiteral("5-2i"), 420, false);
  rotuloAzul(f, QString(), QStringLiteral("(forma a + bi)"), kDica, 450, true);
  Resultado3 = resultado(f, QStringLiteral("Resultado3"), 1080);

  botoesDoQuadro(f, 15, kLugares, 2,
                 QStringLiteral("Command3"), [this] { Dados15(); });
}

void Form4::construirSubtraccao() {
  QGroupBox* f = molduraComRectangulo(area(), QString(), QStringLiteral("A subtracção"), {9720, 6300, 5355, 2355},
                                      QString(), {9660, 6225, 5475, 2535});
  rotuloZ(f, QString(), 120, 300, 1, kEstiloDoZ);
  Zcinco = caixa(f, QStringLiteral("Zcinco"), QStringLiteral("2+3i"), 300, false);
  rotuloAzul(f, QString(), QStringLiteral("(forma a + bi)"), kDica, 330, true);
  rotuloZ(f, QString(), 120, 660, 2, kEstiloDoZ);
  Zseis = caixa(f, QStringLiteral("Zseis"), QStringLiteral("5-2i"), 660, true);
  rotuloAzul(f, QString(), QStringLiteral("(forma c + di)"), kDica, 690, true);

  rotuloAzul(f, QString(), QStringLiteral("Passo a passo:"), 60, 1485, true);
  std::vector<QAbstractButton*> passos;
  // Five step buttons 465 apart, one more than the parallelogram's row.
  const int lefts[] = {1440, 1905, 2370, 2835, 3300};
  for (int k = 1; k <= 5; ++k) {
    QPushButton* b = botaoDePasso(f, QStringLiteral("PassoS%1").arg(k), k, lefts[k - 1], 1440, 315);
    connect(b, &QPushButton::clicked, this, [this, k] { PassoS(k); });
    passos.push_back(b);
  }
  passosS_ = SequenciaDePassos(std::move(passos));
  Resultado4 = resultado(f, QStringLiteral("Resultado4"), 1920);

  botoesDoQuadro(f, 16, kLugares, 3,
                 QStringLiteral("Command8"), [this] { Dados16(); });
}

void Form4::construirConjugado() {
  QGroupBox* f = molduraComRectangulo(area(), QString(), QStringLiteral("O conjugado"), {9720, 8880, 5355, 1635},
                                      QString(), {9660, 8850, 5475, 1755});
  rotuloZ(f, QString(), 120, 420, 0, kEstiloDoZ);
  Text1 = caixa(f, QStringLiteral("Text1"), QStringLiteral("3+2i"), 420, false);
  rotuloAzul(f, QString(), QStringLiteral("(forma a + bi)"), kDica, 450, true);
  Resultado6 = resultado(f, QStringLiteral("Resultado6"), 1080);

  botoesDoQuadro(f, 17, kLugares, 4,
                 QStringLiteral("Command9"), [this] { Dados17(); });
}

// Each load returns both step rows to their starting state, whatever step they had reached.
void Form4::carregar() {
  carregarJanela(true);
  passosP_.inicial();
  passosS_.inicial();
}

// escreverArredondado writes the rounded text into the label, given the two rounded-part fields;
// the text it returns is kept in TextoResultado.
void Form4::escreverResultado(QLabel* resultado, double real, double imaginaria) {
  TextoResultado =
      escreverArredondado(resultado, {real, imaginaria}, ParteRealArredondada, ParteImaginariaArredondada);
}

// index must be 0 to 4, in frame order: translation, parallelogram, symmetric, subtraction,
// conjugate.
void Form4::Apagar(int index) {
  QLabel* const resultados[] = {Resultado1, Resultado2, Resultado3, Resultado4, Resultado6};
  apagar(*janela_, {resultados[index]});
}

}  // namespace tarvelos::pages::soma_produto
