// The product of two complex numbers built step by step (exercise 7), by two
// methods, one row of five buttons each:
//   method 1 (Prod1..Prod5): P = c·z1 + d·(i·z1), the parallelogram on c·z1 and d·i·z1;
//   method 2 (ProdA..ProdE): the triangle 0, 1, z1 carried onto the similar
//   triangle 0, z2, P, whose sides from z2 and from 0 meet at P.
// Only one row runs at a time: a first step blocks both first steps, a last
// step frees both. Each step draws first and moves the buttons on only when it
// ends, so an error leaves the rows as they were. The later steps read the
// numbers the page holds at that moment and draw onto what the window shows.

#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <optional>

#include "interpreter/arithmetic.h"
#include "pages/common/results.h"
#include "pages/sum_product/form1.h"
#include "pages/sum_product/pen.h"
#include "plane/axes.h"
#include "plane/fitting.h"

namespace tarvelos::pages::soma_produto {

namespace {

// Where the line from s through p ends, 2 units past p; none when s and p
// coincide and the line has no direction.
std::optional<NumeroComplexo> fimDaRecta(NumeroComplexo s, NumeroComplexo p) {
  if (s.real != p.real && s.imag != p.imag) {
    const double t = std::atan(checkedDivide(p.imag - s.imag, p.real - s.real));
    const double sentido = s.real < p.real ? 1 : -1;
    return NumeroComplexo{checkedResult(p.real + sentido * 2 * std::cos(t)),
                          checkedResult(p.imag + sentido * 2 * std::sin(t))};
  }
  if (s.real == p.real && s.imag != p.imag)
    return NumeroComplexo{p.real, checkedResult(p.imag + (p.imag > s.imag ? 2 : -2))};
  if (s.imag == p.imag && s.real != p.real)
    return NumeroComplexo{checkedResult(p.real + (p.real > s.real ? 2 : -2)), p.imag};
  return std::nullopt;
}

// The line from s through p to its end point. A slanting line sets its pen
// (width 1, dotted, black) again; a line along an axis draws with the pen that
// the second step left, as it finds it.
void rectaPorP(Caneta& caneta, NumeroComplexo s, NumeroComplexo p) {
  const std::optional<NumeroComplexo> fim = fimDaRecta(s, p);
  if (!fim) return;
  if (s.real != p.real && s.imag != p.imag) caneta.largura(1).pontilhada().cor(0);
  caneta.linha(s.real, s.imag, fim->real, fim->imag);
}

}  // namespace

void Form1::primeiroPasso(bool metodo2) {
  const bool terminou = executar(avisoNumerosTarvelos(), [this, metodo2](Execucao& ex) {
    esvaziar(Resultado);
    plane::ReporJanela(*janela_);
    const NumeroComplexo p = lerFactores(ex, metodo2);
    const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
    // Unlike "Calcular", the steps keep -12..12 while everything lies inside it.
    const double m = plane::maiorAbsoluto({a, b, c, d, p.real, p.imag});
    if (m > 12) {
      plane::definirVista(*janela_, m + 1);
      plane::PrepararJanela(*janela_);
    }

    Caneta caneta(*Picture1);
    caneta.solida().largura(7);
    caneta.cor(9).ponto(a, b);
    caneta.cor(10).ponto(c, d);
    caneta.largura(2);
    caneta.cor(9).linha(0, 0, a, b);
    caneta.cor(10).linha(0, 0, c, d);
  });
  if (terminou) passoFeito(metodo2, 1);
}

void Form1::passoFeito(bool metodo2, int passo) {
  const SequenciaDePassos& fila = metodo2 ? passosL_ : passosN_;
  const SequenciaDePassos& outra = metodo2 ? passosN_ : passosL_;
  fila.avancar(passo);
  if (passo == 1) outra.botao(1)->setEnabled(false);
  if (passo == fila.tamanho()) outra.botao(1)->setEnabled(true);
}

void Form1::darPasso(bool metodo2, int passo, const std::function<void(Caneta&)>& parte) {
  if (passo == 1) return primeiroPasso(metodo2);
  const bool terminou = executar(avisoNumerosTarvelos(), [&](Execucao&) {
    Caneta caneta(*Picture1);
    parte(caneta);
  });
  if (terminou) passoFeito(metodo2, passo);
}

void Form1::Prod(int passo) {
  darPasso(false, passo, [this, passo](Caneta& caneta) {
    const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
    switch (passo) {
      case 2:
        // From z1 to c·z1 along z1's own line, with the pen the first step left.
        caneta.cor(6).linha(a, b, checkedResult(c * a), checkedResult(c * b));
        break;
      case 3:
        // d·i·z1: z1 turned a quarter turn and stretched by d.
        caneta.largura(2).cor(5).linha(0, 0, checkedResult(-d * b), checkedResult(d * a));
        break;
      case 4: {
        const NumeroComplexo p = produto(a, b, c, d);
        caneta.largura(1).pontilhada().cor(0);
        caneta.linha(checkedResult(-d * b), checkedResult(d * a), p.real, p.imag);
        caneta.linha(checkedResult(c * a), checkedResult(c * b), p.real, p.imag);
        break;
      }
      case 5: {
        const NumeroComplexo p = produto(a, b, c, d);
        caneta.largura(2).solida().cor(12).linha(0, 0, p.real, p.imag);
        caneta.largura(7).ponto(p.real, p.imag);
        // Ten places: the noise of the arithmetic reads 0, typed digits stay.
        escreverResultado(Resultado, p.real, p.imag, 10);
        break;
      }
    }
  });
}

void Form1::ProdLetra(int passo) {
  darPasso(true, passo, [this, passo](Caneta& caneta) {
    const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
    switch (passo) {
      case 2:
        // The side from 1 to z1 of the triangle 0, 1, z1.
        caneta.largura(1).pontilhada().cor(0).linha(1, 0, a, b);
        break;
      case 3:
        // From z2 through P: the side that answers the one from 1 to z1 (none
        // when z1 = 1, where P is z2 itself).
        rectaPorP(caneta, {c, d}, produto(a, b, c, d));
        break;
      case 4:
        rectaPorP(caneta, {0, 0}, produto(a, b, c, d));
        break;
      case 5: {
        const NumeroComplexo p = produto(a, b, c, d);
        caneta.largura(7).cor(12).ponto(p.real, p.imag);
        caneta.largura(2).solida().linha(0, 0, p.real, p.imag);
        escreverResultado(Resultado, p.real, p.imag, 10);
        break;
      }
    }
  });
}

}  // namespace tarvelos::pages::soma_produto
