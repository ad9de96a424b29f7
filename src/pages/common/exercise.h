#pragma once
// The road that every exercise handler of the pages shares: arm the error trap,
// check and read the typed boxes with one interpreter for the run, stop at a
// notice or an error, and clear the calculation request only at a normal end.

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "interpreter/equation.h"
#include "interpreter/reading.h"

class QLineEdit;
class QWidget;

namespace tarvelos::pages {

// The numbers a page keeps of its exercise last run: the two data and the
// result, as its exercises, steps and drags read them.
struct NumerosDoExercicio {
  double ParteRealZ1 = 0;
  double ParteImaginariaZ1 = 0;
  double ParteRealZ2 = 0;
  double ParteImaginariaZ2 = 0;
  double ParteRealResultado = 0;
  double ParteImaginariaResultado = 0;
};

// What a handler does to the box after its notice.
enum class AposAviso { Nada, Focar, EsvaziarEFocar };

// How a page's notices look: the information icon with a title, or plain (no
// icon, no title).
struct EstiloDeAviso {
  QString titulo;
  bool simples = false;
};
EstiloDeAviso avisoNumerosTarvelos();  // information icon, "Números Tarvelos"
EstiloDeAviso avisoTarvelos();         // information icon, "Tarvelos"
EstiloDeAviso avisoSimples();          // no icon, no title

// A box that must be filled, and the notice shown when it is empty.
struct CaixaExigida {
  QLineEdit* caixa;
  QString aviso;
};

// One run of a handler that reads typed input.
class Execucao {
 public:
  explicit Execucao(EstiloDeAviso estilo) : estilo_(std::move(estilo)) {}

  // The run's interpreter, created at its first use and gone with the run.
  clsEquation& equacao();

  // Shows the notice (in the run's style, or another), does `apos` to the box,
  // and stops the run.
  [[noreturn]] void avisar(const QString& texto, QLineEdit* caixa = nullptr,
                           AposAviso apos = AposAviso::Nada);
  [[noreturn]] void avisar(const QString& texto, const EstiloDeAviso& estilo, QLineEdit* caixa,
                           AposAviso apos);

  // Stops the run with the notice when the box's trimmed text is empty.
  void exigirPreenchida(QLineEdit* caixa, const QString& texto, AposAviso apos);
  void exigirPreenchida(QLineEdit* caixa, const QString& texto, const EstiloDeAviso& estilo,
                        AposAviso apos);

  // Removes a leading "+" from the box, which shows the change.
  static void retirarMais(QLineEdit* caixa);

  // How an exercise's boxes are first taken: every box must be filled, checked
  // in the given order (the first empty one shows its notice, has `apos` done to
  // it and stops the run); then every box loses a leading "+".
  void prepararCaixas(std::initializer_list<CaixaExigida> caixas, AposAviso apos);
  // The same with one notice for all the boxes.
  void prepararCaixas(std::initializer_list<QLineEdit*> caixas, const QString& aviso, AposAviso apos);

  // Reads the box's (trimmed) text as a complex number / a real value.
  NumeroComplexo lerComplexo(QLineEdit* caixa);
  // The same, its parts stored at once in the page's variables.
  NumeroComplexo lerComplexo(QLineEdit* caixa, double& parteReal, double& parteImaginaria);
  NumeroComplexo lerComplexo(const QString& texto);
  double lerReal(QLineEdit* caixa, std::string_view variavel = "i");
  double lerReal(const QString& texto, std::string_view variavel = "i");

 private:
  EstiloDeAviso estilo_;
  std::unique_ptr<clsEquation> equacao_;
};

// Runs a handler body behind the error trap: a notice stops it quietly, an error
// of the interpreter or of the arithmetic shows the expression error box.
// True when the body ran to its end.
bool executar(const EstiloDeAviso& estilo, const std::function<void(Execucao&)>& corpo);

// The "Dados" handler of exercise `numero`: the body gets whether the result is
// asked for; at the body's normal end the request goes back to 0, while a
// stopped run leaves it pending.
bool executarExercicio(int numero, const EstiloDeAviso& estilo,
                       const std::function<void(Execucao&, bool calcular)>& corpo);

// "Calcular" of exercise `numero`: asks for the result, then runs "Dados".
void pedirCalculo(int numero, const std::function<void()>& dados);

}  // namespace tarvelos::pages
