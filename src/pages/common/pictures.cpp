/*
 * Draws the button pictures in code instead of loading them. Every function paints through
 * `canvas` onto a transparent pixmap with antialiasing off: 24×24 pixels, or 32×24 for the powers
 * of i. Colours are palette indices or fixed RGB values, and shapes drawn later cover the ones
 * drawn before them.
 */
#include "pages/common/pictures.h"

#include <QPainter>
#include <QPolygon>

#include "toolkit/fonts.h"
#include "toolkit/palette.h"

namespace tarvelos::pages {

namespace {

using toolkit::paletteColour;

QPixmap canvas(int w, int h, const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(w, h);
  // The pixmap is filled transparent first, so any pixel left undrawn shows the button behind it.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, false);
  draw(painter);
  return pixmap;
}

}  // namespace

QPixmap lapis() {
  return canvas(24, 24, [](QPainter& p) {
    // Body from the upper right down to the point at the lower left.
    const QPolygon body({QPoint(17, 2), QPoint(22, 7), QPoint(9, 20), QPoint(4, 15)});
    // The pencil is built in layers: the body first, then a cap sharing the body's upper-right
    // edge, a tip triangle at the lower left and a small dark point over that tip.
    p.setPen(paletteColour(0));
    p.setBrush(paletteColour(14));
    p.drawPolygon(body);
    p.setBrush(paletteColour(12));
    p.drawPolygon(QPolygon({QPoint(17, 2), QPoint(22, 7), QPoint(20, 9), QPoint(15, 4)}));
    p.setBrush(QColor(230, 200, 150));
    p.drawPolygon(QPolygon({QPoint(4, 15), QPoint(9, 20), QPoint(2, 22)}));
    p.setBrush(paletteColour(0));
    p.drawPolygon(QPolygon({QPoint(2, 22), QPoint(4, 21), QPoint(3, 20)}));
  });
}

QPixmap traco() {
  return canvas(24, 24, [](QPainter& p) {
    p.setPen(QPen(paletteColour(12), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygon({QPoint(3, 13), QPoint(9, 19), QPoint(21, 4)}));
  });
}

QPixmap borracha() {
  return canvas(24, 24, [](QPainter& p) {
    p.setPen(paletteColour(0));
    p.setBrush(QColor(255, 160, 180));
    p.drawPolygon(QPolygon({QPoint(11, 4), QPoint(21, 12), QPoint(13, 20), QPoint(3, 12)}));
    p.setBrush(paletteColour(9));
    p.drawPolygon(QPolygon({QPoint(3, 12), QPoint(8, 16), QPoint(12, 20), QPoint(13, 20), QPoint(8, 16)}));
    p.drawPolygon(QPolygon({QPoint(3, 12), QPoint(8, 8), QPoint(18, 16), QPoint(13, 20)}));
    // The line along y = 22 sits under the eraser drawn above it.
    p.setPen(paletteColour(8));
    p.drawLine(2, 22, 22, 22);
  });
}

QPixmap duasFolhas() {
  return canvas(24, 24, [](QPainter& p) {
    p.setPen(paletteColour(0));
    p.setBrush(paletteColour(15));
    p.drawRect(3, 2, 12, 15);
    p.drawRect(9, 7, 12, 15);
    p.setPen(paletteColour(9));
    // Starting at y = 11 in steps of 3, this loop draws text lines at 11, 14 and 17 on the front
    // sheet; 20 exceeds 19, so the loop stops there.
    for (int y = 11; y <= 19; y += 3) p.drawLine(11, y, 19, y);
  });
}

QPixmap potenciaDeI(int expoente) {
  return canvas(32, 24, [expoente](QPainter& p) {
    p.setPen(paletteColour(12));
    p.setFont(toolkit::pictureFont(QStringLiteral("MS Serif"), 14, true));
    p.drawText(QRect(4, 2, 14, 22), Qt::AlignCenter, QStringLiteral("i"));
    // Exponent 1 shows "i" alone; any larger exponent adds its digit in a smaller font at the
    // upper right.
    if (expoente > 1) {
      p.setFont(toolkit::pictureFont(QStringLiteral("MS Serif"), 8, true));
      p.drawText(QRect(16, 0, 12, 12), Qt::AlignCenter, QString::number(expoente));
    }
  });
}

}  // namespace tarvelos::pages
