#pragma once
// The drawing window of the pages: a box with a persistent image that every
// drawing goes into (held only once something is drawn: a blank window shows
// its background colour without one, and a window that shows only a drawing it
// can make again keeps that drawing's recipe instead), a user scale that maps plane coordinates onto its interior,
// a pen that keeps its colour, width, style and draw mode from one handler to the
// next, a current text position and font, and images laid over it that are not
// part of its drawing.

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPainter;

namespace tarvelos::toolkit {

enum class PenStyle { Solid, Dot };
// Copy paints the pen colour; Xor combines it with what is there; Invert turns
// every pixel under the stroke into its inverse (twice restores it).
enum class DrawMode { Copy, Xor, Invert };
enum class FillStyle { Solid, Transparent };

// Mouse buttons and shift keys as the handlers receive them.
namespace mouse {
inline constexpr int kLeft = 1;
inline constexpr int kRight = 2;
inline constexpr int kMiddle = 4;
inline constexpr int kShift = 1;
inline constexpr int kControl = 2;
inline constexpr int kAlt = 4;
}  // namespace mouse

class PictureBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(double scaleLeft READ scaleLeft)
  Q_PROPERTY(double scaleTop READ scaleTop)
  Q_PROPERTY(double scaleWidth READ scaleWidth)
  Q_PROPERTY(double scaleHeight READ scaleHeight)
  Q_PROPERTY(QImage image READ image)
  Q_PROPERTY(QColor backColour READ backColour)

 public:
  // With a border, the interior is the box less a two-pixel sunken frame.
  explicit PictureBox(QWidget* parent = nullptr, bool border = true);

  // --- size and scale ---------------------------------------------------------
  int interiorWidth() const { return interior().width(); }
  int interiorHeight() const { return interior().height(); }
  int borderWidth() const { return border_; }

  // Pixel scale: the user coordinates are the interior's pixels.
  void setScalePixels();
  // A user scale by its upper-left and lower-right corners (y may grow upwards).
  // The corners are held in single precision: corners beyond it raise the
  // overflow error and leave the scale as it was.
  void setScale(double left, double top, double right, double bottom);
  // Raises that error, changing nothing, when setScale would.
  static void checkScale(double left, double top, double right, double bottom);
  double scaleLeft() const { settle(); return left_; }
  double scaleTop() const { settle(); return top_; }
  double scaleWidth() const { settle(); return width_; }
  double scaleHeight() const { settle(); return height_; }

  // Device position (interior pixels, fractional) of a point in user units, and back.
  QPointF toDevice(double x, double y) const;
  QPointF toUser(QPointF device) const;
  // Nearest whole interior pixel of a point in user units.
  QPoint toPixel(double x, double y) const;

  // --- image and colours --------------------------------------------------------
  const QImage& image() const;
  QColor backColour() const { settle(); return back_; }
  // A new background colour wipes the drawing to it.
  void setBackColour(const QColor& colour);
  // Wipes the drawing to the background colour; the current position goes home.
  void cls();

  // --- pen ------------------------------------------------------------------------
  QColor foreColour() const { settle(); return fore_; }
  void setForeColour(const QColor& colour) { settle(); fore_ = colour; }
  int drawWidth() const { settle(); return penWidth_; }
  void setDrawWidth(int pixels) { settle(); penWidth_ = pixels < 1 ? 1 : pixels; }
  PenStyle drawStyle() const { settle(); return penStyle_; }
  void setDrawStyle(PenStyle style) { settle(); penStyle_ = style; }
  DrawMode drawMode() const { settle(); return mode_; }
  void setDrawMode(DrawMode mode) { settle(); mode_ = mode; }
  FillStyle fillStyle() const { settle(); return fillStyle_; }
  void setFillStyle(FillStyle style) { settle(); fillStyle_ = style; }
  QColor fillColour() const { settle(); return fillColour_; }
  void setFillColour(const QColor& colour) { settle(); fillColour_ = colour; }

  // --- drawing in user units ----------------------------------------------------
  // A line in the pen colour, or in `colour`. A pen wider than one pixel draws
  // solid with round ends whatever its style.
  void line(double x1, double y1, double x2, double y2);
  void line(double x1, double y1, double x2, double y2, const QColor& colour);
  // A point: one pixel, or a round dot as wide as the pen.
  void pset(double x, double y);
  void pset(double x, double y, const QColor& colour);
  // A circle around (x, y) with radius r in x units, filled by the fill style.
  void circle(double x, double y, double r, const QColor& colour);
  // An arc from `start` to `end` radians, counter-clockwise in the plane.
  void arc(double x, double y, double r, const QColor& colour, double start, double end);

