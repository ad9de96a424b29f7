// The translation (exercise 13): z1 carried by a real or a pure imaginary z2,
// over a grid of unit squares.

#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "interpreter/arithmetic.h"
#include "pages/common/results.h"
#include "pages/sum_product/form4.h"
#include "pages/sum_product/pen.h"
#include "plane/fitting.h"

namespace tarvelos::pages::soma_produto {

void Form4::Dados13() {
  exercicio(13, Resultado1, avisoNumerosTarvelos(), [this](Execucao& ex, bool calcular) {
    // Only z1 is checked and loses a leading "+"; the second box goes to the
    // interpreter as typed.
    ex.prepararCaixas({Ztres}, QStringLiteral("Deve escrever um número complexo."), AposAviso::EsvaziarEFocar);
    ex.lerComplexo(Ztres, ParteRealZ1, ParteImaginariaZ1);
    ex.lerComplexo(Numero, ParteRealZ2, ParteImaginariaZ2);
    const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;

    if (a == 0 && b == 0)
      ex.avisar(QStringLiteral("O número complexo deve ter a<>0 e b<>0."), Ztres, AposAviso::EsvaziarEFocar);
    if (c != 0 && d != 0)
      ex.avisar(QStringLiteral("Deve ser um número real ou um imaginário puro"), Numero,
                AposAviso::EsvaziarEFocar);

    ParteRealResultado = checkedResult(a + c);
    ParteImaginariaResultado = checkedResult(b + d);
    plane::AjustarJanela(*janela_, plane::maiorAbsoluto({a, b, c, d, ParteRealResultado,
                                                         ParteImaginariaResultado}));

    Caneta caneta(*Picture1);
    caneta.solida().largura(7);
    caneta.ponto(a, b, 9);
    caneta.ponto(c, d, 10);
    caneta.largura(2);
    caneta.linha(0, 0, a, b, 9);
    caneta.linha(0, 0, c, d, 10);

    // The grid counts from the view's edge, so in a view whose ends are not
    // whole numbers its lines fall between the ticks.
    const plane::VistaDoPlano& v = vista_;
    if (v.XMaximo < 20) {
      caneta.largura(1).solida();
      for (double x = v.XMinimo; x <= v.XMaximo; x += 1)
        if (x != 0) caneta.linha(x, v.YMaximo + v.MargemY, x, v.YMinimo - v.MargemY, 8);
      for (double y = v.YMinimo; y <= v.YMaximo; y += 1)
        if (y != 0) caneta.linha(v.XMinimo - v.MargemX, y, v.XMaximo + v.MargemX, y, 8);
    }

    if (!calcular) return;
    // z1's vector starts again at the tip of z2; with z2 = 0 both branches
    // draw z1 itself.
    caneta.largura(7);
    if (c == 0) caneta.ponto(a, ParteImaginariaResultado, 12);
    if (d == 0) caneta.ponto(ParteRealResultado, b, 12);
    caneta.largura(2);
    if (c == 0) caneta.linha(0, d, a, ParteImaginariaResultado, 12);
    if (d == 0) caneta.linha(c, 0, ParteRealResultado, b, 12);
    if (d == 0) escreverResultado(Resultado1, ParteRealResultado, b);
    if (c == 0) escreverResultado(Resultado1, a, ParteImaginariaResultado);
  });
}

}  // namespace tarvelos::pages::soma_produto
