#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "toolkit/controls.h"

namespace {

using namespace tarvelos::toolkit;

// A control keeps its own text colour while enabled and takes the style's grey
// when disabled, so that a step that cannot be pressed looks so.
TEST(Controls, DisabledButtonsAndCaptionsAreGrey) {
  QWidget parent;
  Look look;
  look.colour = QColor(0, 0, 255);
  QPushButton* step = makeButton(&parent, QStringLiteral("Passo1"), QStringLiteral("1"), {0, 0, 315, 315});
  QToolButton* dados = makePictureButton(&parent, QStringLiteral("Dados"), QPixmap(16, 16), QStringLiteral("Dados"),
                                         {0, 0, 735, 735});
  QLabel* label = makeLabel(&parent, QStringLiteral("Label1"), QStringLiteral("z ="), {0, 0, 600, 300}, look);
  for (QWidget* w : {static_cast<QWidget*>(step), static_cast<QWidget*>(dados), static_cast<QWidget*>(label)}) {
    const QPalette& p = w->palette();
    const QPalette::ColorRole role = w == label ? QPalette::WindowText : QPalette::ButtonText;
    const QColor own = w == label ? look.colour : QColor(Qt::black);
    EXPECT_EQ(p.color(QPalette::Active, role), own) << w->objectName().toStdString();
    EXPECT_EQ(p.color(QPalette::Inactive, role), own) << w->objectName().toStdString();
    EXPECT_NE(p.color(QPalette::Disabled, role), own) << w->objectName().toStdString();
  }
}

}  // namespace
