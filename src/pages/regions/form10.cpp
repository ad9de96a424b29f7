/*
 * Builds the page's four drawing windows. Each is a picture box with its own plane window, and all
 * of them share the page's one view. It also wires each frame's four window buttons and the four
 * clear buttons under the options. A window button stores its number in JanelaDeDesenho before
 * asking for its frame's condition, so janelaDeDesenho returns that window during the drawing. The
 * axes procedures take the four windows together through quatro_.
 */
#include "pages/regions/form10.h"

#include <QGroupBox>
#include <QPushButton>

#include "plane/axes.h"
#include "toolkit/controls.h"
#include "toolkit/geometry.h"
#include "toolkit/palette.h"
#include "toolkit/picture_box.h"

namespace tarvelos::pages::regioes {

namespace {

using toolkit::Twips;

constexpr int kTamanhoDaJanela = 4700;
// Top-left corners in twips of the 2 by 2 grid. The 4800-twip step leaves 100 twips between
// windows that are 4700 twips wide.
const int kLugares[4][2] = {{60, 1080}, {4860, 1080}, {60, 5880}, {4860, 5880}};

// The names of each frame's window buttons "1" to "4".
const char* const kBotoesDeJanela[5][4] = {
    {"Command37", "Command36", "Command35", "Command14"}, {"Command41", "Command40", "Command39", "Command38"},
    {"Command31", "Command32", "Command33", "Command34"}, {"Command45", "Command44", "Command43", "Command42"},
    {"Command49", "Command48", "Command47", "Command46"},
};

// "1" and "2" in the upper row, "3" and "4" below.
Twips lugarDoBotao(int n, int esquerda, int topo) {
  // Buttons are 315 twips square on a 330 by 345 pitch; for example, n = 4 gives (esquerda + 330,
  // topo + 345).
  return Twips{esquerda + ((n - 1) % 2) * 330, topo + ((n - 1) / 2) * 345, 315, 315};
}

}  // namespace

Form10::Form10()
    : PaginaDeRegioes(QStringLiteral("Form10"), Pagina::Regioes1, {120, 1824, 3528, 5232, 6936}, 1500) {
  for (int n = 1; n <= 4; ++n) {
    auto* box = new toolkit::PictureBox(area());
    box->setObjectName(QStringLiteral("Picture1(%1)").arg(n));
    toolkit::placeTwips(box, kLugares[n - 1][0], kLugares[n - 1][1], kTamanhoDaJanela, kTamanhoDaJanela);
    Picture1_[n - 1] = box;
    planos_[n - 1] = std::make_unique<plane::PlaneWindow>(box, &vista_, plane::AxesKind::Regions1,
                                                          plane::Precision::Double, QStringLiteral("SetaH(%1)").arg(n),
                                                          QStringLiteral("SetaV(%1)").arg(n));
    // planos_ owns the plane windows; quatro_ holds plain pointers to the same four, in the same
    // order.
    quatro_[n - 1] = planos_[n - 1].get();
  }

  // `DesenharNaJanela`: the window's number, then the frame's drawing.
  for (int tipo = 1; tipo <= 5; ++tipo)
    for (int n = 1; n <= 4; ++n) {
      auto* botao = toolkit::makeButton(moldura(tipo), QString::fromUtf8(kBotoesDeJanela[tipo - 1][n - 1]),
                                        QString::number(n), lugarDoBotao(n, 4650, 300),
                                        QStringLiteral("Desenha a região na janela de desenho %1.").arg(n));
      connect(botao, &QPushButton::clicked, this, [this, tipo, n] {
        // Set before drawing so the region goes to window n. It keeps that value until another
        // window button is pressed.
        JanelaDeDesenho = static_cast<std::int16_t>(n);
        desenharCondicao(tipo);
      });
    }

  // The outline is made before the options frame, so the frame, created later, stacks above it.
  toolkit::makeShape(area(), QStringLiteral("Contorno6"), Twips{9630, 8610, 5535, 1935}, toolkit::paletteColour(12),
                     2);
  auto* opcoes = toolkit::makeFrame(area(), QStringLiteral("Frame6"), QStringLiteral("Opções"),
                                    Twips{9660, 8640, 5475, 1875},
                                    toolkit::Look{.bold = true, .colour = toolkit::paletteColour(9)});
  construirOpcoes(opcoes, QStringLiteral("Escolher o padrão da textura no gráfico."));
  auto* quadroApagar = toolkit::makeFrame(opcoes, QStringLiteral("Frame7"), QStringLiteral("Apagar"),
                                          Twips{3960, 150, 1440, 1140});
  const QString dicas[4] = {QStringLiteral("Apagar a primeira janela de desenho."),
                            QStringLiteral("Apagar a segunda janela de desenho."),
                            QStringLiteral("Apagar a terceira janela de desenho."),
                            QStringLiteral("Apagar a quarta janela de desenho.")};
  for (int n = 1; n <= 4; ++n) {
    auto* botao = toolkit::makeButton(quadroApagar, QStringLiteral("Apagar%1").arg(n), QString::number(n),
                                      lugarDoBotao(n, 390, 330), dicas[n - 1]);
    connect(botao, &QPushButton::clicked, this, [this, n] { apagar(n); });
  }
}

void Form10::carregar() {
  // The four windows have one size; the first stands for them all.
  LarguraEmPixels = janela(1).interiorWidth();
  AlturaEmPixels = janela(1).interiorHeight();
  carregarOpcoes();
}

void Form10::activar() { PrepararJanelas(); }

void Form10::PrepararJanelas() { plane::PrepararJanelas(quatro_); }

void Form10::redesenharEixos() { plane::RedesenharEixos(quatro_); }

void Form10::apagar(int n) {
  // Only window n is cleared, but the axes are then redrawn through all four windows.
  janela(n).cls();
  redesenharEixos();
}

void Form10::mudarCorDoFundo(const QColor& cor) {
  // Every window gets the colour first, and then all four are prepared again.
  for (toolkit::PictureBox* box : Picture1_) box->setBackColour(cor);
  PrepararJanelas();
}

}  // namespace tarvelos::pages::regioes
