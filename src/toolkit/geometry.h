#pragma once
// Window and control geometry is given in twips; the screen works in pixels at
// 96 dpi, which is 15 twips to the pixel.

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace tarvelos::toolkit {

inline constexpr int kTwipsPerPixel = 15;

// The factor by which the whole interface is shown smaller on a screen whose
// available area cannot hold the windows at their standard size. It is 1 on
// every screen large enough; decided once at start-up, before any window exists.
double screenScale();
void setScreenScale(double factor);

// Nearest whole pixel of a length or position in twips, at the screen scale.
int twips(int value);

QRect twipsRect(int left, int top, int width, int height);

// --- fitting the program's windows to the screen ------------------------------

// The room that a window manager takes around a window (title bar and borders),
// in pixels at every scale. No frame is known before a window is first shown, so
// a common one is counted.
struct Decoration {
  int width = 4;
  int height = 30;
};

// A window at the standard size: where its frame stands and the size of what
// lies inside the frame, in pixels.
struct StandardWindow {
  QPoint place;
  QSize size;
};

struct ScreenFit {
  double scale = 1.0;
  // The screen's available area; null when there is no screen to fit to (the
  // offscreen platform), and places then stay as they are given.
  QRect available;
  Decoration decoration;

  // Where a window stands whose place and inside size (both already at the
  // scale) are these: moved up, or left, as far as it needs to lie inside the
  // available area, and never above or left of it.
  QPoint place(QPoint standard, QSize size) const;
};

// The factor and the places for an available area: 1 where every window fits
// at the standard size, else the largest factor (in hundredths) at which the
// tallest (and widest) window fits.
ScreenFit fitToScreen(const QRect& available, const std::vector<StandardWindow>& windows,
                      Decoration decoration = {});

// The fit in force: chosen once at start-up, before any window exists (factor 1
// and no screen until then). Setting it sets screenScale().
const ScreenFit& screenFit();
void setScreenFit(const ScreenFit& fit);

// The place of a window on the screen under the fit in force.
QPoint placeOnScreen(QPoint standard, QSize size);

// A picture drawn at the standard size, as it is shown at the screen scale.
QPixmap scaledPicture(const QPixmap& picture);

// Places a control inside its parent at a position and size in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

// Moves a control to a position in twips, keeping its size.
void moveTwips(QWidget* widget, int left, int top);

}  // namespace tarvelos::toolkit
