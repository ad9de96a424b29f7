#include "toolkit/picture_box.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "interpreter/arithmetic.h"
#include "interpreter/number_text.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"

namespace tarvelos::toolkit {

namespace {

// Nearest whole pixel; positions far outside any window are held at a bound
// that the int arithmetic of the painting can still take.
int nearest(double v) {
  constexpr double kFar = 1 << 28;
  if (!(v > -kFar)) return -static_cast<int>(kFar);
  if (!(v < kFar)) return static_cast<int>(kFar);
  return static_cast<int>(std::floor(v + 0.5));
}

// How far beyond the edges a stroke is kept whole before it is cut.
constexpr double kSlack = 64;

// Cuts the segment p-q to the rectangle (Liang-Barsky); false when nothing is left.
bool clip(QPointF& p, QPointF& q, const QRectF& r) {
  double t0 = 0, t1 = 1;
  const double dx = q.x() - p.x(), dy = q.y() - p.y();
  const double pe[4] = {-dx, dx, -dy, dy};
  const double qe[4] = {p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()};
  for (int k = 0; k < 4; ++k) {
    if (pe[k] == 0) {
      if (qe[k] < 0) return false;
      continue;
    }
    const double t = qe[k] / pe[k];
    if (pe[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const QPointF a(p.x() + t0 * dx, p.y() + t0 * dy);
  q = QPointF(p.x() + t1 * dx, p.y() + t1 * dy);
  p = a;
  return true;
}

// Raster operations leave the unused alpha byte of an opaque image scrambled;
// the image stays opaque, so put the byte back where a stroke touched.
void restoreOpaque(QImage& image, const QRect& area) {
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) row[x] |= 0xff000000u;
  }
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, bool border) : QWidget(parent), border_(border ? 2 : 0) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setScalePixels();
}

// --- size and scale -------------------------------------------------------------

void PictureBox::setScalePixels() {
  followSize();
  pixelScale_ = true;
  left_ = 0;
  top_ = 0;
  width_ = static_cast<float>(size_.width());
  height_ = static_cast<float>(size_.height());
}

namespace {

struct SingleScale {
  float left, top, width, height;
};

// The corners as the box holds them; raises the overflow error when they or the
// width and height between them leave single precision.
SingleScale singleScale(double left, double top, double right, double bottom) {
  const float l = toSingle(left);
  const float t = toSingle(top);
  return {l, t, toSingle(static_cast<double>(toSingle(right)) - l),
          toSingle(static_cast<double>(toSingle(bottom)) - t)};
}

}  // namespace

void PictureBox::setScale(double left, double top, double right, double bottom) {
  settle();
  // Checked whole before anything changes: a scale refused leaves the old one.
  const SingleScale s = singleScale(left, top, right, bottom);
  followSize();
  pixelScale_ = false;
  left_ = s.left;
  top_ = s.top;
  width_ = s.width;
  height_ = s.height;
}

void PictureBox::checkScale(double left, double top, double right, double bottom) {
  singleScale(left, top, right, bottom);
}

QPointF PictureBox::toDevice(double x, double y) const {
  followSize();
  return QPointF((x - left_) * size_.width() / width_, (y - top_) * size_.height() / height_);
}

QPointF PictureBox::toUser(QPointF device) const {
  followSize();
  return QPointF(left_ + device.x() * width_ / size_.width(),
                 top_ + device.y() * height_ / size_.height());
}

QPoint PictureBox::toPixel(double x, double y) const {
  const QPointF d = toDevice(x, y);
  return QPoint(nearest(d.x()), nearest(d.y()));
}

const QImage& PictureBox::image() const { return canvas(); }

QImage& PictureBox::canvas() const {
  followSize();
  if (replaying_) return image_;
  if (recipe_) {
    if (image_.isNull()) renderRecipe();
    recipe_ = nullptr;
  }
  if (image_.isNull()) {
    image_ = QImage(size_, QImage::Format_RGB32);
    image_.fill(back_);
  }
  return image_;
}

void PictureBox::renderRecipe() const {
  // Everything the recipe may set, put back afterwards.
  struct Saved {
    QColor fore, fillColour, back;
    int penWidth;
    PenStyle penStyle;
    DrawMode mode;
    FillStyle fillStyle;
    double x, y;
    QString fontName;
    double fontSize;
    bool fontBold;
    float left, top, width, height;
    bool pixelScale;
  };
  auto* self = const_cast<PictureBox*>(this);
  const Saved saved{fore_,   fillColour_, back_, penWidth_, penStyle_, mode_,  fillStyle_, currentX_, currentY_,
                    fontName_, fontSize_, fontBold_, left_, top_,     width_,    height_, pixelScale_};
  image_ = QImage(size_, QImage::Format_RGB32);
  image_.fill(back_);
  replaying_ = true;
  struct Restore {
    PictureBox* box;
    const Saved& s;
    ~Restore() {
      box->replaying_ = false;
      box->fore_ = s.fore;
      box->fillColour_ = s.fillColour;
      box->back_ = s.back;
      box->penWidth_ = s.penWidth;
      box->penStyle_ = s.penStyle;
      box->mode_ = s.mode;
      box->fillStyle_ = s.fillStyle;
      box->currentX_ = s.x;
      box->currentY_ = s.y;
      box->fontName_ = s.fontName;
      box->fontSize_ = s.fontSize;
      box->fontBold_ = s.fontBold;
      box->left_ = s.left;
      box->top_ = s.top;
      box->width_ = s.width;
      box->height_ = s.height;
      box->pixelScale_ = s.pixelScale;
    }
  } restore{self, saved};
  recipe_();
}

void PictureBox::keepRedrawable(std::function<void()> redraw) {
  settle();
  recipe_ = std::move(redraw);
  // A window not on screen lets its image go at once; one that shows keeps it
  // until it has been painted. Either lets go the image of its next paint.
  letGoOnceShown_ = true;
  if (!isVisible()) image_ = QImage();
}

void PictureBox::changed(const QRect& interiorArea) {
  if (!replaying_) update(interiorArea.translated(border_, border_));
}

void PictureBox::followSize() const {
  if (replaying_) return;
  settle();
  const QSize interior(std::max(1, width() - 2 * border_), std::max(1, height() - 2 * border_));
  if (interior == size_) return;
  // The picture keeps its pixels when the window changes size: a recipe would
  // draw it anew at the new size.
  if (recipe_) {
    if (image_.isNull()) renderRecipe();
    recipe_ = nullptr;
  }
  size_ = interior;
  if (!image_.isNull()) {
    QImage grown(interior, QImage::Format_RGB32);
    grown.fill(back_);
    {
      QPainter p(&grown);
      p.drawImage(0, 0, image_);
    }
    image_ = grown;
  }
  if (pixelScale_) {
    width_ = static_cast<float>(size_.width());
    height_ = static_cast<float>(size_.height());
  }
}

void PictureBox::resizeEvent(QResizeEvent*) { followSize(); }

// --- image and colours ------------------------------------------------------------

void PictureBox::setBackColour(const QColor& colour) {
  settle();
  back_ = colour;
  cls();
}

void PictureBox::cls() {
  followSize();
  // A blank window stays without an image; one that has held a drawing keeps
  // its memory for the next.
  if (!image_.isNull()) image_.fill(back_);
  if (!replaying_) recipe_ = nullptr;
  currentX_ = left_;
  currentY_ = top_;
  changed(QRect(QPoint(), size_));
}

// --- painting ------------------------------------------------------------------------

void PictureBox::beginPainter(QPainter& painter) {
  painter.begin(&canvas());
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  switch (mode_) {
    case DrawMode::Copy: painter.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    case DrawMode::Xor: painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case DrawMode::Invert: painter.setCompositionMode(QPainter::RasterOp_NotDestination); break;
  }
}

void PictureBox::endPainter(QPainter& painter, const QRect& touched) {
  painter.end();
  if (mode_ != DrawMode::Copy) restoreOpaque(image_, touched);
  changed(touched);
}

QPen PictureBox::strokePen(const QColor& colour) const {
  QPen pen(colour);
  pen.setJoinStyle(Qt::RoundJoin);
  if (penWidth_ > 1) {
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::RoundCap);
    pen.setStyle(Qt::SolidLine);
  } else {
    pen.setWidth(0);  // cosmetic: one pixel whatever the transformation
    pen.setCapStyle(Qt::SquareCap);  // both end pixels drawn
    if (penStyle_ == PenStyle::Dot) pen.setDashPattern({1.0, 2.0});
  }
  return pen;
}

void PictureBox::line(double x1, double y1, double x2, double y2) {
  settle();
  line(x1, y1, x2, y2, fore_);
}

void PictureBox::line(double x1, double y1, double x2, double y2, const QColor& colour) {
  settle();
  currentX_ = x2;
  currentY_ = y2;
  // A line may run from far outside the window: only its visible part is drawn,
  // cut where it leaves a margin around the window (the cut ends lie beyond
  // what shows, so the picture is the same).
  QPointF from = toDevice(x1, y1), to = toDevice(x2, y2);
  const double slack = kSlack + penWidth_;
  const QRectF area(-slack, -slack, size_.width() + 2 * slack, size_.height() + 2 * slack);
  if (!std::isfinite(from.x() + from.y() + to.x() + to.y()) || !clip(from, to, area)) return;
  const QPoint a(nearest(from.x()), nearest(from.y()));
  const QPoint b(nearest(to.x()), nearest(to.y()));
  QPainter painter;
  beginPainter(painter);
  painter.setPen(strokePen(colour));
  if (a == b && penWidth_ == 1)
    painter.drawPoint(a);
  else
    painter.drawLine(a, b);
  const int grow = penWidth_ / 2 + 2;
  endPainter(painter, QRect(a, b).normalized().adjusted(-grow, -grow, grow, grow));
}

void PictureBox::pset(double x, double y) {
  settle();
  pset(x, y, fore_);
}

void PictureBox::pset(double x, double y, const QColor& colour) {
  settle();
  currentX_ = x;
  currentY_ = y;
  const QPoint p = toPixel(x, y);
  if (!QRect(QPoint(), size_).adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_).contains(p)) return;
  QPainter painter;
  beginPainter(painter);
  if (penWidth_ <= 1) {
    painter.setPen(QPen(colour, 0));
    painter.drawPoint(p);
  } else {
    // A round dot as wide as the pen, one span a row, so that every pixel is
    // painted once (the raster modes depend on it).
    const double r = penWidth_ / 2.0;
    const double shift = penWidth_ % 2 == 0 ? 0.5 : 0.0;
    const int low = -(penWidth_ / 2);
    const int high = low + penWidth_ - 1;
    for (int dy = low; dy <= high; ++dy) {
      int first = 1, last = 0;
      for (int dx = low; dx <= high; ++dx) {
        const double ex = dx + shift, ey = dy + shift;
        if (ex * ex + ey * ey <= r * r) {
          if (first > last) first = dx;
          last = dx;
        }
      }
      if (first <= last) painter.fillRect(QRect(p.x() + first, p.y() + dy, last - first + 1, 1), colour);
    }
  }
  const int grow = penWidth_ / 2 + 2;
  endPainter(painter, QRect(p, p).adjusted(-grow, -grow, grow, grow));
}

