/*
 * Draws the small pictures of the regions pages: desenho fills a pixmap of the given size with a
 * ground colour and lets a lambda paint on it with antialiasing off. Samples frame a rectangle
 * filled with a toolkit hatch brush, and the button pictures are boxes in palette colours, some on
 * a transparent ground.
 */
#include "pages/regions/region_pictures.h"

#include <QPainter>
#include <functional>

#include "toolkit/fonts.h"
#include "toolkit/palette.h"
#include "toolkit/regions.h"

namespace tarvelos::pages::regioes {

namespace {

using toolkit::paletteColour;

QPixmap desenho(int w, int h, QColor fundo, const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(w, h);
  pixmap.fill(fundo);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, false);
  draw(painter);
  return pixmap;
}

}  // namespace

QPixmap amostraDoPadrao(int estilo) {
  return desenho(100, 20, paletteColour(15), [estilo](QPainter& p) {
    // Transparent background mode leaves the gaps between the hatch lines showing the white fill
    // below.
    p.setBackgroundMode(Qt::TransparentMode);
    p.fillRect(QRect(1, 1, 98, 18), toolkit::Brush(estilo, paletteColour(0)).qbrush());
    p.setPen(paletteColour(8));
    p.drawRect(0, 0, 99, 19);
  });
}

QPixmap amostraComPalavra(const QString& palavra) {
  return desenho(100, 20, paletteColour(15), [&palavra](QPainter& p) {
    p.setPen(paletteColour(0));
    p.drawRect(0, 0, 99, 19);
    p.setFont(toolkit::pictureFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    p.drawText(QRect(0, 0, 100, 20), Qt::AlignCenter, palavra);
  });
}

QPixmap padraoDaTextura() {
  return desenho(24, 24, Qt::transparent, [](QPainter& p) {
    p.setBackgroundMode(Qt::TransparentMode);
    // The white square goes under the hatch so its gaps show white, while the ground outside the
    // frame stays transparent.
    p.fillRect(QRect(3, 3, 18, 18), paletteColour(15));
    p.fillRect(QRect(3, 3, 18, 18), toolkit::Brush(5, paletteColour(1)).qbrush());
    p.setPen(paletteColour(0));
    p.drawRect(2, 2, 19, 19);
  });
}

QPixmap corDoGrafico() {
  return desenho(24, 24, Qt::transparent, [](QPainter& p) {
    const int cores[] = {12, 10, 9, 14};
    for (int k = 0; k < 4; ++k) {
      p.setPen(paletteColour(0));
      p.setBrush(paletteColour(cores[k]));
      // k % 2 picks the column and k / 2 the row: k = 3 gives the box at (12, 12).
      p.drawRect(2 + (k % 2) * 10, 2 + (k / 2) * 10, 9, 9);
    }
  });
}

QPixmap corDoFundo() {
  return desenho(24, 24, Qt::transparent, [](QPainter& p) {
    p.setPen(paletteColour(0));
    p.setBrush(paletteColour(11));
    p.drawRect(2, 2, 19, 19);
    p.setBrush(paletteColour(15));
    p.drawRect(7, 7, 9, 9);
  });
}

}  // namespace tarvelos::pages::regioes
