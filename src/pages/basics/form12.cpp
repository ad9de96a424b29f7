/*
 * Builds and runs the basic-notions page. It has an eight-tab strip, eight stacked drawing windows
 * that share one view, and one frame of inputs, results and buttons for each tab. Each tab maps
 * through kTabs to a window. comOperacaoDoSeparador turns a tab into an Operacao or a Unaria
 * value, which selects the overloads of efectuar, premir, mover and largar wired to that tab's
 * buttons and window. SSTab1_Click shows the frame and window of the current tab. The "Definir i"
 * tab instead uses window 8, with its marker overlays and the step buttons in passos_. carregar
 * restores every position, sets the view to -12..12, hides everything and replays the current tab.
 * activar defers drawing windows 1 to 3 until they are needed.
 */
#include "pages/basics/form12.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "pages/basics/faces.h"
#include "pages/basics/pictures.h"
#include "pages/basics/tab_strip.h"
#include "pages/basics/turn_animation.h"
#include "pages/common/pictures.h"
#include "plane/axes.h"
#include "plane/copy.h"
#include "shell/navigation.h"
#include "toolkit/controls.h"
#include "toolkit/geometry.h"
#include "toolkit/palette.h"
#include "toolkit/picture_box.h"

namespace tarvelos::pages::basics {

namespace {

using toolkit::Look;
using toolkit::Twips;

const QColor kTextoAzul(0, 0, 255);
const QColor kTextoVerde(0, 128, 0);
const QColor kTextoVermelho(255, 0, 0);

const QString kDicaEfectuar = QStringLiteral("Efectuar a operação e mostrar a imagem na janela de desenho.");
const QString kDicaApagar = QStringLiteral("Apagar a janela de desenho.");
const QString kDicaCopiar = QStringLiteral("Copiar o gráfico.");

// The tabs' captions, their frames' captions and their drawing windows.
struct Tab {
  const char* caption;
  const char* frameCaption;
  int window;
};
// The position in this table is the tab index, and window says where the tab draws: tab 4 "Adição"
// draws in Picture1 and tab 1 "Módulo" in Picture3.
constexpr Tab kTabs[] = {
    {"Definir i", "Definir i", 8},      {"Módulo", "Módulo e argumento", 3}, {"Simétrico", "Simétrico", 4},
    {"Conjugado", "Conjugado", 5},      {"Adição", "Adição", 1},             {"Subtracção", "Subtracção", 2},
    {"Multiplicação", "Multiplicação", 6}, {"Divisão", "Divisão", 7},
};

// The frame of each explanation panel ImageA(k).
constexpr int kQuadroDoPainel[] = {4, 5, 6, 7, 1, 2, 3};

// Geometry inside a frame, in twips.
constexpr int kLeftLegenda = 120;
// Horizontal and vertical positions of a number's row, in twips: the "+" label spans kLeftMais to
// kLeftB, 210 twips wide; kTopZ1 and kTopZ2 are the rows of z1 and z2.
constexpr int kLeftA = 900;
constexpr int kLeftMais = 1680;
constexpr int kLeftB = 1890;
constexpr int kLeftI = 2670;
constexpr int kTopZ1 = 600;
constexpr int kTopZ2 = 1140;
constexpr int kTopResultado = 1860;
constexpr int kCaixaW = 735;
constexpr int kCaixaH = 285;

// Calls `f` with the operation of a tab: on two numbers from "Adição" on, on
// one number before it.
template <typename F>
void comOperacaoDoSeparador(int tab, F&& f) {
  // Tabs 4 to 7 give Operacao 0 to 3 and tabs 1 to 3 give Unaria 0 to 2, so both orders must
  // follow the tab order; callers pass only tabs 1 to 7.
  if (tab >= 4)
    f(static_cast<Operacao>(tab - 4));
  else
    f(static_cast<Unaria>(tab - 1));
}

// indexed("Frame1", 2) gives "Frame1(2)", the object name of an element of an indexed set.
QString indexed(const char* name, int k) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k); }