bool PictureBox::circleShows(QPointF centre, double radius) const {
  if (!std::isfinite(centre.x() + centre.y() + radius) || radius > (1 << 24)) return false;
  const double slack = kSlack + penWidth_;
  const double dx = std::max({-slack - centre.x(), 0.0, centre.x() - (size_.width() + slack)});
  const double dy = std::max({-slack - centre.y(), 0.0, centre.y() - (size_.height() + slack)});
  return dx * dx + dy * dy <= (radius + slack) * (radius + slack);
}

bool PictureBox::placeCircle(double x, double y, double r, QPoint& centre, double& radius) {
  settle();
  currentX_ = x;
  currentY_ = y;
  centre = toPixel(x, y);
  radius = std::abs(r * size_.width() / width_);
  return circleShows(toDevice(x, y), radius);
}

void PictureBox::circle(double x, double y, double r, const QColor& colour) {
  QPoint c;
  double rp = 0;
  if (!placeCircle(x, y, r, c, rp)) return;
  QPainter painter;
  beginPainter(painter);
  painter.setPen(strokePen(colour));
  painter.setBrush(fillStyle_ == FillStyle::Solid ? QBrush(fillColour_) : QBrush(Qt::NoBrush));
  painter.drawEllipse(QPointF(c), rp, rp);
  const int grow = static_cast<int>(std::min(rp, 1e6)) + penWidth_ + 2;
  endPainter(painter, QRect(c, c).adjusted(-grow, -grow, grow, grow));
}

