/*
 * Checks the fixed look of every topic page opened through mostrarPagina: window title and flags,
 * position, drawing area size and colour, title label, and the menu bar's entries with their
 * object names. The two lists below run in step, so each caption in kAllPageEntries matches the
 * object name at the same index of kAllPageNames.
 */
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

#include "shell/navigation.h"
#include "shell_fixture.h"
#include "support/driving.h"
#include "toolkit/palette.h"

namespace tarvelos::testing {
namespace {

using PageWindowTest = ShellTest;

// The page entries in menu order; each page's menu drops its own entry.
const QStringList kAllPageEntries = {"Início", "Soma", "Produto", "Potência", "Divisão", "Raízes",
                                     "Forma trigonométrica", "Regiões 1", "Regiões 2"};
const QStringList kAllPageNames = {"Início", "Soma", "Produto", "Potência", "Divisão", "Raizes",
                                   "FormaTrigonométrica", "Regiões1", "Regiões2"};

TEST_F(PageWindowTest, EveryPageHasItsWindowAndTitle) {
  for (const shell::PageInfo& info : shell::topicPages()) {
    SCOPED_TRACE(info.formName.toStdString());
    shell::PageWindow* page = shell::mostrarPagina(info.formName);
    settle();
    EXPECT_EQ(page->objectName(), info.formName);
    EXPECT_EQ(page->windowTitle(), "NÚMEROS TARVELOS");
    const Qt::WindowFlags flags = page->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint) || flags.testFlag(Qt::WindowCloseButtonHint) ||
                 flags.testFlag(Qt::WindowMinimizeButtonHint) || flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(page->windowIcon().isNull());
    EXPECT_EQ(page->pos(), QPoint(8, 50));
    // Heights are kept in twips, at 15 to a pixel, and rounded: a height of 7500 twips gives an
    // area 500 pixels high.
    EXPECT_EQ(page->area()->size(), QSize(1016, static_cast<int>(std::lround(info.heightTwips / 15.0))));
    EXPECT_EQ(page->area()->palette().color(QPalette::Window), QColor(Qt::white));

    auto* title = child<QLabel>(page, info.titleLabelName);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title, page->titleLabel());
    EXPECT_EQ(title->text(), info.title);
    EXPECT_EQ(title->font().family(), "Comic Neue");
    EXPECT_EQ(title->font().pixelSize(), 29);  // 21.75 points
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), toolkit::paletteColour(12));
    EXPECT_EQ(title->size(), title->sizeHint());
    // Centred over the drawing area, which starts 60 twips from the left on most
    // pages, 120 on the trigonometric form page, and is 9465 twips wide.
    const double left = info.formName == "Form11" ? 8 : 4;
    EXPECT_NEAR(title->geometry().center().x(), left + 631 / 2.0, 1.5);
    EXPECT_TRUE(title->y() == 16 || title->y() == 20) << title->y();  // 240 or 300 twips

    // A close request from outside is refused.
    EXPECT_FALSE(page->close());
    EXPECT_TRUE(page->isVisible());
  }
}

TEST_F(PageWindowTest, EveryPageMenuHasElevenEntriesLessItsOwn) {
  for (const shell::PageInfo& info : shell::topicPages()) {
    SCOPED_TRACE(info.formName.toStdString());
    shell::PageWindow* page = shell::mostrarPagina(info.formName);
    settle();

    QStringList expected{"Ficheiro"};
    QStringList names;
    for (int k = 0; k < kAllPageEntries.size(); ++k) {
      if (kAllPageEntries[k] == info.ownEntry) continue;
      expected << kAllPageEntries[k];
      names << kAllPageNames[k];
    }
    expected << "Instruções" << "Comentários";
    names << "Instruções" << "Comentários";
    EXPECT_EQ(topEntries(page), expected);
    // Ficheiro, the nine page entries less the page's own, and the two viewers make 1 + 8 + 2. An
    // ownEntry missing from the list would leave 12.
    EXPECT_EQ(expected.size(), 11);

    QStringList actualNames;
    for (QAction* action : page->menuBar()->actions()) {
      EXPECT_FALSE(action->text().contains('&'));
      EXPECT_TRUE(action->shortcut().isEmpty());
      // Entries with a submenu are skipped, which leaves Ficheiro out of the names.
      if (!action->menu()) actualNames << action->objectName();
    }
    EXPECT_EQ(actualNames, names);

    QMenu* ficheiro = page->menuBar()->actions().front()->menu();
    ASSERT_NE(ficheiro, nullptr);
    ASSERT_EQ(ficheiro->actions().size(), 2);
    EXPECT_EQ(ficheiro->actions()[0]->text(), "Fechar esta página");
    EXPECT_EQ(ficheiro->actions()[0]->objectName(), "FecharPágina");
    EXPECT_EQ(ficheiro->actions()[1]->text(), "Abandonar o programa");
    // Only the product and power pages name their quit action Abandonar; the other pages use
    // AbandonarPrograma.
    const bool shortName = info.formName == "Form1" || info.formName == "Form2";
    EXPECT_EQ(ficheiro->actions()[1]->objectName(), shortName ? "Abandonar" : "AbandonarPrograma");
  }
}

}  // namespace
}  // namespace tarvelos::testing
