#pragma once
// Filling regions of a drawing window in device pixels: polygons (odd-even rule)
// and ellipses, painted with a hatch brush of one of six patterns, whose gaps
// leave what the window already shows, or with a solid brush. A region and a
// brush are made for one fill and go with it; nothing of a fill outlives it.

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPoint>
#include <optional>
#include <vector>

namespace tarvelos::toolkit {

class PictureBox;

// The brush patterns. A style beyond the six hatches paints solid.
enum class HatchStyle : int {
  Horizontal = 0,
  Vertical = 1,
  FallingDiagonal = 2,  // lines from the upper left down to the lower right
  RisingDiagonal = 3,   // lines from the lower left up to the upper right
  Cross = 4,            // horizontal and vertical
  DiagonalCross = 5,
  Solid = 6,
};

// A set of whole device pixels of a drawing window's interior.
class Region {
 public:
  // The polygon through the vertices, in order, filled by the odd-even rule: a
  // part covered twice is outside. Nothing when there are fewer than three.
  static std::optional<Region> polygon(const std::vector<QPoint>& vertices);
  // The ellipse inside the box from (left, top) to (right, bottom).
  static Region ellipse(int left, int top, int right, int bottom);

  Region(const Region& other);
  Region& operator=(const Region& other) = default;
  ~Region();

  const QPainterPath& path() const { return path_; }

  // How many regions exist at this moment (a fill leaves none behind).
  static int alive();

 private:
  explicit Region(QPainterPath path);
  QPainterPath path_;
};

// A brush of one pattern in one colour.
class Brush {
 public:
  Brush(int style, const QColor& colour);
  Brush(const Brush& other);
  Brush& operator=(const Brush& other) = default;
  ~Brush();

  HatchStyle style() const { return style_; }
  const QBrush& qbrush() const { return brush_; }

  // How many brushes exist at this moment.
  static int alive();

 private:
  HatchStyle style_;
  QBrush brush_;
};

// Paints the region with the brush into the window's persistent image. The
// pattern is laid from the image's top-left corner, so that fills made one
// after the other line up.
void fillRegion(PictureBox& box, const Region& region, const Brush& brush);

}  // namespace tarvelos::toolkit
