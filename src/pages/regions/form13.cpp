/*
 * Builds the page's single drawing window, with one plane window over the page's view, and gives
 * each of the five frames a draw button and a clear button. Drawing goes through comecarDesenho:
 * it checks the letter size in Letra and redraws the axes over the current picture, so the regions
 * of several conditions pile up. Clearing, activation and a new background go through
 * PrepararJanela, which prepares the bare plane. The copy button copies the window's picture.
 */
#include "pages/regions/form13.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include "pages/common/pictures.h"
#include "pages/regions/number_checks.h"
#include "plane/axes.h"
#include "plane/copy.h"
#include "toolkit/controls.h"
#include "toolkit/geometry.h"
#include "toolkit/message_boxes.h"
#include "toolkit/palette.h"
#include "toolkit/picture_box.h"

namespace tarvelos::pages::regioes {

namespace {

using toolkit::Look;
using toolkit::Twips;

// Each frame's "Desenhar" button.
const char* const kDesenhar[5] = {"Command6", "Command8", "Command14", "Command25", "Command26"};

}  // namespace

Form13::Form13()
    : PaginaDeRegioes(QStringLiteral("Form13"), Pagina::Regioes2, {120, 1824, 3528, 5250, 6936}, 1545) {
  Picture1_ = new toolkit::PictureBox(area());
  Picture1_->setObjectName(QStringLiteral("Picture1"));
  // The window is square, and carregar reads its interior pixel size as the page's width and
  // height.
  toolkit::placeTwips(Picture1_, 60, 1140, 9475, 9475);
  plano_ = std::make_unique<plane::PlaneWindow>(Picture1_, &vista_, plane::AxesKind::Regions2,
                                                plane::Precision::Double);

  for (int tipo = 1; tipo <= 5; ++tipo) {
    auto* desenhar = toolkit::makePictureButton(moldura(tipo), QString::fromUtf8(kDesenhar[tipo - 1]), lapis(),
                                                QStringLiteral("Desenhar"), Twips{4740, 180, 615, 600},
                                                QStringLiteral("Desenha a região."));
    // Only the frame's condition number is captured; the target window is always Picture1_.
    connect(desenhar, &QToolButton::clicked, this, [this, tipo] { desenharCondicao(tipo); });
    auto* apagar = toolkit::makePictureButton(moldura(tipo), QStringLiteral("Apagar(%1)").arg(tipo), borracha(),
                                              QStringLiteral("Apagar"), Twips{4740, 840, 615, 600},
                                              QStringLiteral("Apagar a janela de desenho."));
    // Whichever frame's button: every drawing in the window goes.
    connect(apagar, &QToolButton::clicked, this, [this] {
      Picture1_->cls();
      PrepararJanela();
    });
  }

  toolkit::makeShape(area(), QStringLiteral("Contorno6"), Twips{9630, 8610, 5535, 1995}, toolkit::paletteColour(12),
                     2);
  auto* opcoes = toolkit::makeFrame(area(), QStringLiteral("Frame6"), QStringLiteral("Opções"),
                                    Twips{9660, 8640, 5475, 1935},
                                    Look{.bold = true, .colour = toolkit::paletteColour(9)});
  // An empty tooltip is passed for the pattern choice on this page.
  construirOpcoes(opcoes, QString());
  auto* tamanho = toolkit::makeFrame(opcoes, QStringLiteral("Frame7"), QStringLiteral("Tamanho da letra"),
                                     Twips{3960, 150, 1440, 990});
  // The box starts at 6, the value that PrepararJanela falls back to and that comecarDesenho
  // writes back.
  Letra = toolkit::makeTextBox(tamanho, QStringLiteral("Letra"), QStringLiteral("6"), Twips{450, 330, 540, 315},
                               Look{.align = Qt::AlignCenter});
  toolkit::makeLabel(tamanho, QStringLiteral("Label3"), QStringLiteral("(6 a 15)"), Twips{90, 690, 1260, 225},
                     Look{.align = Qt::AlignHCenter | Qt::AlignTop});
  auto* copiar = toolkit::makePictureButton(opcoes, QStringLiteral("Copiar"), duasFolhas(), QStringLiteral("Copiar"),
                                            Twips{3960, 1200, 1440, 660}, QStringLiteral("Copiar o gráfico."));
  connect(copiar, &QToolButton::clicked, this, [this] { plane::CopiarGrafico(*Picture1_); });
}

void Form13::carregar() {
  LarguraEmPixels = Picture1_->interiorWidth();
  AlturaEmPixels = Picture1_->interiorHeight();
  carregarOpcoes();
}

// Every activation starts from the bare plane.
void Form13::activar() { PrepararJanela(); }

std::optional<double> Form13::tamanhoDaLetra() const {
  // numeroInicial reads only the leading number, so "10abc" passes as 10, while "abc" reads as 0
  // and fails. Fractions such as 7.5 are accepted.
  const double tamanho = numeroInicial(Letra->text());
  if (tamanho >= 6 && tamanho <= 15) return tamanho;
  return std::nullopt;
}

void Form13::PrepararJanela() {
  // Outside the draw buttons nobody checks the box: a size the page does not
  // allow draws the plane in the box's initial size.
  plano_->setLetterSize(tamanhoDaLetra().value_or(6));
  plane::PrepararJanela(*plano_);
}

void Form13::redesenharEixos() { plane::RedesenharEixos(*plano_); }

// `ValidarTamanhoDaLetra`, then the axes over what the window shows.
bool Form13::comecarDesenho() {
  const std::optional<double> tamanho = tamanhoDaLetra();
  // An out-of-range size shows the notice, puts 6 back into the box and returns false, and this
  // method neither draws nor clears anything.
  if (!tamanho) {
    toolkit::MostrarAviso(QStringLiteral("O tamanho da letra não está entre os limites possíveis"),
                          QStringLiteral("Tarvelos"));
    Letra->setText(QStringLiteral("6"));
    return false;
  }
  // The size is applied before the axes are redrawn, so the new axes use it. The window is not
  // cleared.
  plano_->setLetterSize(*tamanho);
  redesenharEixos();
  return true;
}

void Form13::mudarCorDoFundo(const QColor& cor) {
  // After the background changes, the bare plane is prepared again in the current letter size.
  Picture1_->setBackColour(cor);
  PrepararJanela();
}

}  // namespace tarvelos::pages::regioes
