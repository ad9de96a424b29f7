/*
 * Google Test cases on the shell fixture that drive the program's start window, `start`, as it is
 * at launch. They check that it is the only visible window, has a title bar with no buttons, and
 * has its place, size and background. They also check that it refuses an outside close, and the
 * order, names and lack of mnemonics of its menu. Further cases cover its red words and pictures,
 * which pages each entry opens over it, and that choosing an open page reuses it. A last case
 * checks that the program icon uses only the sixteen palette colours.
 */
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "shell/navigation.h"
#include "shell/program_icon.h"
#include "shell_fixture.h"
#include "support/driving.h"
#include "toolkit/palette.h"

namespace tarvelos::testing {
namespace {

using StartPageTest = ShellTest;

// With CustomizeWindowHint set, Qt drops the platform's default title-bar buttons, so a title hint
// with none of the button hints means a bare title bar.
bool hasNoControlBox(QWidget* window) {
  const Qt::WindowFlags flags = window->windowFlags();
  return flags.testFlag(Qt::CustomizeWindowHint) && flags.testFlag(Qt::WindowTitleHint) &&
         !flags.testFlag(Qt::WindowSystemMenuHint) && !flags.testFlag(Qt::WindowCloseButtonHint) &&
         !flags.testFlag(Qt::WindowMinimizeButtonHint) && !flags.testFlag(Qt::WindowMaximizeButtonHint);
}

TEST_F(StartPageTest, ProgramStartsOnTheStartPageAlone) {
  EXPECT_EQ(visibleWindows(), QStringList{"Form8"});
  EXPECT_EQ(start->objectName(), "Form8");
  EXPECT_EQ(start->windowTitle(), "NÚMEROS TARVELOS");
  EXPECT_TRUE(hasNoControlBox(start.get()));
  EXPECT_FALSE(start->windowIcon().isNull());

  // Left 120, top 750; 15240 x 10710 twips under the menu bar; white.
  EXPECT_EQ(start->pos(), QPoint(8, 50));
  // The central widget is measured, not the window, because the menu bar sits above it.
  EXPECT_EQ(start->centralWidget()->size(), QSize(1016, 714));
  EXPECT_EQ(start->centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
  // Without autoFillBackground the palette's Window colour would not be painted.
  EXPECT_TRUE(start->centralWidget()->autoFillBackground());
}

TEST_F(StartPageTest, RefusesAnOutsideCloseRequest) {
  // close() returns false when the close event is ignored; settle() lets pending events run before
  // visibility is checked.
  EXPECT_FALSE(start->close());
  settle();
  EXPECT_TRUE(start->isVisible());
}

TEST_F(StartPageTest, MenuHasItsTwelveEntriesInOrder) {
  EXPECT_EQ(topEntries(start.get()),
            (QStringList{"Ficheiro", "Início", "Soma", "Produto", "Potência", "Divisão", "Raízes",
                         "Forma trigonométrica", "Regiões 1", "Regiões 2", "Instruções", "Comentários"}));
  // Only entries without a submenu are collected, so Ficheiro is skipped and eleven names remain
  // for twelve captions. Divisão and Raízes have object names that differ from their captions.
  QStringList names;
  for (QAction* action : start->menuBar()->actions()) {
    if (!action->menu()) names << action->objectName();
    // No '&' and no shortcut mean no entry can be reached from the keyboard.
    EXPECT_FALSE(action->text().contains('&'));
    EXPECT_TRUE(action->shortcut().isEmpty());
  }
  EXPECT_EQ(names, (QStringList{"Início", "Soma", "Produto", "Potência", "Quociente", "Raizes",
                                "FormaTrigonométrica", "Regiões1", "Regiões2", "Instruções", "Comentários"}));

  // front() is Ficheiro, by the order checked above.
  QMenu* ficheiro = start->menuBar()->actions().front()->menu();
  ASSERT_NE(ficheiro, nullptr);
  ASSERT_EQ(ficheiro->actions().size(), 1);
  EXPECT_EQ(ficheiro->actions().front()->text(), "Abandonar o programa");
  EXPECT_EQ(ficheiro->actions().front()->objectName(), "AbandonarPrograma");
}

TEST_F(StartPageTest, RedWordsAndPicturePlaces) {
  struct Word {
    const char* name;
    const char* text;
    QPoint place;  // pixels of 9960, 5640 and 8100, 7080 twips
  };
  for (const Word& word : {Word{"Label1", "NÚMEROS", QPoint(664, 376)}, Word{"Label2", "TARVELOS", QPoint(540, 472)}}) {
    auto* label = child<QLabel>(start.get(), word.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(word.text));
    EXPECT_EQ(label->pos(), word.place);
    EXPECT_EQ(label->font().family(), "Comic Neue");
    EXPECT_EQ(label->font().pixelSize(), 48);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), toolkit::paletteColour(12));
    // Size equal to sizeHint shows the label was fitted to its text rather than given a fixed box.
    EXPECT_EQ(label->size(), label->sizeHint());  // sized to its text
  }

