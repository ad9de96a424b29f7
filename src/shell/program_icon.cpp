#include "shell/program_icon.h"

#include <QPainter>

#include "toolkit/palette.h"

namespace tarvelos::shell {

QImage programIconImage() {
  using toolkit::paletteColour;
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);

  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);  // only palette colours, no blends
  auto stroke = [&p](int colour, int width, QPoint from, QPoint to) {
    p.setPen(QPen(paletteColour(colour), width, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(from, to);
  };

  // Axes through an origin near the lower-left corner, so that the
  // parallelogram opens into the first quadrant.
  const QPoint origin(6, 25);
  stroke(0, 1, QPoint(1, origin.y()), QPoint(30, origin.y()));
  stroke(0, 1, QPoint(origin.x(), 1), QPoint(origin.x(), 30));

  const QPoint z1(22, 20);  // first side, blue
  const QPoint z2(11, 8);   // second side, red
  const QPoint sum = z1 + z2 - origin;
  stroke(2, 1, z1, sum);  // the two other sides, green
  stroke(2, 1, z2, sum);
  stroke(9, 2, origin, z1);
  stroke(12, 2, origin, z2);
  stroke(13, 2, origin, sum);  // the diagonal, magenta
  p.end();
  return image;
}

QIcon programIcon() { return QIcon(QPixmap::fromImage(programIconImage())); }

}  // namespace tarvelos::shell
