/*
 * Builds the powers page's three exercise frames in order, each one inside its red rectangle to
 * the right of the drawing window. Each frame's input boxes start with example values, and its
 * Dados button is wired to Dados1, Dados2 or Dados3. Loading resets the window with the axes'
 * arrowheads shown. Apagar turns the erase index each frame gave botoesDoQuadro back into that
 * frame's result label. escreverValor prints a number into the drawing, offset in pixels from a
 * point of the plane.
 */
#include "pages/powers_division_roots/form2.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "pages/common/exercise.h"
#include "pages/common/layout.h"
#include "pages/common/results.h"

namespace tarvelos::pages {

// The title is placed at (405, 300), 8775 twips wide and 600 high.
Form2::Form2() : PaginaDeExercicios(QStringLiteral("Form2"), {405, 300, 8775, 600}) {
  construirMoldura1();
  construirMoldura2();
  construirMoldura3();
}

Form2::~Form2() = default;

void Form2::construirMoldura1() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame1"),
                                      QStringLiteral("Potências da unidade imaginária"),
                                      {9720, 240, 5355, 2535}, QStringLiteral("Shape1"),
                                      {9660, 180, 5475, 2655});
  rotuloZ(f, QStringLiteral("Label1"), 540, 1140, 0, {}, QStringLiteral("z = i"));
  Expoente1 = caixaDeNumero(f, QStringLiteral("Expoente1"), QStringLiteral("7"), {1080, 840, 435, 285});
  rotuloAzul(f, QStringLiteral("Label3"), QStringLiteral("(número natural)"), 1620, 885);
  rotuloAzul(f, QStringLiteral("Label4"), QStringLiteral("Resultado:"), 660, 1980);
  Resultado1 = rotuloDeResultado(f, QStringLiteral("Resultado1"), {1560, 1920, 1695, 285});

  // Frame 1 has Dados and Calcular across the top and Apagar and Copiar below them; its erase
  // index is 4.
  botoesDoQuadro(f, 1, {{3660, 300}, QPoint(4500, 300), {3660, 1380}, {4500, 1380}}, 4,
                 QStringLiteral("Command1"), [this] { Dados1(); });
}

void Form2::construirMoldura2() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame2"),
                                      QStringLiteral("Potências de imaginário puro"),
                                      {9720, 3390, 5355, 3015}, QStringLiteral("Shape2"),
                                      {9660, 3360, 5475, 3075});
  rotuloZ(f, QStringLiteral("Label5"), 480, 1440);
  Zum = caixaDeNumero(f, QStringLiteral("Zum"), QStringLiteral("3i"), {1020, 1433, 765, 315});
  rotuloAzul(f, QStringLiteral("Label6"), QStringLiteral("(bi)"), 1920, 1493);
  Num1 = caixaDeNumero(f, QStringLiteral("Num1"), QStringLiteral("2"), {1800, 1020, 585, 315});
  rotuloAzul(f, QStringLiteral("Label7"), QStringLiteral("(número natural)"), 2580, 1080);
  rotuloAzul(f, QStringLiteral("Label8"), QStringLiteral("Resultado:"), 660, 2460);
  Resultado2 = rotuloDeResultado(f, QStringLiteral("Resultado2"), {1560, 2415, 1695, 285});

  // Frame 2 uses the same layout lower down, with erase index 0.
  botoesDoQuadro(f, 2, {{3660, 300}, QPoint(4500, 300), {3660, 1680}, {4500, 1680}}, 0,
                 QStringLiteral("Command2"), [this] { Dados2(); });
}

void Form2::construirMoldura3() {
  QGroupBox* f = molduraComRectangulo(area(), QStringLiteral("Frame3"),
                                      QStringLiteral("Potências de número complexo"),
                                      {9720, 7020, 5355, 3495}, QStringLiteral("Shape3"),
                                      {9660, 6960, 5475, 3615});
  rotuloZ(f, QStringLiteral("Label9"), 420, 1800);
  Zdois = caixaDeNumero(f, QStringLiteral("Zdois"), QStringLiteral("2+3i"), {1020, 1778, 1095, 345});
  rotuloAzul(f, QStringLiteral("Label10"), QStringLiteral("(a + bi)"), 2280, 1853);
  Num2 = caixaDeNumero(f, QStringLiteral("Num2"), QStringLiteral("3"), {2100, 1320, 585, 315});
  rotuloAzul(f, QStringLiteral("Label11"), QStringLiteral("(número natural)"), 2880, 1380);
  rotuloAzul(f, QStringLiteral("Label12"), QStringLiteral("Resultado:"), 660, 2820);
  Resultado3 = rotuloDeResultado(f, QStringLiteral("Resultado3"), {1560, 2775, 1695, 285});

  // Frame 3 keeps Dados at (3660, 300) and stacks Calcular, Apagar and Copiar in one column at
  // left 4500; its erase index is 1.
  botoesDoQuadro(f, 3, {{3660, 300}, QPoint(4500, 300), {4500, 1350}, {4500, 2400}}, 1,
                 QStringLiteral("Command3"), [this] { Dados3(); });
}

void Form2::carregar() { carregarJanela(false); }

// These cases must match the indices passed to botoesDoQuadro above; any other index does nothing.
void Form2::Apagar(int indice) {
  switch (indice) {
    case 4: apagar(*janela_, {Resultado1}); break;
    case 0: apagar(*janela_, {Resultado2}); break;
    case 1: apagar(*janela_, {Resultado3}); break;
    default: break;
  }
}

void Form2::escreverValor(double valor, const QString& depois, double x, int p, double y, int q) {
  // The pixel offsets become plane units through the view's units per pixel. For example, p = -8
  // and q = -8 from (a, 0) start the text 8 pixels off in each direction from the point a on the
  // real axis.
  Picture1->setCurrentPosition(x + p * vista_.UnidadesPorPixelX, y + q * vista_.UnidadesPorPixelY);
  Picture1->printNumber(valor, depois);
}

}  // namespace tarvelos::pages
