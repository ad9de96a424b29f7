/*
 * Both controls are child widgets that paint themselves and let mouse events pass through to what
 * lies under them. Shape fits its outline into its bounds and repaints after each setter.
 * LineControl sets its geometry to the line's bounding box plus padding and holds its ends
 * relative to that box.
 */
#include "toolkit/shape.h"

#include <QPainter>
#include <algorithm>

namespace tarvelos::toolkit {

Shape::Shape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Stacks the shape under every sibling that exists now, so only siblings made after it can end
  // up below it.
  lower();
}

void Shape::setBorderColour(const QColor& colour) {
  border_ = colour;
  update();
}

void Shape::setBorderWidth(int pixels) {
  width_ = std::max(0, pixels);
  update();
}

void Shape::setFill(const QColor& colour) {
  filled_ = true;
  fill_ = colour;
  update();
}

void Shape::setTransparentFill() {
  filled_ = false;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRectF r = rect();
  const bool square = kind_ == Kind::Square || kind_ == Kind::Circle || kind_ == Kind::RoundedSquare;
  if (square) {
    const double side = std::min(r.width(), r.height());
    // For example, bounds of 100 by 60 become a 60-pixel square from x 20 to 80, centred as
    // before.
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  // The border lies inside the bounds, as the control draws it.
  const double inset = width_ / 2.0;
  // A border 4 pixels wide is inset by 2, so its stroke, centred on the edge, ends at the bounds.
  r.adjust(inset, inset, -inset, -inset);
  // A width of 0 means no border at all, rather than a one-pixel line.
  painter.setPen(width_ > 0 ? QPen(border_, width_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                            : QPen(Qt::NoPen));
  painter.setBrush(filled_ ? QBrush(fill_) : QBrush(Qt::NoBrush));
  switch (kind_) {
    case Kind::Oval:
    case Kind::Circle: painter.drawEllipse(r); break;
    case Kind::RoundedRectangle:
    case Kind::RoundedSquare: painter.drawRoundedRect(r, 8, 8); break;
    default: painter.drawRect(r); break;
  }
}

LineControl::LineControl(QWidget* parent, QPoint from, QPoint to, const QColor& colour, int width)
    : QWidget(parent), colour_(colour), width_(width) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setEnds(from, to);
}

void LineControl::setEnds(QPoint from, QPoint to) {
  // The padding keeps a thick stroke from being clipped at the ends: a width of 5 gives a pad of 3
  // on each side.
  const int pad = width_ / 2 + 1;
  const QRect bounds = QRect(from, to).normalized().adjusted(-pad, -pad, pad, pad);
  setGeometry(bounds);
  from_ = from - bounds.topLeft();
  to_ = to - bounds.topLeft();
  update();
}

void LineControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A width of 1 or less is drawn with Qt's zero-width pen, which is one pixel wide.
  painter.setPen(QPen(colour_, width_ > 1 ? width_ : 0));
  painter.drawLine(from_, to_);
}

}  // namespace tarvelos::toolkit
