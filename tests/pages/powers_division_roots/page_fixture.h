#pragma once
// A freshly loaded page, shown, with its boxes and clipboard recorded, and the
// program's state as at a fresh start.

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "shell/program_state.h"
#include "support/driving.h"
#include "support/recorders.h"
#include "toolkit/palette.h"
#include "toolkit/picture_box.h"

namespace tarvelos::testing {

inline const QString kNumerosTarvelos = QStringLiteral("Números Tarvelos");
inline const QRgb kBlue = toolkit::paletteRgb(9) | 0xff000000u;
inline const QRgb kGreen = toolkit::paletteRgb(10) | 0xff000000u;
inline const QRgb kRed = toolkit::paletteRgb(12) | 0xff000000u;
inline const QRgb kBlack = 0xff000000u;
inline const QRgb kWhite = 0xffffffffu;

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

  QWidget* w() const { return page.get(); }
  toolkit::PictureBox& box() const { return *child<toolkit::PictureBox>(page.get(), QStringLiteral("Picture1")); }
  QString text(const QString& control) const { return textOf(page.get(), control); }
  void typeIn(const QString& name, const QString& t) const { type(page.get(), name, t); }
  void click(const QString& button) const { press(page.get(), button); }
  double half() const { return page->vista().XMaximo; }
  bool enabled(const QString& button) const { return child<QWidget>(page.get(), button)->isEnabled(); }
  bool focused(const QString& box) const { return page->focusWidget() == child<QWidget>(page.get(), box); }

  // Pixels of a colour within a square of `radius` pixels around a plane point.
  int inkNear(double x, double y, QRgb colour, int radius) const {
    const QPoint c = box().toPixel(x, y);
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        const QPoint p(c.x() + dx, c.y() + dy);
        if (box().image().rect().contains(p) && (box().image().pixel(p) | 0xff000000u) == colour) ++n;
      }
    return n;
  }

  RecordingBoxes boxes;
  RecordingClipboard clipboard;
  std::unique_ptr<Page> page;
};

inline std::vector<toolkit::MessageBox> one(const toolkit::MessageBox& box) { return {box}; }
inline std::vector<toolkit::MessageBox> none() { return {}; }

}  // namespace tarvelos::testing
