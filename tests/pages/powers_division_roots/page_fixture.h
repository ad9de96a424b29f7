#pragma once
// The powers, division and roots pages under test, and the colours they draw in.

#include "support/page_test.h"
#include "toolkit/palette.h"

namespace tarvelos::testing {

inline const QString kNumerosTarvelos = QStringLiteral("Números Tarvelos");
inline const QRgb kBlue = toolkit::paletteRgb(9) | 0xff000000u;
inline const QRgb kGreen = toolkit::paletteRgb(10) | 0xff000000u;
inline const QRgb kRed = toolkit::paletteRgb(12) | 0xff000000u;
inline const QRgb kBlack = 0xff000000u;
inline const QRgb kWhite = 0xffffffffu;

template <typename Page>
class PdrPageTest : public PageTest<Page> {
 protected:
  // Pixels of a colour within a square of `radius` pixels around a plane point.
  int inkNear(double x, double y, QRgb colour, int radius) const {
    const toolkit::PictureBox& b = this->box();
    const QPoint c = b.toPixel(x, y);
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        const QPoint p(c.x() + dx, c.y() + dy);
        if (b.image().rect().contains(p) && (b.image().pixel(p) | 0xff000000u) == colour) ++n;
      }
    return n;
  }
};

}  // namespace tarvelos::testing
