// The subtraction (exercise 16): z1 - z2 as the sum of z1 and -z2, at once or
// one part per step button (the rules of the parallelogram's row).

#include <QLabel>
#include <QLineEdit>

#include "pages/common/results.h"
#include "pages/sum_product/form4.h"
#include "pages/sum_product/pen.h"

namespace tarvelos::pages::soma_produto {

// Same reading as the parallelogram, but the stored result is z1 - z2 and each box has its own
// message.
void Form4::dadosDaSubtraccao(Execucao& ex) {
  dadosDeDois(ex, {Zcinco, QStringLiteral("Indique o primeiro complexo")},
              {Zseis, QStringLiteral("Indique o segundo complexo")}, true);
}

// Adds -z2 and closes the parallelogram on z1 and -z2, whose far corner is z1 - z2; with 2+3i and
// 5-2i, -z2 is -5+2i and the result -3+5i.
void Form4::Dados16() {
  exercicio(16, Resultado4, avisoSimples(), [this](Execucao& ex, bool calcular) {
    dadosDaSubtraccao(ex);
    if (!calcular) return;
    const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
    const double rx = ParteRealResultado, ry = ParteImaginariaResultado;
    Caneta caneta(*Picture1);
    caneta.largura(7);
    caneta.ponto(-c, -d, 11);
    caneta.ponto(rx, ry, 12);
    caneta.solida().largura(2);
    caneta.linha(0, 0, -c, -d, 11);
    caneta.linha(0, 0, rx, ry, 12);
    caneta.pontilhada().largura(1);
    caneta.linha(-c, -d, rx, ry, 9);
    caneta.linha(a, b, rx, ry, 9);
    escreverResultado(Resultado4, a - c, b - d);
  });
}

// Five steps: -z2 at step 2, the dotted side from -z2 at step 3, the side from z1 at step 4, then
// the result and its text at step 5.
void Form4::PassoS(int n) {
  darPasso(passosS_, n, Resultado4, [this](Execucao& ex) { dadosDaSubtraccao(ex); }, [this, n](Caneta& caneta) {
    const double c = ParteRealZ2, d = ParteImaginariaZ2;
    const double rx = ParteRealResultado, ry = ParteImaginariaResultado;
    switch (n) {
      case 2:
        caneta.largura(7).ponto(-c, -d, 11);
        caneta.solida().largura(2).linha(0, 0, -c, -d, 11);
        break;
      case 3:
        caneta.pontilhada().largura(1).linha(-c, -d, rx, ry, 11);
        break;
      case 4:
        caneta.pontilhada().largura(1).linha(ParteRealZ1, ParteImaginariaZ1, rx, ry, 9);
        break;
      case 5:
        desenharResultado(caneta, Resultado4);
        break;
    }
  });
}

}  // namespace tarvelos::pages::soma_produto
