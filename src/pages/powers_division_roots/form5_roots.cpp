// The three exercises of the roots page. The n roots of a number of argument α
// lie on the circle of radius R = |z|^(1/n) at the angles (α + 2πk)/n; the page
// has always taken π as 3.14159 in the 2πk term, and the labels show the first
// nine roots with their parts rounded to 3 places.

#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <numbers>

#include "interpreter/arithmetic.h"
#include "pages/common/exercise.h"
#include "pages/common/results.h"
#include "pages/powers_division_roots/form5.h"
#include "pages/powers_division_roots/natural.h"
#include "plane/axes.h"
#include "plane/fitting.h"
#include "plane/numbers.h"
#include "toolkit/palette.h"

namespace tarvelos::pages {

namespace {

using plane::Parte;
constexpr double kPi = std::numbers::pi;
constexpr double kPiDasVoltas = 3.14159;

// "p + q i", "p - |q| i", or p alone; the real part always written.
QString textoDaRaiz(NumeroComplexo r) {
  if (r.imag == 0) return textoDoNumero(r.real);
  const QString sinal = r.imag > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ");
  return textoDoNumero(r.real) + sinal + textoDoNumero(std::abs(r.imag)) + QStringLiteral(" i");
}

// The dotted circle on which the roots lie, in the roots' colour.
void desenharCircunferencia(toolkit::PictureBox& box, double raio) {
  box.setDrawStyle(toolkit::PenStyle::Dot);
  box.setForeColour(toolkit::paletteColour(12));
  box.setDrawWidth(1);
  box.circle(0, 0, raio, toolkit::paletteColour(12));
}

}  // namespace

void Form5::desenharRaizes(double R, double alfa, int n, const Rotulos& rotulos, bool guardar) {
  Picture1->setDrawWidth(7);
  const QColor cor = toolkit::paletteColour(12);
  for (int k = 0; k < n; ++k) {
    const double phi = (alfa + 2 * kPiDasVoltas * k) / n;
    const double x = R * std::cos(phi), y = R * std::sin(phi);
    Picture1->pset(x, y, cor);
    if (k < 9) {
      const NumeroComplexo r = arredondar({x, y}, 3);
      if (guardar) {
        ParteRealZ1 = r.real;
        ParteImaginariaZ1 = r.imag;
      }
      escrever(rotulos[static_cast<size_t>(k)], textoDaRaiz(r));
    }
  }
}

void Form5::Dados18() {
  executarExercicio(18, avisoNumerosTarvelos(), [&](Execucao& ex, bool calcular) {
    for (QLabel* r : Resultado1) esvaziar(r);
    const int n = static_cast<int>(pdr::lerNatural(ex, Numero1, kMaiorIndice));
    plane::definirVista(*janela_, 2);
    plane::PrepararJanela(*janela_);
    plane::desenharVector(*Picture1, 0, 1, 9);
    plane::desenharPonto(*Picture1, 0, 1, 9);
    if (calcular) {
      desenharCircunferencia(*Picture1, 1);
      desenharRaizes(1, kPi / 2, n, Resultado1, true);
    }
  });
}

void Form5::Dados19() {
  executarExercicio(19, avisoNumerosTarvelos(), [&](Execucao& ex, bool calcular) {
    for (QLabel* r : Resultado2) esvaziar(r);
    // The window is left as it was until the number has passed its checks.
    const int n =
        static_cast<int>(pdr::lerComplexoENatural(ex, Zdois, Numero2, ParteRealZ1, ParteImaginariaZ1, kMaiorIndice));
    const double a = ParteRealZ1, b = ParteImaginariaZ1;
    if (a != 0 || b == 0)
      ex.avisar(QStringLiteral("Esse não é um imaginário puro."), Zdois, AposAviso::EsvaziarEFocar);

    plane::definirVista(*janela_, std::abs(b) + 1);
    plane::PrepararJanela(*janela_);
    plane::desenharVector(*Picture1, 0, b, 9);
    plane::desenharPonto(*Picture1, 0, b, 9);
    if (calcular) {
      desenharCircunferencia(*Picture1, std::pow(std::abs(b), 1.0 / n));
      desenharRaizes(std::pow(std::abs(b), 1.0 / n), b > 0 ? kPi / 2 : 3 * kPi / 2, n, Resultado2,
                     false);
    }
  });
}

void Form5::Dados20() {
  executarExercicio(20, avisoNumerosTarvelos(), [&](Execucao& ex, bool calcular) {
    plane::ReporJanela(*janela_);
    for (QLabel* r : Resultado) esvaziar(r);
    const int n =
        static_cast<int>(pdr::lerComplexoENatural(ex, Ztres, Numero3, ParteRealZ1, ParteImaginariaZ1, kMaiorIndice));
    const double a = ParteRealZ1, b = ParteImaginariaZ1;
    if (a == 0)
      ex.avisar(QStringLiteral("Para um imaginário puro, utilize a opção anterior, mas pode usar aqui "
                               "um número real."),
                Ztres, AposAviso::EsvaziarEFocar);

    MaiorComponente = std::max(std::abs(a), std::abs(b));
    plane::definirVista(*janela_, MaiorComponente + 1);
    plane::PrepararJanela(*janela_);
    Picture1->setForeColour(toolkit::paletteColour(9));
    plane::DesenharComplexo(*Picture1, a, b, 9, {Parte::Ponto, Parte::Projeccoes});
    if (calcular) {
      const double R = std::pow(std::sqrt(checkedResult(checkedResult(a * a) + checkedResult(b * b))),
                                1.0 / n);
      desenharCircunferencia(*Picture1, R);
      const double alfa = std::atan(checkedDivide(b, a)) + (a < 0 ? kPi : 0);
      desenharRaizes(R, alfa, n, Resultado, true);
    }
  });
}

}  // namespace tarvelos::pages
