// The subtraction (exercise 16): z1 - z2 as the sum of z1 and -z2, at once or
// one part per step button (the rules of the parallelogram's row).

#include <QLabel>
#include <QLineEdit>

#include "interpreter/arithmetic.h"
#include "pages/common/results.h"
#include "pages/sum_product/form4.h"
#include "pages/sum_product/pen.h"
#include "plane/fitting.h"

namespace tarvelos::pages::soma_produto {

void Form4::dadosDaSubtraccao(Execucao& ex) {
  ex.exigirPreenchida(Zcinco, QStringLiteral("Indique o primeiro complexo"), AposAviso::Focar);
  ex.exigirPreenchida(Zseis, QStringLiteral("Indique o segundo complexo"), AposAviso::Focar);
  Execucao::retirarMais(Zcinco);
  Execucao::retirarMais(Zseis);
  const NumeroComplexo z1 = ex.lerComplexo(Zcinco);
  ParteRealZ1 = z1.real;
  ParteImaginariaZ1 = z1.imag;
  const NumeroComplexo z2 = ex.lerComplexo(Zseis);
  ParteRealZ2 = z2.real;
  ParteImaginariaZ2 = z2.imag;
  const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;

  ParteRealResultado = checkedResult(a - c);
  ParteImaginariaResultado = checkedResult(b - d);
  plane::AjustarJanela(*janela_,
                       plane::maiorAbsoluto({a, b, c, d, ParteRealResultado, ParteImaginariaResultado}));

  Caneta caneta(*Picture1);
  caneta.largura(7);
  caneta.ponto(a, b, 9);
  caneta.ponto(c, d, 10);
  caneta.solida().largura(2);
  caneta.linha(0, 0, a, b, 9);
  caneta.linha(0, 0, c, d, 10);
  caneta.largura(1).pontilhada();
  caneta.linha(a, 0, a, b, 9);
  caneta.linha(0, b, a, b, 9);
  caneta.linha(c, 0, c, d, 10);
  caneta.linha(0, d, c, d, 10);
}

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

void Form4::PassoS(int passo) {
  if (passo == 1) {
    const bool terminou = executar(avisoSimples(), [this](Execucao& ex) {
      esvaziar(Resultado4);
      plane::ReporJanela(*janela_);
      dadosDaSubtraccao(ex);
    });
    if (terminou) passosS_.avancar(1);
    return;
  }
  passosS_.avancar(passo);
  executar(avisoSimples(), [this, passo](Execucao&) {
    const double c = ParteRealZ2, d = ParteImaginariaZ2;
    const double rx = ParteRealResultado, ry = ParteImaginariaResultado;
    Caneta caneta(*Picture1);
    switch (passo) {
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
        caneta.largura(7).ponto(rx, ry, 12);
        caneta.solida().largura(2).linha(0, 0, rx, ry, 12);
        escreverResultado(Resultado4, rx, ry);
        break;
    }
  });
}

}  // namespace tarvelos::pages::soma_produto
