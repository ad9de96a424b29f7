#pragma once
// A fresh "INÍCIO" for each test, driven as a student would: tabs, boxes,
// buttons, and the mouse on the drawing windows at plane points.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <memory>

#include "pages/basics/form12.h"
#include "support/page_test.h"
#include "toolkit/palette.h"
#include "toolkit/picture_box.h"

namespace tarvelos::testing {

// The drawing window of each tab of INÍCIO, in the tabs' order.
inline constexpr int kWindowOfTab[] = {8, 3, 4, 5, 1, 2, 6, 7};

class Form12Test : public PageTest<pages::basics::Form12> {
 protected:
  using Form12 = pages::basics::Form12;
  using PictureBox = toolkit::PictureBox;

  void SetUp() override {
    // A whole "Definir i" in a fraction of a second.
    Form12::setFactorDeTempo(0.01);
    PageTest::SetUp();
    page->activar();
    processEvents();
  }
  void TearDown() override {
    esperarDefinirI();
    PageTest::TearDown();
    Form12::setFactorDeTempo(1);
  }

  PictureBox& picture(int n) const { return *child<PictureBox>(root(), QStringLiteral("Picture%1").arg(n)); }
  QTabBar* strip() const { return child<QTabBar>(root(), QStringLiteral("SSTab1")); }
  void tab(int k) const { strip()->setCurrentIndex(k); }
  bool visible(const QString& name) const { return child<QWidget>(root(), name)->isVisible(); }
  bool hidden(const QString& name) const { return child<QWidget>(root(), name)->isHidden(); }

  // The plane point where the window puts the pixel of (x, y): what a mouse
  // event there hands to the page, in single precision.
  static QPointF pointerAt(const PictureBox& box, double x, double y) {
    const QPointF p = box.toUser(QPointF(box.toPixel(x, y)));
    return {static_cast<float>(p.x()), static_cast<float>(p.y())};
  }

  void mouse(int n, QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held) const {
    PictureBox& box = picture(n);
    const QPointF at(box.toPixel(x, y) + QPoint(box.borderWidth(), box.borderWidth()));
    QMouseEvent event(type, at, box.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&box, &event);
  }
  void pressAt(int n, double x, double y, Qt::MouseButton button = Qt::LeftButton) const {
    mouse(n, QEvent::MouseButtonPress, x, y, button, button);
  }
  void moveTo(int n, double x, double y, Qt::MouseButtons held = Qt::LeftButton) const {
    mouse(n, QEvent::MouseMove, x, y, Qt::NoButton, held);
  }
  void releaseAt(int n, double x, double y, Qt::MouseButton button = Qt::LeftButton) const {
    mouse(n, QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
  }

  // Lets the timers and turns of "Definir i" run to their end.
  void esperarDefinirI() const {
    if (!page) return;
    QElapsedTimer clock;
    clock.start();
    while (page->definirIOcupado() && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(page->definirIOcupado()) << "Definir i did not end";
  }

  // No colour of the figures anywhere: the bare plane.
  static bool bare(const PictureBox& box) {
    for (int colour : {9, 10, 12, 13})
      if (countColour(box.image(), toolkit::paletteRgb(colour)) != 0) return false;
    return countColour(box.image(), toolkit::paletteRgb(0)) > 0;
  }
};

}  // namespace tarvelos::testing
