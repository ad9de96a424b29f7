#pragma once
// "DIVISÃO DE TARVELOS": the quotients by a real (exercise 8), by a pure imaginary
// (9), by i and its powers (10), of two complex numbers with a five-step
// construction (11), and the inverse (12), drawn in one shared window.

#include <QString>
#include <optional>

#include "interpreter/reading.h"
#include "pages/common/exercise_page.h"
#include "pages/common/step_row.h"

class QLabel;
class QLineEdit;

namespace tarvelos::pages {

class Execucao;

class Form3 : public PaginaDeExercicios {
  Q_OBJECT
 public:
  Form3();
  ~Form3() override;

  void carregar() override;

  // The handlers, as the buttons run them.
  void Dados8();
  void Dados9();
  void Dados10();
  void Dados11();
  void Dados12();
  // The picture buttons of exercise 10: z divided by i^k, k = 1 to 4.
  void DividirPorPotenciaDeI(int k);
  // The five steps of exercise 11.
  void Div1();
  void Div2();
  void Div3();
  void Div4();
  void Div5();
  void Apagar(int indice) override;

 private:
  void construirMoldura8();
  void construirMoldura9();
  void construirMoldura10();
  void construirMoldura11();
  void construirMoldura12();

  // Exercise 10 and its picture buttons: reads z into ParteRealZ1 /
  // ParteImaginariaZ1, after the empty and zero checks, and widens the view to
  // it when it does not fit.
  void lerZquatro(Execucao& ex);
  // Exercise 11 and its first step: reads and checks z1 and z2, fits the view.
  void lerDividendoEDivisor(Execucao& ex);
  // z1 in blue and z2 in green: their projections when asked, points and vectors.
  void desenharDividendoEDivisor(bool projeccoes);
  // The quotient of the stored numbers (a + bi) / (c + di); nothing when the
  // stored divisor is 0 or the arithmetic leaves double precision.
  std::optional<NumeroComplexo> quocienteGuardado() const;

  QLineEdit* Zum = nullptr;
  QLineEdit* Numero = nullptr;  // the box `Número`
  QLineEdit* Zdois = nullptr;
  QLineEdit* Ztres = nullptr;   // the box `Ztrês`
  QLineEdit* Zquatro = nullptr;
  QLineEdit* Zcinco = nullptr;
  QLineEdit* Zseis = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Resultado1 = nullptr;
  QLabel* Resultado2 = nullptr;
  QLabel* Resultado3 = nullptr;
  QLabel* Resultado4 = nullptr;
  QLabel* Resultado5 = nullptr;
  SequenciaDePassos passos_;  // Div1 to Div5
};

}  // namespace tarvelos::pages
