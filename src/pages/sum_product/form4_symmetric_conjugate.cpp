// The symmetric (exercise 15) and the conjugate (exercise 17) of one number.

#include <QLabel>
#include <QLineEdit>

#include "pages/common/results.h"
#include "pages/sum_product/form4.h"
#include "pages/sum_product/pen.h"
#include "plane/fitting.h"

namespace tarvelos::pages::soma_produto {

using plane::Parte;

void Form4::Dados15() { simetricoOuConjugado(false); }
void Form4::Dados17() { simetricoOuConjugado(true); }

// One body serves both exercises: the flag picks the box, the result label, the exercise number
// and the messages, and only the conjugate rejects 0.
void Form4::simetricoOuConjugado(bool conjugado) {
  QLineEdit* const caixa = conjugado ? Text1 : Zquatro;
  QLabel* const resultado = conjugado ? Resultado6 : Resultado3;
  exercicio(conjugado ? 17 : 15, resultado, avisoNumerosTarvelos(), [&](Execucao& ex, bool calcular) {
    ex.prepararCaixas({caixa},
                      conjugado ? QStringLiteral("Indique o número complexo.") : QStringLiteral("Indique o complexo"),
                      AposAviso::Focar);
    ex.lerComplexo(caixa, ParteRealZ1, ParteImaginariaZ1);
    const double a = ParteRealZ1, b = ParteImaginariaZ1;
    if (conjugado && a == 0 && b == 0)
      ex.avisar(QStringLiteral("O número complexo deve ter a<>0 e b<>0."), caixa, AposAviso::EsvaziarEFocar);

    // Fitting to a and b alone is enough, since the result has the same absolute parts.
    plane::AjustarJanela(*janela_, plane::maiorAbsoluto({a, b}));
    Caneta caneta(*Picture1);
    caneta.complexo(a, b, 9, {Parte::Ponto, Parte::Projeccoes, Parte::Vector});
    if (!calcular) return;
    // Symmetric gives -a-bi and conjugate a-bi, so 5-2i gives -5+2i, and 3+2i gives 3-2i.
    const double x = conjugado ? a : -a;
    const double y = -b;
    caneta.complexo(x, y, 12, {Parte::Ponto, Parte::Projeccoes, Parte::Vector});
    escreverResultado(resultado, x, y);
  });
}

}  // namespace tarvelos::pages::soma_produto
