#pragma once
// "RAÍZES DE TARVELOS": the n-th roots of i (exercise 18), of a pure imaginary
// (19) and of a complex number with a real part (20), drawn on their circle in
// one shared window and listed, the first nine of each, in the frames' labels.

#include <QString>
#include <array>

#include "pages/common/exercise_page.h"

class QLabel;
class QLineEdit;

namespace tarvelos::pages {

class Form5 : public PaginaDeExercicios {
  Q_OBJECT
 public:
  // The largest index n whose roots the page draws; a larger one is not a valid n.
  static constexpr double kMaiorIndice = 100000;

  Form5();
  ~Form5() override;

  void carregar() override;

  void Dados18();
  void Dados19();
  void Dados20();
  void Apagar(int indice) override;

 private:
  using Rotulos = std::array<QLabel*, 9>;

  void construirMoldura18();
  void construirMoldura19();
  void construirMoldura20();
  Rotulos rotulosDasRaizes(QWidget* moldura, const QString& nome);

  // Draws the n roots of modulus R of a number of argument alfa and writes the
  // first nine into the labels; `guardar` keeps each labelled root's rounded parts.
  void desenharRaizes(double R, double alfa, int n, const Rotulos& rotulos, bool guardar);

  QLineEdit* Numero1 = nullptr;  // the boxes `Número1` to `Número3`
  QLineEdit* Numero2 = nullptr;
  QLineEdit* Numero3 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Zdois = nullptr;
  QLineEdit* Ztres = nullptr;  // the box `Ztrês`
  Rotulos Resultado1{};
  Rotulos Resultado2{};
  Rotulos Resultado{};

  double MaiorComponente = 0;
};

}  // namespace tarvelos::pages
