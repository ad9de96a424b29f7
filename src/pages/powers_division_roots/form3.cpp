/*
 * Builds the division page in the constructor: five group boxes, one for each of exercises 8 to
 * 12, all at left edge 9720 twips and stacked downward. Each box holds its input boxes, a result
 * label and a button group whose click runs that exercise's handler. The handlers are defined
 * elsewhere and draw into one shared picture and one set of stored parts, so the code here only
 * lays out widgets and connects signals. The five step buttons of exercise 11 are gathered into
 * passos_, which carregar resets after loading the window, and Apagar empties one result label
 * chosen by index.
 */
#include "pages/powers_division_roots/form3.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "pages/common/exercise.h"
#include "pages/common/layout.h"
#include "pages/common/results.h"

namespace tarvelos::pages {

// The window stands 120 twips taller until the load.
Form3::Form3() : PaginaDeExercicios(QStringLiteral("Form3"), {1920, 300, 5745, 600}, 9585) {
  construirMoldura8();
  construirMoldura9();
  construirMoldura10();
  construirMoldura11();
  construirMoldura12();
}

Form3::~Form3() = default;

void Form3::construirMoldura8() {
  // The outer shape rectangle frames this box with a 60-twip margin on every side: 9720 − 60 =
  // 9660 across, 5355 + 120 = 5475 wide, 1875 + 120 = 1995 high.
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame5"),
                                      QStringLiteral("Quociente por número real"),
                                      {9720, 120, 5355, 1875}, QStringLiteral("Shape1"),
                                      {9660, 60, 5475, 1995});
  rotuloZ(f, QStringLiteral("Label1"), 300, 360);
  Zum = caixaDeNumero(f, QStringLiteral("Zum"), QStringLiteral("6+4i"), {780, 398, 1395, 285}, azul());
  rotuloAzul(f, QStringLiteral("Label2"), QStringLiteral("(a + bi)"), 2295, 443);
  rotuloAzul(f, QStringLiteral("Label3"), QStringLiteral("n ="), 360, 900, true);
  Numero = caixaDeNumero(f, QStringLiteral("Número"), QStringLiteral("2"), {780, 855, 735, 285}, azul());
  rotuloAzul(f, QStringLiteral("Label4"), QStringLiteral("(número real)"), 1635, 900);
  rotuloAzul(f, QStringLiteral("Label5"), QStringLiteral("Resultado:"), 540, 1440);
  Resultado1 = rotuloDeResultado(f, QStringLiteral("Resultado1"), {1440, 1395, 1635, 285});

  // The 4 is Resultado1's place in the array that Apagar indexes; each frame passes its own
  // label's place, from 4 for exercise 8 down to 0 for exercise 12.
  botoesDoQuadro(f, 8, {{3660, 180}, QPoint(4500, 180), {3660, 1020}, {4500, 1020}}, 4,
                 QStringLiteral("Command1"), [this] { Dados8(); });
}

void Form3::construirMoldura9() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame4"),
                                      QStringLiteral("Quociente por imaginário puro"),
                                      {9720, 2130, 5355, 1875}, QStringLiteral("Shape2"),
                                      {9660, 2100, 5475, 1935});
  rotuloZ(f, QStringLiteral("Label6"), 240, 380, 1);
  Zdois = caixaDeNumero(f, QStringLiteral("Zdois"), QStringLiteral("6+4i"), {780, 420, 1395, 285}, azul());
  rotuloAzul(f, QStringLiteral("Label25"), QStringLiteral("(a + bi)"), 2295, 465);
  rotuloZ(f, QStringLiteral("Label8"), 240, 860, 2);
  Ztres = caixaDeNumero(f, QStringLiteral("Ztrês"), QStringLiteral("2i"), {780, 900, 1035, 285}, verde());
  rotuloAzul(f, QStringLiteral("Label9"), QStringLiteral("(imaginário puro)"), 1935, 945);
  rotuloAzul(f, QStringLiteral("Label10"), QStringLiteral("Resultado:"), 600, 1485);
  Resultado2 = rotuloDeResultado(f, QStringLiteral("Resultado2"), {1500, 1440, 1635, 285});

  botoesDoQuadro(f, 9, {{3660, 180}, QPoint(4500, 180), {3660, 1020}, {4500, 1020}}, 3,
                 QStringLiteral("Command2"), [this] { Dados9(); });
}

void Form3::construirMoldura10() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame3"),
                                      QStringLiteral("Quociente por unidade imaginária"),
                                      {9720, 4140, 5355, 1845}, QStringLiteral("Shape3"),
                                      {9660, 4080, 5475, 1935});
  rotuloZ(f, QStringLiteral("Label11"), 300, 380);
  Zquatro = caixaDeNumero(f, QStringLiteral("Zquatro"), QStringLiteral("3-2i"), {780, 420, 1395, 285}, azul());
  rotuloAzul(f, QStringLiteral("Label12"), QStringLiteral("(a + bi)"), 2295, 465);
  rotuloAzul(f, QStringLiteral("Label13"), QStringLiteral("Dividir por:"), 240, 900);

  // Four picture buttons sit 540 twips apart at top 840; each hands its own power k to
  // DividirPorPotenciaDeI, and only their icon size is adjusted here.
  for (QToolButton* botao :
       botoesDePotenciaDeI(f, {1320, 1860, 2400, 2940}, 840, [this](int k) { DividirPorPotenciaDeI(k); }))
    botao->setIconSize(QSize(20, 15));

  rotuloAzul(f, QStringLiteral("Label14"), QStringLiteral("Resultado:"), 540, 1485);
  Resultado3 = rotuloDeResultado(f, QStringLiteral("Resultado3"), {1440, 1440, 1635, 285});

  // The second of the four button slots is left empty, because Dados10 takes no calculate flag and
  // only draws z; the quotients come from the picture buttons above.
  botoesDoQuadro(f, 10, {{3660, 180}, std::nullopt, {4500, 180}, {4500, 1020}}, 2,
                 QStringLiteral("Command4"), [this] { Dados10(); });
}

