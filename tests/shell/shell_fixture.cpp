/*
 * Implements the test pages and the fixture helpers. SetUp starts the program anew, and TearDown
 * ends it and restores the replaced page factories. choose triggers a menu action and then
 * settles, so that results can be read straight after.
 */
#include "shell_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "shell/navigation.h"
#include "shell/program_state.h"

namespace tarvelos::testing {

TestPage::TestPage(const QString& formName) : PageWindow(formName) {
  caixa = new QLineEdit(area());
  caixa->setObjectName(QStringLiteral("Caixa"));
  caixa->setGeometry(20, 100, 200, 24);
}

void TestPage::carregar() {
  ++loads;
  log << QStringLiteral("load");
  // The load text marks a fresh page; a kept page keeps whatever was typed into it.
  caixa->setText(QStringLiteral("2+3i"));
}

void TestPage::activar() {
  ++activations;
  log << QStringLiteral("activate");
}

void ShellTest::SetUp() {
  shell::reiniciarEstado();
  shell::setQuitHook([this] { ++quits; });
  start = std::make_unique<shell::StartPage>();
  start->show();
  start->activateWindow();
  settle();
}

void ShellTest::TearDown() {
  // This runs while the counting hook is still set, so ending the program here only counts a quit;
  // the hook is cleared last.
  shell::abandonarPrograma();  // closes every page and viewer left open
  settle();
  start.reset();
  // An empty factory is registered for each replaced form name, which undoes useTestPage.
  for (const QString& name : replaced_) shell::registerPage(name, {});
  shell::setQuitHook(nullptr);
}

void ShellTest::useTestPage(const QString& formName) {
  shell::registerPage(formName, [formName] { return new TestPage(formName); });
  replaced_ << formName;
}

QAction* ShellTest::entry(QMainWindow* window, const QString& caption) {
  for (QAction* action : window->menuBar()->actions()) {
    if (action->text() == caption) return action;
    if (QMenu* menu = action->menu())
      for (QAction* sub : menu->actions())
        if (sub->text() == caption) return sub;
  }
  // This is a non-fatal failure: choose then triggers nothing and only settles.
  ADD_FAILURE() << "no entry " << caption.toStdString() << " on " << window->objectName().toStdString();
  return nullptr;
}

void ShellTest::choose(QMainWindow* window, const QString& caption) {
  if (QAction* action = entry(window, caption)) action->trigger();
  settle();
}

QStringList ShellTest::topEntries(QMainWindow* window) {
  QStringList captions;
  for (QAction* action : window->menuBar()->actions()) captions << action->text();
  return captions;
}

void ShellTest::settle() {
  // Outside a running event loop, objects passed to deleteLater are deleted only when
  // DeferredDelete events are sent. The second send catches deletions posted by the events that
  // processEvents ran.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList ShellTest::visibleWindows() {
  QStringList names;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName().startsWith(QLatin1String("Form"))) names << w->objectName();
  names.sort();
  return names;
}

shell::PageWindow* ShellTest::page(const QString& formName) const { return shell::paginaAberta(formName); }

TestPage* ShellTest::testPage(const QString& formName) const {
  // Null when the form is not open or its page is not a TestPage.
  return dynamic_cast<TestPage*>(shell::paginaAberta(formName));
}

}  // namespace tarvelos::testing
