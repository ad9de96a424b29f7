/*
 * Builds the regions and brushes that fillRegion paints into a PictureBox's image, and counts each
 * Region and Brush in being so that alive() can report how many exist. A region is a QPainterPath
 * with the odd-even fill rule. A brush turns a style number into a HatchStyle and then into a Qt
 * pattern. fillRegion paints through paintDevice, so the coordinates are interior pixels and the
 * box's draw mode applies.
 */
#include "toolkit/regions.h"

#include <QPainter>
#include <QPolygon>

#include "toolkit/picture_box.h"

namespace tarvelos::toolkit {

namespace {

// Every constructor, the copy constructors included, raises these counts and each destructor
// lowers them; assignment changes neither, since it makes and ends no object.
int regionsAlive = 0;
int brushesAlive = 0;

// Qt's own 8-by-8 patterns, chosen by the direction their lines run on the
// screen (checked pixel by pixel in the tests), not by their names.
Qt::BrushStyle qtPattern(HatchStyle style) {
  switch (style) {
    case HatchStyle::Horizontal: return Qt::HorPattern;
    case HatchStyle::Vertical: return Qt::VerPattern;
    case HatchStyle::FallingDiagonal: return Qt::FDiagPattern;
    case HatchStyle::RisingDiagonal: return Qt::BDiagPattern;
    case HatchStyle::Cross: return Qt::CrossPattern;
    case HatchStyle::DiagonalCross: return Qt::DiagCrossPattern;
    case HatchStyle::Solid: break;
  }
  // HatchStyle::Solid breaks out of the switch to reach this line.
  return Qt::SolidPattern;
}

// Any number outside 0 to 5, such as 6 or -1, becomes Solid and so paints with Qt::SolidPattern.
HatchStyle styleOf(int style) {
  return style >= 0 && style <= 5 ? static_cast<HatchStyle>(style) : HatchStyle::Solid;
}

}  // namespace

// --- regions ----------------------------------------------------------------------

Region::Region(QPainterPath path) : path_(std::move(path)) { ++regionsAlive; }
Region::Region(const Region& other) : path_(other.path_) { ++regionsAlive; }
Region::~Region() { --regionsAlive; }
int Region::alive() { return regionsAlive; }

std::optional<Region> Region::polygon(const std::vector<QPoint>& vertices) {
  if (vertices.size() < 3) return std::nullopt;
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  path.addPolygon(QPolygonF(QPolygon(QList<QPoint>(vertices.begin(), vertices.end()))));
  path.closeSubpath();
  return Region(std::move(path));
}

Region Region::ellipse(int left, int top, int right, int bottom) {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  // normalized() lets the corners come in either order: left 10 and right 2 still give a box 8
  // pixels wide.
  path.addEllipse(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized());
  return Region(std::move(path));
}

// --- brushes ------------------------------------------------------------------------

Brush::Brush(int style, const QColor& colour)
    : style_(styleOf(style)), brush_(colour, qtPattern(styleOf(style))) {
  ++brushesAlive;
}
Brush::Brush(const Brush& other) : style_(other.style_), brush_(other.brush_) { ++brushesAlive; }
Brush::~Brush() { --brushesAlive; }
int Brush::alive() { return brushesAlive; }

// --- filling --------------------------------------------------------------------------

void fillRegion(PictureBox& box, const Region& region, const Brush& brush) {
  box.paintDevice([&](QPainter& painter) {
    // Transparent gaps: a hatch painted over an earlier one lets it show through.
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setBrushOrigin(0, 0);
    // With no pen, only the inside of the path is painted and no outline is stroked around it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush.qbrush());
    painter.drawPath(region.path());
  });
}

}  // namespace tarvelos::toolkit
