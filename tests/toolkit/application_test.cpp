// What escapes a handler stops at the application: shown in the expression
// error box, told to the observer, and the window goes on working.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <stdexcept>

#include "interpreter/errors.h"
#include "support/driving.h"
#include "support/recorders.h"
#include "toolkit/application.h"

namespace {

using tarvelos::testing::expressionError;
using tarvelos::toolkit::Aplicacao;
using tarvelos::toolkit::ErroEscapado;
using tarvelos::toolkit::MessageBox;

// Watches the escapes for one test instead of failing on them.
class Escapes : public ::testing::Test {
 protected:
  void SetUp() override {
    // observarErros returns the observer it replaces; keeping it lets TearDown restore the one
    // installed by the test main, which fails tests.
    previous_ = Aplicacao::observarErros([this](const ErroEscapado& e) { caught.push_back(e); });
  }
  void TearDown() override { Aplicacao::observarErros(previous_); }

  std::vector<ErroEscapado> caught;
  // Declared as a member so boxes are recorded for the whole test.
  tarvelos::testing::RecordingBoxes boxes;

 private:
  Aplicacao::Observador previous_;
};

TEST_F(Escapes, AnErrorLeavingASlotIsShownAndTheButtonStillWorks) {
  QPushButton button(QStringLiteral("Calcular"));
  button.setObjectName(QStringLiteral("Calcular22"));
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    // The first two clicks throw and the third does not, showing that the button still works after
    // an escape.
    if (++clicks < 3) tarvelos::raiseOverflow();
  });
  button.show();
  // The count is program-wide, so only its change over this test is checked.
  const int before = Aplicacao::errosApanhados();
  for (int k = 0; k < 3; ++k) {
    QTest::mouseClick(&button, Qt::LeftButton);
    tarvelos::testing::processEvents();
  }
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(Aplicacao::errosApanhados() - before, 2);
  ASSERT_EQ(caught.size(), 2u);
  EXPECT_EQ(caught[0].descricao, QStringLiteral("Capacidade excedida"));
  EXPECT_TRUE(caught[0].origem.contains(QStringLiteral("Calcular22"))) << caught[0].origem.toStdString();
  // Each click is processed on its own, so each escape shows its own box.
  EXPECT_EQ(boxes.take(), (std::vector<MessageBox>(2, expressionError(QStringLiteral("Capacidade excedida")))));
  // The release reached the button despite the throw, so it is not left pressed.
  EXPECT_FALSE(button.isDown()) << "the press ended";
}

TEST_F(Escapes, TimersAndForeignErrorsToo) {
  QTimer timer;
  timer.setSingleShot(true);
  // An exception not raised by the program is described as "Erro desconhecido.", with its own
  // message in origem.
  QObject::connect(&timer, &QTimer::timeout, [] { throw std::runtime_error("not ours"); });
  timer.start(0);
  tarvelos::testing::processEvents();
  tarvelos::testing::processEvents();
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_EQ(caught[0].descricao, QStringLiteral("Erro desconhecido."));
  EXPECT_TRUE(caught[0].origem.contains(QStringLiteral("not ours")));
  EXPECT_EQ(boxes.take(), (std::vector{expressionError(QStringLiteral("Erro desconhecido."))}));
}

TEST_F(Escapes, FailuresBeforeTheBoxShowsMakeOneBox) {
  QObject receiver;
  for (int k = 0; k < 3; ++k)
    QMetaObject::invokeMethod(&receiver, [] { tarvelos::raiseDivisionByZero(); }, Qt::QueuedConnection);
  // sendPostedEvents delivers only events already posted. The three calls therefore run and are
  // observed, but no box has been shown yet; the next processEvents then shows a single box for
  // all three.
  QCoreApplication::sendPostedEvents();  // the three calls, not yet the box
  EXPECT_EQ(caught.size(), 3u);
  tarvelos::testing::processEvents();
  EXPECT_EQ(boxes.take(), (std::vector{expressionError(QStringLiteral("Divisão por zero"))}));
}

}  // namespace
