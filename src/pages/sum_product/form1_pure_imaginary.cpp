// The product by a pure imaginary (exercise 6): z1·ki, z1 turned a quarter
// turn and stretched by k.

#include <QLineEdit>

#include "pages/common/results.h"
#include "pages/sum_product/form1.h"
#include "pages/sum_product/pen.h"

namespace tarvelos::pages::soma_produto {

void Form1::Dados6() {
  exercicio(6, Resultado3, avisoNumerosTarvelos(), [this](Execucao& ex, bool calcular) {
    ex.prepararCaixas({Ztres, Zquatro}, QStringLiteral("Deve escrever um número complexo."),
                      AposAviso::EsvaziarEFocar);
    ex.lerComplexo(Ztres, ParteRealZ1, ParteImaginariaZ1);
    // ki: its real part (which must be 0) goes to ParteImaginariaZ2, k to ParteRealZ2.
    ex.lerComplexo(Zquatro, ParteImaginariaZ2, ParteRealZ2);
    const double a = ParteRealZ1, b = ParteImaginariaZ1, k = ParteRealZ2;
    if (a == 0 && b == 0)
      ex.avisar(QStringLiteral("O número imaginário deve ter a<>0 e b<>0."), Ztres, AposAviso::EsvaziarEFocar);
    // The notice says "divisor" on this page too.
    if (ParteImaginariaZ2 != 0)
      ex.avisar(QStringLiteral("O divisor deve ser um imaginário puro."), Zquatro, AposAviso::EsvaziarEFocar);

    const NumeroComplexo kz = vezesK();
    Caneta caneta(*Picture1);
    caneta.solida().largura(7);
    caneta.ponto(a, b, 9);
    caneta.ponto(0, k, 10);
    caneta.largura(2);
    caneta.linha(0, 0, a, b, 9);
    caneta.linha(0, 0, 0, k, 10);
    caneta.largura(1).pontilhada();
    caneta.linha(a, 0, a, b, 9);
    caneta.linha(0, b, a, b, 9);
    if (!calcular) return;
    // ki·z = k·z turned a quarter turn.
    const double px = -kz.imag, py = kz.real;
    caneta.largura(7).ponto(px, py, 12);
    caneta.largura(2).linha(0, 0, px, py, 12);
    caneta.largura(1).pontilhada();
    caneta.linha(px, 0, px, py, 12);
    caneta.linha(0, py, px, py, 12);
    escreverResultado(Resultado3, px, py);
  });
}

}  // namespace tarvelos::pages::soma_produto