Look captionLook() { return Look{kSerif, 10, true, toolkit::paletteColour(1)}; }

}  // namespace

// Shared by every Form12; setFactorDeTempo stores only a positive factor, and anything else, NaN
// included, becomes 1.0.
double Form12::factorDeTempo_ = 1.0;

void Form12::setFactorDeTempo(double factor) { factorDeTempo_ = factor > 0 ? factor : 1.0; }
double Form12::factorDeTempo() { return factorDeTempo_; }

Form12::Form12() : shell::PageWindow(QStringLiteral("Form12")) {
  toolkit::moveTwips(titleLabel(), 3930, 240);

  // The strip sits at the right, 9660 twips from the left edge, beside the drawing windows.
  SSTab1_ = new SeparadoresEmDuasFilas(area());
  toolkit::placeTwips(SSTab1_, 9660, 0, 5535, 10575);
  for (const Tab& tab : kTabs) SSTab1_->addTab(QString::fromUtf8(tab.caption));

  construirJanelas();
  construirQuadros();

  // Indices 1 to 5 are used; each timer fires once, 1000 ms after it is started, and calls
  // timerDisparou with its own index.
  for (int k = 1; k <= 5; ++k) {
    timers_[k] = new QTimer(this);
    timers_[k]->setObjectName(QStringLiteral("Timer%1").arg(k));
    timers_[k]->setSingleShot(true);
    timers_[k]->setInterval(1000);
    connect(timers_[k], &QTimer::timeout, this, [this, k] { timerDisparou(k); });
  }
  animacao_ = new AnimacaoDeVoltas(this);

  // Connected after construction, so the tabs added above and the building of the frames never
  // call SSTab1_Click.
  connect(SSTab1_, &QTabBar::currentChanged, this, [this] { SSTab1_Click(); });
}

Form12::~Form12() = default;

// --- layout ---------------------------------------------------------------------------------------

void Form12::construirJanelas() {
  // Created from 1 to 8, so that Picture8 lies above the others.
  for (int n = 1; n <= 8; ++n) {
    // All eight windows occupy the same rectangle; only the one shown is visible, and creation
    // order decides which lies above.
    auto* box = new toolkit::PictureBox(area());
    box->setObjectName(QStringLiteral("Picture%1").arg(n));
    toolkit::placeTwips(box, 60, 1080, 9465, 9465);
    box->setBackColour(n == 8 ? toolkit::lightYellow() : QColor(Qt::white));
    pictures_[n] = box;
    // Every PlaneWindow receives &vista_, so the limits set in carregar apply to all eight windows
    // at once.
    janelas_[n] = std::make_unique<plane::PlaneWindow>(box, &vista_, plane::AxesKind::Basics,
                                                       plane::Precision::Single, QStringLiteral("SetaH%1").arg(n),
                                                       QStringLiteral("SetaV%1").arg(n));
  }
  toolkit::PictureBox& p8 = picture(8);
  // The marker images are overlays of Picture8 only and are hidden when the "Definir i" tab is
  // shown.
  Image1_ = p8.addOverlay(QStringLiteral("Image1"), marcador(Marcador::DiscoAzul));
  Image2_ = p8.addOverlay(QStringLiteral("Image2"), marcador(Marcador::DiscoVermelho));
  Image17_ = p8.addOverlay(QStringLiteral("Image17"), marcador(Marcador::AnelVermelho));
  Image18_ = p8.addOverlay(QStringLiteral("Image18"), marcador(Marcador::DiscoPreto));
  Image19_ = p8.addOverlay(QStringLiteral("Image19"), marcador(Marcador::DiscoVerde));

  for (int n = 1; n <= 7; ++n) {
    toolkit::PictureBox* box = pictures_[n];
    // The tab whose window is n: for n = 1 the search finds t = 4, so Picture1 gets the addition
    // handlers. Every window from 1 to 7 belongs to one of tabs 1 to 7.
    int tab = 0;
    for (int t = 1; t <= 7; ++t)
      if (kTabs[t].window == n) tab = t;
    // The generic lambda is instantiated for both Operacao and Unaria, so each of premir, mover
    // and largar needs an overload for each type.
    comOperacaoDoSeparador(tab, [this, box](auto op) {
      connect(box, &toolkit::PictureBox::mouseDown, this,
              [this, op](int b, int, float x, float y) { premir(op, b, x, y); });
      connect(box, &toolkit::PictureBox::mouseMove, this,
              [this, op](int b, int, float x, float y) { mover(op, b, x, y); });
      connect(box, &toolkit::PictureBox::mouseUp, this,
              [this, op](int b, int, float x, float y) { largar(op, b, x, y); });
    });
  }
}

