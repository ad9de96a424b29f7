// Exercises 1 and 2 of the powers page: the powers of i, and of a pure imaginary bi.
// Both turn on the remainder of n divided by 4, which the page takes on a 32-bit
// whole number, so that an n beyond that range ends in the error box.

#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "interpreter/arithmetic.h"
#include "pages/common/exercise.h"
#include "pages/common/results.h"
#include "pages/powers_division_roots/form2.h"
#include "pages/powers_division_roots/natural.h"
#include "plane/axes.h"
#include "plane/fitting.h"
#include "plane/numbers.h"
#include "toolkit/palette.h"

namespace tarvelos::pages {

namespace {

// i^r for r = n mod 4: its place and the text that the page writes for it.
struct PotenciaDeI {
  double x;
  double y;
  const char* texto;
};
constexpr PotenciaDeI kPotenciasDeI[4] = {
    {1, 0, "1"}, {0, 1, "i"}, {-1, 0, "- 1"}, {0, -1, "- i"}};

int restoPor4(double n) { return toInt32(n) % 4; }

}  // namespace

void Form2::Dados1() {
  executarExercicio(1, avisoTarvelos(), [&](Execucao& ex, bool calcular) {
    esvaziar(Resultado1);
    const std::optional<double> n = pdr::numeroNatural(Expoente1->text());
    // The box keeps its text and the window what it showed.
    if (!n) ex.avisar(QStringLiteral("O expoente deve ser um número natural."));

    plane::definirVista(*janela_, 3);
    plane::PrepararJanela(*janela_);
    plane::desenharVector(*Picture1, 0, 1, 9);
    plane::desenharPonto(*Picture1, 0, 1, 9);

    if (calcular) {
      Picture1->setDrawStyle(toolkit::PenStyle::Solid);
      Picture1->setDrawWidth(2);
      const PotenciaDeI& p = kPotenciasDeI[restoPor4(*n)];
      Picture1->setForeColour(toolkit::paletteColour(12));
      Picture1->line(0, 0, p.x, p.y);
      Picture1->setDrawWidth(7);
      Picture1->pset(p.x, p.y);
      escrever(Resultado1, QString::fromUtf8(p.texto));
    }
  });
}

void Form2::Dados2() {
  exercicio(2, Resultado2, avisoNumerosTarvelos(), [&](Execucao& ex, bool calcular) {
    const double n = pdr::lerComplexoENatural(ex, Zum, Num1, ParteRealZ1, ParteImaginariaZ1);
    const double a = ParteRealZ1, b = ParteImaginariaZ1;
    if (a != 0)
      ex.avisar(QStringLiteral("Esse não é um imaginário puro."), Zum, AposAviso::EsvaziarEFocar);

    ValorDoExpoente = n;
    PotenciaDeB = checkedResult(std::pow(b, ValorDoExpoente));
    const double B = PotenciaDeB;
    const int r = restoPor4(ValorDoExpoente);
    const double M = plane::maiorAbsoluto({b, B});
    plane::AjustarJanela(*janela_, M);

    // i^n turns B onto one of the four half-axes.
    const double x = r == 0 ? B : r == 2 ? -B : 0;
    const double y = r == 1 ? B : r == 3 ? -B : 0;

    Picture1->setForeColour(toolkit::paletteColour(9));
    plane::desenharVector(*Picture1, 0, b, 9);
    plane::desenharPonto(*Picture1, a, b, 9);

    if (calcular) {
      Picture1->setForeColour(toolkit::paletteColour(12));
      plane::desenharVector(*Picture1, x, y, 12);
      plane::desenharPonto(*Picture1, x, y, 12);
      if (M >= 10) {
        if (y == 0)
          escreverValor(x, QString(), x, -8, 0, -8);
        else
          escreverValor(y, QStringLiteral(" i"), x, -8, y, -8);
        Picture1->setForeColour(toolkit::paletteColour(9));
        escreverValor(b, QStringLiteral("i"), 0, -25, b, 5);
      }
      TextoResultado = escreverArredondado(Resultado2, {x, y}, ParteRealResultado, ParteImaginariaResultado);
    }
  });
}

}  // namespace tarvelos::pages
