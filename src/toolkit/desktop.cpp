#include "toolkit/desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QTranslator>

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

}  // namespace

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
