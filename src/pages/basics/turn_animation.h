#pragma once
// The turns of "Definir i": a marker runs along the circle of radius 4 about the
// origin, pass after pass. The path is the program's (x stepping from its start
// towards its end, y on the upper or lower half of the circle); the pace is set
// by the clock, so that a turn takes the same time on every machine. While a
// turn runs the program takes no input, and only the marker moves on screen.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace tarvelos::pages::basics {

struct Percurso {
  double inicio;          // first x
  double fim;             // x does not pass it
  double passo;           // added to x at each position
  bool metadeDeBaixo;     // y = -sqrt(16 - x²) instead of +sqrt(16 - x²)
  double segundosPorPasse;  // at the program's pace
};

// How many positions one pass of the path has, and the x of its last one, as
// the stepping itself reaches them.
struct Posicoes {
  long long quantas;
  double ultimoX;
};
Posicoes contarPosicoes(const Percurso& percurso);

// The position of the path at index n of a pass (0 .. quantas - 1).
double xNaPosicao(const Percurso& percurso, const Posicoes& posicoes, long long n);
double yDe(const Percurso& percurso, double x);

// Swallows every input event of the program while it is installed.
class BloqueioDeEntrada : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class AnimacaoDeVoltas : public QObject {
  Q_OBJECT
 public:
  explicit AnimacaoDeVoltas(QObject* parent = nullptr);
  ~AnimacaoDeVoltas() override;

  // Runs `passes` passes along the path: `mover`(x, y) puts the marker on the
  // point of each frame, `terminar`() runs after the last pass. The time of a
  // pass is the path's, times `factor`.
  void iniciar(const Percurso& percurso, int passes, double factor,
               std::function<void(double x, double y)> mover, std::function<void()> terminar);
  bool aCorrer() const { return aCorrer_; }
  // Frames shown by the last (or the running) animation.
  int quadros() const { return quadros_; }

  // Time between frames.
  static constexpr int kMilissegundosPorQuadro = 10;

 private:
  void quadro();
  void mostrar(long long n);
  void acabar();

  QTimer relogioDeQuadros_;
  QElapsedTimer decorrido_;
  BloqueioDeEntrada bloqueio_;
  Percurso percurso_{};
  Posicoes posicoes_{};
  int passes_ = 0;
  double nanossegundosPorPasse_ = 1;
  int passeMostrado_ = 0;
  bool fimDoPasseMostrado_ = false;
  bool aCorrer_ = false;
  int quadros_ = 0;
  std::function<void(double, double)> mover_;
  std::function<void()> terminar_;
};

}  // namespace tarvelos::pages::basics
