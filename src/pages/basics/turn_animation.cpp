/*
 * Moves a marker along the circle of radius 4 by stepping x from the path's start. contarPosicoes
 * first counts the positions of one pass. On each 10 ms tick, quadro turns the elapsed time into a
 * pass and a position index. mostrar then turns that index into (x, y) through xNaPosicao and yDe
 * and hands the point to the caller's mover. While a run is on, a filter on the whole application
 * drops input events. acabar removes it and calls terminar.
 */
#include "pages/basics/turn_animation.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cmath>

namespace tarvelos::pages::basics {

Posicoes contarPosicoes(const Percurso& p) {
  // Stepped as the turn steps it, so that the count and the last x carry the
  // same rounding as the positions themselves.
  long long n = 0;
  double last = p.inicio;
  // The sign of passo sets the direction of the loop. For example, inicio -4, fim 4 and passo 0.5
  // give 17 positions, the last at x = 4.
  for (double x = p.inicio; p.passo < 0 ? x >= p.fim : x <= p.fim; x += p.passo) {
    last = x;
    ++n;
  }
  return {n, last};
}

double xNaPosicao(const Percurso& p, const Posicoes& posicoes, long long n) {
  // At the last index the x the stepping reached is used instead of a product, which can round
  // differently.
  if (n >= posicoes.quantas - 1) return posicoes.ultimoX;
  return p.inicio + static_cast<double>(n) * p.passo;
}

double yDe(const Percurso& p, double x) {
  // Clamping at 0 keeps sqrt from giving NaN when rounding puts |x| a hair past 4.
  const double y = std::sqrt(std::max(0.0, 16 - x * x));
  return p.metadeDeBaixo ? -y : y;
}

bool BloqueioDeEntrada::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
      return true;
    default:
      // Releases go through, so that a button held when the turn began does not
      // stay held for the window that had it.
      return false;
  }
}

AnimacaoDeVoltas::AnimacaoDeVoltas(QObject* parent) : QObject(parent) {
  relogioDeQuadros_.setTimerType(Qt::PreciseTimer);
  relogioDeQuadros_.setInterval(kMilissegundosPorQuadro);
  connect(&relogioDeQuadros_, &QTimer::timeout, this, &AnimacaoDeVoltas::quadro);
}

AnimacaoDeVoltas::~AnimacaoDeVoltas() {
  // If the object is destroyed in mid-run, the filter is still installed and has to be removed
  // here.
  if (aCorrer_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(&bloqueio_);
}

void AnimacaoDeVoltas::iniciar(const Percurso& percurso, int passes, double factor,
                               std::function<void(double, double)> mover, std::function<void()> terminar) {
  percurso_ = percurso;
  posicoes_ = contarPosicoes(percurso);
  passes_ = std::max(1, passes);
  // Both lower bounds keep the run from having zero passes and keep the division in quadro off
  // zero.
  nanossegundosPorPasse_ = std::max(1.0, percurso.segundosPorPasse * factor * 1e9);
  mover_ = std::move(mover);
  terminar_ = std::move(terminar);
  passeMostrado_ = 0;
  fimDoPasseMostrado_ = false;
  quadros_ = 0;
  aCorrer_ = true;
  QCoreApplication::instance()->installEventFilter(&bloqueio_);
  decorrido_.start();
  // The first position is drawn at once, without waiting 10 ms for the first tick.
  mostrar(0);
  relogioDeQuadros_.start();
}

void AnimacaoDeVoltas::quadro() {
  const double t = static_cast<double>(decorrido_.nsecsElapsed());
  // For example, 2 s per pass and t = 5 s give pass 2.
  const int passe = static_cast<int>(t / nanossegundosPorPasse_);
  if (passe >= passes_) {
    acabar();
    return;
  }
  // Every pass is seen to reach its end before the marker jumps back.
  if (passe > passeMostrado_ && !fimDoPasseMostrado_) {
    mostrar(posicoes_.quantas - 1);
    fimDoPasseMostrado_ = true;
    return;
  }
  if (passe > passeMostrado_) {
    passeMostrado_ = passe;
    fimDoPasseMostrado_ = false;
  }
  // For example, with 17 positions and a fraction of 0.5, the index is 8. A fraction near 1 is
  // capped at index 16.
  const double fraccao = (t - passe * nanossegundosPorPasse_) / nanossegundosPorPasse_;
  const auto n = std::min(posicoes_.quantas - 1,
                          static_cast<long long>(fraccao * static_cast<double>(posicoes_.quantas)));
  mostrar(n);
  if (n == posicoes_.quantas - 1) fimDoPasseMostrado_ = true;
}

void AnimacaoDeVoltas::mostrar(long long n) {
  const double x = xNaPosicao(percurso_, posicoes_, n);
  ++quadros_;
  if (mover_) mover_(x, yDe(percurso_, x));
}

void AnimacaoDeVoltas::acabar() {
  relogioDeQuadros_.stop();
  mostrar(posicoes_.quantas - 1);
  QCoreApplication::instance()->removeEventFilter(&bloqueio_);
  aCorrer_ = false;
  if (terminar_) {
    // terminar_ is moved out and cleared before the call. It then runs once, and a callback that
    // calls iniciar keeps the new terminar it sets.
    auto terminar = std::move(terminar_);
    terminar_ = nullptr;
    terminar();
  }
}

}  // namespace tarvelos::pages::basics
