#pragma once
// The sum page "SOMA DE TARVELOS": five exercises sharing one drawing window,
// the translation (13), the parallelogram rule (14), the symmetric (15), the
// subtraction (16) and the conjugate (17), with two rows of step buttons.

#include <QString>
#include <functional>

#include "pages/common/exercise.h"
#include "pages/common/exercise_page.h"
#include "pages/common/step_row.h"

class QLabel;
class QLineEdit;

namespace tarvelos::pages::soma_produto {

class Caneta;

class Form4 : public PaginaDeExercicios {
 public:
  Form4();
  ~Form4() override;

  void carregar() override;

 private:
  // Builders of the five frames.
  void construirTranslacao();
  void construirParalelogramo();
  void construirSimetrico();
  void construirSubtraccao();
  void construirConjugado();

  // Writes the rounded parts' text into a result label.
  void escreverResultado(QLabel* resultado, double real, double imaginaria);

  // Handlers.
  void Dados13();
  void Dados14();
  void Dados15();
  void Dados17();
  void Dados16();
  void simetricoOuConjugado(bool conjugado);
  void dadosDoParalelogramo(Execucao& ex);
  void dadosDaSubtraccao(Execucao& ex);
  void PassoP(int passo);
  void PassoS(int passo);

  // What the parallelogram and the subtraction share: z1 and z2 read from two
  // boxes, z1 + z2 (or z1 - z2) kept as the result, the view fitted to all
  // three, and z1 and z2 drawn.
  void dadosDeDois(Execucao& ex, const CaixaExigida& primeiro, const CaixaExigida& segundo, bool subtrair);
  // The result's point and vector, and its text.
  void desenharResultado(Caneta& caneta, QLabel* resultado);
  // A step of a row: the first draws the data on a bare plane and moves the row
  // on when it ends; a later one moves the row on, then draws its part.
  void darPasso(const SequenciaDePassos& fila, int passo, QLabel* resultado,
                const std::function<void(Execucao&)>& dados, const std::function<void(Caneta&)>& parte);
  void Apagar(int index) override;

  QLineEdit* Ztres = nullptr;
  QLineEdit* Numero = nullptr;
  QLineEdit* Zum = nullptr;
  QLineEdit* Zdois = nullptr;
  QLineEdit* Zquatro = nullptr;
  QLineEdit* Zcinco = nullptr;
  QLineEdit* Zseis = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Resultado1 = nullptr;
  QLabel* Resultado2 = nullptr;
  QLabel* Resultado3 = nullptr;
  QLabel* Resultado4 = nullptr;
  QLabel* Resultado6 = nullptr;
  SequenciaDePassos passosP_;
  SequenciaDePassos passosS_;

  // The numbers of the last exercise run; the step rows read them as they stand.
  double ParteRealArredondada = 0;
  double ParteImaginariaArredondada = 0;
};

}  // namespace tarvelos::pages::soma_produto
