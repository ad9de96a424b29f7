// The product by i and its powers (exercise 5). "Dados" draws z on a cleared
// window; each picture button (i, i², i³, i⁴) reads z again and draws z and its
// product over whatever the window shows, widening the view only when they do
// not fit (never narrowing it), so that successive presses show z turned by
// quarter turns. The buttons set only the pen's width and style where they
// need them and draw with the rest as they find it.

#include <QLineEdit>

#include "pages/common/results.h"
#include "pages/sum_product/form1.h"
#include "pages/sum_product/pen.h"
#include "plane/fitting.h"

namespace tarvelos::pages::soma_produto {

using plane::Parte;

namespace {

// z·i^k for z = a + bi.
NumeroComplexo vezesPotenciaDeI(double a, double b, int expoente) {
  switch (expoente % 4) {
    case 1: return {-b, a};
    case 2: return {-a, -b};
    case 3: return {b, -a};
    default: return {a, b};
  }
}

}  // namespace

void Form1::lerZdois(Execucao& ex) {
  ex.prepararCaixas({Zdois}, QStringLiteral("Deve escrever um número complexo."), AposAviso::EsvaziarEFocar);
  const NumeroComplexo z = ex.lerComplexo(Zdois, ParteRealZ1, ParteImaginariaZ1);
  if (z.real == 0 && z.imag == 0)
    ex.avisar(QStringLiteral("O número imaginário deve ter a<>0 e b<>0."), Zdois, AposAviso::EsvaziarEFocar);
  // Every product has the same sizes of parts as z.
  plane::AjustarJanela(*janela_, plane::maiorAbsoluto({z.real, z.imag}));
}

void Form1::Dados5() {
  executar(avisoNumerosTarvelos(), [this](Execucao& ex) {
    esvaziar(Resultado2);
    plane::ReporJanela(*janela_);
    lerZdois(ex);
    Caneta(*Picture1).complexo(ParteRealZ1, ParteImaginariaZ1, 9, {Parte::Ponto, Parte::Vector, Parte::Projeccoes});
  });
}

void Form1::potenciaDeI(int expoente) {
  executar(avisoNumerosTarvelos(), [this, expoente](Execucao& ex) {
    // No reset: the window keeps its drawing and its view, and the result box its text.
    lerZdois(ex);
    const double a = ParteRealZ1, b = ParteImaginariaZ1;
    const NumeroComplexo p = vezesPotenciaDeI(a, b, expoente);
    Caneta caneta(*Picture1);
    if (expoente != 4) {
      caneta.largura(7);
      caneta.cor(9).ponto(a, b);
      caneta.cor(12).ponto(p.real, p.imag);
      caneta.largura(2);
      caneta.cor(9).linha(0, 0, a, b);
      caneta.cor(12).linha(0, 0, p.real, p.imag);
      caneta.largura(1).pontilhada();
      caneta.cor(9).linha(a, 0, a, b);
      caneta.linha(0, b, a, b);
      caneta.cor(12).linha(p.real, 0, p.real, p.imag);
      caneta.linha(0, p.imag, p.real, p.imag);
    } else {
      // The product lies on z: a smaller red dot inside the blue one and a thin
      // red line along the blue vector, drawn in whatever style the pen has.
      caneta.largura(7).cor(9).ponto(a, b);
      caneta.largura(4).cor(12).ponto(a, b);
      caneta.largura(2).cor(9).linha(0, 0, a, b);
      caneta.largura(1).cor(12).linha(0, 0, a, b);
      caneta.pontilhada();
      caneta.linha(a, 0, a, b);
      caneta.linha(0, b, a, b);
    }
    escreverResultado(Resultado2, p.real, p.imag);
  });
}

}  // namespace tarvelos::pages::soma_produto
