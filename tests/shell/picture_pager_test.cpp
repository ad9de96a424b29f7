/*
 * Tests the two picture viewers, the instructions (Form7) and the comments (Form6): their layout,
 * the page each opens at, how the arrow buttons turn pages and when the arrows are disabled. The
 * viewer helper finds a visible viewer by window name, seen reads back the single page image shown
 * along with the arrow states, and close presses the viewer's Fechar button. The instructions open
 * at shell::PaginaInstrucoes, which the asking page sets, while a viewer that is already open
 * keeps its own page.
 */
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "shell/navigation.h"
#include "shell/picture_pager.h"
#include "shell/program_state.h"
#include "shell_fixture.h"
#include "support/driving.h"
#include "toolkit/palette.h"

namespace tarvelos::testing {
namespace {

using shell::PaginadorDeImagens;

// What the student sees of a viewer: the page shown and which arrows work.
struct Seen {
  // The 1-based number of the page image shown, or 0 if none is shown.
  int page;
  bool back;
  bool forward;
  bool operator==(const Seen&) const = default;
};

// Lets GoogleTest print a Seen in failure messages.
void PrintTo(const Seen& s, std::ostream* os) {
  *os << "page " << s.page << (s.back ? ", back" : ", no back") << (s.forward ? ", forward" : ", no forward");
}

class PagerTest : public ShellTest {
 protected:
  static PaginadorDeImagens* viewer(const char* formName) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == formName && w->isVisible()) return qobject_cast<PaginadorDeImagens*>(w);
    return nullptr;
  }

  // Also checks that one page alone is shown and that its number is under it.
  static Seen seen(PaginadorDeImagens* v) {
    int shown = 0;
    int count = 0;
    for (int k = 1; k <= v->numeroDePaginas(); ++k)
      if (child<QWidget>(v, QStringLiteral("Image1(%1)").arg(k))->isVisible()) {
        shown = k;
        ++count;
      }
    EXPECT_EQ(count, 1) << "pages shown at once";
    EXPECT_EQ(textOf(v, "Label2"), QString::number(shown));
    return {shown, child<QPushButton>(v, "SetaE")->isEnabled(), child<QPushButton>(v, "SetaD")->isEnabled()};
  }

  static void close(PaginadorDeImagens* v) {
    press(v, "Command3");
    settle();
  }
};

TEST_F(PagerTest, TheTwoViewersAndTheirControls) {
  struct Layout {
    const char* entry;
    const char* form;
    const char* caption;
    int pages;
    QRect fechar;
    const char* fecharTip;
    QPoint setaE, setaD, label1, label2, label3;
  };
  const Layout layouts[] = {
      {"Instruções", "Form7", "INSTRUÇÕES", 38, QRect(32, 644, 73, 21), "Fechar esta janela.", QPoint(492, 645),
       QPoint(540, 645), QPoint(240, 648), QPoint(280, 648), QPoint(300, 648)},
      {"Comentários", "Form6", "COMENTÁRIOS", 27, QRect(24, 640, 73, 23), "Fechar esta página.", QPoint(488, 642),
       QPoint(540, 644), QPoint(256, 645), QPoint(296, 645), QPoint(316, 645)},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.form);
    choose(start.get(), l.entry);
    PaginadorDeImagens* v = viewer(l.form);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QString::fromUtf8(l.caption));
    EXPECT_FALSE(v->windowFlags().testFlag(Qt::WindowCloseButtonHint) ||
                 v->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(v->windowIcon().isNull());
    EXPECT_EQ(v->pos(), QPoint(8, 30));
    EXPECT_EQ(v->size(), QSize(622, 713));
    EXPECT_EQ(v->numeroDePaginas(), l.pages);
    for (int k = 1; k <= l.pages; ++k)
      EXPECT_EQ(child<QWidget>(v, QStringLiteral("Image1(%1)").arg(k))->geometry(), QRect(9, 8, 590, 626));

    auto* fechar = child<QPushButton>(v, "Command3");
    EXPECT_EQ(fechar->text(), "Fechar");
    EXPECT_EQ(fechar->geometry(), l.fechar);
    EXPECT_EQ(fechar->toolTip(), QString::fromUtf8(l.fecharTip));
    auto* setaE = child<QPushButton>(v, "SetaE");
    auto* setaD = child<QPushButton>(v, "SetaD");
    EXPECT_EQ(setaE->geometry(), QRect(l.setaE, QSize(41, 19)));
    EXPECT_EQ(setaD->geometry(), QRect(l.setaD, QSize(41, 19)));
    EXPECT_EQ(setaE->toolTip(), "Ir para a página anterior.");
    EXPECT_EQ(setaD->toolTip(), "Ir para a página seguinte.");
    EXPECT_FALSE(setaE->icon().isNull());
    EXPECT_FALSE(setaD->icon().isNull());

    const std::pair<const char*, QPoint> labels[] = {{"Label1", l.label1}, {"Label2", l.label2}, {"Label3", l.label3}};
    for (const auto& [name, place] : labels) {
      auto* label = child<QLabel>(v, name);
      EXPECT_EQ(label->pos(), place) << name;
      EXPECT_EQ(label->palette().color(QPalette::WindowText), toolkit::paletteColour(12)) << name;
    }
    EXPECT_EQ(textOf(v, "Label1"), "Página");
    // Label3 holds two spaces after "de", so 38 pages read "de  38".
    EXPECT_EQ(textOf(v, "Label3"), QStringLiteral("de  %1").arg(l.pages));
  }
}