void PictureBox::arc(double x, double y, double r, const QColor& colour, double start, double end) {
  QPoint c;
  double rp = 0;
  if (!placeCircle(x, y, r, c, rp)) return;
  double span = end - start;
  while (span < 0) span += 2 * M_PI;
  QPainter painter;
  beginPainter(painter);
  painter.setPen(strokePen(colour));
  const QRectF box(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp);
  painter.drawArc(box, static_cast<int>(std::lround(start * 180.0 / M_PI * 16.0)),
                  static_cast<int>(std::lround(span * 180.0 / M_PI * 16.0)));
  const int grow = static_cast<int>(std::min(rp, 1e6)) + penWidth_ + 2;
  endPainter(painter, QRect(c, c).adjusted(-grow, -grow, grow, grow));
}

// --- text --------------------------------------------------------------------------------

QFont PictureBox::currentFont() const { return mapFont(fontName_, fontSize_, fontBold_); }

void PictureBox::print(const QString& text, bool endLine) {
  settle();
  const QFont font = currentFont();
  const QFontMetrics metrics(font);
  const QPoint at = toPixel(currentX_, currentY_);
  const int advance = metrics.horizontalAdvance(text);
  const QRect touched(at.x() - 2, at.y() - 2, advance + 4, metrics.height() + 4);
  if (mode_ == DrawMode::Copy) {
    printSmoothed(text, font, QPoint(at.x(), at.y() + metrics.ascent()), touched);
  } else {
    QPainter painter;
    beginPainter(painter);
    painter.setFont(font);
    painter.setPen(fore_);
    painter.drawText(at.x(), at.y() + metrics.ascent(), text);
    endPainter(painter, touched);
  }
  if (endLine) {
    currentX_ = left_;
    currentY_ += metrics.height() * static_cast<double>(height_) / size_.height();
  } else {
    currentX_ += advance * static_cast<double>(width_) / size_.width();
  }
}

