#pragma once
// Driving a window as a student would: find a control by its name, type into a
// box, press a button; and looking at a drawing window's persistent image.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QRgb>
#include <QString>
#include <QWidget>

#include "toolkit/picture_box.h"

namespace tarvelos::testing {

// The descendant of `root` with this objectName; fails the test when missing.
template <typename T = QWidget>
T* child(QWidget* root, const QString& name) {
  T* found = root->findChild<T*>(name);
  EXPECT_NE(found, nullptr) << "no " << name.toStdString() << " under "
                            << root->objectName().toStdString();
  return found;
}

// Replaces a box's text as typing would.
void type(QWidget* root, const QString& box, const QString& text);
// Clicks a button (enabled buttons only react, as on screen).
void press(QWidget* root, const QString& button);
QString textOf(QWidget* root, const QString& control);  // a label's or a box's text

// The colour of the persistent image at a plane point, and whether a colour
// shows anywhere within `radius` pixels of it.
QRgb pixelAt(const toolkit::PictureBox& box, double x, double y);
bool colourNear(const toolkit::PictureBox& box, double x, double y, QRgb colour, int radius = 1);
// How many pixels of the image have this colour.
int countColour(const QImage& image, QRgb colour);

// Lets pending events (repaints, timers at zero) run.
void processEvents();

}  // namespace tarvelos::testing
