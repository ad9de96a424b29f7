#pragma once
// The basic notions page "INÍCIO": eight tabs, each with its frame of controls
// and its drawing window. "Definir i" builds the imaginary unit in eight
// animated steps; "Módulo", "Simétrico" and "Conjugado" show something of one
// number; "Adição", "Subtracção", "Multiplicação" and "Divisão" operate on two.
// On every tab but the first the tip of a vector can be dragged with the mouse.

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "pages/basics/basics.h"
#include "pages/common/exercise.h"
#include "pages/common/step_row.h"
#include "plane/plane_window.h"
#include "shell/page_window.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

namespace tarvelos {
class clsEquation;
}

namespace tarvelos::toolkit {
class PictureBox;
}

namespace tarvelos::pages::basics {

class AnimacaoDeVoltas;
class SeparadoresEmDuasFilas;
class TracosDoArrasto;

// The operations on two numbers and on one, by tab.
enum class Operacao { Adicao, Subtracao, Multiplicacao, Divisao };
enum class Unaria { Modulo, Simetrico, Conjugado };

class Form12 : public shell::PageWindow, public NumerosDoExercicio {
  Q_OBJECT
 public:
  Form12();
  ~Form12() override;

  void carregar() override;
  void activar() override;

  // The pace of "Definir i" (its timers and its turns): 1 is the program's, a
  // smaller factor runs it faster. For tests.
  static void setFactorDeTempo(double factor);
  static double factorDeTempo();

  // Whether a turn of "Definir i" is running or one of its timers is waiting.
  bool definirIOcupado() const;
  // Frames shown by the last turn.
  int quadrosDaUltimaVolta() const;

  // With the numbers of NumerosDoExercicio, one set for all tabs.
  double Argumento = 0;
  double RaioDoArco = 0;
  // 0 no drag; 2 z1 and 3 z2 on the two-number tabs; 3, 4, 5 the number of
  // "Módulo", "Simétrico" and "Conjugado".
  std::int16_t ModoDeArrasto = 0;

 private:
  // A rubber band: its start, and the end of its last drawing.
  struct Banda {
    float inicioX = 0, inicioY = 0, fimX = 0, fimY = 0;
    // Whether the band stands drawn (a quotient without a divisor has none).
    bool desenhada = true;
    void naOrigem() { *this = Banda{}; }
    void tracar(const TracosDoArrasto& tracos) const;
    // Wiped where it stands, then drawn to its new end.
    void moverPara(const TracosDoArrasto& tracos, double x, double y);
  };

  // The controls of one tab.
  struct Separador {
    QGroupBox* quadro = nullptr;
    int janela = 0;  // n of Picture<n>
    QLineEdit* a = nullptr;
    QLineEdit* b = nullptr;
    QLineEdit* c = nullptr;
    QLineEdit* d = nullptr;
    QLabel* resultado = nullptr;
  };

  // --- layout (form12.cpp) ---
  void construirJanelas();
  void construirQuadros();
  void construirDefinirI(QGroupBox* quadro);
  void construirModulo(QGroupBox* quadro);
  void construirUmNumero(QGroupBox* quadro, int tab);
  void construirDoisNumeros(QGroupBox* quadro, int tab);
  void construirBotoes(QGroupBox* quadro, int tab, const QString& efectuar, const QString& apagar,
                       const QString& copiar, int lado);
  QLineEdit* caixa(QWidget* pai, const QString& nome, const QString& texto, int left, int top,
                   const QColor& cor);
  void linhaDeNumero(QWidget* pai, QLineEdit* a, int top);
  QLabel* rotuloDeResultado(QWidget* pai, const QString& nome, const QString& texto, int left, int top,
                            int width);

  // --- tabs and windows (form12.cpp) ---
  void SSTab1_Click();
  void EsconderJanelas();
  void EsconderQuadros();
  toolkit::PictureBox& picture(int n) const;
  plane::PlaneWindow& janela(int n) const;
  void PrepararJanela(int n);
  // "Efectuar" shows its tab's window alone and prepares it.
  void mostrarSoJanela(int n);

  // --- "Definir i" (form12_define_i.cpp) ---
  void passo(int k);
  void timerDisparou(int k);
  void correrTimer(int k);
  void colocar(QLabel* marcador, double x, double y);
  void escreverEmPicture8(double x, double y, const QString& texto);

  // --- two numbers (form12_two_numbers.cpp) ---
  void efectuar(Operacao op);
  void desenharFigura(Operacao op);
  void premir(Operacao op, int botao, float x, float y);
  void mover(Operacao op, int botoes, float x, float y);
  void largar(Operacao op, int botao, float x, float y);
  void agarrarPonta(Operacao op, bool z2);
  void apagarAoPremir(Operacao op, bool z2);
  Banda& bandaQueSegue(Operacao op, bool z2);
  // The dragged tip's new place: z2's when `z2`, z1's otherwise.
  void guardarPonta(bool z2, double x, double y);
  Separador& separador(Operacao op);

  // --- one number (form12_one_number.cpp) ---
  void efectuar(Unaria op);
  void CalcularArgumento(clsEquation& equacao, double a, double b);
  void escreverModulo();
  void premir(Unaria op, int botao, float x, float y);
  void mover(Unaria op, int botoes, float x, float y);
  void largar(Unaria op, int botao, float x, float y);
  Separador& separador(Unaria op);

  static double factorDeTempo_;

  plane::VistaDoPlano vista_;
  std::array<toolkit::PictureBox*, 9> pictures_{};  // 1..8
  std::array<std::unique_ptr<plane::PlaneWindow>, 9> janelas_{};
  SeparadoresEmDuasFilas* SSTab1_ = nullptr;
  std::array<QGroupBox*, 8> Frame1_{};
  std::array<Separador, 8> separadores_{};
  SequenciaDePassos passos_;  // Botão1..8
  std::array<QLabel*, 7> ImageA_{};
  std::array<QLabel*, 8> ImageB_{};
  std::array<QTimer*, 6> timers_{};  // Timer1..5
  QLabel* Image1_ = nullptr;
  QLabel* Image2_ = nullptr;
  QLabel* Image17_ = nullptr;
  QLabel* Image18_ = nullptr;
  QLabel* Image19_ = nullptr;
  QLabel* Label28_ = nullptr;
  QLabel* Label33_ = nullptr;
  QLabel* Label3_ = nullptr;

  AnimacaoDeVoltas* animacao_ = nullptr;
  // Timers that fired while a turn was running wait their turn, as their
  // events would have waited for the running handler.
  std::vector<int> timersEmEspera_;

  Banda azul_;
  Banda vermelha_;
  Banda vermelha2_;
  // On "Multiplicação" and "Divisão": the last move found no result (a divisor
  // of 0, or a product beyond what can be drawn), so none is drawn.
  bool resultadoIndefinido_ = false;
};

}  // namespace tarvelos::pages::basics
