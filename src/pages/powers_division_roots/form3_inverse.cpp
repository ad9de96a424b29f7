// Exercise 12 of the division page: the inverse 1/z = (a - bi) / (a² + b²).

#include <QLabel>
#include <QLineEdit>

#include "interpreter/arithmetic.h"
#include "pages/common/exercise.h"
#include "pages/common/results.h"
#include "pages/powers_division_roots/form3.h"
#include "plane/fitting.h"
#include "plane/numbers.h"

namespace tarvelos::pages {

void Form3::Dados12() {
  using plane::Parte;
  exercicio(12, Resultado5, avisoNumerosTarvelos(), [&](Execucao& ex, bool calcular) {
    ex.prepararCaixas({Text1}, QStringLiteral("Deve escrever um número complexo."), AposAviso::EsvaziarEFocar);
    ex.lerComplexo(Text1, ParteRealZ1, ParteImaginariaZ1);
    const double a = ParteRealZ1, b = ParteImaginariaZ1;
    ParteRealZ2 = checkedResult(checkedResult(a * a) + checkedResult(b * b));
    if (a == 0 && b == 0)
      ex.avisar(QStringLiteral("O número complexo deve ter a<>0 e b<>0."), Text1, AposAviso::EsvaziarEFocar);

    const double x = checkedDivide(a, ParteRealZ2);
    const double y = -checkedDivide(b, ParteRealZ2);
    // The inverse of a small number is large: it counts so that it is drawn inside.
    plane::AjustarJanela(*janela_, plane::maiorAbsoluto({a, b, x, y}));

    plane::DesenharComplexo(*Picture1, a, b, 9, {Parte::Ponto, Parte::Vector, Parte::Projeccoes});
    if (calcular) {
      plane::DesenharComplexo(*Picture1, x, y, 12, {Parte::Ponto, Parte::Vector, Parte::Projeccoes});
      TextoResultado = escreverArredondado(Resultado5, {x, y}, ParteRealResultado, ParteImaginariaResultado);
    }
  });
}

}  // namespace tarvelos::pages
