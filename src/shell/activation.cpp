#include "shell/activation.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "shell/page_window.h"

namespace tarvelos::shell {

namespace {

class Tracker final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A box or dialog that waits for the student holds every window where it
    // was: a window manager may pass the activation round while it is open (as
    // when a window comes back from its minimise button), but the student has
    // not changed window.
    if (event->type() == QEvent::WindowActivate && !QApplication::activeModalWidget()) {
      auto* window = qobject_cast<QWidget*>(watched);
      if (window && window->isWindow()) janelaActivada(window);
    }
    return false;
  }
};

Tracker& tracker() {
  static Tracker* instance = new Tracker;  // lives as long as the program
  return *instance;
}

QPointer<QWidget> lastActive;
// Most recent first; entries of windows that went are dropped as they are met.
std::vector<QPointer<QWidget>> history;
bool suspended = false;

void remember(QWidget* window) {
  std::erase_if(history, [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
  history.insert(history.begin(), window);
}

}  // namespace

void seguirActivacao(QWidget* window) { window->installEventFilter(&tracker()); }

void janelaActivada(QWidget* window) {
  if (suspended || !window) return;
  const bool fromAnotherWindow = lastActive != window;
  lastActive = window;
  remember(window);
  if (fromAnotherWindow) {
    if (auto* page = qobject_cast<PageWindow*>(window)) page->activar();
  }
}

QWidget* ultimaJanelaActiva() { return lastActive; }

void activarJanelaAnterior(QWidget* leaving) {
  if (suspended) return;
  for (const QPointer<QWidget>& w : history) {
    if (w && w != leaving && w->isVisible() && !w->isMinimized()) {
      w->raise();
      w->activateWindow();
      // Counted now rather than when the platform gets round to it, so that the
      // page under a closing viewer is active (and its handler has run) at once.
      janelaActivada(w);
      return;
    }
  }
}

void suspenderActivacao(bool value) {
  suspended = value;
  if (value) {
    lastActive = nullptr;
    history.clear();
  }
}

}  // namespace tarvelos::shell
