#pragma once
// The product page "MULTIPLICAÇÃO DE TARVELOS": four exercises sharing one
// drawing window, the product by a real (4), by i and its powers (5), by a pure
// imaginary (6) and of two complex numbers (7), the last also built step by
// step by two methods. "Fechar esta página" only hides it, with all it holds.

#include <QString>
#include <functional>

#include "pages/common/exercise.h"
#include "pages/common/exercise_page.h"
#include "pages/common/step_row.h"

class QLineEdit;

namespace tarvelos::pages::soma_produto {

class Caneta;

// (a + bi)(c + di), computed so that an overflow raises the overflow error.
NumeroComplexo produto(double a, double b, double c, double d);

class Form1 : public PaginaDeExercicios {
 public:
  Form1();
  ~Form1() override;

  void carregar() override;

 private:
  void construirProdutoPorReal();
  void construirProdutoPorI();
  void construirProdutoPorImaginarioPuro();
  void construirProdutoDeDois();

  // The result's parts into ParteRealResultado / ParteImaginariaResultado, its
  // text into the result box.
  void escreverResultado(QLineEdit* resultado, double real, double imaginaria, int casas = 4);
  // Exercise 5 and its picture buttons: reads z from Zdois into ParteRealZ1 /
  // ParteImaginariaZ1 and widens the view to it when it does not fit.
  void lerZdois(Execucao& ex);
  // Exercises 4 and 6: k·z for z1 and k = ParteRealZ2, keeping k·a in
  // ParteImaginariaZ2; the view widened to z1, k and k·z when they do not fit.
  NumeroComplexo vezesK();
  // Exercise 7 and the first step of either method: reads z1 and z2 into the
  // page's variables and returns their product; method 2 words its notices
  // about a zero factor otherwise.
  NumeroComplexo lerFactores(Execucao& ex, bool metodo2);

  // Handlers.
  void Dados4();
  void Dados5();
  void potenciaDeI(int expoente);
  void Dados6();
  void Dados7();
  void primeiroPasso(bool metodo2);
  // Step `passo` of a method's row ended: the row moves on; only one row runs
  // at a time, so its first step blocks the other row's first, its last frees it.
  void passoFeito(bool metodo2, int passo);
  // A step of a method's row: the first reads and draws the data; a later one
  // draws its part with the numbers the page holds. Either moves the row on
  // only when it ends.
  void darPasso(bool metodo2, int passo, const std::function<void(Caneta&)>& parte);
  void Prod(int passo);
  void ProdLetra(int passo);
  void Apagar(int index) override;

  QLineEdit* Zum = nullptr;
  QLineEdit* Numero = nullptr;
  QLineEdit* Zdois = nullptr;
  QLineEdit* Ztres = nullptr;
  QLineEdit* Zquatro = nullptr;
  QLineEdit* Zcinco = nullptr;
  QLineEdit* Zseis = nullptr;
  QLineEdit* Resultado1 = nullptr;
  QLineEdit* Resultado2 = nullptr;
  QLineEdit* Resultado3 = nullptr;
  QLineEdit* Resultado = nullptr;
  // The rows of method 1 (Prod1..Prod5) and of method 2 (ProdA..ProdE).
  SequenciaDePassos passosN_;
  SequenciaDePassos passosL_;
};

}  // namespace tarvelos::pages::soma_produto
