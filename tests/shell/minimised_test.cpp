// Window managers draw a minimise button on every window, whatever the program
// asks. A window minimised with it is never lost: asked for again from a menu it
// comes back restored, on top and active, as it was; the start page does not
// stay minimised at all.

#include <QApplication>
#include <QPointer>

#include "shell/navigation.h"
#include "shell/picture_pager.h"
#include "shell_fixture.h"
#include "support/driving.h"

namespace tarvelos::testing {
namespace {

class MinimisedTest : public ShellTest {
 protected:
  static void minimise(QWidget* window) {
    window->showMinimized();
    settle();
  }
  static void expectBackOnTop(QWidget* window) {
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), window);
  }
};

TEST_F(MinimisedTest, APageAskedForAgainComesBackAsItWas) {
  // A page that closes and the product page, which only hides; asked for from
  // the start page's menu and from another page's.
  useTestPage("Form4");
  useTestPage("Form1");
  useTestPage("Form13");
  for (auto [caption, form] : {std::pair{"Soma", "Form4"}, std::pair{"Produto", "Form1"}}) {
    SCOPED_TRACE(form);
    choose(start.get(), caption);
    QPointer<TestPage> shown = testPage(form);
    ASSERT_TRUE(shown);
    type(shown, "Caixa", "7-i");
    minimise(shown);
    ASSERT_TRUE(shown->isMinimized());

    choose(start.get(), caption);
    ASSERT_EQ(testPage(form), shown);
    expectBackOnTop(shown);
    EXPECT_EQ(shown->caixa->text(), "7-i");
    EXPECT_EQ(shown->loads, 1);
    choose(shown, "Fechar esta página");
  }

  // A page minimised under another page's menu: that page's entry for it.
  choose(start.get(), "Produto");
  QPointer<TestPage> produto = testPage("Form1");
  choose(start.get(), "Regiões 2");
  minimise(produto);
  choose(page("Form13"), "Produto");  // leaves "REGIÕES 2" for the product page
  ASSERT_EQ(testPage("Form1"), produto);
  expectBackOnTop(produto);
  EXPECT_EQ(produto->caixa->text(), "7-i");
}

TEST_F(MinimisedTest, AViewerAskedForAgainComesBackAtItsPage) {
  useTestPage("Form11");
  choose(start.get(), "Forma trigonométrica");
  for (const char* caption : {"Instruções", "Comentários"}) {
    SCOPED_TRACE(caption);
    choose(page("Form11"), caption);
    auto* viewer = qobject_cast<shell::PaginadorDeImagens*>(QApplication::activeWindow());
    ASSERT_NE(viewer, nullptr);
    press(viewer, "SetaD");
    const int at = viewer->paginaAtual();
    minimise(viewer);
    ASSERT_TRUE(viewer->isMinimized());

    choose(page("Form11"), caption);
    expectBackOnTop(viewer);
    EXPECT_EQ(viewer->paginaAtual(), at);
  }
}

TEST_F(MinimisedTest, AClosingViewerGivesTheActivationToAWindowOnTheScreen) {
  useTestPage("Form4");
  choose(start.get(), "Soma");
  choose(page("Form4"), "Comentários");
  QWidget* viewer = QApplication::activeWindow();
  ASSERT_NE(viewer, nullptr);
  minimise(page("Form4"));
  const int activations = testPage("Form4")->activations;

  press(viewer, "Command3");
  settle();
  EXPECT_EQ(QApplication::activeWindow(), start.get());
  EXPECT_TRUE(page("Form4")->isMinimized());
  EXPECT_EQ(testPage("Form4")->activations, activations);
}

TEST_F(MinimisedTest, TheStartPageDoesNotStayMinimised) {
  choose(start.get(), "Comentários");
  start->activateWindow();
  settle();
  start->showMinimized();
  ASSERT_TRUE(start->isMinimized());
  settle();  // the window manager's state change done, the page comes back
  expectBackOnTop(start.get());
  EXPECT_EQ(visibleWindows(), (QStringList{"Form6", "Form8"}));
}

}  // namespace
}  // namespace tarvelos::testing
