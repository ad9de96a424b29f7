#pragma once
// A page loaded afresh for each test, as the program opens it, with its boxes and
// clipboard recorded and the program's state as at a fresh start; and the few
// words every page test drives it with. Page fixtures derive from it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <memory>
#include <vector>

#include "shell/program_state.h"
#include "support/driving.h"
#include "support/recorders.h"
#include "toolkit/picture_box.h"

namespace tarvelos::testing {

template <typename Page>
class PageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::reiniciarEstado();
    page = std::make_unique<Page>();
    page->carregar();
    page->show();
    processEvents();
  }
  void TearDown() override { page.reset(); }

  QWidget* root() const { return page.get(); }
  toolkit::PictureBox& box() const { return *child<toolkit::PictureBox>(root(), QStringLiteral("Picture1")); }
  QLineEdit* edit(const QString& name) const { return child<QLineEdit>(root(), name); }
  QString text(const QString& control) const { return textOf(root(), control); }
  void typeIn(const QString& name, const QString& value) const { type(root(), name, value); }
  void click(const QString& button) const { press(root(), button); }
  bool enabled(const QString& button) const { return child<QWidget>(root(), button)->isEnabled(); }
  bool focused(const QString& name) const { return root()->focusWidget() == child<QWidget>(root(), name); }
  // The right end of the page's view.
  double half() const { return page->vista().XMaximo; }

  RecordingBoxes boxes;
  RecordingClipboard clipboard;
  std::unique_ptr<Page> page;
};

inline std::vector<toolkit::MessageBox> one(const toolkit::MessageBox& box) { return {box}; }
inline std::vector<toolkit::MessageBox> none() { return {}; }

}  // namespace tarvelos::testing
