// The power (exercise 25) and the n-th roots (exercise 26) of a number typed
// in trigonometric form.

#include <QLineEdit>

#include "interpreter/numeric_text.h"
#include "pages/common/results.h"
#include "pages/trigonometric/form11.h"
#include "pages/trigonometric/form11_internal.h"
#include "pages/trigonometric/fractions.h"

namespace tarvelos::pages {

namespace {

// The one-character box of an exponent or an index, as a number; nothing when
// it holds no number.
std::optional<double> numeroDaCaixa(const QLineEdit* caixa) {
  // Blanks around the text are trimmed first. A number with a fraction passes here, and the
  // callers' int cast then drops the fraction, so 2.7 becomes 2.
  const std::string texto = trimBlanks(textoDe(caixa));
  if (!isNumericText(texto)) return std::nullopt;
  return trig::numeroDoTexto(texto);
}

}  // namespace

void Form11::dados25() {
  executarExercicio(25, avisoDaPagina(), [this](Execucao& ex, bool calcular) {
    estado_.marcas.baixar();
    esvaziar(ResultadoPot);
    reporJanela();

    const std::string texto = textoDe(Zsete);
    if (!contem(texto, "cis")) ex.avisar(QStringLiteral("O primeiro complexo não está escrito correctamente."));
    const auto n = numeroDaCaixa(Expoente);
    // A notice ends the run, so *n is read only when the box held a number, and each later check
    // relies on the earlier ones.
    if (!n) ex.avisar(QStringLiteral("O expoente deve ser um número natural."));
    if (*n < 2) ex.avisar(QStringLiteral("O expoente deve ser um número maior que 1."));

    CaixasDaPagina caixas(ex);
    std::string kapa = texto;
    trig::PotenciaTrigonometrica pot;
    {
      EscritaNoZkapa escrita(Zkapa, kapa);
      pot = trig::potenciaNaFormaTrigonometrica(kapa, static_cast<int>(*n), ex.equacao(), estado_, caixas);
    }

    aplicarRegraDaVista(pot.maior);
    // z is drawn in colour 9 on every run; the power and its text are added only when calcular is
    // set.
    numeroNoCirculo(pot.z, 9);
    if (calcular) {
      numeroNoCirculo(pot.potencia, 12);
      escrever(ResultadoPot, QString::fromStdString(pot.texto));
    }
    estado_.marcas.baixar(10);
  });
}

void Form11::dados26() {
  executarExercicio(26, avisoDaPagina(), [this](Execucao& ex, bool calcular) {
    estado_.marcas.baixar();
    reporJanela();
    // Slot 0 of ResultadoR is never used. Boxes 1 to 9 are cleared and hidden, and only one box
    // per root is shown again.
    for (int k = 1; k <= 9; ++k) {
      esvaziar(ResultadoR[static_cast<std::size_t>(k)]);
      ResultadoR[static_cast<std::size_t>(k)]->hide();
    }

    const std::string texto = textoDe(Zoito);
    if (!contem(texto, "cis")) ex.avisar(QStringLiteral("O complexo não está escrito correctamente."));
    const auto n = numeroDaCaixa(Indice);
    if (!n) ex.avisar(QStringLiteral("O índice da raiz deve ser um número natural."));
    if (*n < 2) ex.avisar(QStringLiteral("O índice da raiz deve ser um número maior que 1."));
    // The bound 9 matches the nine result boxes, one for each root.
    if (*n > 9) ex.avisar(QStringLiteral("O valor máximo para o índice da raiz é 9."));

    // The roots calculation takes no fraction boxes, so no CaixasDaPagina is made here.
    std::string kapa = texto;
    trig::RaizesTrigonometricas raizes;
    {
      EscritaNoZkapa escrita(Zkapa, kapa);
      raizes = trig::raizesNaFormaTrigonometrica(kapa, static_cast<int>(*n), ex.equacao(), estado_);
    }

    aplicarRegraDaVista(raizes.maior);
    numeroNoCirculo(raizes.z, 9);
    if (calcular) {
      circulo(raizes.rho, 12);
      // Every root is a point and a segment on the single circle of radius rho.
      for (double angulo : raizes.angulos) {
        ponto({raizes.rho, angulo}, 12);
        segmento({raizes.rho, angulo}, 12, 2);
      }
      for (std::size_t k = 0; k < raizes.textos.size(); ++k) {
        // Root k, counted from 0, goes to box k + 1, so an index of 3 shows boxes 1 to 3.
        QLineEdit* caixa = ResultadoR[k + 1];
        escrever(caixa, QString::fromStdString(raizes.textos[k]));
        caixa->show();
      }
    }
    estado_.marcas.baixar(10);
  });
}

}  // namespace tarvelos::pages