void PictureBox::printSmoothed(const QString& text, QFont font, QPoint baseline, const QRect& touched) {
  // The small labels of the planes read only when smoothed. Each pixel takes
  // the pen colour by the share of it that the letters cover, except where it
  // is already that near the pen colour: a text written again over itself (the
  // axes drawn once more) then leaves the picture as it was.
  const QRect area = touched.adjusted(-2, -2, 2, 2).intersected(QRect(QPoint(), size_));
  if (area.isEmpty()) return;
  QImage& image = canvas();
  QImage cover(area.size(), QImage::Format_ARGB32_Premultiplied);
  cover.fill(Qt::transparent);
  {
    font.setStyleStrategy(QFont::PreferAntialias);
    QPainter p(&cover);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(baseline - area.topLeft(), text);
  }
  const int fr = fore_.red(), fg = fore_.green(), fb = fore_.blue();
  for (int y = 0; y < area.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(cover.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(area.top() + y)) + area.left();
    for (int x = 0; x < area.width(); ++x) {
      const int a = qAlpha(in[x]);
      if (a == 0) continue;
      const QRgb e = out[x];
      const int er = qRed(e), eg = qGreen(e), eb = qBlue(e);
      const int far = std::max({std::abs(er - fr), std::abs(eg - fg), std::abs(eb - fb)});
      if (far * 255 <= (255 - a) * 255 + 128) continue;
      auto mix = [a](int from, int to) { return from + ((to - from) * a + (to > from ? 127 : -127)) / 255; };
      out[x] = qRgb(mix(er, fr), mix(eg, fg), mix(eb, fb));
    }
  }
  changed(area);
}

void PictureBox::printNumber(double value, const QString& after, bool endLine) {
  const QString sign = value < 0 ? QStringLiteral("-") : QStringLiteral(" ");
  print(sign + QString::fromStdString(numberText(std::abs(value))) + QStringLiteral(" ") + after,
        endLine);
}

double PictureBox::textWidth(const QString& text) const {
  followSize();
  return QFontMetrics(currentFont()).horizontalAdvance(text) * static_cast<double>(width_) /
         size_.width();
}

double PictureBox::textHeight(const QString&) const {
  followSize();
  return QFontMetrics(currentFont()).height() * static_cast<double>(height_) / size_.height();
}

