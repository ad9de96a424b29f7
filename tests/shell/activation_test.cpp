#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>

#include "shell/navigation.h"
#include "shell/picture_pager.h"
#include "shell_fixture.h"
#include "support/driving.h"

namespace tarvelos::testing {
namespace {

class ActivationTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    useTestPage("Form13");
    useTestPage("Form4");
    choose(start.get(), "Regiões 2");
    regioes = testPage("Form13");
    ASSERT_NE(regioes, nullptr);
  }

  // The student clicks a window: the platform makes it the active one.
  static void click(QWidget* window) {
    window->activateWindow();
    settle();
  }

  QPointer<TestPage> regioes;
};

TEST_F(ActivationTest, FirstShowingLoadsThenActivatesOnce) {
  EXPECT_EQ(regioes->log, (QStringList{"load", "activate"}));
  EXPECT_EQ(QApplication::activeWindow(), regioes);
  click(regioes);  // already the active window: nothing new
  EXPECT_EQ(regioes->activations, 1);
}

TEST_F(ActivationTest, RunsComingFromAnotherWindowOfTheProgram) {
  choose(start.get(), "Soma");  // another page over it
  click(regioes);
  EXPECT_EQ(regioes->activations, 2);
  click(start.get());  // the start page
  click(regioes);
  EXPECT_EQ(regioes->activations, 3);

  choose(regioes, "Instruções");  // a viewer over it, clicked away from and closed
  auto* viewer = qobject_cast<shell::PaginadorDeImagens*>(QApplication::activeWindow());
  ASSERT_NE(viewer, nullptr);
  click(regioes);
  EXPECT_EQ(regioes->activations, 4);
  click(viewer);
  press(viewer, "Command3");
  settle();
  EXPECT_EQ(QApplication::activeWindow(), regioes);
  EXPECT_EQ(regioes->activations, 5);

  // Closing the page over it gives it the activation back.
  choose(start.get(), "Soma");
  choose(page("Form4"), "Fechar esta página");
  EXPECT_EQ(QApplication::activeWindow(), regioes);
  EXPECT_EQ(regioes->activations, 6);
}

TEST_F(ActivationTest, DoesNotRunAfterADialogOrAnotherApplication) {
  // A message box closing over the page.
  QMessageBox box(QMessageBox::Information, "Tarvelos", "O tamanho da letra não está entre os limites possíveis");
  box.show();
  click(&box);
  EXPECT_EQ(QApplication::activeWindow(), &box);
  box.hide();
  click(regioes);
  EXPECT_EQ(regioes->activations, 1);

  // Any other dialog (the colour dialog is one).
  QDialog dialog;
  dialog.show();
  click(&dialog);
  dialog.hide();
  click(regioes);
  EXPECT_EQ(regioes->activations, 1);

  // The student goes to another application and comes back.
  QApplication::setActiveWindow(nullptr);
  settle();
  EXPECT_EQ(QApplication::activeWindow(), nullptr);
  click(regioes);
  EXPECT_EQ(regioes->activations, 1);
}

TEST_F(ActivationTest, NothingRunsWhileTheProgramEnds) {
  choose(regioes, "Comentários");  // the viewer is the active window
  const QPointer<QWidget> viewer = QApplication::activeWindow();
  int activationsAtQuit = -1;
  shell::setQuitHook([&] {
    QApplication::processEvents();  // whatever the platform does as the windows go
    activationsAtQuit = regioes ? regioes->activations : -1;
  });
  const int before = regioes->activations;
  choose(qobject_cast<QMainWindow*>(start.get()), "Abandonar o programa");
  shell::setQuitHook([this] { ++quits; });
  EXPECT_EQ(activationsAtQuit, before);
  settle();
  EXPECT_TRUE(viewer.isNull());
}

}  // namespace
}  // namespace tarvelos::testing
