#pragma once
// Building a page's controls as the program lays them out: each with its name,
// its place and size in twips, its font, colour and alignment.

#include <QColor>
#include <QPixmap>
#include <QString>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace tarvelos::toolkit {

class Shape;

// Place and size in twips, relative to the parent control.
struct Twips {
  int left;
  int top;
  int width;
  int height;
};

// Font, text colour, alignment and border of a control.
struct Look {
  QString face = QStringLiteral("MS Sans Serif");
  double size = 8.25;
  bool bold = false;
  QColor colour = Qt::black;
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
  bool border = false;   // a single flat border around a label
  bool wrap = true;      // labels break their text into lines
};

// A frame with its caption on the border.
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, Twips at,
                     const Look& look = {});

// A label of a fixed size.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, Twips at,
                  const Look& look = {});
// A label sized to its text, with its top-left corner at (left, top) twips.
QLabel* makeAutoLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                      const Look& look = {});

// A single-line text box.
QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& text, Twips at,
                       const Look& look = {});

// A command button with a caption.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, Twips at,
                        const QString& tooltip = QString(), const Look& look = {});

// A button showing a picture above a small caption (or the picture alone when
// the caption is empty).
QToolButton* makePictureButton(QWidget* parent, const QString& name, const QPixmap& picture,
                               const QString& caption, Twips at, const QString& tooltip = QString(),
                               const Look& captionLook = {QStringLiteral("MS Serif"), 6});

// An image control showing a picture (scaled into its place when `stretch`).
QLabel* makeImage(QWidget* parent, const QString& name, const QPixmap& picture, Twips at,
                  bool stretch = false);

// An image control whose picture is drawn the first time the control shows:
// a page's panels of the tabs it never opens cost neither time nor memory.
QLabel* makeImageOnShow(QWidget* parent, const QString& name, std::function<QPixmap()> draw, Twips at);

// A shape of a border colour and width.
Shape* makeShape(QWidget* parent, const QString& name, Twips at, const QColor& border, int borderWidth);

// Sets a control's text colour.
void setTextColour(QWidget* widget, const QColor& colour);

}  // namespace tarvelos::toolkit
