// The parallelogram rule (exercise 14), at once or one part per step button,
// and what the subtraction shares with it. Step 1 of a row moves the row on only
// when it ends; each later step moves it on first and then draws from the
// numbers the page holds at that moment.

#include <QLabel>
#include <QLineEdit>

#include "interpreter/arithmetic.h"
#include "pages/common/results.h"
#include "pages/sum_product/form4.h"
#include "pages/sum_product/pen.h"
#include "plane/fitting.h"

namespace tarvelos::pages::soma_produto {

// Reads z1 and z2 into the shared fields, stores their sum, or with subtrair their difference, in
// ParteRealResultado and ParteImaginariaResultado for later steps, and draws both numbers with
// point, vector and dotted projections. For 5-2i and 3+4i the stored sum is 8+2i.
void Form4::dadosDeDois(Execucao& ex, const CaixaExigida& primeiro, const CaixaExigida& segundo, bool subtrair) {
  // Each box brings its own empty-box message; after a notice the box is only focused, not
  // emptied.
  ex.prepararCaixas({primeiro, segundo}, AposAviso::Focar);
  ex.lerComplexo(primeiro.caixa, ParteRealZ1, ParteImaginariaZ1);
  ex.lerComplexo(segundo.caixa, ParteRealZ2, ParteImaginariaZ2);
  const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;

  ParteRealResultado = checkedResult(subtrair ? a - c : a + c);
  ParteImaginariaResultado = checkedResult(subtrair ? b - d : b + d);
  // The view fits the largest absolute part of z1, z2 and the result, so every later step's
  // drawing lies inside it.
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

void Form4::dadosDoParalelogramo(Execucao& ex) {
  const QString vazia = QStringLiteral("Deve escrever um número complexo.");
  dadosDeDois(ex, {Zum, vazia}, {Zdois, vazia}, false);
}

// Draws from the stored result, so a dadosDeDois run must come first.
void Form4::desenharResultado(Caneta& caneta, QLabel* resultado) {
  const double x = ParteRealResultado, y = ParteImaginariaResultado;
  caneta.largura(7).ponto(x, y, 12);
  caneta.solida().largura(2).linha(0, 0, x, y, 12);
  escreverResultado(resultado, x, y);
}

void Form4::darPasso(const SequenciaDePassos& fila, int passo, QLabel* resultado,
                     const std::function<void(Execucao&)>& dados, const std::function<void(Caneta&)>& parte) {
  // Step 1 starts from a cleared result label and a reset window, and moves the row on only when
  // executar reports it ended.
  if (passo == 1) {
    const bool terminou = executar(avisoSimples(), [&](Execucao& ex) {
      esvaziar(resultado);
      plane::ReporJanela(*janela_);
      dados(ex);
    });
    if (terminou) fila.avancar(1);
    return;
  }
  // Later steps move the row on before drawing, so the row advances even if the drawing stops on
  // an error; the drawing reads the fields as they stand, which another exercise of the page may
  // have rewritten since step 1.
  fila.avancar(passo);
  executar(avisoSimples(), [&](Execucao&) {
    Caneta caneta(*Picture1);
    parte(caneta);
  });
}

void Form4::Dados14() {
  exercicio(14, Resultado2, avisoSimples(), [this](Execucao& ex, bool calcular) {
    dadosDoParalelogramo(ex);
    if (!calcular) return;
    const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
    const double sx = ParteRealResultado, sy = ParteImaginariaResultado;
    Caneta caneta(*Picture1);
    caneta.largura(1).pontilhada();
    // The dotted sides from z1 and from z2 to the sum close the parallelogram.
    caneta.linha(a, b, sx, sy, 9);
    caneta.linha(c, d, sx, sy, 10);
    desenharResultado(caneta, Resultado2);
  });
}

void Form4::PassoP(int n) {
  darPasso(passosP_, n, Resultado2, [this](Execucao& ex) { dadosDoParalelogramo(ex); }, [this, n](Caneta& caneta) {
    const double sx = ParteRealResultado, sy = ParteImaginariaResultado;
    switch (n) {
      case 2:
        caneta.largura(1).pontilhada().linha(ParteRealZ1, ParteImaginariaZ1, sx, sy, 9);
        break;
      case 3:
        caneta.largura(1).pontilhada().linha(ParteRealZ2, ParteImaginariaZ2, sx, sy, 10);
        break;
      case 4:
        desenharResultado(caneta, Resultado2);
        break;
    }
  });
}

}  // namespace tarvelos::pages::soma_produto
