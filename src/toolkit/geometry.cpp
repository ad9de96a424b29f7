/*
 * Keeps one screen fit and scale for the whole program and turns twips, pictures and window places
 * into pixels under them. fitToScreen picks the factor from the windows' standard sizes, and
 * setScreenFit stores that fit and passes its scale to setScreenScale. Every later twips,
 * scaledPicture and placeOnScreen call reads these two globals.
 */
#include "toolkit/geometry.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tarvelos::toolkit {

namespace {
double gScreenScale = 1.0;
ScreenFit gScreenFit;
}  // namespace

double screenScale() { return gScreenScale; }

// A factor of zero or below is taken as 1.
void setScreenScale(double factor) { gScreenScale = factor > 0.0 ? factor : 1.0; }

QPoint ScreenFit::place(QPoint standard, QSize size) const {
  if (available.isNull()) return standard;
  // The last x at which the window and its frame still end inside the area; e.g. area x 0, width
  // 800, window width 700 and decoration 4 give 800 - 704 = 96.
  const int right = available.x() + available.width() - (size.width() + decoration.width);
  const int bottom = available.y() + available.height() - (size.height() + decoration.height);
  // Limited to the right or bottom edge first and then to the left or top, so a window larger than
  // the area stays at the area's top-left corner.
  return QPoint(std::max(available.x(), std::min(standard.x(), right)),
                std::max(available.y(), std::min(standard.y(), bottom)));
}

ScreenFit fitToScreen(const QRect& available, const std::vector<StandardWindow>& windows,
                      Decoration decoration) {
  ScreenFit fit;
  fit.available = available;
  fit.decoration = decoration;
  double scale = 1.0;
  for (const StandardWindow& w : windows) {
    if (w.size.width() > 0)
      scale = std::min(scale, static_cast<double>(available.width() - decoration.width) / w.size.width());
    if (w.size.height() > 0)
      scale = std::min(scale, static_cast<double>(available.height() - decoration.height) / w.size.height());
  }
  // Hundredths leave a few pixels for the menu bars, whose height follows the
  // font's whole pixels rather than the factor.
  if (scale < 1.0) scale = std::clamp(std::floor(scale * 100.0) / 100.0, 0.25, 0.99);
  fit.scale = scale;
  return fit;
}

const ScreenFit& screenFit() { return gScreenFit; }

void setScreenFit(const ScreenFit& fit) {
  gScreenFit = fit;
  setScreenScale(fit.scale);
}

QPoint placeOnScreen(QPoint standard, QSize size) { return gScreenFit.place(standard, size); }

QPixmap scaledPicture(const QPixmap& picture) {
  if (gScreenScale == 1.0 || picture.isNull()) return picture;
  // Each side is kept at one pixel or more, so a tiny picture shown at a small scale does not
  // become empty.
  const QSize size(std::max(1, static_cast<int>(std::lround(picture.width() * gScreenScale))),
                   std::max(1, static_cast<int>(std::lround(picture.height() * gScreenScale))));
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int twips(int value) {
  // E.g. 1440 twips give 96 pixels at scale 1, and 81.6, rounded to 82, at scale 0.85.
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