void Form12::construirQuadros() {
  // Created after the strip and the windows: the frames lie above them all.
  for (int k = 0; k < 8; ++k) {
    // All eight frames share one rectangle; SSTab1_Click keeps all but one hidden.
    QGroupBox* quadro = toolkit::makeFrame(area(), indexed("Frame1", k), QString::fromUtf8(kTabs[k].frameCaption),
                                           Twips{9780, 1020, 5150, 9375}, Look{kSansSerif, 8.25, true, kTextoAzul});
    Frame1_[k] = quadro;
    separadores_[k].quadro = quadro;
    separadores_[k].janela = kTabs[k].window;
  }
  // Frame k is built for tab k: 0 "Definir i", 1 "Módulo", 2 "Simétrico", 3 "Conjugado", 4 to 7
  // the two-number operations.
  construirDefinirI(Frame1_[0]);
  construirModulo(Frame1_[1]);
  construirUmNumero(Frame1_[2], 2);
  construirUmNumero(Frame1_[3], 3);
  for (int k = 4; k < 8; ++k) construirDoisNumeros(Frame1_[k], k);

  for (int k = 0; k < 7; ++k) {
    // Panel k goes in frame kQuadroDoPainel[k]: panel 0 in the addition frame, panel 4 in the
    // modulus frame. Its image is produced by painelDeExplicacao(k) only when the panel is shown.
    ImageA_[k] = toolkit::makeImageOnShow(Frame1_[kQuadroDoPainel[k]], indexed("ImageA", k),
                                          [k] { return painelDeExplicacao(k); }, Twips{40, 4020, 5055, 5235});
  }
}

void Form12::construirDefinirI(QGroupBox* quadro) {
  // Eight buttons about 591 twips apart, the last one 594.
  constexpr int lefts[] = {300, 891, 1482, 2073, 2664, 3255, 3846, 4440};
  std::vector<QAbstractButton*> botoes;
  for (int k = 1; k <= 8; ++k) {
    QPushButton* botao = toolkit::makeButton(quadro, QStringLiteral("Botão%1").arg(k), QString::number(k),
                                             Twips{lefts[k - 1], 540, 375, 375});
    botoes.push_back(botao);
    connect(botao, &QPushButton::clicked, this, [this, k] { passo(k); });
  }
  // passos_ receives the buttons in the order 1 to 8 and controls them through the step sequence;
  // SSTab1_Click calls its inicial on entering tab 0.
  passos_ = SequenciaDePassos(std::move(botoes));
  const Look comic{kComic, 9.75, false, kTextoAzul};
  toolkit::makeLabel(quadro, QStringLiteral("Label1"), QStringLiteral("Vá premindo os botões ordenadamente."),
                     Twips{300, 1200, 4600, 300}, comic);
  toolkit::makeLabel(quadro, QStringLiteral("Label2"), QStringLiteral("Cada movimento é efectuado 5 vezes."),
                     Twips{300, 1560, 4600, 300}, comic);
  for (int k = 0; k < 8; ++k)
    ImageB_[k] = toolkit::makeImageOnShow(quadro, indexed("ImageB", k), [k] { return painelDoPasso(k); },
                                          Twips{40, 4020, 5055, 5235});
}