TEST_F(PagerTest, InstructionsFromTheStartPageOpenAtPageOne) {
  choose(start.get(), "Instruções");
  // The start page asks for page 1 of the instructions.
  EXPECT_EQ(shell::PaginaInstrucoes, 1);
  PaginadorDeImagens* v = viewer("Form7");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(QApplication::activeWindow(), v);
  EXPECT_EQ(seen(v), (Seen{1, false, true}));
}

TEST_F(PagerTest, InstructionsOpenAtTheSectionOfThePageThatAsks) {
  for (const shell::PageInfo& info : shell::topicPages()) {
    SCOPED_TRACE(info.formName.toStdString());
    shell::mostrarPagina(info.formName);
    settle();
    choose(page(info.formName), "Instruções");
    // Each page writes its own section number into the shared value before the viewer opens. No
    // section starts on page 1, so the back arrow is enabled.
    EXPECT_EQ(shell::PaginaInstrucoes, info.instructionPage);
    PaginadorDeImagens* v = viewer("Form7");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(seen(v), (Seen{info.instructionPage, true, true}));
    close(v);
    EXPECT_EQ(viewer("Form7"), nullptr);
    choose(page(info.formName), "Fechar esta página");
  }
}

TEST_F(PagerTest, ArrowsTurnPagesAndStopAtTheEnds) {
  choose(start.get(), "Regiões 2");
  choose(page("Form13"), "Instruções");
  PaginadorDeImagens* v = viewer("Form7");
  ASSERT_NE(v, nullptr);
  // Regiões 2 starts at page 32 of 38.
  EXPECT_EQ(seen(v), (Seen{32, true, true}));
  press(v, "SetaE");
  EXPECT_EQ(seen(v), (Seen{31, true, true}));  // the last page of "REGIÕES 1"

  // Six presses from page 31 reach 37. One more reaches 38, the last page, which disables the
  // forward arrow.
  for (int k = 32; k <= 37; ++k) press(v, "SetaD");
  EXPECT_EQ(seen(v), (Seen{37, true, true}));
  press(v, "SetaD");
  EXPECT_EQ(seen(v), (Seen{38, true, false}));
  press(v, "SetaE");
  EXPECT_EQ(seen(v), (Seen{37, true, true}));

  // Every page on the way back is shown alone; page 1 disables the way back.
  for (int k = 36; k >= 1; --k) {
    press(v, "SetaE");
    ASSERT_EQ(seen(v).page, k);
  }
  EXPECT_EQ(seen(v), (Seen{1, false, true}));
}

TEST_F(PagerTest, OpenInstructionsKeepTheirPage) {
  choose(start.get(), "Divisão");
  choose(page("Form3"), "Instruções");
  PaginadorDeImagens* v = viewer("Form7");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(seen(v).page, 16);
  press(v, "SetaD");

  choose(page("Form3"), "Regiões 2");
  choose(page("Form13"), "Instruções");
  // The asking page rewrites the shared value to 32, yet the open viewer is only raised and
  // activated, and it keeps page 17, where it was turned to.
  EXPECT_EQ(shell::PaginaInstrucoes, 32);
  EXPECT_EQ(viewer("Form7"), v);
  EXPECT_EQ(QApplication::activeWindow(), v);
  EXPECT_EQ(seen(v).page, 17);

  close(v);
  choose(page("Form13"), "Instruções");
  ASSERT_NE(viewer("Form7"), nullptr);
  // Once the viewer is closed, the next request opens it again at the section asked for.
  EXPECT_EQ(seen(viewer("Form7")), (Seen{32, true, true}));
}

TEST_F(PagerTest, CommentsAlwaysOpenAtPageOne) {
  choose(start.get(), "Soma");
  choose(page("Form4"), "Comentários");
  PaginadorDeImagens* v = viewer("Form6");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(seen(v), (Seen{1, false, true}));
  // Eleven presses from page 1 reach page 12.
  for (int k = 1; k < 12; ++k) press(v, "SetaD");

  choose(start.get(), "Comentários");  // open: only shown again
  EXPECT_EQ(viewer("Form6"), v);
  EXPECT_EQ(seen(v), (Seen{12, true, true}));

  // Fifteen more presses reach 27, the last page, which disables the forward arrow. After closing,
  // the comments open at page 1 again, whatever page was left.
  for (int k = 12; k < 27; ++k) press(v, "SetaD");
  EXPECT_EQ(seen(v), (Seen{27, true, false}));
  close(v);
  choose(page("Form4"), "Comentários");
  ASSERT_NE(viewer("Form6"), nullptr);
  EXPECT_EQ(seen(viewer("Form6")), (Seen{1, false, true}));
}

}  // namespace
}  // namespace tarvelos::testing
