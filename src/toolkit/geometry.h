#pragma once
// Window and control geometry is given in twips; the screen works in pixels at
// 96 dpi, which is 15 twips to the pixel.

#include <QRect>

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

// Places a control inside its parent at a position and size in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

// Moves a control to a position in twips, keeping its size.
void moveTwips(QWidget* widget, int left, int top);

}  // namespace tarvelos::toolkit