QLineEdit* Form12::caixa(QWidget* pai, const QString& nome, const QString& texto, int left, int top,
                         const QColor& cor) {
  // Every value box has the same size, 735 by 285 twips, with centred text in the given colour.
  return toolkit::makeTextBox(pai, nome, texto, Twips{left, top, kCaixaW, kCaixaH},
                              Look{kSansSerif, 8.25, false, cor, Qt::AlignCenter});
}

// The "+" between the two boxes of a number and the "i" after them: a + b i.
void Form12::linhaDeNumero(QWidget* pai, QLineEdit* a, int top) {
  const Look sinal{kSerif, 10, true, toolkit::paletteColour(1), Qt::AlignCenter};
  // The labels take their names from box a, e.g. "MaisValorA2" and "IValorA2", so each row's
  // labels have distinct names.
  toolkit::makeLabel(pai, QStringLiteral("Mais") + a->objectName(), QStringLiteral("+"),
                     Twips{kLeftMais, top, kLeftB - kLeftMais, kCaixaH}, sinal);
  toolkit::makeLabel(pai, QStringLiteral("I") + a->objectName(), QStringLiteral("i"),
                     Twips{kLeftI, top, 240, kCaixaH}, sinal);
}

QLabel* Form12::rotuloDeResultado(QWidget* pai, const QString& nome, const QString& texto, int left, int top,
                                  int width) {
  return toolkit::makeLabel(pai, nome, texto, Twips{left, top, width, 315},
                            Look{kSansSerif, 8.25, true, kTextoVermelho, Qt::AlignCenter, true, false});
}

void Form12::construirBotoes(QGroupBox* quadro, int tab, const QString& efectuarNome, const QString& apagarNome,
                             const QString& copiarNome, int lado) {
  QToolButton* efectuarBotao = toolkit::makePictureButton(quadro, efectuarNome, imagemEfectuar(),
                                                          QStringLiteral("Efectuar"),
                                                          Twips{4200, 480, lado, lado}, kDicaEfectuar);
  QToolButton* apagarBotao = toolkit::makePictureButton(quadro, apagarNome, borracha(), QStringLiteral("Apagar"),
                                                        Twips{4200, 1410, lado, lado}, kDicaApagar);
  QToolButton* copiarBotao = toolkit::makePictureButton(quadro, copiarNome, duasFolhas(), QStringLiteral("Copiar"),
                                                        Twips{4200, 2340, lado, lado}, kDicaCopiar);
  // The window of this tab: Apagar redraws it empty through PrepararJanela and Copiar copies its
  // picture.
  const int n = kTabs[tab].window;
  comOperacaoDoSeparador(
      tab, [&](auto op) { connect(efectuarBotao, &QToolButton::clicked, this, [this, op] { efectuar(op); }); });
  connect(apagarBotao, &QToolButton::clicked, this, [this, n] { PrepararJanela(n); });
  connect(copiarBotao, &QToolButton::clicked, this, [this, n] { plane::CopiarGrafico(picture(n)); });
}

