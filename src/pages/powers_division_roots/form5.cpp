/*
 * Builds the roots page: three group boxes, for exercises 18, 19 and 20. Each box has a hint, a
 * painted radical sign, an index box in the sign's index position, the number under the root, and
 * nine result labels in a three-by-three grid. The radical sign is painted afresh into a
 * transparent pixmap for each frame. Exercise 18's number is fixed at i in a read-only box. Apagar
 * does not use its index: it wipes the picture, resets the view and empties all 27 result labels
 * of the three frames.
 */
#include "pages/powers_division_roots/form5.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include "pages/common/exercise.h"
#include "pages/common/layout.h"
#include "pages/common/results.h"
#include "plane/fitting.h"
#include "toolkit/geometry.h"

namespace tarvelos::pages {

namespace {

const QString kDicaDoIndice = QStringLiteral("(número natural menor que 10)");

// The radical sign: a tick rising into a long bar, 2835 x 930 twips, the index
// box in its index position and the number under its bar. Drawn at the
// standard size, as every picture, and scaled as a whole to the screen.
QPixmap sinalDeRadical() {
  // Twips are turned into pixels by integer division, so any remainder is dropped. The tick's
  // fixed pixel coordinates reach y = 59, so a pixmap under 60 pixels high clips its lowest point.
  QPixmap pixmap(2835 / toolkit::kTwipsPerPixel, 930 / toolkit::kTwipsPerPixel);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Only the bar's end follows the pixmap's width, 3 pixels in from the right edge; the tick's
  // points are fixed.
  const QPointF tracado[] = {{22, 44}, {28, 40}, {38, 59}, {46, 4}, {pixmap.width() - 3.0, 4}};
  p.drawPolyline(tracado, 5);
  return pixmap;
}

}  // namespace

Form5::Form5() : PaginaDeExercicios(QStringLiteral("Form5"), {2085, 300, 5415, 600}) {
  construirMoldura18();
  construirMoldura19();
  construirMoldura20();
}

Form5::~Form5() = default;

Form5::Rotulos Form5::rotulosDasRaizes(QWidget* moldura, const QString& nome) {
  // Rotulos{} starts every slot null, and the loop then fills all nine.
  Rotulos rotulos{};
  for (int k = 0; k < 9; ++k) {
    // Column k / 3 and row k % 3 give lefts of 240, 1980 and 3720 and tops of 2040, 2460 and 2880.
    // For example, k = 5 lands at column 1, row 2, which is (1980, 2880). The last row ends at
    // 3195, inside the 3315-high frame.
    QLabel* r = rotuloDeResultado(moldura, QStringLiteral("%1(%2)").arg(nome).arg(k),
                                  {240 + 1740 * (k / 3), 2040 + 420 * (k % 3), 1515, 315});
    QPalette palette = r->palette();
    // The label's Window role takes the Base colour and auto-fill is turned on, because a QLabel
    // paints no background otherwise; this way the results show on an input-box background.
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    r->setPalette(palette);
    r->setAutoFillBackground(true);
    rotulos[static_cast<size_t>(k)] = r;
  }
  return rotulos;
}

void Form5::construirMoldura18() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame1"),
                                      QStringLiteral("Raízes da unidade imaginária"),
                                      {9660, 180, 5445, 3315}, QStringLiteral("Shape1"),
                                      {9600, 120, 5560, 3435});
  rotuloAzul(f, QStringLiteral("Label1"), kDicaDoIndice, 360, 480);
  toolkit::makeImage(f, QStringLiteral("Image1"), sinalDeRadical(), {420, 720, 2835, 930});
  Numero1 = caixaDeNumero(f, QStringLiteral("Número1"), QStringLiteral("6"), {600, 840, 315, 315}, azul());
  Text1 = caixaDeNumero(f, QStringLiteral("Text1"), QStringLiteral("i"), {1440, 1080, 1095, 315}, azul());
  Text1->setReadOnly(true);
  Resultado1 = rotulosDasRaizes(f, QStringLiteral("Resultado1"));

  botoesDoQuadro(f, 18, {{3720, 180}, QPoint(4500, 180), {3720, 960}, {4500, 960}}, 0,
                 QStringLiteral("Command1"), [this] { Dados18(); });
}

void Form5::construirMoldura19() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame2"),
                                      QStringLiteral("Raízes de imaginários puros"),
                                      {9660, 3690, 5445, 3315}, QStringLiteral("Shape2"),
                                      {9600, 3630, 5560, 3435});
  rotuloAzul(f, QStringLiteral("Label2"), kDicaDoIndice, 420, 720);
  toolkit::makeImage(f, QStringLiteral("Image2"), sinalDeRadical(), {840, 960, 2835, 930});
  Numero2 = caixaDeNumero(f, QStringLiteral("Número2"), QStringLiteral("6"), {840, 1080, 315, 315});
  Zdois = caixaDeNumero(f, QStringLiteral("Zdois"), QStringLiteral("2i"), {1740, 1380, 1335, 285});
  rotuloZ(f, QStringLiteral("Label3"), 300, 1440);
  rotuloAzul(f, QStringLiteral("Label4"), QStringLiteral("(forma  bi)"), 2040, 1740);
  Resultado2 = rotulosDasRaizes(f, QStringLiteral("Resultado2"));

  botoesDoQuadro(f, 19, {{3720, 180}, QPoint(4500, 180), {3720, 960}, {4500, 960}}, 1,
                 QStringLiteral("Command2"), [this] { Dados19(); });
}

void Form5::construirMoldura20() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame3"),
                                      QStringLiteral("Raízes de números imaginários"),
                                      {9660, 7200, 5445, 3315}, QStringLiteral("Shape3"),
                                      {9600, 7140, 5560, 3435});
  rotuloAzul(f, QStringLiteral("Label5"), kDicaDoIndice, 420, 660);
  toolkit::makeImage(f, QStringLiteral("Image3"), sinalDeRadical(), {720, 900, 2835, 930});
  Numero3 = caixaDeNumero(f, QStringLiteral("Número3"), QStringLiteral("3"), {720, 1020, 315, 315});
  Ztres = caixaDeNumero(f, QStringLiteral("Ztrês"), QStringLiteral("5-2i"), {1440, 1260, 1695, 285});
  rotuloZ(f, QStringLiteral("Label8"), 240, 1320);
  rotuloAzul(f, QStringLiteral("Label7"), QStringLiteral("(forma a + bi)"), 1860, 1680);
  Resultado = rotulosDasRaizes(f, QStringLiteral("Resultado"));

  botoesDoQuadro(f, 20, {{3720, 180}, QPoint(4500, 180), {3720, 960}, {4550, 960}}, 2,
                 QStringLiteral("Command3"), [this] { Dados20(); });
}

void Form5::carregar() { carregarJanela(false); }

void Form5::Apagar(int) {
  Picture1->cls();
  plane::ReporJanela(*janela_);
  for (const Rotulos* rotulos : {&Resultado1, &Resultado2, &Resultado})
    for (QLabel* r : *rotulos) esvaziar(r);
}


}  // namespace tarvelos::pages
