#include "toolkit/desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace tarvelos::toolkit {

namespace {

class EnterPressesButtons final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled() || !button->isVisible()) return false;
    if (!key->isAutoRepeat()) button->animateClick();
    return true;
  }
};

constexpr const char* kKeptInSight = "tarvelosSempreVisivel";

void restore(QWidget* window) {
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
}

}  // namespace

void bringToFront(QWidget* window) {
  restore(window);
  window->activateWindow();
}

namespace {

// The windows that a box stands over, outermost first, and the box last.
std::vector<QWidget*> windowsUpTo(QWidget* box) {
  std::vector<QWidget*> chain;
  for (QWidget* w = box; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
    chain.insert(chain.begin(), w);
  return chain;
}

bool isUnder(const QWidget* window, QWidget* box) {
  const std::vector<QWidget*> chain = windowsUpTo(box);
  return std::find(chain.begin(), chain.end(), window) != chain.end();
}

// A window back in sight; an open box back on top of the windows under it,
// and active, for it is what the program waits on.
void bringBack(QWidget* window) {
  QWidget* box = QApplication::activeModalWidget();
  if (!box) return bringToFront(window);
  restore(window);
  for (QWidget* w : windowsUpTo(box)) restore(w);
  box->activateWindow();
}

class MinimisedWindowsComeBack final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow() || !window->isMinimized()) return false;
    QWidget* box = QApplication::activeModalWidget();
    if (!window->property(kKeptInSight).toBool() && !(box && isUnder(window, box))) return false;
    // Once the window manager has done with the state change, or it would
    // carry on minimising what was just restored.
    QTimer::singleShot(0, window, [w = QPointer<QWidget>(window)] {
      if (w) bringBack(w);
    });
    return false;
  }
};

}  // namespace

QObject* minimisedWindowsComeBack() {
  static auto* filter = new MinimisedWindowsComeBack;
  return filter;
}

void keepInSight(QWidget* window) { window->setProperty(kKeptInSight, true); }


QObject* enterPressesButtons() {
  static auto* filter = new EnterPressesButtons;
  return filter;
}

bool loadQtPortuguese(QApplication& app) {
  const QString where = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The European catalogue first; the newer Brazilian one of qtbase fills in the
  // texts that the other lacks (a translator installed later is asked first).
  bool any = false;
  for (const char* name : {"qtbase_pt_BR", "qtbase_pt_PT", "qtbase_pt", "qt_pt_PT"}) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QString::fromLatin1(name), where)) {
      QApplication::installTranslator(translator);
      any = true;
    } else {
      delete translator;
    }
  }
  // The program's own catalogue last, so that it is asked before both: every
  // text of Qt's that the program shows, in European Portuguese, whatever
  // catalogues this machine has.
  auto* own = new QTranslator(&app);
  if (own->load(QStringLiteral(":/traducoes/qt_pt_PT.qm")))
    QApplication::installTranslator(own);
  else
    delete own;
  return any;
}

void installDesktopConventions(QApplication& app) {
  loadQtPortuguese(app);
  app.installEventFilter(enterPressesButtons());
}

}  // namespace tarvelos::toolkit
