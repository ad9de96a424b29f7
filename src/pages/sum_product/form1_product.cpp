// The product of two complex numbers (exercise 7) at once.

#include <QLineEdit>

#include "interpreter/arithmetic.h"
#include "pages/common/results.h"
#include "pages/sum_product/form1.h"
#include "pages/sum_product/pen.h"
#include "plane/fitting.h"

namespace tarvelos::pages::soma_produto {

// Multiplies a+bi by c+di as (ca - db) + (da + cb)i, checking each product, difference and sum on
// its own; for 2+3i times 5-2i: 10 - (-6) = 16 and -4 + 15 = 11, so 16+11i.
NumeroComplexo produto(double a, double b, double c, double d) {
  return {checkedResult(checkedResult(c * a) - checkedResult(d * b)),
          checkedResult(checkedResult(d * a) + checkedResult(c * b))};
}

// Reads z1 from Zcinco and z2 from Zseis into the page's shared fields, raises a notice on the box
// of any factor that is 0, and returns their product; metodo2 only picks the wording of the
// notices.
NumeroComplexo Form1::lerFactores(Execucao& ex, bool metodo2) {
  ex.prepararCaixas({Zcinco, Zseis}, QStringLiteral("Deve escrever um número complexo."), AposAviso::EsvaziarEFocar);
  ex.lerComplexo(Zcinco, ParteRealZ1, ParteImaginariaZ1);
  ex.lerComplexo(Zseis, ParteRealZ2, ParteImaginariaZ2);
  const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
  if (a == 0 && b == 0)
    ex.avisar(metodo2 ? QStringLiteral("Esse não é um número imaginário, deve ter-se a<>0 e b<>0.")
                      : QStringLiteral("O número imaginário deve ter a<>0 e b<>0."),
              Zcinco, AposAviso::EsvaziarEFocar);
  if (c == 0 && d == 0)
    ex.avisar(metodo2 ? QStringLiteral("Esse não é um número imaginário, deve ter-se c<>0 e d<>0.")
                      : QStringLiteral("O número imaginário deve ter c<>0 e d<>0."),
              Zseis, AposAviso::EsvaziarEFocar);
  return produto(a, b, c, d);
}

void Form1::Dados7() {
  exercicio(7, Resultado, avisoNumerosTarvelos(), [this](Execucao& ex, bool calcular) {
    const NumeroComplexo p = lerFactores(ex, false);
    const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
    const double reP = p.real, imP = p.imag;
    // Fits the view to the largest absolute part among both factors and the product, so all three
    // stay in sight.
    plane::AjustarJanela(*janela_, plane::maiorAbsoluto({a, b, c, d, reP, imP}));

    // Vectors first, points last.
    Caneta caneta(*Picture1);
    caneta.largura(2).solida();
    caneta.linha(0, 0, a, b, 9);
    caneta.linha(0, 0, c, d, 10);
    caneta.largura(1).pontilhada();
    caneta.linha(a, b, a, 0, 9);
    caneta.linha(a, b, 0, b, 9);
    caneta.linha(c, d, c, 0, 10);
    caneta.linha(c, d, 0, d, 10);
    caneta.largura(7);
    caneta.ponto(a, b, 9);
    caneta.ponto(c, d, 10);
    // Without calcular only the factors and their projections are drawn; the product, its
    // projections and its text come after.
    if (!calcular) return;
    caneta.largura(1).pontilhada();
    caneta.linha(reP, imP, reP, 0, 12);
    caneta.linha(reP, imP, 0, imP, 12);
    caneta.largura(7).ponto(reP, imP, 12);
    caneta.largura(2).linha(0, 0, reP, imP, 12);
    escreverResultado(Resultado, reP, imP);
  });
}

}  // namespace tarvelos::pages::soma_produto