void Form12::construirModulo(QGroupBox* quadro) {
  Separador& s = separadores_[1];
  toolkit::makeImage(quadro, QStringLiteral("LegendaZ(1)"), legenda(Legenda::Z), Twips{kLeftLegenda, kTopZ1, 600, 285});
  s.a = caixa(quadro, QStringLiteral("ValorA2"), QStringLiteral("5"), kLeftA, kTopZ1, kTextoAzul);
  s.b = caixa(quadro, QStringLiteral("ValorB2"), QStringLiteral("3"), kLeftB, kTopZ1, kTextoAzul);
  linhaDeNumero(quadro, s.a, kTopZ1);

  const Look texto{kSerif, 10, true, toolkit::paletteColour(1)};
  const Look nota{kSansSerif, 8.25, false, toolkit::paletteColour(1)};
  toolkit::makeAutoLabel(quadro, QStringLiteral("Label31"), QStringLiteral("| z | ="), kLeftLegenda, 1260, texto);
  // The initial texts match the default 5 + 3i: |z| = sqrt(25 + 9) ≈ 5.831 and arg z = atan(3/5) ≈
  // 0.5404 rad ≈ 30º 57' 49.5".
  Label28_ = rotuloDeResultado(quadro, QStringLiteral("Label28"), QStringLiteral("5.831"), kLeftA, 1230, 1500);
  toolkit::makeAutoLabel(quadro, QStringLiteral("Label27"), QStringLiteral("arg(z) ="), kLeftLegenda, 1860, texto);
  Label33_ = rotuloDeResultado(quadro, QStringLiteral("Label33"), QStringLiteral("30º 57' 49.5\""), kLeftA, 1830,
                               1800);
  toolkit::makeAutoLabel(quadro, QStringLiteral("Label4"), QStringLiteral("(em graus)"), 2790, 1875, nota);
  Label3_ = rotuloDeResultado(quadro, QStringLiteral("Label3"), QStringLiteral("0.5404"), kLeftA, 2340, 1500);
  toolkit::makeAutoLabel(quadro, QStringLiteral("Label5"), QStringLiteral("(em rad)"), 2490, 2385, nota);
  // Of this tab's three results, only the modulus label is kept as the tab's result.
  s.resultado = Label28_;
  construirBotoes(quadro, 1, QStringLiteral("Command10"), QStringLiteral("Command16"), QStringLiteral("Command3"), 735);
}

void Form12::construirUmNumero(QGroupBox* quadro, int tab) {
  Separador& s = separadores_[tab];
  // This builder serves tab 2 "Simétrico" and tab 3 "Conjugado"; only the names, the caption and
  // the result text differ.
  const bool simetrico = tab == 2;
  toolkit::makeImage(quadro, indexed("LegendaZ", tab), legenda(Legenda::Z), Twips{kLeftLegenda, kTopZ1, 600, 285});
  s.a = caixa(quadro, simetrico ? QStringLiteral("ValorA3") : QStringLiteral("ValorA4"), QStringLiteral("5"), kLeftA,
              kTopZ1, kTextoAzul);
  s.b = caixa(quadro, simetrico ? QStringLiteral("ValorB3") : QStringLiteral("ValorB4"), QStringLiteral("3"), kLeftB,
              kTopZ1, kTextoAzul);
  linhaDeNumero(quadro, s.a, kTopZ1);

  const Look texto{kSerif, 10, true, toolkit::paletteColour(1)};
  if (simetrico) {
    toolkit::makeAutoLabel(quadro, QStringLiteral("Label35"), QStringLiteral("- z ="), kLeftLegenda, 1290, texto);
    s.resultado = rotuloDeResultado(quadro, QStringLiteral("Label36"), QStringLiteral("- 5 - 3 i"), kLeftA, 1260, 2700);
    construirBotoes(quadro, tab, QStringLiteral("Command2"), QStringLiteral("Command8"), QStringLiteral("Command20"),
                    675);
  } else {
    // The conjugate's bar: an underscore set just above the "z".
    toolkit::makeAutoLabel(quadro, QStringLiteral("Label42"), QStringLiteral("_"), kLeftLegenda, 1040, texto);
    toolkit::makeAutoLabel(quadro, QStringLiteral("Label38"), QStringLiteral("z ="), kLeftLegenda, 1290, texto);
    s.resultado = rotuloDeResultado(quadro, QStringLiteral("Label37"), QStringLiteral("5 - 3 i"), kLeftA, 1260, 2700);
    construirBotoes(quadro, tab, QStringLiteral("Command5"), QStringLiteral("Command9"), QStringLiteral("Command21"),
                    675);
  }
}

