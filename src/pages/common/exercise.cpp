/*
 * Runs every exercise handler the same way. Execucao keeps the notice style and an interpreter
 * that is created when the run first needs it. Each check that fails shows a message box and
 * throws Paragem, and only executar catches it, so a notice ends the body at once. executar also
 * turns an InterpreterError into the expression error box. shell::PedidoDeCalculo(numero) acts as
 * a flag: pedirCalculo sets it to 1 and runs Dados, whose body then sees calcular as true, and the
 * flag goes back to 0 only when the body ends normally.
 */
#include "pages/common/exercise.h"

#include <QLineEdit>

#include "interpreter/errors.h"
#include "shell/program_state.h"
#include "toolkit/message_boxes.h"

namespace tarvelos::pages {

namespace {
// Thrown by a notice to leave the handler; only the road catches it.
struct Paragem {};
}  // namespace

EstiloDeAviso avisoNumerosTarvelos() { return {QStringLiteral("Números Tarvelos"), false}; }
EstiloDeAviso avisoTarvelos() { return {QStringLiteral("Tarvelos"), false}; }
EstiloDeAviso avisoSimples() { return {QString(), true}; }

clsEquation& Execucao::equacao() {
  if (!equacao_) equacao_ = std::make_unique<clsEquation>();
  return *equacao_;
}

void Execucao::avisar(const QString& texto, QLineEdit* caixa, AposAviso apos) {
  avisar(texto, estilo_, caixa, apos);
}

void Execucao::avisar(const QString& texto, const EstiloDeAviso& estilo, QLineEdit* caixa,
                      AposAviso apos) {
  if (estilo.simples)
    toolkit::MostrarAvisoSimples(texto);
  else
    toolkit::MostrarAviso(texto, estilo.titulo);
  // EsvaziarEFocar clears the box and then focuses it, Focar only focuses it, and Nada does
  // neither. With no box, nothing is done to any box.
  if (caixa && apos == AposAviso::EsvaziarEFocar) caixa->clear();
  if (caixa && apos != AposAviso::Nada) caixa->setFocus();
  throw Paragem{};
}

void Execucao::exigirPreenchida(QLineEdit* caixa, const QString& texto, AposAviso apos) {
  exigirPreenchida(caixa, texto, estilo_, apos);
}

void Execucao::exigirPreenchida(QLineEdit* caixa, const QString& texto, const EstiloDeAviso& estilo,
                                AposAviso apos) {
  if (isBlankText(caixa->text().toStdString())) avisar(texto, estilo, caixa, apos);
}

void Execucao::retirarMais(QLineEdit* caixa) {
  const std::string antes = caixa->text().toStdString();
  const std::string depois = dropLeadingPlus(antes);
  // The text is set only when a "+" was removed, so a box without one is left as it is.
  if (depois != antes) caixa->setText(QString::fromStdString(depois));
}

void Execucao::prepararCaixas(std::initializer_list<CaixaExigida> caixas, AposAviso apos) {
  // Every box is checked before any "+" is removed, so a run stopped by a notice has changed none
  // of the boxes' text.
  for (const CaixaExigida& c : caixas) exigirPreenchida(c.caixa, c.aviso, apos);
  for (const CaixaExigida& c : caixas) retirarMais(c.caixa);
}

void Execucao::prepararCaixas(std::initializer_list<QLineEdit*> caixas, const QString& aviso, AposAviso apos) {
  for (QLineEdit* caixa : caixas) exigirPreenchida(caixa, aviso, apos);
  for (QLineEdit* caixa : caixas) retirarMais(caixa);
}

NumeroComplexo Execucao::lerComplexo(QLineEdit* caixa) { return lerComplexo(caixa->text()); }

NumeroComplexo Execucao::lerComplexo(QLineEdit* caixa, double& parteReal, double& parteImaginaria) {
  // If the read throws, the two variables keep their old values.
  const NumeroComplexo z = lerComplexo(caixa);
  parteReal = z.real;
  parteImaginaria = z.imag;
  return z;
}

NumeroComplexo Execucao::lerComplexo(const QString& texto) {
  return LerComplexo(equacao(), texto.toStdString());
}

double Execucao::lerReal(QLineEdit* caixa, std::string_view variavel) {
  return lerReal(caixa->text(), variavel);
}

double Execucao::lerReal(const QString& texto, std::string_view variavel) {
  return LerReal(equacao(), texto.toStdString(), variavel);
}

bool executar(const EstiloDeAviso& estilo, const std::function<void(Execucao&)>& corpo) {
  Execucao execucao(estilo);
  try {
    corpo(execucao);
    return true;
  } catch (const Paragem&) {
    // The notice has already been shown by avisar, so nothing more is needed.
    return false;
  } catch (const InterpreterError& erro) {
    toolkit::ErroNaExpressao(QString::fromStdString(erro.description()));
    return false;
  }
}

bool executarExercicio(int numero, const EstiloDeAviso& estilo,
                       const std::function<void(Execucao&, bool calcular)>& corpo) {
  const bool terminou = executar(estilo, [&](Execucao& execucao) {
    // Only a flag equal to exactly 1 asks for the result.
    corpo(execucao, shell::PedidoDeCalculo(numero) == 1);
  });
  if (terminou) shell::PedidoDeCalculo(numero) = 0;
  return terminou;
}

void pedirCalculo(int numero, const std::function<void()>& dados) {
  // The flag is set before dados runs, so the handler reads it as 1.
  shell::PedidoDeCalculo(numero) = 1;
  dados();
}

}  // namespace tarvelos::pages
