/*
 * Draws one of two nine-pixel black chevrons into the top-left corner of a transparent 16 x 16
 * image and turns it into a pixmap; the rest of the image stays transparent.
 */
#include "plane/arrowheads.h"

#include <QImage>
#include <array>
#include <utility>

namespace tarvelos::plane {

QPixmap arrowheadPixmap(Qt::Orientation orientation) {
  // (column, row) of the black pixels, from the image's top-left corner.
  static constexpr std::array<std::pair<int, int>, 9> kRight = {
      {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {3, 5}, {2, 6}, {1, 7}, {0, 8}}};
  static constexpr std::array<std::pair<int, int>, 9> kUp = {
      {{4, 0}, {3, 1}, {5, 1}, {2, 2}, {6, 2}, {1, 3}, {7, 3}, {0, 4}, {8, 4}}};
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // Any orientation other than Qt::Horizontal draws the upward chevron.
  for (auto [x, y] : orientation == Qt::Horizontal ? kRight : kUp) image.setPixel(x, y, qRgb(0, 0, 0));
  return QPixmap::fromImage(image);
}

}  // namespace tarvelos::plane