void Form12::construirDoisNumeros(QGroupBox* quadro, int tab) {
  struct Nomes {
    const char *a, *b, *c, *d, *resultado, *efectuar, *apagar, *copiar;
    const char *textoA, *textoB, *textoC, *textoD, *inicial;
  };
  // Indexed by tab - 4; each initial result is worked from the default boxes: (5+3i)+(2+6i) =
  // 7+9i, (5+3i)-(2+6i) = 3-3i, (2+2i)(1+3i) = -4+8i, (-4+8i)/(2+2i) = 1+3i.
  static constexpr Nomes kNomes[] = {
      {"ValorA", "ValorB", "ValorC", "ValorD", "Label34", "Adição", "Command18", "Command19", "5", "3", "2", "6",
       "7 + 9 i"},
      {"ValorA1", "ValorB1", "ValorC1", "ValorD1", "Label19", "Subtração", "Command7", "Command22", "5", "3", "2",
       "6", "3 - 3 i"},
      {"ValorA5", "ValorB5", "ValorA6", "ValorB6", "Label43", "Command12", "Command11", "Command23", "2", "2", "1",
       "3", "- 4 + 8 i"},
      {"ValorA7", "ValorB7", "ValorA8", "ValorB8", "Label51", "Command14", "Command15", "Command13", "-4", "8", "2",
       "2", "1 + 3 i"},
  };
  const Nomes& n = kNomes[tab - 4];
  Separador& s = separadores_[tab];
  // On the subtraction tab, z2 is entered in green; on the others it is entered in blue.
  const QColor corDeZ2 = tab == 5 ? kTextoVerde : kTextoAzul;
  toolkit::makeImage(quadro, indexed("LegendaZ1", tab), legenda(Legenda::Z1), Twips{kLeftLegenda, kTopZ1, 750, 285});
  toolkit::makeImage(quadro, indexed("LegendaZ2", tab), legenda(Legenda::Z2), Twips{kLeftLegenda, kTopZ2, 750, 285});
  s.a = caixa(quadro, QString::fromUtf8(n.a), QString::fromUtf8(n.textoA), kLeftA, kTopZ1, kTextoAzul);
  s.b = caixa(quadro, QString::fromUtf8(n.b), QString::fromUtf8(n.textoB), kLeftB, kTopZ1, kTextoAzul);
  s.c = caixa(quadro, QString::fromUtf8(n.c), QString::fromUtf8(n.textoC), kLeftA, kTopZ2, corDeZ2);
  s.d = caixa(quadro, QString::fromUtf8(n.d), QString::fromUtf8(n.textoD), kLeftB, kTopZ2, corDeZ2);
  linhaDeNumero(quadro, s.a, kTopZ1);
  linhaDeNumero(quadro, s.c, kTopZ2);

  constexpr int kLeftResultado = 1380;
  // Tab 7, division, falls to default: its quotient legend is taller, 570 twips, and set 120 twips
  // higher.
  switch (tab) {
    case 4:
      toolkit::makeAutoLabel(quadro, QStringLiteral("Label18"), QStringLiteral("z 1  +  z 2 ="), kLeftLegenda,
                             kTopResultado + 30, captionLook());
      break;
    case 5:
      toolkit::makeImage(quadro, QStringLiteral("LegendaResultado(5)"), legenda(Legenda::Diferenca),
                         Twips{kLeftLegenda - 60, kTopResultado, 1260, 285});
      break;
    case 6:
      toolkit::makeImage(quadro, QStringLiteral("LegendaResultado(6)"), legenda(Legenda::Produto),
                         Twips{kLeftLegenda - 60, kTopResultado, 1260, 285});
      break;
    default:
      toolkit::makeImage(quadro, QStringLiteral("LegendaResultado(7)"), legenda(Legenda::Quociente),
                         Twips{kLeftLegenda + 300, kTopResultado - 120, 900, 570});
      break;
  }
  s.resultado = rotuloDeResultado(quadro, QString::fromUtf8(n.resultado), QString::fromUtf8(n.inicial),
                                  kLeftResultado, kTopResultado, 2700);
  construirBotoes(quadro, tab, QString::fromUtf8(n.efectuar), QString::fromUtf8(n.apagar),
                  QString::fromUtf8(n.copiar), 735);
}

