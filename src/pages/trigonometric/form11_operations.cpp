// The product (exercise 23) and the quotient (exercise 24) of two numbers
// typed in trigonometric form.

#include <QLineEdit>

#include "pages/common/results.h"
#include "pages/trigonometric/form11.h"
#include "pages/trigonometric/form11_internal.h"
#include "interpreter/reading.h"

namespace tarvelos::pages {

void Form11::dados23() { operar(23, false, Ztres, Zquatro, ResultadoP); }

void Form11::dados24() { operar(24, true, Zcinco, Zseis, ResultadoQ); }

// Shared by exercises 23 and 24, where quociente switches to dividing the moduli and subtracting
// the arguments. The two operands are drawn in colours 9 and 10 on every run. The result is drawn
// in 12, with its text, only when calcular is set.
void Form11::operar(int numero, bool quociente, QLineEdit* z1, QLineEdit* z2, QLineEdit* resultado) {
  executarExercicio(numero, avisoDaPagina(), [&](Execucao& ex, bool calcular) {
    estado_.marcas.baixar();
    esvaziar(resultado);
    reporJanela();

    const std::string texto1 = textoDe(z1);
    const std::string texto2 = textoDe(z2);
    // Each notice ends the run, so the checks apply in order: both boxes filled, then "cis" in
    // each, then no sign in either.
    if (isBlankText(texto1) || isBlankText(texto2)) ex.avisar(QStringLiteral("Tem de indicar os dois tarvelos."));
    if (!contem(texto1, "cis")) ex.avisar(QStringLiteral("O primeiro complexo não está escrito correctamente."));
    if (!contem(texto2, "cis")) ex.avisar(QStringLiteral("O segundo complexo não está escrito correctamente."));
    for (const std::string* t : {&texto1, &texto2}) {
      if (contem(*t, "-") || contem(*t, "+")) ex.avisar(QStringLiteral("Não pode haver sinais + ou - nos tarvelos"));
    }

    CaixasDaPagina caixas(ex);
    // kapa starts empty, and the calculation loads each operand's text into it in turn.
    std::string kapa;
    trig::OperacaoTrigonometrica op;
    {
      EscritaNoZkapa escrita(Zkapa, kapa);
      op = trig::operarNaFormaTrigonometrica(quociente, texto1, texto2, kapa, ex.equacao(), estado_, caixas);
    }

    // op.maior is the largest of the three moduli, so the view is the same whether or not the
    // result is drawn.
    aplicarRegraDaVista(op.maior);
    circulo(op.z1.r, 9);
    circulo(op.z2.r, 10);
    ponto(op.z1, 9);
    ponto(op.z2, 10);
    segmento(op.z1, 9, 2);
    segmento(op.z2, 10, 2);

    if (calcular) {
      circulo(op.resultado.r, 12);
      ponto(op.resultado, 12);
      segmento(op.resultado, 12, 2);
      escrever(resultado, QString::fromStdString(op.texto));
    }
    estado_.marcas.baixar();
  });
}

}  // namespace tarvelos::pages
