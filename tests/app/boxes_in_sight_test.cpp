// A box or dialog waits for the student's answer, and the whole program waits
// with it. Window managers draw a minimise button on it all the same, and take
// the page under it down with it: minimised, box and page come back at once,
// the box on top and active, and the page keeps all it held.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/startup.h"
#include "shell/navigation.h"
#include "shell/page_window.h"
#include "shell/program_state.h"
#include "shell/start_page.h"
#include "support/driving.h"
#include "toolkit/picture_box.h"

namespace tarvelos::testing {
namespace {

class BoxesStayInSight : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { app::setUpProgram(*qApp); }
  void SetUp() override {
    shell::reiniciarEstado();
    shell::setQuitHook([] {});
    start = std::make_unique<shell::StartPage>();
    start->show();
    start->activateWindow();
    settle();
  }
  void TearDown() override {
    shell::abandonarPrograma();
    settle();
    start.reset();
    shell::setQuitHook(nullptr);
  }

  static void settle() {
    for (int k = 0; k < 3; ++k) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QApplication::processEvents();
    }
  }

  shell::PageWindow* open(const QString& formName) {
    shell::PageWindow* page = shell::mostrarPagina(formName);
    settle();
    return page;
  }

  // Presses `button` on the page; while the box or dialog it opens waits,
  // `meanwhile` runs, then the box is answered (OK, or the dialog cancelled).
  // Returns whether a box or dialog opened at all.
  static bool pressAndThen(QWidget* page, const QString& button, const std::function<void(QWidget*)>& meanwhile) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
      QPointer<QWidget> box = QApplication::activeModalWidget();
      if (!box) return;
      opened = true;
      meanwhile(box);
      if (auto* message = qobject_cast<QMessageBox*>(box.data()))
        message->button(QMessageBox::Ok)->click();
      else if (auto* dialog = qobject_cast<QDialog*>(box.data()))
        dialog->reject();
    });
    press(page, button);
    return opened;
  }

  // The window manager's minimise button on each of `windows`, which it takes
  // down together, handing the activation to the window it leaves on the
  // screen, the start page. Then every window of the program must be in sight,
  // the box on top and active.
  void minimise(std::initializer_list<QWidget*> windows, QWidget* box, QWidget* page) {
    start->activateWindow();
    QApplication::processEvents();
    for (QWidget* w : windows) w->showMinimized();
    settle();
    for (QWidget* w : {page, box, static_cast<QWidget*>(start.get())}) {
      SCOPED_TRACE(w->objectName().toStdString());
      EXPECT_FALSE(w->isMinimized());
      EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(QApplication::activeModalWidget(), box) << "the box still waits";
    EXPECT_EQ(QApplication::activeWindow(), box);
  }

  std::unique_ptr<shell::StartPage> start;
};

TEST_F(BoxesStayInSight, ANoticeComesBackWithItsPage) {
  shell::PageWindow* soma = open(QStringLiteral("Form4"));
  type(soma, QStringLiteral("Zum"), QString());
  type(soma, QStringLiteral("Zdois"), QStringLiteral("2+3i"));
  QString shown;
  EXPECT_TRUE(pressAndThen(soma, QStringLiteral("Continuar14"), [&](QWidget* box) {
    shown = qobject_cast<QMessageBox*>(box)->text();
    minimise({box, soma}, box, soma);  // the box's button: the page goes too
    minimise({soma}, box, soma);       // the page's button
  }));
  EXPECT_EQ(shown, QStringLiteral("Deve escrever um número complexo."));
  settle();
  EXPECT_FALSE(soma->isMinimized());
  EXPECT_EQ(textOf(soma, QStringLiteral("Zdois")), QStringLiteral("2+3i"));
}

TEST_F(BoxesStayInSight, AnErrorBoxComesBackWithItsPage) {
  shell::PageWindow* divisao = open(QStringLiteral("Form3"));
  type(divisao, QStringLiteral("Zquatro"), QStringLiteral("2+"));
  QString shown;
  EXPECT_TRUE(pressAndThen(divisao, QStringLiteral("Dados10"), [&](QWidget* box) {
    shown = qobject_cast<QMessageBox*>(box)->text();
    minimise({divisao}, box, divisao);
  }));
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Erro na expressão\n\n"))) << shown.toStdString();
  EXPECT_EQ(textOf(divisao, QStringLiteral("Zquatro")), QStringLiteral("2+"));
}

TEST_F(BoxesStayInSight, TheColourDialogComesBackWithItsPage) {
  shell::PageWindow* regioes = open(QStringLiteral("Form13"));
  EXPECT_TRUE(pressAndThen(regioes, QStringLiteral("CorDoFundo"), [&](QWidget* dialog) {
    EXPECT_NE(qobject_cast<QColorDialog*>(dialog), nullptr);
    minimise({dialog, regioes}, dialog, regioes);
    minimise({regioes}, dialog, regioes);
  }));
}

// The page under the box is not left and come back to: "REGIÕES 2", which
// wipes its drawing when the student comes back to it, keeps its region.
TEST_F(BoxesStayInSight, ThePageUnderTheBoxKeepsItsDrawing) {
  shell::PageWindow* regioes = open(QStringLiteral("Form13"));
  press(regioes, QStringLiteral("Command2"));  // "<"
  press(regioes, QStringLiteral("Command6"));  // the disc |z - z1| < r
  auto& janela = *child<toolkit::PictureBox>(regioes, QStringLiteral("Picture1"));
  const QImage drawn = janela.image().copy();
  type(regioes, QStringLiteral("Zdois"), QString());
  EXPECT_TRUE(pressAndThen(regioes, QStringLiteral("Command6"), [&](QWidget* box) {
    minimise({box, regioes}, box, regioes);
  }));
  // The box answered, the window manager gives the activation back to the page.
  regioes->activateWindow();
  settle();
  EXPECT_EQ(QApplication::activeWindow(), regioes);
  EXPECT_EQ(janela.image(), drawn);
}

}  // namespace
}  // namespace tarvelos::testing