QRect PictureBox::textRect(double x, double y, const QString& text) const {
  settle();
  QFont font = currentFont();
  // As print writes it: smoothed where it copies.
  if (mode_ == DrawMode::Copy) font.setStyleStrategy(QFont::PreferAntialias);
  const QFontMetrics metrics(font);
  // Blanks ink nothing; those in front move the letters on.
  qsizetype blanks = 0;
  while (blanks < text.size() && text.at(blanks).isSpace()) ++blanks;
  const QPoint at = toPixel(x, y);
  return metrics.tightBoundingRect(text.mid(blanks))
      .translated(at.x() + metrics.horizontalAdvance(text.left(blanks)), at.y() + metrics.ascent());
}

// --- overlays --------------------------------------------------------------------------------

QLabel* PictureBox::addOverlay(const QString& objectName, const QPixmap& pixmap) {
  auto* label = new QLabel(this);
  label->setObjectName(objectName);
  const QPixmap shown = scaledPicture(pixmap);
  label->setPixmap(shown);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->resize(shown.size());
  return label;
}

void PictureBox::moveOverlay(QWidget* overlay, double x, double y) {
  const QPoint p = toPixel(x, y);
  overlay->move(p.x() + border_, p.y() + border_);
}

void PictureBox::paintDevice(const std::function<void(QPainter&)>& paint) {
  QPainter painter;
  beginPainter(painter);
  paint(painter);
  endPainter(painter, QRect(QPoint(), size_));
}

// --- drawing put off ------------------------------------------------------------------------

void PictureBox::drawWhenNeeded(std::function<void()> drawing) {
  if (isVisible()) {
    settle();
    drawing();
  } else {
    putOff_ = std::move(drawing);
  }
}

void PictureBox::runPutOff() const {
  // Taken out first: the drawing uses the window, which must not run it again.
  const std::function<void()> drawing = std::move(putOff_);
  putOff_ = nullptr;
  drawing();
}

// --- widget events ------------------------------------------------------------------------------

void PictureBox::showEvent(QShowEvent* event) {
  settle();
  QWidget::showEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*) {
  settle();
  QPainter painter(this);
  if (border_ > 0) {
    const QRect r = rect();
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(Qt::white);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(Qt::black);
    painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    painter.setPen(QColor(192, 192, 192));
    painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
  }
  followSize();
  if (recipe_ && image_.isNull()) renderRecipe();
  if (image_.isNull())
    painter.fillRect(QRect(QPoint(border_, border_), size_), back_);
  else
    painter.drawImage(border_, border_, image_);
  // Shown once, a picture that its recipe makes again need not be held. One
  // painted again is kept: what repaints a window (an image moving over it,
  // another window passing) tends to repaint it many times.
  if (recipe_ && letGoOnceShown_) image_ = QImage();
  letGoOnceShown_ = false;
}

QPointF PictureBox::eventPosition(const QPointF& widgetPos) const {
  return toUser(widgetPos - QPointF(border_, border_));
}

int PictureBox::shiftState(Qt::KeyboardModifiers modifiers) {
  int s = 0;
  if (modifiers & Qt::ShiftModifier) s |= mouse::kShift;
  if (modifiers & Qt::ControlModifier) s |= mouse::kControl;
  if (modifiers & Qt::AltModifier) s |= mouse::kAlt;
  return s;
}

namespace {
int buttonCode(Qt::MouseButtons buttons) {
  int b = 0;
  if (buttons & Qt::LeftButton) b |= mouse::kLeft;
  if (buttons & Qt::RightButton) b |= mouse::kRight;
  if (buttons & Qt::MiddleButton) b |= mouse::kMiddle;
  return b;
}
}  // namespace

void PictureBox::mousePressEvent(QMouseEvent* event) {
  const QPointF p = eventPosition(event->position());
  emit mouseDown(buttonCode(event->button()), shiftState(event->modifiers()),
                 static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = eventPosition(event->position());
  emit mouseMove(buttonCode(event->buttons()), shiftState(event->modifiers()),
                 static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF p = eventPosition(event->position());
  emit mouseUp(buttonCode(event->button()), shiftState(event->modifiers()),
               static_cast<float>(p.x()), static_cast<float>(p.y()));
}

}  // namespace tarvelos::toolkit
