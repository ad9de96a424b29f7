/*
 * Helpers that act on a window by control names, each found through child(), which already records
 * a test failure when the name is missing. Each helper then returns quietly, so the test goes on
 * with the failure noted. The pixel helpers map a plane point to a pixel through the PictureBox
 * and read its persistent image, comparing colours with alpha forced to full.
 */
#include "support/driving.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace tarvelos::testing {

void type(QWidget* root, const QString& box, const QString& text) {
  auto* edit = child<QLineEdit>(root, box);
  if (!edit) return;
  // Focus comes before the text so the box is focused, as after a student's click, when the text
  // changes.
  edit->setFocus();
  edit->setText(text);
}

void press(QWidget* root, const QString& button) {
  auto* b = child<QAbstractButton>(root, button);
  if (!b) return;
  // click() does nothing on a disabled button, so the expectation is what reports the press as
  // lost.
  EXPECT_TRUE(b->isEnabled()) << button.toStdString() << " is disabled";
  b->click();
}

QString textOf(QWidget* root, const QString& control) {
  QWidget* w = child<QWidget>(root, control);
  // Label, box and button are tried in turn; a missing control fails every cast and ends in
  // ADD_FAILURE.
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  ADD_FAILURE() << control.toStdString() << " holds no text";
  return {};
}

QRgb pixelAt(const toolkit::PictureBox& box, double x, double y) {
  const QPoint p = box.toPixel(x, y);
  // A point off the image gives 0, whose zero alpha never equals a colour forced to full alpha.
  if (!box.image().rect().contains(p)) return 0;
  return box.image().pixel(p) | 0xff000000u;
}

bool colourNear(const toolkit::PictureBox& box, double x, double y, QRgb colour, int radius) {
  const QPoint c = box.toPixel(x, y);
  // Scans a square of (2·radius+1)² pixels; radius 1 gives the nine pixels around the point,
  // skipping any off the image.
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint p(c.x() + dx, c.y() + dy);
      if (box.image().rect().contains(p) && (box.image().pixel(p) | 0xff000000u) == (colour | 0xff000000u))
        return true;
    }
  return false;
}

int countColour(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u)) ++n;
  return n;
}

void processEvents() { QApplication::processEvents(); }

}  // namespace tarvelos::testing
