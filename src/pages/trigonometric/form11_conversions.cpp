// The two conversions of the tab "Conversão": trigonometric to algebraic form
// (exercise 21) and algebraic to trigonometric form (exercise 22). Both draw
// and write at once, without a calculation request.

#include <QLineEdit>

#include "interpreter/arithmetic.h"
#include "pages/common/results.h"
#include "pages/trigonometric/form11.h"
#include "pages/trigonometric/form11_internal.h"
#include "plane/axes.h"
#include "plane/fitting.h"

namespace tarvelos::pages {

void Form11::calcular21() {
  executar(avisoDaPagina(), [this](Execucao& ex) {
    // Flags left by a run that stopped after its reading would steer this one.
    estado_.marcas.baixar();
    esvaziar(Resultado3);
    reporJanela();

    const std::string texto = textoDe(Zum);
    if (!contem(texto, "cis")) ex.avisar(QStringLiteral("O complexo não está escrito correctamente."));
    if (contem(texto, "-") || contem(texto, "+"))
      ex.avisar(QStringLiteral("Não pode haver sinais + ou - no complexo"));

    CaixasDaPagina caixas(ex);
    std::string kapa = texto;
    trig::ConversaoEmAlgebrica conversao;
    {
      EscritaNoZkapa escrita(Zkapa, kapa);
      conversao = trig::converterEmAlgebrica(kapa, ex.equacao(), estado_, caixas);
    }
    // The bounds follow the modulus in every case; the plane is drawn again
    // only when they leave 2..12.
    const double metade = intFloor(conversao.numero.r + 1);
    plane::definirVista(*plano_, metade);
    if (metade > 12 || metade < 2) plane::PrepararJanela(*plano_);
    if (metade > 20) plane::PrepararJanelaSemMarcas(*plano_);

    circulo(conversao.numero.r, 9);
    segmento(conversao.numero, 12, 1);
    ponto(conversao.numero, 12);
    // Written last: a drawing that fails shows its error box beside no result.
    escrever(Resultado3, QString::fromStdString(conversao.texto));
    estado_.marcas.baixar(10);
  });
}

void Form11::calcular22() {
  executar(avisoDaPagina(), [this](Execucao& ex) {
    estado_.marcas.baixar();
    esvaziar(Resultado1);
    reporJanela();

    if (Zdois->text().isEmpty()) ex.avisar(QStringLiteral("É necessário existir um complexo."));

    std::string kapa = textoDe(Zdois);
    trig::ConversaoEmTrigonometrica conversao;
    {
      EscritaNoZkapa escrita(Zkapa, kapa);
      conversao = trig::converterEmTrigonometrica(kapa, ex.equacao(), estado_);
    }
    aplicarRegraDaVista(conversao.modulo);
    circulo(conversao.modulo, 9);
    segmento(conversao.a, conversao.b, 12, 1);
    ponto(conversao.a, conversao.b, 12);
    escrever(Resultado1, QString::fromStdString(conversao.texto));
    estado_.marcas.baixar(10);
  });
}

}  // namespace tarvelos::pages
