/*
 * Reads whole numbers from box text in three layers: numeroDoTexto accepts only the plain decimal
 * form, numeroNatural requires it to be whole and at least 1, and lerNatural adds the upper bound
 * and the notice.
 */
#include "pages/powers_division_roots/natural.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <cmath>

#include "pages/common/exercise.h"

namespace tarvelos::pages::pdr {

std::optional<double> numeroDoTexto(const QString& texto) {
  static const QRegularExpression numero(
      QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
  const QString t = texto.trimmed();
  if (!numero.match(t).hasMatch()) return std::nullopt;
  bool ok = false;
  const double valor = t.toDouble(&ok);
  if (!ok || !std::isfinite(valor)) return std::nullopt;
  return valor;
}

std::optional<double> numeroNatural(const QString& texto) {
  const std::optional<double> n = numeroDoTexto(texto);
  // "2.0" and "1e3" pass as 2 and 1000; "0", "-3" and "2.5" do not.
  if (!n || *n < 1 || std::floor(*n) != *n) return std::nullopt;
  return n;
}

double lerNatural(Execucao& ex, QLineEdit* caixa, double maximo) {
  const std::optional<double> n = numeroNatural(caixa->text());
  if (!n || *n > maximo)
    ex.avisar(QStringLiteral("Esse não é um valor válido para n."), caixa, AposAviso::EsvaziarEFocar);
  return *n;
}

double lerComplexoENatural(Execucao& ex, QLineEdit* caixa, QLineEdit* caixaDoN, double& parteReal,
                           double& parteImaginaria, double maximo) {
  // z's box is checked first, n is read next, and z is parsed last, so a bad n is reported before
  // z is parsed.
  ex.prepararCaixas({caixa}, QStringLiteral("Deve escrever um número complexo."), AposAviso::EsvaziarEFocar);
  const double n = lerNatural(ex, caixaDoN, maximo);
  ex.lerComplexo(caixa, parteReal, parteImaginaria);
  return n;
}

}  // namespace tarvelos::pages::pdr
