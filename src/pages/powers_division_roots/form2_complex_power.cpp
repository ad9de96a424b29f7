// Exercise 3 of the powers page: z^n from the modulus and the argument of z,
// z^n = |z|^n (cos nθ + i sin nθ). A result beyond 20 widens the window without
// ticks, and the values of z and of the result are then written beside the axes.

#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <numbers>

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

using plane::Parte;

// The argument of z taken in its quadrant; z is not 0.
double argumento(double a, double b) {
  constexpr double pi = std::numbers::pi;
  if (a > 0) return std::atan(checkedDivide(b, a));
  if (a < 0) return std::atan(checkedDivide(b, a)) + pi;
  return b > 0 ? pi / 2 : 3 * pi / 2;
}

}  // namespace

void Form2::Dados3() {
  exercicio(3, Resultado3, avisoNumerosTarvelos(), [&](Execucao& ex, bool calcular) {
    const double n = pdr::lerComplexoENatural(ex, Zdois, Num2, ParteRealZ1, ParteImaginariaZ1);
    const double a = ParteRealZ1, b = ParteImaginariaZ1;
    if (a == 0 && b == 0)
      ex.avisar(QStringLiteral("Esse não é um número imaginário, deve ter-se a<>0 e b<>0."), Zdois,
                AposAviso::EsvaziarEFocar);

    ValorDoExpoente = n;
    const double R =
        checkedResult(std::pow(std::sqrt(checkedResult(a * a + b * b)), ValorDoExpoente));
    const double theta = argumento(a, b);
    const double x = R * std::cos(ValorDoExpoente * theta);
    const double y = R * std::sin(ValorDoExpoente * theta);
    const double M = std::max(std::abs(x), std::abs(y));

    // The view follows the result, also when only the data are drawn.
    const bool semMarcas = M > 20;
    if (semMarcas) {
      plane::definirVista(*janela_, M + 1);
      plane::PrepararJanelaSemMarcas(*janela_);
    } else if (M > vista_.XMaximo) {
      plane::definirVista(*janela_, M + 1);
      plane::PrepararJanela(*janela_);
    }

    Picture1->setForeColour(toolkit::paletteColour(9));
    plane::DesenharComplexo(*Picture1, a, b, 9, {Parte::Ponto, Parte::Vector, Parte::Projeccoes});
    if (semMarcas) {
      escreverValor(roundHalfEven(a, 4), QString(), a, -8, 0, -8);
      escreverValor(roundHalfEven(b, 4), QStringLiteral("i"), 0, -15, b, 5);
    }

    if (calcular) {
      Picture1->setForeColour(toolkit::paletteColour(12));
      plane::DesenharComplexo(*Picture1, x, y, 12, {Parte::Vector, Parte::Projeccoes, Parte::Ponto});
      if (semMarcas) {
        escreverValor(roundHalfEven(x, 4), QString(), x, -8, 0, -8);
        escreverValor(roundHalfEven(y, 4), QStringLiteral("i"), 0, -15, y, 5);
      }
      TextoResultado = escreverArredondado(Resultado3, {x, y}, ParteRealResultado, ParteImaginariaResultado);
    }
  });
}

}  // namespace tarvelos::pages
