// The parallelogram rule (exercise 14), at once or one part per step button.
// Step 1 moves the row on only when it ends; each later step moves it on first
// and then draws from the numbers the page holds at that moment.

#include <QLabel>
#include <QLineEdit>

#include "interpreter/arithmetic.h"
#include "pages/common/results.h"
#include "pages/sum_product/form4.h"
#include "pages/sum_product/pen.h"
#include "plane/fitting.h"

namespace tarvelos::pages::soma_produto {

void Form4::dadosDoParalelogramo(Execucao& ex) {
  const QString vazia = QStringLiteral("Deve escrever um número complexo.");
  ex.exigirPreenchida(Zum, vazia, AposAviso::Focar);
  ex.exigirPreenchida(Zdois, vazia, AposAviso::Focar);
  Execucao::retirarMais(Zum);
  Execucao::retirarMais(Zdois);
  const NumeroComplexo z1 = ex.lerComplexo(Zum);
  ParteRealZ1 = z1.real;
  ParteImaginariaZ1 = z1.imag;
  const NumeroComplexo z2 = ex.lerComplexo(Zdois);
  ParteRealZ2 = z2.real;
  ParteImaginariaZ2 = z2.imag;
  const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;

  ParteRealResultado = checkedResult(a + c);
  ParteImaginariaResultado = checkedResult(b + d);
  plane::AjustarJanela(*janela_,
                       plane::maiorAbsoluto({a, b, c, d, ParteRealResultado, ParteImaginariaResultado}));

  Caneta caneta(*Picture1);
  caneta.largura(7);
  caneta.ponto(a, b, 9);
  caneta.ponto(c, d, 10);
  caneta.solida().largura(2);
  caneta.linha(0, 0, a, b, 9);
  caneta.linha(0, 0, c, d, 10);
  caneta.pontilhada().largura(1);
  caneta.linha(a, 0, a, b, 9);
  caneta.linha(0, b, a, b, 9);
  caneta.linha(c, 0, c, d, 10);
  caneta.linha(0, d, c, d, 10);
}

void Form4::Dados14() {
  exercicio(14, Resultado2, avisoSimples(), [this](Execucao& ex, bool calcular) {
    dadosDoParalelogramo(ex);
    if (!calcular) return;
    const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
    const double sx = ParteRealResultado, sy = ParteImaginariaResultado;
    Caneta caneta(*Picture1);
    caneta.largura(1).pontilhada();
    caneta.linha(a, b, sx, sy, 9);
    caneta.linha(c, d, sx, sy, 10);
    caneta.largura(7).ponto(sx, sy, 12);
    caneta.solida().largura(2).linha(0, 0, sx, sy, 12);
    escreverResultado(Resultado2, a + c, b + d);
  });
}

void Form4::PassoP(int passo) {
  if (passo == 1) {
    const bool terminou = executar(avisoSimples(), [this](Execucao& ex) {
      esvaziar(Resultado2);
      plane::ReporJanela(*janela_);
      dadosDoParalelogramo(ex);
    });
    if (terminou) passosP_.avancar(1);
    return;
  }
  passosP_.avancar(passo);
  executar(avisoSimples(), [this, passo](Execucao&) {
    const double sx = ParteRealResultado, sy = ParteImaginariaResultado;
    Caneta caneta(*Picture1);
    switch (passo) {
      case 2:
        caneta.largura(1).pontilhada().linha(ParteRealZ1, ParteImaginariaZ1, sx, sy, 9);
        break;
      case 3:
        caneta.largura(1).pontilhada().linha(ParteRealZ2, ParteImaginariaZ2, sx, sy, 10);
        break;
      case 4:
        caneta.largura(7).ponto(sx, sy, 12);
        caneta.solida().largura(2).linha(0, 0, sx, sy, 12);
        escreverResultado(Resultado2, sx, sy);
        break;
    }
  });
}

}  // namespace tarvelos::pages::soma_produto
