#pragma once
// "FORMA TRIGONOMÉTRICA" freshly loaded and shown, its boxes, colour dialog and
// clipboard recorded, and the program's state as at a fresh start.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabWidget>
#include <cmath>
#include <memory>

#include "pages/trigonometric/form11.h"
#include "support/page_test.h"
#include "toolkit/palette.h"

namespace tarvelos::testing {

inline const QString kTarvelos = QStringLiteral("Tarvelos");
inline const QRgb kBlack = 0xff000000u;
inline const QRgb kWhite = 0xffffffffu;
inline QRgb paletteInk(int n) { return toolkit::paletteRgb(n) | 0xff000000u; }

class Form11Test : public PageTest<pages::Form11> {
 protected:
  void chooseTab(int k) const { child<QTabWidget>(root(), QStringLiteral("SSTab1"))->setCurrentIndex(k); }
  // The half width of the plane the window shows (its scale less two margins each side).
  double drawnHalf() const { return -box().scaleLeft() / 1.08; }
  bool shown(const QString& name) const { return !child<QWidget>(root(), name)->isHidden(); }

  // Whether the tick at x = k stands on the real axis (two pixels above it).
  bool tickAt(double k) const {
    const QPoint p = box().toPixel(k, 0) + QPoint(0, -2);
    return (box().image().pixel(p) | 0xff000000u) == kBlack;
  }
  // Whether the plane on the screen has its ticks (looked for at its left end,
  // where no number of the page is drawn).
  bool ticks() const { return tickAt(-std::round(drawnHalf())); }
  // A colour within `radius` pixels of the point r cis θ.
  bool inkAt(double r, double theta, int colour, int radius = 2) const {
    return colourNear(box(), r * std::cos(theta), r * std::sin(theta), paletteInk(colour), radius);
  }
  int ink(int colour) const { return countColour(box().image(), paletteInk(colour)); }

  ScriptedColourDialog colours;
};

inline toolkit::MessageBox aviso(const QString& text) { return notice(text, kTarvelos); }

}  // namespace tarvelos::testing
