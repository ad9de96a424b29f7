#include "pages/powers_division_roots/natural.h"

#include <QRegularExpression>
#include <cmath>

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
  if (!n || *n < 1 || std::floor(*n) != *n) return std::nullopt;
  return n;
}

}  // namespace tarvelos::pages::pdr
