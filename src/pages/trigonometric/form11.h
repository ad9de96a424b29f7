#pragma once
// "FORMA TRIGONOMÉTRICA": conversions between the algebraic and the
// trigonometric form, and the product, quotient, power and roots of numbers
// written r cis (θ), on five tabs beside one drawing window.

#include <QColor>
#include <QPointF>
#include <array>
#include <memory>
#include <string>

#include "pages/common/exercise.h"
#include "pages/trigonometric/trig_exercises.h"
#include "plane/plane_window.h"
#include "shell/page_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace tarvelos::toolkit {
struct Twips;
}

namespace tarvelos::pages {

class Form11 : public shell::PageWindow {
  Q_OBJECT
 public:
  Form11();
  ~Form11() override;

  void carregar() override;

  // The view of Picture1 and the state the exercises share.
  const plane::VistaDoPlano& vista() const { return vista_; }
  const trig::Marcas& Marcas() const { return estado_.marcas; }

 private:
  void construirConversao();
  void construirProdutoEQuociente();
  void construirPotencia();
  void construirRaiz();
  void construirOpcoes();
  // "Dados" and "Calcular" of an exercise: its data, and its calculation after them.
  void botoesDoExercicio(QWidget* pai, int numero, toolkit::Twips dadosEm, toolkit::Twips continuarEm,
                         void (Form11::*dados)());

  // Handlers.
  void trazerParaAFrente(int separador);
  void mudarDeSeparador(int separador);
  void escolherCorDoFundo();
  void apagarJanela();
  void copiarGrafico();
  void calcular21();
  void calcular22();
  void dados23();
  void dados24();
  void operar(int numero, bool quociente, QLineEdit* z1, QLineEdit* z2, QLineEdit* resultado);
  void dados25();
  void dados26();

  // The view back to -12..12 and the bare plane; the page's view rule.
  void reporJanela();
  void aplicarRegraDaVista(double m);

  // The page's strokes of a number r cis θ, in palette colours.
  void circulo(double r, int cor);
  void ponto(double x, double y, int cor);
  void segmento(double x, double y, int cor, int largura);
  void ponto(const trig::Polar& z, int cor);
  void segmento(const trig::Polar& z, int cor, int largura);
  // The circle of z's modulus, z's point and its segment of width 2.
  void numeroNoCirculo(const trig::Polar& z, int cor);
  static QPointF pontoDe(const trig::Polar& z);

  // The scratch box shows what a reading left in it, also when the reading failed.
  class EscritaNoZkapa;

  plane::VistaDoPlano vista_;
  trig::EstadoDaPagina estado_;
  QColor corDoDialogo_;  // the colour dialog's own colour (`CommonDialog2`)

  toolkit::PictureBox* Picture1 = nullptr;
  std::unique_ptr<plane::PlaneWindow> plano_;
  QTabWidget* SSTab1 = nullptr;
  std::array<QGroupBox*, 5> molduras_{};  // by tab: conversion, product, quotient, power, root
  QLabel* Label46 = nullptr;
  QLineEdit* Zkapa = nullptr;

  QLineEdit* Zum = nullptr;
  QLineEdit* Zdois = nullptr;
  QLineEdit* Resultado3 = nullptr;
  QLineEdit* Resultado1 = nullptr;
  QLineEdit* Ztres = nullptr;
  QLineEdit* Zquatro = nullptr;
  QLineEdit* ResultadoP = nullptr;
  QLineEdit* Zcinco = nullptr;
  QLineEdit* Zseis = nullptr;
  QLineEdit* ResultadoQ = nullptr;
  QLineEdit* Zsete = nullptr;
  QLineEdit* Expoente = nullptr;
  QLineEdit* ResultadoPot = nullptr;
  QLineEdit* Indice = nullptr;
  QLineEdit* Zoito = nullptr;
  std::array<QLineEdit*, 10> ResultadoR{};  // 1 to 9
};

}  // namespace tarvelos::pages
