#pragma once
// A shape control: a rectangle, square, oval, circle or rounded rectangle drawn
// inside its bounds with a border of a colour and width, filled or transparent.
// It takes no input and lies behind the controls placed after it.

#include <QColor>
#include <QWidget>

namespace tarvelos::toolkit {

class Shape : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

  explicit Shape(QWidget* parent, Kind kind = Kind::Rectangle);

  void setBorderColour(const QColor& colour);
  void setBorderWidth(int pixels);
  void setFill(const QColor& colour);  // a solid fill
  void setTransparentFill();
  Kind kind() const { return kind_; }
  QColor borderColour() const { return border_; }
  int borderWidth() const { return width_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  QColor border_ = Qt::black;
  int width_ = 1;
  bool filled_ = false;
  QColor fill_ = Qt::white;
};

// A line control from (x1, y1) to (x2, y2) in its parent's pixels.
class LineControl : public QWidget {
  Q_OBJECT
 public:
  LineControl(QWidget* parent, QPoint from, QPoint to, const QColor& colour = Qt::black, int width = 1);
  void setEnds(QPoint from, QPoint to);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint from_, to_;
  QColor colour_;
  int width_;
};

}  // namespace tarvelos::toolkit
