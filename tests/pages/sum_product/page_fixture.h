#pragma once
// The sum and product pages under test, and ways to look at their window.

#include "support/page_test.h"
#include "toolkit/palette.h"

namespace tarvelos::testing {

template <typename Page>
class SumProductTest : public PageTest<Page> {
 protected:
  // The view's right end, from the window's scale (the view plus two margins of 1/50).
  double viewEnd() const { return -this->box().scaleLeft() / (1 + 4.0 / 50); }
  bool near(double x, double y, int colour, int radius = 1) const {
    return colourNear(this->box(), x, y, toolkit::paletteRgb(colour), radius);
  }
  bool exactly(double x, double y, int colour) const {
    return (pixelAt(this->box(), x, y) | 0xff000000u) == (toolkit::paletteRgb(colour) | 0xff000000u);
  }
};

}  // namespace tarvelos::testing
