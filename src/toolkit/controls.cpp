/*
 * Builds a page's widgets: each make function names the new widget, applies a Look's font and
 * enabled-only text colour, and places it by its Twips rectangle, or by its corner alone for
 * auto-sized labels. Pictures pass through scaledPicture unless stretched into their place.
 * ImageOnShow delays drawing until its first show event. Picture buttons refit their caption font
 * to the room under the icon when the screen scale is not 1. Shapes go beneath their siblings.
 */
#include "toolkit/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/shape.h"

namespace tarvelos::toolkit {

namespace {

// Names the widget and returns the same pointer with its own type, so creating, naming and
// assigning fit in one expression.
template <typename W>
W* named(W* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

void place(QWidget* widget, Twips at) { placeTwips(widget, at.left, at.top, at.width, at.height); }

// Stretched, the label scales the original pixmap to its own size; otherwise scaledPicture gives
// the shown size and the label draws it unscaled.
void showPicture(QLabel* image, const QPixmap& picture, bool stretch) {
  image->setPixmap(stretch ? picture : scaledPicture(picture));
  image->setScaledContents(stretch);
}

// Draws its picture when it first shows.
class ImageOnShow : public QLabel {
 public:
  ImageOnShow(QWidget* parent, std::function<QPixmap()> draw) : QLabel(parent), draw_(std::move(draw)) {}

 protected:
  void showEvent(QShowEvent* event) override {
    if (draw_) {
      showPicture(this, draw_(), false);
      // Cleared after the first draw, so a later show after a hide keeps the picture and the
      // function's captures are released.
      draw_ = nullptr;
    }
    QLabel::showEvent(event);
  }

 private:
  std::function<QPixmap()> draw_;
};

// The room that a picture button leaves its caption: its inside less its
// frame, and under the picture with the style's few pixels around it.
QSize captionRoom(const QToolButton* button) {
  const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  // Example: a 60 x 50 button with a 1-pixel frame and a 32-pixel icon leaves 58 x (50 - 2 - 32 -
  // 4) = 58 x 12.
  return QSize(button->width() - 2 * frame, button->height() - 2 * frame - button->iconSize().height() - 4);
}

void styleText(QWidget* widget, const Look& look) {
  widget->setFont(mapFont(look.face, look.size, look.bold));
  setTextColour(widget, look.colour);
}

}  // namespace

void setTextColour(QWidget* widget, const QColor& colour) {
  // Enabled only: a disabled control keeps the style's grey, so that a student
  // sees which button cannot be pressed.
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, colour);
    palette.setColor(group, QPalette::Text, colour);
    palette.setColor(group, QPalette::ButtonText, colour);
  }
  widget->setPalette(palette);
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, Twips at,
                     const Look& look) {
  auto* frame = named(new QGroupBox(caption, parent), name);
  styleText(frame, look);
  place(frame, at);
  return frame;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, Twips at, const Look& look) {
  auto* label = named(new QLabel(text, parent), name);
  styleText(label, look);
  label->setAlignment(look.align);
  label->setWordWrap(look.wrap);
  if (look.border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
  place(label, at);
  return label;
}

QLabel* makeAutoLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                      const Look& look) {
  auto* label = named(new QLabel(text, parent), name);
  styleText(label, look);
  label->setAlignment(look.align);
  // Sized after the font is set, so the size fits the styled text; the label is then only moved,
  // never resized.
  label->adjustSize();
  moveTwips(label, left, top);
  return label;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& text, Twips at,
                       const Look& look) {
  auto* box = named(new QLineEdit(text, parent), name);
  styleText(box, look);
  box->setAlignment(look.align);
  place(box, at);
  return box;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, Twips at,
                        const QString& tooltip, const Look& look) {
  auto* button = named(new QPushButton(caption, parent), name);
  styleText(button, look);
  if (!tooltip.isEmpty()) button->setToolTip(tooltip);
  place(button, at);
  return button;
}

QToolButton* makePictureButton(QWidget* parent, const QString& name, const QPixmap& picture,
                               const QString& caption, Twips at, const QString& tooltip,
                               const Look& captionLook) {
  auto* button = named(new QToolButton(parent), name);
  // The icon size follows the scaled pixmap, so the button draws it at that size, not the style's
  // default icon size.
  const QPixmap shown = scaledPicture(picture);
  button->setIcon(QIcon(shown));
  button->setIconSize(shown.size());
  if (!caption.isEmpty()) {
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Only a captioned button takes the Look's font and colour.
    styleText(button, captionLook);
  } else {
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
  if (!tooltip.isEmpty()) button->setToolTip(tooltip);
  place(button, at);
  // captionRoom reads the size that place just set, so this must follow it; at scale 1.0 the
  // Look's font stays as is.
  if (!caption.isEmpty() && screenScale() != 1.0) {
    // The style cuts a caption wider than the button's inside down to its two
    // ends, and one lower than the room under the picture at its foot; a
    // caption whose font stops shrinking before the button does gets the
    // largest smaller font that keeps it whole.
    button->setFont(fittedFont(captionLook.face, captionLook.size, captionLook.bold, caption,
                               captionRoom(button)));
  }
  return button;
}

QLabel* makeImage(QWidget* parent, const QString& name, const QPixmap& picture, Twips at, bool stretch) {
  auto* image = named(new QLabel(parent), name);
  showPicture(image, picture, stretch);
  place(image, at);
  return image;
}

QLabel* makeImageOnShow(QWidget* parent, const QString& name, std::function<QPixmap()> draw, Twips at) {
  auto* image = named(new ImageOnShow(parent, std::move(draw)), name);
  place(image, at);
  return image;
}

Shape* makeShape(QWidget* parent, const QString& name, Twips at, const QColor& border, int borderWidth) {
  auto* shape = named(new Shape(parent), name);
  shape->setBorderColour(border);
  shape->setBorderWidth(borderWidth);
  place(shape, at);
  // Lowered beneath its siblings, so the other controls draw over the shape.
  shape->lower();
  return shape;
}

}  // namespace tarvelos::toolkit