// --- load, activation, tabs --------------------------------------------------------------------

void Form12::carregar() {
  // Each window is moved back to its place and set to pixel scale before the view limits are
  // written.
  for (int n = 1; n <= 8; ++n) {
    toolkit::placeTwips(pictures_[n], 60, 1080, 9465, 9465);
    pictures_[n]->setScalePixels();
  }
  // One square view from -12 to 12 on both axes, shared by all windows through vista_.
  vista_.XMaximo = 12;
  vista_.YMaximo = 12;
  vista_.XMinimo = -12;
  vista_.YMinimo = -12;
  EsconderJanelas();
  for (QGroupBox* quadro : Frame1_) {
    toolkit::placeTwips(quadro, 9780, 1020, 5150, 9375);
    quadro->hide();
  }
  for (QLabel* painel : ImageA_) toolkit::moveTwips(painel, 40, 4020);
  for (QLabel* painel : ImageB_) {
    toolkit::moveTwips(painel, 40, 4020);
    painel->hide();
  }
  // Picture1 is shown after all windows were hidden; SSTab1_Click below then shows the current
  // tab's window.
  picture(1).show();
  // Any timers still counting are stopped so that none fires after reloading.
  for (int k = 1; k <= 5; ++k) timers_[k]->stop();
  Image1_->hide();
  Image18_->hide();
  Image19_->hide();
  // Replays the current tab, so the page opens on the frame and window of the selected tab.
  SSTab1_Click();
}

void Form12::activar() {
  // The windows of the tabs not shown are drawn when they are first needed.
  for (int n : {1, 2, 3}) picture(n).drawWhenNeeded([this, n] { PrepararJanela(n); });
}

void Form12::SSTab1_Click() {
  const int t = SSTab1_->currentIndex();
  EsconderQuadros();
  // Tab 0 does not hide the other windows: Picture8, created last, lies above them, and it is
  // cleared with its arrows and markers hidden.
  if (t == 0) {
    picture(8).cls();
    picture(8).show();
    for (QLabel* imagem : {janela(8).setaH(), janela(8).setaV(), Image1_, Image2_, Image17_, Image18_, Image19_})
      imagem->hide();
    Frame1_[0]->show();
    passos_.inicial();
    return;
  }
  // An index outside 1 to 7, such as -1 for no current tab, leaves every frame hidden and changes
  // nothing else.
  if (t < 1 || t > 7) return;
  Frame1_[t]->show();
  EsconderJanelas();
  // The window comes from kTabs, e.g. tab 6 "Multiplicação" shows and prepares Picture6.
  const int n = kTabs[t].window;
  picture(n).show();
  PrepararJanela(n);
}

void Form12::EsconderJanelas() {
  for (int n = 1; n <= 8; ++n) pictures_[n]->hide();
}

void Form12::EsconderQuadros() {
  for (QGroupBox* quadro : Frame1_) quadro->hide();
}

toolkit::PictureBox& Form12::picture(int n) const { return *pictures_.at(static_cast<size_t>(n)); }

plane::PlaneWindow& Form12::janela(int n) const { return *janelas_.at(static_cast<size_t>(n)); }

void Form12::PrepararJanela(int n) { plane::PrepararJanela(janela(n)); }

// Hides every window, then shows and prepares window n alone.
void Form12::mostrarSoJanela(int n) {
  EsconderJanelas();
  picture(n).show();
  PrepararJanela(n);
}

void registarPaginaInicio() {
  // The shell builds a new Form12 through this factory when the page named "Form12" is requested.
  shell::registerPage(QStringLiteral("Form12"), [] { return new Form12; });
}

}  // namespace tarvelos::pages::basics
