#pragma once
// A page of the sum or product kind, loaded afresh for each test, with the boxes
// and the clipboard recorded, and a few words to drive it and look at its window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <memory>

#include "shell/program_state.h"
#include "support/driving.h"
#include "support/recorders.h"
#include "toolkit/palette.h"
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

  QWidget* root() const { return page.get(); }
  toolkit::PictureBox& box() const { return *child<toolkit::PictureBox>(root(), QStringLiteral("Picture1")); }
  QLineEdit* edit(const QString& name) const { return child<QLineEdit>(root(), name); }
  bool enabled(const QString& name) const { return child<QAbstractButton>(root(), name)->isEnabled(); }
  void typeIn(const QString& name, const QString& text) { type(root(), name, text); }
  void click(const QString& name) { press(root(), name); }
  QString text(const QString& name) const { return textOf(root(), name); }
  // The view's right end, from the window's scale (the view plus two margins of 1/50).
  double viewEnd() const { return -box().scaleLeft() / (1 + 4.0 / 50); }
  bool near(double x, double y, int colour, int radius = 1) const {
    return colourNear(box(), x, y, toolkit::paletteRgb(colour), radius);
  }
  bool exactly(double x, double y, int colour) const {
    return (pixelAt(box(), x, y) | 0xff000000u) == (toolkit::paletteRgb(colour) | 0xff000000u);
  }

  RecordingBoxes boxes;
  RecordingClipboard clipboard;
  std::unique_ptr<Page> page;
};

}  // namespace tarvelos::testing
