/*
 * Builds and runs the page for numbers in trigonometric form. A picture box carries a plane window
 * with trigonometric axes, beside a five-tab widget whose tab pages are empty. The visible
 * contents are five frames parented on the page area, placed over the tab widget and indexed in
 * molduras_ by tab, with only the current tab's frame shown. The Opções frame sits outside
 * molduras_ and stays visible, holding the background colour, erase and copy buttons. Each drawing
 * helper sets pen style and width on the picture box before it draws, because that state persists
 * on the box.
 */
#include "pages/trigonometric/form11.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

#include "interpreter/arithmetic.h"
#include "pages/common/pictures.h"
#include "pages/trigonometric/form11_internal.h"
#include "pages/trigonometric/registration.h"
#include "plane/axes.h"
#include "plane/copy.h"
#include "plane/fitting.h"
#include "shell/navigation.h"
#include "toolkit/colour_dialog.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/message_boxes.h"
#include "toolkit/palette.h"
#include "toolkit/shape.h"

namespace tarvelos::pages {

namespace {

using toolkit::Look;
using toolkit::Twips;

const QString kSansSerif = QStringLiteral("MS Sans Serif");
// The hint under every box that takes a number in trigonometric form.
const QString kFormaTrigonometrica = QStringLiteral("(forma módulo cis (argumento))");

QColor azul() { return toolkit::paletteColour(9); }
QColor verde() { return toolkit::paletteColour(2); }
QColor vermelho() { return toolkit::paletteColour(12); }

Look legendaDaMoldura() { return {kSansSerif, 8.25, true, azul()}; }
Look rotulo() { return {kSansSerif, 8.25, true, azul(), Qt::AlignLeft | Qt::AlignVCenter}; }
Look legenda() { return {kSansSerif, 8.25, false, azul(), Qt::AlignHCenter | Qt::AlignTop}; }
// The size defaults to 9.75; the conversion results ask for 8.25.
Look caixaDeNumero(const QColor& cor, double tamanho = 9.75) {
  return {kSansSerif, tamanho, true, cor, Qt::AlignCenter};
}

QGroupBox* moldura(QWidget* pai, const QString& nome, const QString& legendaTexto, Twips em) {
  return toolkit::makeFrame(pai, nome, legendaTexto, em, legendaDaMoldura());
}

void rotuloEm(QWidget* pai, const QString& texto, int esquerda, int topo) {
  toolkit::makeAutoLabel(pai, QString(), texto, esquerda, topo, rotulo());
}

// Result boxes use the number look in red. soLeitura decides whether the user can type in them:
// the product and power results allow it, the others do not.
QLineEdit* caixaDeResultado(QWidget* pai, const QString& nome, Twips em, double tamanho, bool soLeitura) {
  QLineEdit* caixa = toolkit::makeTextBox(pai, nome, QString(), em, caixaDeNumero(vermelho(), tamanho));
  caixa->setReadOnly(soLeitura);
  return caixa;
}

// A box that takes one character, used for the power's exponent and the root's index.
QLineEdit* caixaPequena(QWidget* pai, const QString& nome, const QString& texto, Twips em) {
  Look look;
  look.align = Qt::AlignCenter;
  QLineEdit* caixa = toolkit::makeTextBox(pai, nome, texto, em, look);
  caixa->setMaxLength(1);
  return caixa;
}

// The picture of "Cor do fundo ": four squares of colour.
QPixmap amostraDeCores() {
  // A transparent 24×16 picture with four 5×10 rectangles at 6-pixel steps, each filled from its
  // own palette entry and outlined in entry 0.
  QPixmap imagem(24, 16);
  imagem.fill(Qt::transparent);
  QPainter p(&imagem);
  p.setPen(toolkit::paletteColour(0));
  const int cores[] = {12, 10, 9, 14};
  for (int k = 0; k < 4; ++k) {
    p.setBrush(toolkit::paletteColour(cores[k]));
    p.drawRect(k * 6, 3, 5, 10);
  }
  return imagem;
}

// Sets the label's Window palette role; auto-fill is needed or the label would not paint that role
// as its background.
void pintarAmostra(QLabel* amostra, const QColor& cor) {
  QPalette paleta = amostra->palette();
  paleta.setColor(QPalette::Window, cor);
  amostra->setPalette(paleta);
  amostra->setAutoFillBackground(true);
}

}  // namespace

void CaixasDaPagina::erroDesconhecido() {
  toolkit::MostrarAviso(QStringLiteral("Erro desconhecido."), QStringLiteral("Fracções"));
}

// Unlike erroDesconhecido, this goes through execucao_.avisar, with AposAviso::Nada after the
// message.
void CaixasDaPagina::capacidadeExcedida() {
  execucao_.avisar(QStringLiteral("Foi excedida a capacidade do programa."), {QStringLiteral("Fracções"), false},
                   nullptr, AposAviso::Nada);
}

Form11::Form11() : shell::PageWindow(QStringLiteral("Form11")) {
  QWidget* area = this->area();
  titleLabel()->setGeometry(toolkit::twipsRect(1815, 300, 6075, 600));
  titleLabel()->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  Picture1 = new toolkit::PictureBox(area);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  toolkit::placeTwips(Picture1, 120, 1080, 9465, 9465);
  // plano_ ties Picture1 and vista_ together with trigonometric axes at double precision; the
  // page's view and window resets go through it.
  plano_ = std::make_unique<plane::PlaneWindow>(Picture1, &vista_, plane::AxesKind::Trigonometric,
                                                plane::Precision::Double, QStringLiteral("SetaH"),
                                                QStringLiteral("SetaV"));

  SSTab1 = new QTabWidget(area);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->setFont(toolkit::defaultControlFont());
  // The tab pages stay empty: their contents are the frames built next, which are parented on the
  // page area rather than on the tabs.
  for (const char* separador : {"Conversão", "Produto", "Quociente", "Potência", "Raiz"})
    SSTab1->addTab(new QWidget, QString::fromUtf8(separador));
  toolkit::placeTwips(SSTab1, 9660, 60, 5475, 7875);

  // The frames are created after SSTab1 with the same parent, so they stack above it. Each
  // construir call fills its slots of molduras_ (0 to 4), which carregar and trazerParaAFrente
  // then walk.
  construirConversao();
  construirProdutoEQuociente();
  construirPotencia();
  construirRaiz();
  construirOpcoes();

  Zkapa = toolkit::makeTextBox(area, QStringLiteral("Zkapa"), QStringLiteral("Zkapa"), {7500, 120, 1695, 315});
  Zkapa->hide();

  // Changing tab shows that tab's frame and resets the drawing window.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int separador) { mudarDeSeparador(separador); });
}

Form11::~Form11() = default;

void Form11::construirConversao() {
  QGroupBox* f = moldura(area(), QStringLiteral("FrameConverter"), QStringLiteral("Converter"),
                         {9900, 1080, 5115, 6675});
  molduras_[0] = f;

  struct Interior {
    const char* nome;
    const char* legenda;
    int topo;
    QLineEdit** dado;
    const char* nomeDoDado;
    const char* texto;
    QString explicacao;
    int numero;
    QLineEdit** resultado;
    const char* nomeDoResultado;
  };
  // The two conversion exercises differ only in these fields. numero picks the handler (21 or 22)
  // and also names the Calcular button.
  const Interior interiores[] = {
      {"FrameTrigonometricaEmAlgebrica", "Forma trigonométrica em algébrica", 840, &Zum, "Zum", "8 cis (5pi/4)",
       kFormaTrigonometrica, 21, &Resultado3, "Resultado3"},
      {"FrameAlgebricaEmTrigonometrica", "Forma algébrica em trigonométrica", 3600, &Zdois, "Zdois",
       "9sqr(2)/2+9sqr(2)/2i", QStringLiteral("(forma   a + b i)"), 22, &Resultado1, "Resultado1"},
  };
  for (const Interior& i : interiores) {
    QGroupBox* g = moldura(f, QString::fromUtf8(i.nome), QString::fromUtf8(i.legenda), {240, i.topo, 4695, 2475});
    rotuloEm(g, QStringLiteral("z ="), 240, 540);
    *i.dado = toolkit::makeTextBox(g, QString::fromUtf8(i.nomeDoDado), QString::fromUtf8(i.texto),
                                   {720, 480, 2775, 375}, caixaDeNumero(azul()));
    toolkit::makeLabel(g, QString(), i.explicacao, {720, 900, 2775, 255}, legenda());
    auto* calcular = toolkit::makePictureButton(g, QStringLiteral("Calcular%1").arg(i.numero), traco(),
                                                QStringLiteral("Calcular"), {3780, 360, 675, 675},
                                                QStringLiteral("Fazer a conversão"));
    rotuloEm(g, QStringLiteral("z ="), 240, 1680);
    *i.resultado = caixaDeResultado(g, QString::fromUtf8(i.nomeDoResultado), {720, 1620, 3735, 375}, 8.25, true);
    // Each conversion button calls its handler directly, without the pedirCalculo step used by the
    // other tabs.
    if (i.numero == 21)
      connect(calcular, &QToolButton::clicked, this, [this] { calcular21(); });
    else
      connect(calcular, &QToolButton::clicked, this, [this] { calcular22(); });
  }
}

void Form11::construirProdutoEQuociente() {
  struct Operacao {
    int separador;
    const char* nome;
    const char* legenda;
    QLineEdit** z1;
    const char* nomeDeZ1;
    const char* textoDeZ1;
    QLineEdit** z2;
    const char* nomeDeZ2;
    const char* textoDeZ2;
    int numero;
    void (Form11::*dados)();
    const char* rotuloDoResultado;
    QLineEdit** resultado;
    const char* nomeDoResultado;
    bool resultadoSoLeitura;
  };
  // Product and quotient share one layout; the table gives each one its tab slot, texts, exercise
  // number, data handler and whether its result is read-only.
  const Operacao operacoes[] = {
      {1, "FrameProduto", "Produto", &Ztres, "Ztrês", "2 cis (pi/6)", &Zquatro, "Zquatro", "3 cis (2pi/3)", 23,
       &Form11::dados23, "z1 x z2 =", &ResultadoP, "ResultadoP", false},
      {2, "FrameDivisão", "Quociente", &Zcinco, "Zcinco", "5/2 cis (pi/6)", &Zseis, "Zseis", "2 cis (2pi/3)", 24,
       &Form11::dados24, "z1 / z2 =", &ResultadoQ, "ResultadoQ", true},
  };
  for (const Operacao& o : operacoes) {
    QGroupBox* f = moldura(area(), QString::fromUtf8(o.nome), QString::fromUtf8(o.legenda), {9900, 1080, 5115, 6675});
    molduras_[static_cast<std::size_t>(o.separador)] = f;
    rotuloEm(f, QStringLiteral("z1 ="), 300, 1020);
    *o.z1 = toolkit::makeTextBox(f, QString::fromUtf8(o.nomeDeZ1), QString::fromUtf8(o.textoDeZ1),
                                 {1020, 960, 3600, 375}, caixaDeNumero(azul()));
    toolkit::makeLabel(f, QString(), kFormaTrigonometrica, {1020, 1380, 3600, 255}, legenda());
    rotuloEm(f, QStringLiteral("z2 ="), 300, 2100);
    *o.z2 = toolkit::makeTextBox(f, QString::fromUtf8(o.nomeDeZ2), QString::fromUtf8(o.textoDeZ2),
                                 {1020, 2040, 3600, 375}, caixaDeNumero(verde()));
    toolkit::makeLabel(f, QString(), kFormaTrigonometrica, {1020, 2460, 3600, 255}, legenda());
    botoesDoExercicio(f, o.numero, {1380, 3240, 795, 795}, {2940, 3240, 795, 795}, o.dados);
    rotuloEm(f, QString::fromUtf8(o.rotuloDoResultado), 240, 4800);
    *o.resultado = caixaDeResultado(f, QString::fromUtf8(o.nomeDoResultado), {1260, 4740, 3555, 375}, 9.75,
                                    o.resultadoSoLeitura);
  }
}

// Dados runs the data handler at once. Calcular passes the exercise number to pedirCalculo along
// with a callback that runs the same handler, leaving it to pedirCalculo when and whether that
// runs.
void Form11::botoesDoExercicio(QWidget* pai, int numero, Twips dadosEm, Twips continuarEm, void (Form11::*dados)()) {
  auto* botaoDados = toolkit::makePictureButton(pai, QStringLiteral("Dados%1").arg(numero), lapis(),
                                                QStringLiteral("Dados"), dadosEm,
                                                QStringLiteral("Desenha os dados do problema."));
  auto* botaoContinuar = toolkit::makePictureButton(
      pai, QStringLiteral("Continuar%1").arg(numero), traco(), QStringLiteral("Calcular"), continuarEm,
      QStringLiteral("Efectuar a operação e mostrar a imagem na janela de desenho."));
  // The member-function pointer is captured by value and invoked on this page.
  connect(botaoDados, &QToolButton::clicked, this, [this, dados] { (this->*dados)(); });
  connect(botaoContinuar, &QToolButton::clicked, this,
          [this, numero, dados] { pedirCalculo(numero, [this, dados] { (this->*dados)(); }); });
}

void Form11::construirPotencia() {
  QGroupBox* f = moldura(area(), QStringLiteral("FramePotência"), QStringLiteral("Potência"), {9900, 1080, 5115, 6675});
  molduras_[3] = f;
  rotuloEm(f, QStringLiteral("z ="), 240, 1200);
  // 24-point parentheses enclose Zsete, and the Expoente box sits above and to the right of the
  // closing one as a superscript.
  const Look parentese{kSansSerif, 24, true, azul()};
  toolkit::makeAutoLabel(f, QStringLiteral("AbreParentese"), QStringLiteral("("), 660, 900, parentese);
  Zsete = toolkit::makeTextBox(f, QStringLiteral("Zsete"), QStringLiteral("2 cis (2pi/3)"), {900, 1140, 3240, 375},
                               caixaDeNumero(azul()));
  toolkit::makeAutoLabel(f, QStringLiteral("FechaParentese"), QStringLiteral(")"), 4200, 900, parentese);
  Expoente = caixaPequena(f, QStringLiteral("Expoente"), QStringLiteral("3"), {4500, 660, 285, 285});
  toolkit::makeLabel(f, QString(), kFormaTrigonometrica, {900, 1560, 3240, 255},
                     legenda());
  botoesDoExercicio(f, 25, {1380, 2640, 795, 795}, {2940, 2640, 795, 795}, &Form11::dados25);
  rotuloEm(f, QStringLiteral("z^n ="), 240, 4200);
  ResultadoPot = caixaDeResultado(f, QStringLiteral("ResultadoPot"), {1080, 4140, 3735, 375}, 9.75, false);
}

void Form11::construirRaiz() {
  QGroupBox* f = moldura(area(), QStringLiteral("FrameRaiz"), QStringLiteral("Raiz"), {9900, 1080, 5115, 6675});
  molduras_[4] = f;
  // The three lines draw a root sign: a short down-stroke, a long up-stroke and a bar over the
  // Zoito box, with the Índice box at its upper left.
  auto traco = [f](int x1, int y1, int x2, int y2) {
    new toolkit::LineControl(f, QPoint(toolkit::twips(x1), toolkit::twips(y1)),
                             QPoint(toolkit::twips(x2), toolkit::twips(y2)), azul(), 3);
  };
  traco(1200, 900, 1440, 1560);
  traco(1440, 1560, 1620, 780);
  traco(1620, 780, 4320, 780);
  Indice = caixaPequena(f, QStringLiteral("Índice"), QStringLiteral("3"), {1080, 420, 285, 285});
  Zoito = toolkit::makeTextBox(f, QStringLiteral("Zoito"), QStringLiteral("2/3 cis (4pi/5)"), {1680, 900, 2580, 375},
                               caixaDeNumero(azul()));
  toolkit::makeLabel(f, QString(), kFormaTrigonometrica, {1680, 1320, 2580, 255},
                     legenda());
  rotuloEm(f, QStringLiteral("Soluções"), 600, 2160);
  // ResultadoR uses slots 1 to 9, one row each under Soluções, 435 twips apart; the ninth sits at
  // 2460 + 8·435 = 5940. All of them start hidden.
  for (int k = 1; k <= 9; ++k) {
    ResultadoR[static_cast<std::size_t>(k)] = caixaDeResultado(f, QStringLiteral("ResultadoR(%1)").arg(k),
                                                               {600, 2460 + 435 * (k - 1), 2895, 360}, 9.75, true);
    ResultadoR[static_cast<std::size_t>(k)]->hide();
  }
  botoesDoExercicio(f, 26, {3900, 2640, 795, 795}, {3900, 3720, 795, 795}, &Form11::dados26);
}

void Form11::construirOpcoes() {
  QGroupBox* f = moldura(area(), QStringLiteral("FrameOpções"), QStringLiteral("Opções"), {9720, 8040, 5415, 2535});
  auto* cor = toolkit::makePictureButton(f, QStringLiteral("CorDoFundo"), amostraDeCores(),
                                         QStringLiteral("Cor do fundo "), {540, 660, 1425, 525},
                                         QStringLiteral("Escolher a cor do fundo da janela de desenho."));
  Label46 = toolkit::makeLabel(f, QStringLiteral("Label46"), QString(), {2580, 720, 1755, 375},
                               {kSansSerif, 8.25, false, Qt::black, Qt::AlignCenter, true});
  Label46->setToolTip(QStringLiteral("Esta é a cor do fundo da janela de desenho."));
  // Until a colour is chosen, the sample shows the page's Base palette colour.
  pintarAmostra(Label46, palette().color(QPalette::Base));
  auto* apagar = toolkit::makePictureButton(f, QStringLiteral("Apagar"), borracha(), QStringLiteral("Apagar"),
                                            {1020, 1380, 735, 735}, QStringLiteral("Apagar a janela de desenho."));
  auto* copiar = toolkit::makePictureButton(f, QStringLiteral("Command1"), duasFolhas(), QStringLiteral("Copiar"),
                                            {3120, 1380, 735, 735}, QStringLiteral("Copiar o gráfico."));
  connect(cor, &QToolButton::clicked, this, [this] { escolherCorDoFundo(); });
  connect(apagar, &QToolButton::clicked, this, [this] { apagarJanela(); });
  connect(copiar, &QToolButton::clicked, this, [this] { copiarGrafico(); });
}

void Form11::carregar() {
  toolkit::placeTwips(Picture1, 120, 1080, 9465, 9465);
  Picture1->setScalePixels();
  reporJanela();
  corDoDialogo_ = toolkit::paletteColour(15);
  toolkit::placeTwips(SSTab1, 9660, 60, 5475, 7875);
  for (QGroupBox* f : molduras_) toolkit::moveTwips(f, 9900, 1080);
  // setCurrentIndex signals only when the index changes, so if tab 0 were already current, nothing
  // would show its frame; the explicit trazerParaAFrente(0) covers that case.
  SSTab1->setCurrentIndex(0);
  trazerParaAFrente(0);
}

void Form11::trazerParaAFrente(int separador) {
  // Hides every frame except the chosen one and raises it above its siblings; separador must be a
  // valid slot of molduras_.
  for (std::size_t k = 0; k < molduras_.size(); ++k) molduras_[k]->setVisible(static_cast<int>(k) == separador);
  molduras_[static_cast<std::size_t>(separador)]->raise();
}

void Form11::mudarDeSeparador(int separador) {
  trazerParaAFrente(separador);
  reporJanela();
}

void Form11::escolherCorDoFundo() {
  // When choose gives no colour, the previous one is kept, yet the background is still reapplied
  // and the window prepared again.
  if (const auto escolhida = toolkit::colourDialog().choose(corDoDialogo_)) corDoDialogo_ = *escolhida;
  Picture1->setBackColour(corDoDialogo_);
  pintarAmostra(Label46, corDoDialogo_);
  plane::PrepararJanela(*plano_);
}

void Form11::apagarJanela() {
  Picture1->cls();
  plane::PrepararJanela(*plano_);
}

void Form11::copiarGrafico() { plane::CopiarGrafico(*Picture1); }

void Form11::reporJanela() { plane::ReporJanela(*plano_); }

// From m, regraDaVista decides whether to switch the view to regra.metade and re-prepare the
// window. Separately, it decides whether to prepare the window without marks. Both can apply, in
// that order.
void Form11::aplicarRegraDaVista(double m) {
  const trig::RegraDaVista regra = trig::regraDaVista(m);
  if (regra.mudar) {
    plane::definirVista(*plano_, regra.metade);
    plane::PrepararJanela(*plano_);
  }
  if (regra.semMarcas) plane::PrepararJanelaSemMarcas(*plano_);
}

// Dotted and one pixel wide, centred at the origin, with the radius taken as the absolute value of
// r in single precision.
void Form11::circulo(double r, int cor) {
  Picture1->setDrawStyle(toolkit::PenStyle::Dot);
  Picture1->setDrawWidth(1);
  Picture1->circle(0, 0, std::abs(toSingle(r)), toolkit::paletteColour(cor));
}

// Each drawing helper sets style and width itself because the picture box keeps them between
// calls; a dot is solid and 7 wide.
void Form11::ponto(double x, double y, int cor) {
  Picture1->setDrawStyle(toolkit::PenStyle::Solid);
  Picture1->setDrawWidth(7);
  Picture1->pset(toSingle(x), toSingle(y), toolkit::paletteColour(cor));
}

// A solid vector from the origin to (x, y), in the width asked for.
void Form11::segmento(double x, double y, int cor, int largura) {
  Picture1->setDrawStyle(toolkit::PenStyle::Solid);
  Picture1->setDrawWidth(largura);
  Picture1->line(0, 0, toSingle(x), toSingle(y), toolkit::paletteColour(cor));
}

// Converts polar to Cartesian, passing each coordinate through checkedResult: r = 2 and theta =
// pi/6 give about (1.732, 1).
QPointF Form11::pontoDe(const trig::Polar& z) {
  return {checkedResult(z.r * std::cos(z.theta)), checkedResult(z.r * std::sin(z.theta))};
}

void Form11::ponto(const trig::Polar& z, int cor) {
  const QPointF p = pontoDe(z);
  ponto(p.x(), p.y(), cor);
}

void Form11::segmento(const trig::Polar& z, int cor, int largura) {
  const QPointF p = pontoDe(z);
  segmento(p.x(), p.y(), cor, largura);
}

// Draws the number as its modulus circle, its point and its vector of width 2, leaving the pen
// solid at width 2.
void Form11::numeroNoCirculo(const trig::Polar& z, int cor) {
  circulo(z.r, cor);
  ponto(z, cor);
  segmento(z, cor, 2);
}

void registarPaginaTrigonometrica() {
  // Registers the page under Form11; each call of the factory builds a new page.
  shell::registerPage(QStringLiteral("Form11"), [] { return new Form11; });
}

}  // namespace tarvelos::pages
