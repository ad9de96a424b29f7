// The product by a real number (exercise 4): k·z, z stretched along its own line.

#include <QLineEdit>

#include "interpreter/arithmetic.h"
#include "pages/common/results.h"
#include "pages/sum_product/form1.h"
#include "pages/sum_product/pen.h"
#include "plane/fitting.h"

namespace tarvelos::pages::soma_produto {

using plane::Parte;

NumeroComplexo Form1::vezesK() {
  const double a = ParteRealZ1, b = ParteImaginariaZ1, k = ParteRealZ2;
  ParteImaginariaZ2 = checkedResult(k * a);
  const double ka = ParteImaginariaZ2;
  const double kb = checkedResult(k * b);
  plane::AjustarJanela(*janela_, plane::maiorAbsoluto({a, b, k, ka, kb}));
  return {ka, kb};
}

void Form1::Dados4() {
  exercicio(4, Resultado1, avisoNumerosTarvelos(), [this](Execucao& ex, bool calcular) {
    ex.prepararCaixas({Zum}, QStringLiteral("Deve escrever um número complexo."), AposAviso::EsvaziarEFocar);
    ex.lerComplexo(Zum, ParteRealZ1, ParteImaginariaZ1);
    // The factor goes to the interpreter as typed; only its value at i = 0 counts.
    ParteRealZ2 = ex.lerReal(Numero);
    const double a = ParteRealZ1, b = ParteImaginariaZ1;
    if (a == 0 && b == 0)
      ex.avisar(QStringLiteral("O número imaginário deve ter a<>0 e b<>0."), Zum, AposAviso::EsvaziarEFocar);

    const NumeroComplexo kz = vezesK();
    Caneta caneta(*Picture1);
    caneta.complexo(a, b, 9, {Parte::Ponto, Parte::Vector, Parte::Projeccoes});
    if (!calcular) return;
    caneta.complexo(kz.real, kz.imag, 12, {Parte::Ponto, Parte::Vector, Parte::Projeccoes});
    escreverResultado(Resultado1, kz.real, kz.imag);
  });
}

}  // namespace tarvelos::pages::soma_produto
