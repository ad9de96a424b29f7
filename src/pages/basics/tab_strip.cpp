/*
 * Draws and handles a tab bar whose tabs sit in rows of kPorFila above a raised body, with its own
 * layout in place of the one QTabBar gives. Every tab's rectangle comes from rectDoSeparador,
 * which works from the tab's index and from the row of the current tab. Painting and the hit test
 * of separadorEm both use it, so a click lands where the tab is drawn. Any change of current tab
 * repaints the whole strip. A left press is the only way to pick a tab: moves, releases and the
 * wheel do nothing.
 */
#include "pages/basics/tab_strip.h"

#include <QMouseEvent>
#include <QPainter>

#include "pages/basics/faces.h"
#include "toolkit/fonts.h"

namespace tarvelos::pages::basics {

SeparadoresEmDuasFilas::SeparadoresEmDuasFilas(QWidget* parent) : QTabBar(parent) {
  setObjectName(QStringLiteral("SSTab1"));
  setUsesScrollButtons(false);
  setDrawBase(false);
  setExpanding(false);
  setFont(toolkit::mapFont(kSansSerif, 8.25));
  setFocusPolicy(Qt::TabFocus);
  // The whole strip is repainted on a change of tab: the rows may swap places.
  connect(this, &QTabBar::currentChanged, this, [this] { update(); });
}

QRect SeparadoresEmDuasFilas::rectDoSeparador(int index) const {
  // An index out of range gives an empty rectangle, which contains no point, so separadorEm can
  // never return it.
  if (index < 0 || index >= count()) return {};
  const int row = index / kPorFila;
  // With no current tab (index -1), row 0 is taken as the current row.
  const int currentRow = currentIndex() < 0 ? 0 : currentIndex() / kPorFila;
  // The current tab's row lies next to the body; the other row above it.
  const int rowsUp = row == currentRow ? 0 : 1;
  // With rows 24 high the body starts at 2 + 48 = 50, so the current row's top is 50 - 24 = 26 and
  // the other row's top is 50 - 48 = 2.
  const int top = topoDoCorpo() - (rowsUp + 1) * kAlturaDaFila;
  const int inner = width() - 4;
  const int column = index % kPorFila;
  // Integer division spreads the remainder over the columns. With width 403 the inner width is
  // 399, column 0 runs from 2 to 101 and column 1 from 101 to 201.
  const int left = 2 + inner * column / kPorFila;
  const int right = 2 + inner * (column + 1) / kPorFila;
  return QRect(left, top, right - left, kAlturaDaFila);
}

int SeparadoresEmDuasFilas::separadorEm(QPoint at) const {
  for (int k = 0; k < count(); ++k)
    if (rectDoSeparador(k).contains(at)) return k;
  return -1;
}

void SeparadoresEmDuasFilas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor face = palette().color(QPalette::Button);
  const QColor behind = face.darker(108);
  const QColor light(255, 255, 255);
  const QColor edge(128, 128, 128);
  const QColor dark(64, 64, 64);
  p.fillRect(rect(), palette().color(QPalette::Window));

  // The raised body.
  const QRect body(0, topoDoCorpo(), width(), height() - topoDoCorpo());
  p.fillRect(body, face);
  p.setPen(edge);
  // A grey outline, white inner lines on the top and left, and dark inner lines on the bottom and
  // right give the body its raised look.
  p.drawRect(body.adjusted(0, 0, -1, -1));
  p.setPen(light);
  p.drawLine(body.left() + 1, body.top() + 1, body.right() - 1, body.top() + 1);
  p.drawLine(body.left() + 1, body.top() + 1, body.left() + 1, body.bottom() - 1);
  p.setPen(dark);
  p.drawLine(body.left() + 1, body.bottom() - 1, body.right() - 1, body.bottom() - 1);
  p.drawLine(body.right() - 1, body.top() + 1, body.right() - 1, body.bottom() - 1);

  p.setFont(font());
  for (int k = 0; k < count(); ++k) {
    QRect r = rectDoSeparador(k);
    const bool current = k == currentIndex();
    // The current tab stands a little higher and wider, and opens into the body.
    if (current) r.adjust(-2, -2, 2, 2);
    // Tabs that are not current get the button face divided in brightness by 1.08.
    p.fillRect(r.adjusted(1, 1, -1, 0), current ? face : behind);
    p.setPen(edge);
    // The side lines stop 2 pixels short of the top, and the top line is inset by 2, so each tab
    // has cut corners closed by one point each.
    p.drawLine(r.left(), r.bottom(), r.left(), r.top() + 2);
    p.drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
    p.drawLine(r.right(), r.top() + 2, r.right(), r.bottom());
    p.drawPoint(r.left() + 1, r.top() + 1);
    p.drawPoint(r.right() - 1, r.top() + 1);
    p.setPen(light);
    p.drawLine(r.left() + 1, r.bottom(), r.left() + 1, r.top() + 2);
    p.drawLine(r.left() + 2, r.top() + 1, r.right() - 2, r.top() + 1);
    p.setPen(dark);
    p.drawLine(r.right() - 1, r.top() + 2, r.right() - 1, r.bottom());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(r, Qt::AlignCenter, tabText(k));
    // The dotted focus frame is drawn only on the current tab, and only while the strip has
    // keyboard focus.
    if (current && hasFocus()) {
      p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
      p.drawRect(r.adjusted(4, 4, -5, -4));
    }
  }
}

void SeparadoresEmDuasFilas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int k = separadorEm(event->position().toPoint());
  if (k >= 0) setCurrentIndex(k);
}

// Tabs cannot be dragged, and the rows have no hover of their own.
void SeparadoresEmDuasFilas::mouseMoveEvent(QMouseEvent*) {}
void SeparadoresEmDuasFilas::mouseReleaseEvent(QMouseEvent*) {}
// A double click counts as one more press, so it selects the tab under the pointer.
void SeparadoresEmDuasFilas::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

#if QT_CONFIG(wheelevent)
// The wheel event is ignored so that it goes on to the parent and never changes the tab.
void SeparadoresEmDuasFilas::wheelEvent(QWheelEvent* event) { event->ignore(); }
#endif

}  // namespace tarvelos::pages::basics
