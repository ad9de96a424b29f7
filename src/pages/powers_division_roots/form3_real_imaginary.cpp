// Exercises 8 and 9 of the division page: z divided by a whole number n, and z1
// divided by a pure imaginary di.

#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "interpreter/arithmetic.h"
#include "pages/common/exercise.h"
#include "pages/common/results.h"
#include "pages/powers_division_roots/form3.h"
#include "pages/powers_division_roots/natural.h"
#include "plane/fitting.h"
#include "plane/numbers.h"

namespace tarvelos::pages {

namespace {
using plane::Parte;
// These two messages are shared by both exercises: the empty-box warning and the zero-number
// warning.
const QString kNumeroComplexo = QStringLiteral("Deve escrever um número complexo.");
const QString kNaoNulo = QStringLiteral("O número complexo deve ter a<>0 e b<>0.");
}  // namespace

void Form3::Dados8() {
  exercicio(8, Resultado1, avisoNumerosTarvelos(), [&](Execucao& ex, bool calcular) {
    // The hint asks for a real number, but only a whole n of at least 1 passes.
    pdr::lerNatural(ex, Numero);
    ex.prepararCaixas({Zum}, kNumeroComplexo, AposAviso::EsvaziarEFocar);
    ex.lerComplexo(Zum, ParteRealZ1, ParteImaginariaZ1);
    // Numero is read again as a plain real and kept in ParteRealZ2. After this exercise the stored
    // divisor parts hold n and, below, the quotient's real part x, and exercise 11's steps read
    // those same fields.
    ParteRealZ2 = ex.lerReal(Numero);
    const double a = ParteRealZ1, b = ParteImaginariaZ1, n = ParteRealZ2;
    if (n == 0)
      ex.avisar(QStringLiteral("O divisor não pode ser zero."), Numero, AposAviso::EsvaziarEFocar);
    if (a == 0 && b == 0) ex.avisar(kNaoNulo, Zum, AposAviso::EsvaziarEFocar);

    // Since n is a whole number of at least 1, |x| ≤ |a| and |y| ≤ |b|; for example, 6+4i with n =
    // 2 gives the quotient 3+2i. That is why y can be left out of the view fit below.
    const double x = checkedDivide(a, n);
    const double y = checkedDivide(b, n);
    ParteImaginariaZ2 = x;
    // n counts although it is never drawn.
    plane::AjustarJanela(*janela_, plane::maiorAbsoluto({a, b, n, x}));

    plane::DesenharComplexo(*Picture1, a, b, 9, {Parte::Ponto, Parte::Vector, Parte::Projeccoes});
    if (calcular) {
      plane::DesenharComplexo(*Picture1, x, y, 12, {Parte::Ponto, Parte::Vector, Parte::Projeccoes});
      TextoResultado = escreverArredondado(Resultado1, {x, y}, ParteRealResultado, ParteImaginariaResultado);
    }
  });
}

void Form3::Dados9() {
  exercicio(9, Resultado2, avisoNumerosTarvelos(), [&](Execucao& ex, bool calcular) {
    ex.prepararCaixas({{Zdois, kNumeroComplexo}, {Ztres, QStringLiteral("Tem de escrever o divisor.")}},
                      AposAviso::EsvaziarEFocar);
    ex.lerComplexo(Zdois, ParteRealZ1, ParteImaginariaZ1);
    ex.lerComplexo(Ztres, ParteRealZ2, ParteImaginariaZ2);
    const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
    if (a == 0 && b == 0) ex.avisar(kNaoNulo, Zdois, AposAviso::EsvaziarEFocar);
    // The real part is checked before the imaginary one, so a divisor of 3 gets the pure-imaginary
    // warning and a divisor of 0 gets the zero warning.
    if (c != 0)
      ex.avisar(QStringLiteral("O divisor deve ser um imaginário puro."), Ztres, AposAviso::EsvaziarEFocar);
    if (d == 0) ex.avisar(QStringLiteral("O divisor não pode ser nulo."), Ztres, AposAviso::EsvaziarEFocar);

    // (a + bi) / (di) = (b − ai) / d, so x = b/d and y = −a/d; for example, 6+4i over 2i gives 2 −
    // 3i, and (2 − 3i)(2i) = 6 + 4i.
    const double x = checkedDivide(b, d);
    const double y = -checkedDivide(a, d);
    // The divisor is drawn too, so it counts as well.
    plane::AjustarJanela(*janela_, plane::maiorAbsoluto({a, b, d, x, y}));

    // The divisor is drawn at (0, d) on the imaginary axis with a point and a vector only;
    // projections are drawn for z1 alone.
    plane::desenharPonto(*Picture1, a, b, 9);
    plane::desenharPonto(*Picture1, 0, d, 10);
    plane::desenharVector(*Picture1, a, b, 9);
    plane::desenharVector(*Picture1, 0, d, 10);
    plane::desenharProjeccoes(*Picture1, a, b, 9);
    if (calcular) {
      plane::DesenharComplexo(*Picture1, x, y, 12, {Parte::Ponto, Parte::Vector, Parte::Projeccoes});
      TextoResultado = escreverArredondado(Resultado2, {x, y}, ParteRealResultado, ParteImaginariaResultado);
    }
  });
}

}  // namespace tarvelos::pages
