/*
 * Drives navigation between topic pages through their menu entries and checks which windows
 * survive each step. Tests swap pages for TestPage through useTestPage, trigger entries with
 * choose, which settles so that windows the program discarded are deleted, and then read the open
 * pages back with page and testPage, which return null once a page is gone. A QPointer held across
 * a step shows a destroyed page as isNull. The box text tells a fresh page, loaded with "2+3i",
 * from a kept one that still holds what was typed.
 */
#include <QApplication>
#include <QPointer>

#include "shell/navigation.h"
#include "shell/picture_pager.h"
#include "shell_fixture.h"
#include "support/driving.h"

namespace tarvelos::testing {
namespace {

using NavigationTest = ShellTest;

TEST_F(NavigationTest, PageChangeReplacesThePageAndDiscardsIt) {
  useTestPage("Form4");
  useTestPage("Form1");
  choose(start.get(), "Soma");
  QPointer<TestPage> soma = testPage("Form4");
  ASSERT_TRUE(soma);
  type(soma, "Caixa", "1-i");

  choose(soma, "Produto");
  // The page change deletes the old page; the QPointer is null here because choose settled the
  // deferred deletions.
  EXPECT_TRUE(soma.isNull());
  EXPECT_EQ(page("Form4"), nullptr);
  ASSERT_NE(testPage("Form1"), nullptr);
  EXPECT_EQ(QApplication::activeWindow(), page("Form1"));
  EXPECT_EQ(visibleWindows(), (QStringList{"Form1", "Form8"}));

  // Back on the sum page: in its initial state.
  choose(page("Form1"), "Soma");
  ASSERT_NE(testPage("Form4"), nullptr);
  // "2+3i" is what TestPage::carregar writes, so this is a new page, loaded once, and not the
  // discarded one.
  EXPECT_EQ(testPage("Form4")->caixa->text(), "2+3i");
  EXPECT_EQ(testPage("Form4")->loads, 1);
  EXPECT_EQ(visibleWindows(), (QStringList{"Form4", "Form8"}));
}

TEST_F(NavigationTest, ProductPageIsOnlyHiddenByFecharAndComesBackAsItWas) {
  useTestPage("Form1");
  useTestPage("Form4");
  choose(start.get(), "Produto");
  QPointer<TestPage> produto = testPage("Form1");
  ASSERT_TRUE(produto);
  type(produto, "Caixa", "5i");

  choose(produto, "Fechar esta página");
  ASSERT_TRUE(produto);
  EXPECT_FALSE(produto->isVisible());
  // The page is hidden, not closed: paginaAberta still finds the same instance.
  EXPECT_EQ(page("Form1"), produto);
  EXPECT_EQ(visibleWindows(), QStringList{"Form8"});
  EXPECT_EQ(QApplication::activeWindow(), start.get());

  // From the start page's menu, and from another page's menu: as it was left.
  choose(start.get(), "Produto");
  EXPECT_EQ(testPage("Form1"), produto);
  EXPECT_TRUE(produto->isVisible());
  EXPECT_EQ(produto->caixa->text(), "5i");
  choose(produto, "Fechar esta página");
  choose(start.get(), "Soma");
  choose(page("Form4"), "Produto");
  EXPECT_EQ(testPage("Form1"), produto);
  EXPECT_EQ(produto->caixa->text(), "5i");
  // The page was shown twice more but loaded only once, so showing a hidden page does not run the
  // load handler again.
  EXPECT_EQ(produto->loads, 1);

  // Leaving it through a page entry discards it, like any other page.
  choose(produto, "Soma");
  EXPECT_TRUE(produto.isNull());
  choose(page("Form4"), "Produto");
  ASSERT_NE(testPage("Form1"), nullptr);
  EXPECT_EQ(testPage("Form1")->caixa->text(), "2+3i");
}

TEST_F(NavigationTest, FecharClosesEveryOtherPage) {
  for (const shell::PageInfo& info : shell::topicPages()) {
    // Pages that hide on close are covered by the product page test above; this loop takes only
    // the pages that are discarded.
    if (info.hidesOnClose) continue;
    SCOPED_TRACE(info.formName.toStdString());
    useTestPage(info.formName);
    QPointer<shell::PageWindow> shown = shell::mostrarPagina(info.formName);
    settle();
    type(shown, "Caixa", "9");
    choose(shown, "Fechar esta página");
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(page(info.formName), nullptr);
    EXPECT_EQ(visibleWindows(), QStringList{"Form8"});
    EXPECT_EQ(QApplication::activeWindow(), start.get());

    shell::mostrarPagina(info.formName);
    settle();
    // Reopened after Fechar, the page is a fresh one: the typed 9 is gone and the load text is
    // back.
    EXPECT_EQ(testPage(info.formName)->caixa->text(), "2+3i");
    choose(page(info.formName), "Fechar esta página");
  }
}

TEST_F(NavigationTest, ViewersStayOpenThroughPageChangesAndClosing) {
  choose(start.get(), "Forma trigonométrica");
  choose(page("Form11"), "Comentários");
  auto* comentarios = qobject_cast<shell::PaginadorDeImagens*>(QApplication::activeWindow());
  ASSERT_NE(comentarios, nullptr);
  EXPECT_EQ(comentarios->objectName(), "Form6");
  press(comentarios, "SetaD");
  press(comentarios, "SetaD");

  choose(page("Form11"), "Soma");
  choose(page("Form4"), "Fechar esta página");
  EXPECT_EQ(visibleWindows(), (QStringList{"Form6", "Form8"}));
  // Two presses from page 1 give page 3, and the number label follows it.
  EXPECT_EQ(comentarios->paginaAtual(), 3);
  EXPECT_EQ(textOf(comentarios, "Label2"), "3");
}

TEST_F(NavigationTest, AbandonarEndsEverythingAtOnce) {
  useTestPage("Form13");
  useTestPage("Form1");
  choose(start.get(), "Produto");
  choose(page("Form1"), "Fechar esta página");  // hidden, still open
  choose(start.get(), "Regiões 2");
  choose(page("Form13"), "Instruções");
  choose(page("Form13"), "Comentários");
  QPointer<TestPage> regioes = testPage("Form13");
  QPointer<TestPage> produto = testPage("Form1");

  QAction* abandonar = entry(produto, "Abandonar o programa");
  ASSERT_NE(abandonar, nullptr);
  // On the product page the entry has the short object name, the one page_window_test expects for
  // Form1.
  EXPECT_EQ(abandonar->objectName(), "Abandonar");
  choose(regioes, "Abandonar o programa");

  // The quit hook set by the fixture counts one quit, and every window is destroyed, the hidden
  // product page included.
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(visibleWindows().isEmpty());
  EXPECT_TRUE(regioes.isNull());
  EXPECT_TRUE(produto.isNull());
  for (const shell::PageInfo& info : shell::topicPages()) EXPECT_EQ(page(info.formName), nullptr);
}

TEST_F(NavigationTest, AbandonarFromTheStartPage) {
  choose(start.get(), "Soma");
  choose(start.get(), "Instruções");
  choose(start.get(), "Abandonar o programa");
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(visibleWindows().isEmpty());
  EXPECT_EQ(page("Form4"), nullptr);
}

}  // namespace
}  // namespace tarvelos::testing
