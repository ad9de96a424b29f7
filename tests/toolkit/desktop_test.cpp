#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include "toolkit/desktop.h"
#include "toolkit/message_boxes.h"

namespace {

using namespace tarvelos::toolkit;

// Enter and keypad Enter press the focused button, as Space does; a disabled
// button stays unpressed and other keys go on as before.
TEST(Desktop, EnterPressesTheFocusedButton) {
  qApp->installEventFilter(enterPressesButtons());
  QWidget window;
  auto* step = new QPushButton(QStringLiteral("1"), &window);
  auto* dados = new QToolButton(&window);
  dados->setFocusPolicy(Qt::StrongFocus);
  dados->move(0, 40);
  window.show();
  int steps = 0, datas = 0;
  QObject::connect(step, &QPushButton::clicked, [&] { ++steps; });
  QObject::connect(dados, &QToolButton::clicked, [&] { ++datas; });

  step->setFocus();
  QTest::keyClick(step, Qt::Key_Return);
  QTRY_COMPARE(steps, 1);
  QTest::keyClick(step, Qt::Key_Enter, Qt::KeypadModifier);
  QTRY_COMPARE(steps, 2);
  QTest::keyClick(step, Qt::Key_Space);
  QTRY_COMPARE(steps, 3);

  dados->setFocus();
  QTest::keyClick(dados, Qt::Key_Return);
  QTRY_COMPARE(datas, 1);

  step->setFocus();
  step->setEnabled(false);
  QTest::keyClick(step, Qt::Key_Return);
  QTest::qWait(250);
  EXPECT_EQ(steps, 3);
  qApp->removeEventFilter(enterPressesButtons());
}

// Qt's own dialogs and standard buttons read Portuguese.
TEST(Desktop, QtsOwnTextsInPortuguese) {
  ASSERT_TRUE(loadQtPortuguese(*qApp)) << "Qt's Portuguese catalogues (qt6-translations-l10n) are missing";
  EXPECT_NE(QCoreApplication::translate("QColorDialog", "Select Color"), QStringLiteral("Select Color"));
  EXPECT_NE(QCoreApplication::translate("QColorDialog", "&Basic colors"), QStringLiteral("&Basic colors"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
}

// A box is at least as wide as its title needs, however short its text.
TEST(Desktop, MessageBoxesAreWideEnoughForTheirTitle) {
  for (const QString& title : {QStringLiteral("Números Tarvelos"), QStringLiteral("Tarvelos")}) {
    const auto box = buildMessageBox({QStringLiteral("Erro"), title, BoxIcon::Information});
    box->show();
    EXPECT_GE(box->width(), widthForTitle(title)) << title.toStdString();
    EXPECT_EQ(box->windowTitle(), title);
    box->hide();
  }
  EXPECT_GT(widthForTitle(QStringLiteral("Números Tarvelos")), widthForTitle(QStringLiteral("Tarvelos")));
}

}  // namespace
