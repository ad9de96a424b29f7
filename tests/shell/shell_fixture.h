#pragma once
// A fresh run of the program for each test: the start page alone, the shared
// values at zero, and a quit hook that only counts. Pages can be replaced by
// test pages that hold a box (to tell a kept page from a fresh one) and count
// their load and activation handlers.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "shell/page_window.h"
#include "shell/start_page.h"

namespace tarvelos::testing {

class TestPage : public shell::PageWindow {
 public:
  explicit TestPage(const QString& formName);
  void carregar() override;
  void activar() override;

  QLineEdit* caixa;
  int loads = 0;
  int activations = 0;
  QStringList log;  // "load" and "activate", in the order the handlers ran
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces a topic page by a TestPage for this test.
  void useTestPage(const QString& formName);

  // The entry of a window's menu bar with this caption, top level or under
  // "Ficheiro"; triggering it is the student's click.
  static QAction* entry(QMainWindow* window, const QString& caption);
  static void choose(QMainWindow* window, const QString& caption);

  // The captions of the top entries of a window's menu bar, in order.
  static QStringList topEntries(QMainWindow* window);

  // Lets the windows that the program closed go, and pending events run.
  static void settle();

  // The windows of the program that are on the screen, by form name.
  static QStringList visibleWindows();

  shell::PageWindow* page(const QString& formName) const;
  TestPage* testPage(const QString& formName) const;

  std::unique_ptr<shell::StartPage> start;
  int quits = 0;

 private:
  QStringList replaced_;
};

}  // namespace tarvelos::testing
