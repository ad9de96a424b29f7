/*
 * Builds the regions page and draws its five kinds of condition. For each top it is given, the
 * constructor makes a red outline, the frame of that condition type, the row of texts, boxes and
 * operator label that itens lays out, and the operator buttons, which only write their symbol into
 * that label. Each DesenharCondicao method runs inside executar: the exigir helpers raise notices
 * for missing or bad input, the numbers are read, then fronteira or circulo draws the boundary and
 * preencher or preencherDisco fills it in the pattern of ImageCombo1 and corDoGrafico_. Where
 * regioes2() holds, the pattern list, the tooltips, the boundary-only buttons and the redrawing of
 * the axes differ.
 */
#include "pages/regions/regions_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <utility>

#include "interpreter/arithmetic.h"
#include "interpreter/errors.h"
#include "pages/regions/number_checks.h"
#include "pages/regions/region_fill.h"
#include "pages/regions/region_pictures.h"
#include "toolkit/colour_dialog.h"
#include "toolkit/controls.h"
#include "toolkit/geometry.h"
#include "toolkit/image_combo.h"
#include "toolkit/palette.h"
#include "toolkit/shape.h"

namespace tarvelos::pages::regioes {

namespace {

using toolkit::Look;
using toolkit::paletteColour;
using toolkit::Twips;

const QColor kAzul = paletteColour(9);
const QColor kVermelho = paletteColour(12);

// Everything of a condition's row is centred on the middle of its boxes.
constexpr int kTopoDasCaixas = 300;
constexpr int kAlturaDasCaixas = 315;
// Integer division: 300 + 315 / 2 = 457, so a 540-twip bar gets top 457 - 270 = 187 and a 300-twip
// text gets top 307, both centred on the boxes.
constexpr int kMeioDaLinha = kTopoDasCaixas + kAlturaDasCaixas / 2;
constexpr int kLarguraDaCaixa = 780;
constexpr int kLarguraDoOperador = 420;
constexpr int kTopoDosOperadores = 900;

// One piece of the condition as it is written: a text, a box or the operator label.
enum class PecaDaCondicao { Barra, Texto, Parentese, Caixa, Operador };

// esquerda and largura are twips inside the condition's frame; the height comes from alturaDe, or
// from the fixed box height for boxes.
struct ItemDaCondicao {
  PecaDaCondicao peca;
  const char* texto;  // the text, or the box's or label's name
  int esquerda;
  int largura;
  const char* inicial = "";  // a box's default text
};

// Every piece is bold, centred and unwrapped in kAzul; bars use the Symbol face, parentheses a
// larger size, and the operator label changes only the colour.
Look lookDe(PecaDaCondicao peca) {
  Look look;
  look.bold = true;
  look.colour = kAzul;
  look.align = Qt::AlignCenter;
  look.wrap = false;
  switch (peca) {
    case PecaDaCondicao::Barra:
      look.face = QStringLiteral("Symbol");
      look.size = 20.25;
      break;
    case PecaDaCondicao::Parentese: look.size = 19.5; break;
    case PecaDaCondicao::Operador:
      look.size = 9.75;
      look.colour = kVermelho;
      break;
    default: look.size = 9.75; break;
  }
  return look;
}

// Bars and parentheses are taller so their larger fonts fit; both are still centred on
// kMeioDaLinha.
int alturaDe(PecaDaCondicao peca) {
  switch (peca) {
    case PecaDaCondicao::Barra:
    case PecaDaCondicao::Parentese: return 540;
    default: return 300;
  }
}

// Pieces follow one another without gaps: for type 1, 150 + 120 = 270, 270 + 420 = 690, 690 + 780
// = 1470. The box and label names must match the lists given to porNome in construirCondicao, and
// any type other than 1 to 4 gets the type 5 row.
std::vector<ItemDaCondicao> itens(int tipo) {
  using P = PecaDaCondicao;
  const int w = kLarguraDaCaixa, o = kLarguraDoOperador;
  switch (tipo) {
    case 1:
      return {{P::Barra, "|", 150, 120},           {P::Texto, "z - ", 270, 420},
              {P::Caixa, "Zum", 690, w, "2-3i"},   {P::Barra, "|", 1470, 120},
              {P::Operador, "Label5", 1590, o},    {P::Caixa, "Zdois", 2010, w, "4"}};
    case 2:
      return {{P::Barra, "|", 150, 120},           {P::Texto, "z - ", 270, 420},
              {P::Caixa, "Ztrês", 690, w, "-5+5i"}, {P::Barra, "|", 1470, 120},
              {P::Operador, "Label10", 1590, o},   {P::Barra, "|", 2010, 120},
              {P::Texto, "z - ", 2130, 420},       {P::Caixa, "Zquatro", 2550, w, "3-6i"},
              {P::Barra, "|", 3330, 120}};
    case 3:
    case 4:
      return {{P::Texto, tipo == 3 ? "Re" : "Im", 150, 330},
              {P::Parentese, "(", 480, 150},
              {P::Texto, "z - ", 630, 420},
              {P::Caixa, tipo == 3 ? "Zcinco" : "Zsete", 1050, w, "2-3i"},
              {P::Parentese, ")", 1830, 150},
              {P::Operador, tipo == 3 ? "Label18" : "Label25", 1980, o},
              {P::Caixa, tipo == 3 ? "Zseis" : "Zoito", 2400, w, "4"}};
    default:
      return {{P::Caixa, "Zdez", 150, w, "5pi/6"}, {P::Operador, "Label32", 930, o},
              {P::Texto, "arg", 1350, 420},        {P::Parentese, "(", 1770, 150},
              {P::Texto, "z - ", 1920, 420},       {P::Caixa, "Znove", 2340, w, "2-3i"},
              {P::Parentese, ")", 3120, 150},      {P::Operador, "Label26", 3270, o},
              {P::Caixa, "Zonze", 3690, w, "7pi/6"}};
  }
}

// The member that keeps the control of this name.
template <typename T>
T** porNome(const QString& nome, std::initializer_list<std::pair<const char*, T**>> membros) {
  // Each name passed here must be in the list: there is no result for a missing one.
  for (const auto& [n, membro] : membros)
    if (nome == QString::fromUtf8(n)) return membro;
  Q_UNREACHABLE();
}

// A colour sample: the label's background.
void pintarAmostra(QLabel* amostra, const QColor& cor) {
  // The Window role shows only on labels with automatic background fill, which construirOpcoes
  // turns on for both samples.
  QPalette p = amostra->palette();
  p.setColor(QPalette::Window, cor);
  amostra->setPalette(p);
}

// Every notice of these pages: information icon, title "Tarvelos".
EstiloDeAviso estiloDasRegioes() { return avisoTarvelos(); }

const QString kAvisoOperador = QStringLiteral("Tem de indicar o operador.");

// Operators whose boundary is drawn dotted: the strict ones and the boundary-only dashed one;
// "-----" is not among them, so it draws solid.
bool pontilhado(const QString& operador) {
  return operador == QLatin1String("<") || operador == QLatin1String(">") ||
         operador == QLatin1String("- - -");
}
// The operators that fill where the expression is smaller; together with maior they leave "=" and
// the boundary-only ones drawing the boundary alone.
bool menor(const QString& operador) {
  return operador == QLatin1String("<") || operador == QLatin1String("<=");
}
bool maior(const QString& operador) {
  return operador == QLatin1String(">") || operador == QLatin1String(">=");
}

}  // namespace

// Types are numbered from 1 in the order of topos. The outline sits 30 twips outside its frame on
// each side: left 9630 against 9660, width 5535 against 5475, top 30 above and height 60 more.
PaginaDeRegioes::PaginaDeRegioes(const QString& formName, Pagina pagina, std::initializer_list<int> topos,
                                 int altura)
    : shell::PageWindow(formName), pagina_(pagina) {
  int tipo = 1;
  for (int topo : topos) {
    // The red outline around the frame.
    toolkit::makeShape(area(), QStringLiteral("Contorno%1").arg(tipo), Twips{9630, topo - 30, 5535, altura + 60},
                       kVermelho, 2);
    molduras_[tipo - 1] = toolkit::makeFrame(area(), QStringLiteral("Frame%1").arg(tipo),
                                             QStringLiteral("Condição do tipo %1").arg(tipo),
                                             Twips{9660, topo, 5475, altura}, Look{.bold = true, .colour = kAzul});
    // This must come before construirOperadores, since the buttons capture the operator label
    // pointers that it sets.
    construirCondicao(tipo);
    construirOperadores(tipo);
    ++tipo;
  }
}

// k counts every item, boxes and operator included, so for type 1 the text "z - " is named
// Texto1_2 and the second bar Texto1_4.
void PaginaDeRegioes::construirCondicao(int tipo) {
  QGroupBox* moldura = molduras_[tipo - 1];
  int k = 0;
  for (const ItemDaCondicao& item : itens(tipo)) {
    const QString texto = QString::fromUtf8(item.texto);
    ++k;
    // Boxes take the fixed top and height of the row; the other pieces are centred on kMeioDaLinha
    // by their alturaDe.
    if (item.peca == PecaDaCondicao::Caixa) {
      auto* caixa = toolkit::makeTextBox(moldura, texto, QString::fromUtf8(item.inicial),
                                         Twips{item.esquerda, kTopoDasCaixas, item.largura, kAlturaDasCaixas},
                                         Look{.align = Qt::AlignCenter});
      *porNome<QLineEdit>(texto, {{"Zum", &Zum}, {"Zdois", &Zdois}, {"Ztrês", &Ztres}, {"Zquatro", &Zquatro},
                                  {"Zcinco", &Zcinco}, {"Zseis", &Zseis}, {"Zsete", &Zsete}, {"Zoito", &Zoito},
                                  {"Zdez", &Zdez}, {"Znove", &Znove}, {"Zonze", &Zonze}}) = caixa;
      continue;
    }
    const int h = alturaDe(item.peca);
    const Twips lugar{item.esquerda, kMeioDaLinha - h / 2, item.largura, h};
    if (item.peca == PecaDaCondicao::Operador) {
      // The label starts at "?", which exigirOperador reads as no operator chosen.
      QLabel* rotulo = toolkit::makeLabel(moldura, texto, QStringLiteral("?"), lugar, lookDe(item.peca));
      if (!regioes2()) rotulo->setToolTip(QStringLiteral("Clique sobre o símbolo da operação que pretende."));
      *porNome<QLabel>(texto, {{"Label5", &Label5}, {"Label10", &Label10}, {"Label18", &Label18},
                               {"Label25", &Label25}, {"Label32", &Label32}, {"Label26", &Label26}}) = rotulo;
      continue;
    }
    toolkit::makeLabel(moldura, QStringLiteral("Texto%1_%2").arg(tipo).arg(k), texto, lugar, lookDe(item.peca));
  }
}

// The label receives operador, not legenda: the type 5 captions "- - - " carry a trailing space,
// but the label gets "- - -", the text that pontilhado and the draw methods compare.
QPushButton* PaginaDeRegioes::botaoDeOperador(QGroupBox* moldura, const QString& nome, const QString& legenda,
                                              const QString& operador, QLabel* rotulo, int esquerda,
                                              const QString& dica) {
  auto* botao = toolkit::makeButton(moldura, nome, legenda, Twips{esquerda, kTopoDosOperadores, 435, 315}, dica,
                                    Look{.size = 12, .bold = true});
  // `ColocarOperador`: the operator goes into the condition, nothing else happens.
  connect(botao, &QPushButton::clicked, this, [rotulo, operador] { rotulo->setText(operador); });
  return botao;
}

void PaginaDeRegioes::construirOperadores(int tipo) {
  QGroupBox* moldura = molduras_[tipo - 1];
  const auto dica = [this](const QString& operador, const QString& lado) {
    if (!regioes2()) return QStringLiteral("Coloca este operador na condição.");
    return QStringLiteral("Colocar o símbolo %1 na condição%2").arg(operador, lado);
  };
  struct Botao {
    const char* nome;
    const char* operador;
  };
  // fila sets its buttons 465 twips apart from esquerda and returns the next free left: five
  // buttons from 150 end at 150 + 5 * 465 = 2475, where Command31 goes.
  const auto fila = [&](std::initializer_list<Botao> botoes, QLabel* rotulo, int esquerda, const QString& lado) {
    for (const Botao& b : botoes) {
      const QString op = QString::fromUtf8(b.operador);
      botaoDeOperador(moldura, QString::fromUtf8(b.nome), op, op, rotulo, esquerda, dica(op, lado));
      esquerda += 465;
    }
    return esquerda;
  };
  const QString tracejado = QStringLiteral("- - -");
  const QString cheio = QStringLiteral("-----");
  switch (tipo) {
    case 1: {
      const int fim = fila({{"Command1", "="}, {"Command2", "<"}, {"Command3", "<="}, {"Command4", ">"},
                            {"Command5", ">="}},
                           Label5, 150, QString());
      if (regioes2())
        botaoDeOperador(moldura, QStringLiteral("Command31"), tracejado, tracejado, Label5, fim,
                        QStringLiteral("Desenha a tracejado a fronteira da condição"));
      break;
    }
    case 2:
      fila({{"Command13", "="}, {"Command12", "<"}, {"Command11", "<="}, {"Command10", ">"}, {"Command9", ">="}},
           Label10, 150, QString());
      break;
    case 3:
      fila({{"Command19", "="}, {"Command18", "<"}, {"Command17", "<="}, {"Command16", ">"}, {"Command15", ">="}},
           Label18, 150, QString());
      break;
    case 4:
      fila({{"Command20", "="}, {"Command21", "<"}, {"Command22", "<="}, {"Command23", ">"}, {"Command24", ">="}},
           Label25, 150, QString());
      break;
    default: {
      const QString esquerda = QStringLiteral(", à esquerda");
      const QString direita = QStringLiteral(", à direita");
      // Type 5 has two labels: the left group from 150 ends at 150 + 2 * 465 = 1080, where the
      // dashed and solid boundary buttons go at 1080 and 1545; the right group starts at 2340.
      int x = fila({{"Command30", "<"}, {"Command29", "<="}}, Label32, 150, esquerda);
      if (regioes2()) {
        botaoDeOperador(moldura, QStringLiteral("Command33"), QStringLiteral("- - - "), tracejado, Label32, x,
                        QStringLiteral("Desenha a tracejado a fronteira da condição, à esquerda"));
        botaoDeOperador(moldura, QStringLiteral("Command35"), QStringLiteral("----- "), cheio, Label32, x + 465,
                        QStringLiteral("Desenha a cheio a fronteira da condição, à esquerda"));
      }
      x = fila({{"Command28", "<"}, {"Command27", "<="}}, Label26, 2340, direita);
      if (regioes2()) {
        botaoDeOperador(moldura, QStringLiteral("Command34"), QStringLiteral("- - - "), tracejado, Label26, x,
                        QStringLiteral("Desenha a tracejado a fronteira da condição, à direita"));
        botaoDeOperador(moldura, QStringLiteral("Command36"), QStringLiteral("----- "), cheio, Label26, x + 465,
                        QStringLiteral("Desenha a cheio a fronteira da condição, à direita"));
      }
      break;
    }
  }
}

// --- options ------------------------------------------------------------------------------

void PaginaDeRegioes::construirOpcoes(QGroupBox* opcoes, const QString& dicaDoPadrao) {
  // dicaDoPadrao comes from the caller, so each page sets its own hint for the pattern button.
  auto* padrao = toolkit::makePictureButton(opcoes, QStringLiteral("Command7"), padraoDaTextura(),
                                            QStringLiteral("Padrão da textura"), Twips{90, 240, 1110, 720},
                                            dicaDoPadrao);
  ImageCombo1 = new toolkit::ImageCombo(opcoes);
  ImageCombo1->setObjectName(QStringLiteral("ImageCombo1"));
  ImageCombo1->setToolTip(QStringLiteral("Clique aqui para escolher o padrão do desenho da 1ª condição."));
  toolkit::placeTwips(ImageCombo1, 90, 1080, 1755, 420);
  // The button opens the list, as the list's own arrow does.
  connect(padrao, &QToolButton::clicked, this, [this] { ImageCombo1->showDropDown(); });

  constexpr int corX = 1920;
  auto* grafico = toolkit::makePictureButton(opcoes, QStringLiteral("CorDoGráfico"), corDoGrafico(),
                                             QStringLiteral("Cor do gráfico"), Twips{corX, 240, 930, 720},
                                             QStringLiteral("Escolher a cor com que o gráfico é desenhado."));
  Label45 = toolkit::makeLabel(opcoes, QStringLiteral("Label45"), QString(), Twips{corX, 1080, 930, 300},
                               Look{.border = true});
  Label45->setToolTip(QStringLiteral("Esta é a cor com que o gráfico será desenhado."));
  Label45->setAutoFillBackground(true);

  auto* fundo = toolkit::makePictureButton(opcoes, QStringLiteral("CorDoFundo"), corDoFundo(),
                                           QStringLiteral("Cor do fundo "), Twips{corX + 1020, 240, 930, 720},
                                           QStringLiteral("Escolher a cor do fundo da janela de desenho."));
  Label46 = toolkit::makeLabel(opcoes, QStringLiteral("Label46"), QString(), Twips{corX + 1020, 1080, 930, 300},
                               Look{.border = true});
  Label46->setToolTip(QStringLiteral("Esta é a cor do fundo da janela de desenho."));
  Label46->setAutoFillBackground(true);
  // Until "Cor do fundo" is used the sample shows the system's window colour.
  pintarAmostra(Label46, palette().color(QPalette::Base));

  connect(grafico, &QToolButton::clicked, this, [this] {
    // A cancelled dialog keeps corDoGrafico_; the sample is repainted either way.
    if (const auto cor = toolkit::colourDialog().choose(corDoGrafico_)) corDoGrafico_ = *cor;
    pintarAmostra(Label45, corDoGrafico_);
  });
  connect(fundo, &QToolButton::clicked, this, [this] {
    // A cancelled dialog keeps its colour, and the windows are set to it all the same.
    if (const auto cor = toolkit::colourDialog().choose(corDoFundo_)) corDoFundo_ = *cor;
    pintarAmostra(Label46, corDoFundo_);
    mudarCorDoFundo(corDoFundo_);
  });
}

// The two layouts put the word entry at opposite ends: under regioes2 item 1 is "Nenhuma" and
// items 2 to 7 are styles 0 to 5, otherwise items 1 to 6 are the styles and item 7 is "Opaco".
// Either way the selection starts on style 0.
void PaginaDeRegioes::carregarOpcoes() {
  if (regioes2()) {
    ImageCombo1->addPicture(amostraComPalavra(QStringLiteral("Nenhuma")));
    for (int estilo = 0; estilo <= 5; ++estilo) ImageCombo1->addPicture(amostraDoPadrao(estilo));
    ImageCombo1->selectItem(2);
  } else {
    for (int estilo = 0; estilo <= 5; ++estilo) ImageCombo1->addPicture(amostraDoPadrao(estilo));
    ImageCombo1->addPicture(amostraComPalavra(QStringLiteral("Opaco")));
    ImageCombo1->selectItem(1);
  }
  // Only the graphic colour's sample is painted here; Label46 keeps what construirOpcoes or the
  // background button last gave it.
  corDoGrafico_ = paletteColour(9);
  corDoFundo_ = paletteColour(15);
  pintarAmostra(Label45, corDoGrafico_);
}

// Maps the list item to a fill style by the layout of carregarOpcoes: under regioes2 item 1
// ("Nenhuma") gives 6 and item 4 gives 2; otherwise item 4 gives 3 and item 7 ("Opaco") gives 6.
int PaginaDeRegioes::ObterEstiloDaTextura() const {
  const int item = ImageCombo1->selectedItem();
  if (regioes2()) return item == 1 ? 6 : item - 2;
  return item - 1;
}

// Any type outside 1 to 4 draws condition type 5.
void PaginaDeRegioes::desenharCondicao(int tipo) {
  switch (tipo) {
    case 1: DesenharCondicaoTipo1(); break;
    case 2: DesenharCondicaoTipo2(); break;
    case 3: DesenharCondicaoTipo3(); break;
    case 4: DesenharCondicaoTipo4(); break;
    default: DesenharCondicaoTipo5(); break;
  }
}

// --- checks --------------------------------------------------------------------------------

void PaginaDeRegioes::exigirOperador(Execucao& ex, std::initializer_list<QLabel*> rotulos) const {
  // A label still showing "?" means no operator button was pressed; with two labels under regioes2
  // the notice asks for both operators.
  for (QLabel* rotulo : rotulos)
    if (rotulo->text() == QLatin1String("?"))
      ex.avisar(rotulos.size() > 1 && regioes2() ? QStringLiteral("Tem de indicar os dois operadores.")
                                                 : kAvisoOperador);
}

void PaginaDeRegioes::exigirCompleta(Execucao& ex, std::initializer_list<QLineEdit*> caixas) const {
  // Trimmed first, so a box of spaces counts as empty.
  for (QLineEdit* caixa : caixas)
    if (caixa->text().trimmed().isEmpty()) ex.avisar(QStringLiteral("Tem de indicar a condição completa."));
}

void PaginaDeRegioes::exigirPositivo(Execucao& ex, QLineEdit* caixa) const {
  // Checks run in order: a text that is not a plain number, then an infinite value, then zero or a
  // negative value, which gets the notice.
  const std::optional<double> valor = numeroSimples(caixa->text());
  // A text that is not a plain number fails in its conversion, as a number.
  if (!valor) raiseTypeMismatch();
  if (!std::isfinite(*valor)) raiseOverflow();
  if (!(*valor > 0)) ex.avisar(QStringLiteral("O segundo membro deve ser positivo."));
}

void PaginaDeRegioes::exigirNaJanela(Execucao& ex, std::initializer_list<NumeroComplexo> numeros,
                                     const QString& aviso) const {
  // Both parts are checked against the square's half side, 12 itself counting as inside: 12-13i
  // fails on its imaginary part.
  for (const NumeroComplexo& z : numeros)
    if (std::abs(z.real) > kLado || std::abs(z.imag) > kLado) ex.avisar(aviso);
}

// --- drawing -------------------------------------------------------------------------------

void PaginaDeRegioes::fronteira(bool pontilhada, Ponto de, Ponto ate) {
  toolkit::PictureBox& box = janelaDeDesenho();
  // The pen goes back to solid afterwards so later circles and lines are not dotted.
  box.setDrawStyle(pontilhada ? toolkit::PenStyle::Dot : toolkit::PenStyle::Solid);
  linhaNaJanela(box, de, ate, corDoGrafico_);
  box.setDrawStyle(toolkit::PenStyle::Solid);
}

void PaginaDeRegioes::circulo(Ponto centro, double r) {
  circuloNaJanela(janelaDeDesenho(), centro, r, corDoGrafico_);
}

void PaginaDeRegioes::preencher(const Poligono& poligono) {
  // semiPlano and poligonoDoSector return an empty polygon when there is nothing to fill, which
  // stops here.
  if (poligono.empty()) return;
  PreencherRegiao({janelaDeDesenho(), vista_, LarguraEmPixels, AlturaEmPixels}, poligono, ObterEstiloDaTextura(),
                  corDoGrafico_);
}

void PaginaDeRegioes::preencherDisco(Ponto centro, double r) {
  PreencherRegiaoEliptica({janelaDeDesenho(), vista_, LarguraEmPixels, AlturaEmPixels}, centro, r,
                          ObterEstiloDaTextura(), corDoGrafico_);
}

void PaginaDeRegioes::pontoCentral(Ponto z) {
  toolkit::PictureBox& box = janelaDeDesenho();
  // A five-pixel dot marks the centre, then the width goes back to 1 for the lines that follow.
  box.setDrawWidth(5);
  box.pset(z.x, z.y, paletteColour(12));
  box.setDrawWidth(1);
}

// --- condition type 1: |z - z1| ? r ----------------------------------------------------

void PaginaDeRegioes::DesenharCondicaoTipo1() {
  // A false comecarDesenho means no drawing at all, so no checks run either.
  if (!comecarDesenho()) return;
  executar(estiloDasRegioes(), [&](Execucao& ex) {
    if (!regioes2()) redesenharEixos();
    exigirOperador(ex, {Label5});
    exigirCompleta(ex, {Zum, Zdois});
    exigirPositivo(ex, Zdois);
    const NumeroComplexo z1 = ex.lerComplexo(Zum->text());
    const double r = ex.lerReal(Zdois->text());
    exigirNaJanela(ex, {z1}, QStringLiteral("O complexo fica fora da janela de desenho."));

    toolkit::PictureBox& box = janelaDeDesenho();
    const QString op = Label5->text();
    const Ponto c{z1.real, z1.imag};
    const auto estilo = [&box](bool pontilhada) {
      box.setDrawStyle(pontilhada ? toolkit::PenStyle::Dot : toolkit::PenStyle::Solid);
    };
    // Boundary only: the fill is transparent so the inside of the circle keeps what was under it.
    if (op == QLatin1String("=") || op == QLatin1String("- - -")) {
      box.setFillStyle(toolkit::FillStyle::Transparent);
      estilo(pontilhado(op));
      circulo(c, r);
    } else if (menor(op)) {
      const bool estrito = op == QLatin1String("<");
      // Strict: the dotted edge first, then the disc in the pattern, with the pen back to solid.
      if (estrito) {
        estilo(true);
        circulo(c, r);
        estilo(false);
        preencherDisco(c, r);
      } else if (regioes2()) {
        preencherDisco(c, r);
        // With no pattern the disc is one solid colour, its edge included.
        if (ImageCombo1->selectedItem() != 1) {
          estilo(false);
          circulo(c, r);
        }
      } else {
        // The circle is drawn before and after the fill so its solid edge ends up over the
        // pattern.
        box.setFillStyle(toolkit::FillStyle::Transparent);
        circulo(c, r);
        preencherDisco(c, r);
        circulo(c, r);
      }
      if (regioes2()) redesenharEixos();
    } else if (maior(op)) {
      // The whole square in the pattern, then the disc back to the background.
      preencher(quadrado());
      // The circle is drawn with a solid fill of the background colour over the patterned square,
      // so the disc goes back to the background; its edge is dotted for ">".
      box.setFillColour(corDoFundo_);
      box.setFillStyle(toolkit::FillStyle::Solid);
      estilo(op == QLatin1String(">"));
      circulo(c, r);
      estilo(false);
      if (regioes2()) redesenharEixos();
    }
    // The fill and pen are reset so the next drawing on this box starts transparent and solid.
    box.setFillStyle(toolkit::FillStyle::Transparent);
    box.setDrawStyle(toolkit::PenStyle::Solid);
    if (!regioes2()) {
      redesenharEixos();
      pontoCentral(c);
    }
  });
}

// --- condition type 2: |z - z1| ? |z - z2| -------------------------------------------

void PaginaDeRegioes::DesenharCondicaoTipo2() {
  if (!comecarDesenho()) return;
  executar(estiloDasRegioes(), [&](Execucao& ex) {
    exigirOperador(ex, {Label10});
    exigirCompleta(ex, {Ztres, Zquatro});
    const NumeroComplexo z1 = ex.lerComplexo(Ztres->text());
    const NumeroComplexo z2 = ex.lerComplexo(Zquatro->text());
    exigirNaJanela(ex, {z1, z2}, QStringLiteral("Um dos tarvelos fica fora da janela de desenho."));
    // Equal points have no bisector: nothing is drawn and no notice is given.
    if (z1.real == z2.real && z1.imag == z2.imag) return;

    const Ponto p1{z1.real, z1.imag}, p2{z2.real, z2.imag};
    if (!regioes2()) {
      pontoCentral(p1);
      pontoCentral(p2);
    }
    const QString op = Label10->text();
    // Equal imaginary parts give a vertical bisector, which cortarPelaMediatriz does not take.
    if (z1.imag == z2.imag) {
      // A vertical bisector; the axes stay under its fill.
      const double xm = (z1.real + z2.real) / 2;
      fronteira(pontilhado(op), {xm, kLado}, {xm, -kLado});
      if (menor(op) || maior(op)) {
        // Points nearer z1 lie on z1's side of xm: z1 = 4, z2 = 2 gives xm = 3, and "<" fills from
        // x = 3 to x = 12 while ">" fills from -12 to 3.
        const bool z1aDireita = z1.real > z2.real;
        const bool direita = menor(op) ? z1aDireita : !z1aDireita;
        const double lado = direita ? kLado : -kLado;
        preencher({{xm, kLado}, {lado, kLado}, {lado, -kLado}, {xm, -kLado}});
      }
      return;
    }
    // When no pair of crossings bounds a piece, neither boundary nor fill is drawn.
    if (const std::optional<Mediatriz> m = cortarPelaMediatriz(p1, p2)) {
      fronteira(pontilhado(op), m->de, m->ate);
      if (menor(op)) preencher(m->pecaDeZ1);
      if (maior(op)) preencher(m->pecaDeZ2);
    }
    if (regioes2()) redesenharEixos();
  });
}

// --- condition types 3 and 4: Re(z - z1) ? k, Im(z - z1) ? k ---------------------------

void PaginaDeRegioes::desenharSemiPlano(int tipo) {
  if (!comecarDesenho()) return;
  // Type 3 reads the real part and draws the vertical line x = Re z1 + k; type 4 draws the
  // horizontal line y = Im z1 + k.
  QLabel* rotulo = tipo == 3 ? Label18 : Label25;
  QLineEdit* centro = tipo == 3 ? Zcinco : Zsete;
  QLineEdit* segundo = tipo == 3 ? Zseis : Zoito;
  executar(estiloDasRegioes(), [&](Execucao& ex) {
    exigirOperador(ex, {rotulo});
    exigirCompleta(ex, {centro, segundo});
    if (regioes2()) {
      // Under regioes2 any finite number will do, zero and negatives included; otherwise the
      // second member must be positive.
      const std::optional<double> k = numeroSimples(segundo->text());
      if (!k || !std::isfinite(*k)) ex.avisar(QStringLiteral("O segundo membro tem de ser um valor numérico."));
    } else {
      exigirPositivo(ex, segundo);
    }
    const NumeroComplexo z1 = ex.lerComplexo(centro->text());
    const double k = ex.lerReal(segundo->text());
    exigirNaJanela(ex, {z1}, QStringLiteral("O complexo fica fora da janela de desenho."));
    if (!regioes2()) pontoCentral({z1.real, z1.imag});

    const QString op = rotulo->text();
    const bool vertical = tipo == 3;
    // With the defaults 2-3i and 4, type 3 gives c = 6 and type 4 gives c = 1; ">" then fills from
    // the line to the square's far side at 12.
    const double c = checkedResult((vertical ? z1.real : z1.imag) + k);
    if (vertical)
      fronteira(pontilhado(op), {c, kLado}, {c, -kLado});
    else
      fronteira(pontilhado(op), {-kLado, c}, {kLado, c});
    if (menor(op) || maior(op)) preencher(semiPlano(vertical, c, maior(op)));
    if (regioes2()) redesenharEixos();
  });
}

// --- condition type 5: theta1 ? arg(z - z1) ? theta2 ------------------------------------

void PaginaDeRegioes::DesenharCondicaoTipo5() {
  if (!comecarDesenho()) return;
  executar(estiloDasRegioes(), [&](Execucao& ex) {
    exigirOperador(ex, {Label32, Label26});
    exigirCompleta(ex, {Zdez, Znove, Zonze});
    const NumeroComplexo z1 = ex.lerComplexo(Znove->text());
    const double theta1 = ex.lerReal(Zdez->text());
    const double theta2 = ex.lerReal(Zonze->text());
    exigirNaJanela(ex, {z1}, QStringLiteral("O complexo fica fora da janela de desenho."));
    // The notice covers equal angles too, not only a reversed order.
    if (theta2 <= theta1)
      ex.avisar(regioes2() ? QStringLiteral("Em a < z-z1 < b deve ser a < b.")
                           : QStringLiteral("Em a < z-z1 < b deve ser a<b."));
    const Ponto c{z1.real, z1.imag};
    if (!regioes2()) pontoCentral(c);

    const QString esquerdo = Label32->text();
    const QString direito = Label26->text();
    // A ray by its side's operator: "<" dotted, "<=" solid; the boundary-only
    // operators wait until both rays are known.
    const auto raio = [&](const QString& op, Ponto saida) {
      if (menor(op)) fronteira(op == QLatin1String("<"), c, saida);
    };
    // theta1 walks as the first ray and theta2 as the second, the roles that Raio uses to settle
    // an exit exactly through a corner.
    const Saida e1 = sairDoQuadrado(c, theta1, Raio::Primeiro);
    raio(esquerdo, e1.ponto);
    const Saida e2 = sairDoQuadrado(c, theta2, Raio::Segundo);
    MarcaX = e2.ponto.x;
    MarcaY = e2.ponto.y;
    raio(direito, e2.ponto);

    // Neither side has "<" or "<=": both rays are drawn, dotted for "- - -" and solid for "-----",
    // and nothing is filled.
    if (!menor(esquerdo) && !menor(direito)) {
      // Both sides boundary only: the two rays, no region.
      fronteira(pontilhado(esquerdo), c, e1.ponto);
      fronteira(pontilhado(direito), c, e2.ponto);
      return;
    }
    // Angles a whole number of turns apart make one ray: every direction is in.
    preencher(voltaCompleta(theta1, theta2) ? quadrado() : poligonoDoSector(c, e1, e2));
    if (regioes2()) redesenharEixos();
  });
}

}  // namespace tarvelos::pages::regioes