  // --- text --------------------------------------------------------------------------
  double currentX() const { settle(); return currentX_; }
  double currentY() const { settle(); return currentY_; }
  void setCurrentX(double x) { settle(); currentX_ = x; }
  void setCurrentY(double y) { settle(); currentY_ = y; }
  void setCurrentPosition(double x, double y) { settle(); currentX_ = x; currentY_ = y; }
  QString fontName() const { settle(); return fontName_; }
  double fontSize() const { settle(); return fontSize_; }
  bool fontBold() const { settle(); return fontBold_; }
  void setFontName(const QString& programFace) { settle(); fontName_ = programFace; }
  void setFontSize(double points) { settle(); fontSize_ = points; }
  void setFontBold(bool bold) { settle(); fontBold_ = bold; }
  // Writes the text in the pen colour with its top-left corner at the current
  // position, then moves to the start of the next line (or, with `endLine`
  // false, just past the text on the same line).
  void print(const QString& text, bool endLine = true);
  // Writes a number as the window prints one: a blank (or "-" when negative),
  // the number text of its magnitude and one blank, followed by `after`.
  void printNumber(double value, const QString& after = QString(), bool endLine = true);
  // Size of a text in the current font, in user units.
  double textWidth(const QString& text) const;
  double textHeight(const QString& text = QStringLiteral("X")) const;
  // The interior pixels that the letters of the text may cover when it is
  // written from (x, y) in user units: for keeping texts clear of each other.
  QRect textRect(double x, double y, const QString& text) const;

  // --- images over the drawing ----------------------------------------------------
  // A transparent child image laid over the drawing; never part of the image.
  QLabel* addOverlay(const QString& objectName, const QPixmap& pixmap);
  // Moves an overlay so that its top-left corner is at (x, y) in user units.
  void moveOverlay(QWidget* overlay, double x, double y);

  // --- drawing put off -------------------------------------------------------------
  // Runs `drawing`, which draws on this window, now if the window shows. A
  // hidden window keeps it until it is first needed, shown or used in any way
  // (its image read, its scale, pen or text asked or changed, a drawing): the
  // windows of a page's other tabs then cost neither time nor memory until the
  // student opens them. The drawing must begin by wiping the window and set all
  // that it uses, so that one put off replaces another put off before it.
  void drawWhenNeeded(std::function<void()> drawing);

  // --- a drawing kept as its recipe ----------------------------------------------------
  // Says that the window now shows just what `redraw` draws on it when run again:
  // `redraw` wipes the window first and draws only from what it holds itself.
  // The window then lets its image go once it has shown it, and makes it again
  // from the recipe when painted again (keeping it then), drawn on or read; the
  // pen, scale and text position stay as they are. A prepared plane costs no image this way until
  // the student draws on it. Any wiping or drawing ends the recipe.
  void keepRedrawable(std::function<void()> redraw);
  // Whether the window holds an image now (for measuring its memory).
  bool holdsImage() const { return !image_.isNull(); }

  // --- device-level painting --------------------------------------------------------
  // Paints straight onto the image in interior pixels, with the draw mode in force.
  // For the region fills, whose geometry is computed in pixels.
  void paintDevice(const std::function<void(QPainter&)>& paint);

 signals:
  void mouseDown(int button, int shift, float x, float y);
  void mouseMove(int buttons, int shift, float x, float y);
  void mouseUp(int button, int shift, float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The image follows the box's size at once, also while the box is hidden
  // (when Qt holds its resize event back until it is shown).
  void followSize() const;
  // Runs the drawing put off, if any.
  void settle() const {
    if (putOff_) runPutOff();
  }
  void runPutOff() const;
  const QSize& interior() const {
    followSize();
    return size_;
  }
  // The image to draw into: made, in the background colour or from the
  // recipe, on first need. Drawing into it ends the recipe.
  QImage& canvas() const;
  // Runs the recipe into a fresh image_, leaving the pen, scale and text as
  // they were.
  void renderRecipe() const;
  // Asks for a repaint of part of the interior (not while the recipe runs:
  // the picture it makes is already the one shown).
  void changed(const QRect& interiorArea);
  // Whether a circle of that centre and radius (device pixels) reaches the window.
  bool circleShows(QPointF centre, double radius) const;
  // A circle's centre and radius in device pixels, the current position moved
  // to its centre; false when it would not reach the window.
  bool placeCircle(double x, double y, double r, QPoint& centre, double& radius);
  void beginPainter(QPainter& painter);
  void endPainter(QPainter& painter, const QRect& touched);
  QPen strokePen(const QColor& colour) const;
  QFont currentFont() const;
  void printSmoothed(const QString& text, QFont font, QPoint baseline, const QRect& touched);
  QPointF eventPosition(const QPointF& widgetPos) const;
  static int shiftState(Qt::KeyboardModifiers modifiers);

  // Null while the window is blank (nothing drawn since it was made); size_ is
  // its interior all the same. A window of a page's tab that is never drawn on
  // costs no image.
  mutable QImage image_;
  mutable QSize size_{1, 1};
  mutable std::function<void()> putOff_;
  mutable std::function<void()> recipe_;
  mutable bool replaying_ = false;
  bool letGoOnceShown_ = false;
  QColor back_ = Qt::white;
  int border_ = 2;
  mutable float left_ = 0, top_ = 0, width_ = 1, height_ = 1;
  mutable bool pixelScale_ = true;

  QColor fore_ = Qt::black;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  DrawMode mode_ = DrawMode::Copy;
  FillStyle fillStyle_ = FillStyle::Transparent;
  QColor fillColour_ = Qt::black;

  double currentX_ = 0, currentY_ = 0;
  QString fontName_ = QStringLiteral("MS Sans Serif");
  double fontSize_ = 8.25;
  bool fontBold_ = false;
};

}  // namespace tarvelos::toolkit