  struct Picture {
    const char* name;
    QRect place;
    const char* capture;
  };
  for (const Picture& picture : {Picture{"Image5", QRect(660, 16, 337, 261), "capa-regioes2"},
                                 Picture{"Image2", QRect(100, 44, 336, 266), "capa-trigonometrica"},
                                 Picture{"Image1", QRect(28, 400, 371, 301), "capa-soma"}}) {
    auto* label = child<QLabel>(start.get(), picture.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), picture.place) << picture.name;
    EXPECT_TRUE(label->hasScaledContents());
    // Pixel for pixel the built-in capture, which is not decoded at start.
    const QImage capture(QStringLiteral(":/capturas/%1.png").arg(QLatin1String(picture.capture)));
    ASSERT_FALSE(capture.isNull()) << picture.capture;
    // Both sides are converted to RGB32 so a difference in format or alpha does not fail the
    // comparison.
    EXPECT_EQ(label->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              capture.convertToFormat(QImage::Format_RGB32))
        << picture.name;
  }
}

TEST_F(StartPageTest, EachPageEntryShowsItsPageOverTheStartPage) {
  const std::pair<const char*, const char*> entries[] = {
      {"Início", "Form12"}, {"Soma", "Form4"}, {"Produto", "Form1"},
      {"Potência", "Form2"}, {"Divisão", "Form3"}, {"Raízes", "Form5"},
      {"Forma trigonométrica", "Form11"}, {"Regiões 1", "Form10"}, {"Regiões 2", "Form13"},
  };
  for (const auto& [caption, form] : entries) {
    // Earlier pages stay open, so each choice must still bring its own page to the front as the
    // active window.
    choose(start.get(), caption);
    shell::PageWindow* shown = page(form);
    ASSERT_NE(shown, nullptr) << caption;
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), shown) << caption;
  }
  // The start page's entries only show: every page is still open, the start page too.
  EXPECT_EQ(visibleWindows(), (QStringList{"Form1", "Form10", "Form11", "Form12", "Form13", "Form2", "Form3",
                                           "Form4", "Form5", "Form8"}));
}

TEST_F(StartPageTest, EntryOfAnOpenPageLeavesItAsItIs) {
  // useTestPage takes Form4's TestPage, whose loads count and caixa box show whether the page was
  // rebuilt.
  useTestPage("Form4");
  choose(start.get(), "Soma");
  TestPage* soma = testPage("Form4");
  ASSERT_NE(soma, nullptr);
  type(soma, "Caixa", "7-i");

  // The start page is reactivated so that the second choice of Soma is made with the page already
  // open behind it.
  start->activateWindow();
  settle();
  choose(start.get(), "Soma");
  EXPECT_EQ(testPage("Form4"), soma);
  // loads staying at 1 and the typed "7-i" surviving show the open page was reused, not loaded
  // again.
  EXPECT_EQ(soma->loads, 1);
  EXPECT_EQ(soma->caixa->text(), "7-i");
}

TEST(ProgramIcon, ThirtyTwoSquarePixelsInPaletteColours) {
  const QImage icon = shell::programIconImage();
  ASSERT_EQ(icon.size(), QSize(32, 32));
  QSet<QRgb> colours;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QRgb pixel = icon.pixel(x, y);
      // Fully transparent pixels are skipped; any partly transparent pixel fails the next check.
      if (qAlpha(pixel) == 0) continue;
      EXPECT_EQ(qAlpha(pixel), 255) << x << "," << y;
      // OR with 0xff000000 forces full alpha, so the set compares colours alone.
      colours.insert(pixel | 0xff000000u);
    }
  // Black axes, blue and red sides from the origin, green far sides, magenta diagonal.
  for (int index : {0, 9, 12, 2, 13}) EXPECT_TRUE(colours.contains(toolkit::paletteRgb(index))) << index;
  for (QRgb colour : colours) {
    bool inPalette = false;
    // Linear search over the sixteen palette entries.
    for (int index = 0; index < 16; ++index) inPalette = inPalette || colour == toolkit::paletteRgb(index);
    EXPECT_TRUE(inPalette) << std::hex << colour;
  }
}

}  // namespace
}  // namespace tarvelos::testing
