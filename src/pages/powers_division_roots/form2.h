#pragma once
// "POTÊNCIAS DE NÚMEROS TARVELOS": the powers of i (exercise 1), of a pure
// imaginary (exercise 2) and of any complex number (exercise 3), drawn in one
// shared window.

#include <QString>

#include "pages/common/exercise_page.h"

class QLabel;
class QLineEdit;

namespace tarvelos::pages {

class Execucao;

class Form2 : public PaginaDeExercicios {
  Q_OBJECT
 public:
  Form2();
  ~Form2() override;

  void carregar() override;

  // The exercises' handlers, as the buttons run them.
  void Dados1();
  void Dados2();
  void Dados3();
  void Apagar(int indice) override;

 private:
  void construirMoldura1();
  void construirMoldura2();
  void construirMoldura3();

  // Prints a value into the drawing as the window prints a number, p pixels
  // across and q pixels up from (x, y).
  void escreverValor(double valor, const QString& depois, double x, int p, double y, int q);

  QLineEdit* Expoente1 = nullptr;
  QLineEdit* Zum = nullptr;
  QLineEdit* Num1 = nullptr;
  QLineEdit* Zdois = nullptr;
  QLineEdit* Num2 = nullptr;
  QLabel* Resultado1 = nullptr;
  QLabel* Resultado2 = nullptr;
  QLabel* Resultado3 = nullptr;

  // The numbers of the last exercise run; the three exercises share them.
  double ValorDoExpoente = 0;
  double PotenciaDeB = 0;
};

}  // namespace tarvelos::pages