void Form3::construirMoldura11() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame2"),
                                      QStringLiteral("Quociente de dois tarvelos"),
                                      {9720, 6120, 5355, 2565}, QStringLiteral("Shape4"),
                                      {9660, 6060, 5475, 2655});
  rotuloZ(f, QStringLiteral("Label15"), 360, 380, 1);
  Zcinco = caixaDeNumero(f, QStringLiteral("Zcinco"), QStringLiteral("-14-5i"), {900, 420, 1395, 285}, azul());
  rotuloAzul(f, QStringLiteral("Label16"), QStringLiteral("(a + bi)"), 2415, 465);
  rotuloZ(f, QStringLiteral("Label17"), 360, 800, 2);
  Zseis = caixaDeNumero(f, QStringLiteral("Zseis"), QStringLiteral("-3-2i"), {900, 840, 1395, 285}, verde());
  rotuloAzul(f, QStringLiteral("Label18"), QStringLiteral("(c + di)"), 2415, 885);

  rotuloAzul(f, QStringLiteral("Label19"), QStringLiteral("Sequência:"), 240, 1410);
  // Five step buttons sit 525 twips apart on one row; passos_ is built from them before the
  // connections, and each DivN ends by calling passos_.avancar with its own number.
  std::vector<QAbstractButton*> botoes;
  const int lefts[] = {1260, 1785, 2310, 2835, 3360};
  for (int k = 1; k <= 5; ++k)
    botoes.push_back(botaoDePasso(f, QStringLiteral("Div%1").arg(k), k, lefts[k - 1], 1380, 285));
  passos_ = SequenciaDePassos(botoes);
  // Each button gets its own connection because each runs a different step. The steps depend on
  // being pressed in order, as the two labels below ask, since steps 2 to 5 read only the stored
  // numbers.
  connect(botoes[0], &QAbstractButton::clicked, this, [this] { Div1(); });
  connect(botoes[1], &QAbstractButton::clicked, this, [this] { Div2(); });
  connect(botoes[2], &QAbstractButton::clicked, this, [this] { Div3(); });
  connect(botoes[3], &QAbstractButton::clicked, this, [this] { Div4(); });
  connect(botoes[4], &QAbstractButton::clicked, this, [this] { Div5(); });
  rotuloAzul(f, QStringLiteral("Label20"), QStringLiteral("(Prima as teclas sucessivamente pela sua ordem"),
             240, 1740);
  rotuloAzul(f, QStringLiteral("Label21"), QStringLiteral("e não mude de opção antes de terminar)"), 240, 1935);

  rotuloAzul(f, QStringLiteral("Label22"), QStringLiteral("Resultado:"), 600, 2205);
  Resultado4 = rotuloDeResultado(f, QStringLiteral("Resultado4"), {1500, 2160, 1635, 285});

  botoesDoQuadro(f, 11, {{3660, 180}, QPoint(4500, 180), {4500, 960}, {4500, 1740}}, 1,
                 QStringLiteral("Command5"), [this] { Dados11(); });
}

void Form3::construirMoldura12() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame1"),
                                      QStringLiteral("Inverso de um complexo"),
                                      {9720, 8820, 5355, 1815}, QStringLiteral("Shape5"),
                                      {9660, 8760, 5475, 1935});
  rotuloZ(f, QStringLiteral("Label23"), 420, 620);
  Text1 = caixaDeNumero(f, QStringLiteral("Text1"), QStringLiteral("2-3i"), {900, 660, 1395, 285}, azul());
  rotuloAzul(f, QStringLiteral("Label24"), QStringLiteral("Resultado:"), 600, 1365);
  Resultado5 = rotuloDeResultado(f, QStringLiteral("Resultado5"), {1500, 1320, 1635, 285});

  botoesDoQuadro(f, 12, {{3660, 180}, QPoint(4500, 180), {3660, 1020}, {4500, 960}}, 0,
                 QStringLiteral("Command7"), [this] { Dados12(); });
}

// The window is loaded first, and then the step row is put back to its starting state on every
// load.
void Form3::carregar() {
  carregarJanela(true);
  passos_.inicial();
}

// Index 0 clears Resultado5 and index 4 clears Resultado1, the reverse of exercise order, matching
// the numbers given to botoesDoQuadro; Apagar(2), for example, clears Resultado3 of exercise 10.
// Any index outside 0 to 4 does nothing.
void Form3::Apagar(int indice) {
  QLabel* const resultados[] = {Resultado5, Resultado4, Resultado3, Resultado2, Resultado1};
  if (indice >= 0 && indice < 5) apagar(*janela_, {resultados[indice]});
}

}  // namespace tarvelos::pages
