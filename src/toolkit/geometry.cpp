#include "toolkit/geometry.h"

#include <QWidget>
#include <cmath>

namespace tarvelos::toolkit {

namespace {
double gScreenScale = 1.0;
}

double screenScale() { return gScreenScale; }

void setScreenScale(double factor) { gScreenScale = factor > 0.0 ? factor : 1.0; }

int twips(int value) {
  return static_cast<int>(std::lround(static_cast<double>(value) * gScreenScale / kTwipsPerPixel));
}

QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twips(left), twips(top), twips(width), twips(height));
}

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(twipsRect(left, top, width, height));
}

void moveTwips(QWidget* widget, int left, int top) { widget->move(twips(left), twips(top)); }

}  // namespace tarvelos::toolkit
