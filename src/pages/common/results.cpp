/*
 * Result controls are handled by their runtime type: a label, a line edit or a text edit. Any
 * other widget is ignored, and reading one gives an empty string. Results pass through arredondar
 * before FormatarComplexo, and escreverArredondado stores the rounded parts, not the raw ones, in
 * the caller's variables.
 */
#include "pages/common/results.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "interpreter/arithmetic.h"
#include "interpreter/number_text.h"
#include "plane/fitting.h"

namespace tarvelos::pages {

void escrever(QWidget* controlo, const QString& texto) {
  // The casts are tried in order, and a control that matches none of the three types is left
  // unchanged without any error.
  if (auto* label = qobject_cast<QLabel*>(controlo))
    label->setText(texto);
  else if (auto* box = qobject_cast<QLineEdit*>(controlo))
    box->setText(texto);
  else if (auto* edit = qobject_cast<QTextEdit*>(controlo))
    edit->setPlainText(texto);
}

void esvaziar(QWidget* controlo) { escrever(controlo, QString()); }

QString texto(const QWidget* controlo) {
  if (auto* label = qobject_cast<const QLabel*>(controlo)) return label->text();
  if (auto* box = qobject_cast<const QLineEdit*>(controlo)) return box->text();
  if (auto* edit = qobject_cast<const QTextEdit*>(controlo)) return edit->toPlainText();
  return {};
}

NumeroComplexo arredondar(NumeroComplexo z, int casas) {
  return {roundHalfEven(z.real, casas), roundHalfEven(z.imag, casas)};
}

QString formatarComplexo(NumeroComplexo arredondado) {
  return QString::fromStdString(FormatarComplexo(arredondado.real, arredondado.imag));
}

QString escreverArredondado(QWidget* controlo, NumeroComplexo z, double& parteReal, double& parteImaginaria,
                            int casas) {
  // The parts stored are the rounded ones, so any later read of them matches the text written into
  // the control.
  const NumeroComplexo r = arredondar(z, casas);
  parteReal = r.real;
  parteImaginaria = r.imag;
  const QString t = formatarComplexo(r);
  escrever(controlo, t);
  return t;
}

QString textoDoNumero(double valor) { return QString::fromStdString(numberText(valor)); }

void apagar(plane::PlaneWindow& janela, std::initializer_list<QWidget*> resultados) {
  // The drawing box is cleared before the window is reset, and the result controls are emptied
  // last.
  janela.box().cls();
  plane::ReporJanela(janela);
  for (QWidget* resultado : resultados) esvaziar(resultado);
}

}  // namespace tarvelos::pages
