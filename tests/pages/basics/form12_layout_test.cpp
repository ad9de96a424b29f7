/*
 * Checks how INÍCIO looks before and between operations: the eight tabs and their frames, the
 * windows' places in twips, the first texts of boxes and labels, the three picture buttons of each
 * operation frame, and what choosing a tab, activating the page, Apagar and Copiar do to the
 * drawing windows. Each test gets a fresh, already activated page from Form12Test and finds
 * controls by object name, so renaming a control makes these tests fail. The last test builds the
 * page through the shell's registration instead of using the fixture's page.
 */
#include <QGroupBox>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "form12_fixture.h"
#include "pages/basics/basics.h"
#include "pages/basics/tab_strip.h"
#include "shell/navigation.h"
#include "toolkit/geometry.h"

namespace tarvelos::testing {
namespace {

using toolkit::paletteRgb;

class Form12Layout : public Form12Test {};

TEST_F(Form12Layout, OpensOnDefinirIWithAnEmptyLightYellowWindow) {
  ASSERT_EQ(strip()->count(), 8);
  const QStringList captions = {"Definir i", "Módulo",   "Simétrico",     "Conjugado",
                                "Adição",    "Subtracção", "Multiplicação", "Divisão"};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(strip()->tabText(k), captions[k]);
  EXPECT_EQ(strip()->currentIndex(), 0);

  // At first only the first frame shows and only Botão1 is enabled, so the student begins with the
  // first step, as Label1 asks, and no ImageB step panel shows yet.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(visible(QStringLiteral("Frame1(%1)").arg(k)), k == 0) << k;
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(enabled(QStringLiteral("Botão%1").arg(k)), k == 1) << k;
  for (int k = 0; k < 8; ++k) EXPECT_FALSE(visible(QStringLiteral("ImageB(%1)").arg(k))) << k;

  PictureBox& p8 = picture(8);
  EXPECT_TRUE(p8.isVisible());
  // The whole image is counted, so a single pixel of any other colour than 255, 255, 192 makes the
  // check fail.
  EXPECT_EQ(countColour(p8.image(), qRgb(255, 255, 192)), p8.image().width() * p8.image().height());
  for (const char* name : {"SetaH8", "SetaV8", "Image1", "Image2", "Image17", "Image18", "Image19"})
    EXPECT_FALSE(visible(QString::fromUtf8(name))) << name;

  // Picture1 lies under Picture8, and has had its plane from the activation.
  EXPECT_TRUE(picture(1).isVisible());
  // Windows 1 to 3 hold the bare plane from activation, while 4 to 7 have no pixel of colour 0
  // yet; they get their plane only when their tab is chosen, as the tab test below checks.
  for (int n : {1, 2, 3}) EXPECT_TRUE(bare(picture(n))) << n;
  for (int n : {4, 5, 6, 7}) EXPECT_EQ(countColour(picture(n).image(), paletteRgb(0)), 0) << n;
}

TEST_F(Form12Layout, PlacesItsWindowsFramesAndStripInTwips) {
  for (int n = 1; n <= 8; ++n)
    EXPECT_EQ(picture(n).geometry(), toolkit::twipsRect(60, 1080, 9465, 9465)) << n;
  EXPECT_EQ(picture(1).image().width(), 627);
  EXPECT_EQ(strip()->geometry(), toolkit::twipsRect(9660, 0, 5535, 10575));
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(child<QGroupBox>(root(), QStringLiteral("Frame1(%1)").arg(k))->geometry(),
              toolkit::twipsRect(9780, 1020, 5150, 9375));
  // The two rows of four: the tabs of a row side by side, the rows one above the other.
  auto* tabs = static_cast<pages::basics::SeparadoresEmDuasFilas*>(strip());
  // Tabs 0 to 3 form one row and 4 to 7 the other, and the last tab of the first row must end
  // inside the strip's width.
  EXPECT_EQ(tabs->rectDoSeparador(0).top(), tabs->rectDoSeparador(3).top());
  EXPECT_EQ(tabs->rectDoSeparador(4).top(), tabs->rectDoSeparador(7).top());
  EXPECT_NE(tabs->rectDoSeparador(0).top(), tabs->rectDoSeparador(4).top());
  EXPECT_LT(tabs->rectDoSeparador(3).right(), strip()->width());
}

TEST_F(Form12Layout, BoxesAndLabelsStartWithTheirTexts) {
  struct Texto {
    const char* name;
    const char* text;
  };
  const Texto texts[] = {
      {"ValorA2", "5"},  {"ValorB2", "3"},  {"ValorA3", "5"},  {"ValorB3", "3"},  {"ValorA4", "5"},
      {"ValorB4", "3"},  {"ValorA", "5"},   {"ValorB", "3"},   {"ValorC", "2"},   {"ValorD", "6"},
      {"ValorA1", "5"},  {"ValorB1", "3"},  {"ValorC1", "2"},  {"ValorD1", "6"},  {"ValorA5", "2"},
      {"ValorB5", "2"},  {"ValorA6", "1"},  {"ValorB6", "3"},  {"ValorA7", "-4"}, {"ValorB7", "8"},
      {"ValorA8", "2"},  {"ValorB8", "2"},  {"Label28", "5.831"}, {"Label3", "0.5404"},
      {"Label33", "30º 57' 49.5\""}, {"Label36", "- 5 - 3 i"}, {"Label37", "5 - 3 i"}, {"Label34", "7 + 9 i"},
      {"Label19", "3 - 3 i"}, {"Label43", "- 4 + 8 i"}, {"Label51", "1 + 3 i"}, {"Label31", "| z | ="},
      {"Label27", "arg(z) ="}, {"Label4", "(em graus)"}, {"Label5", "(em rad)"}, {"Label35", "- z ="},
      {"Label38", "z ="}, {"Label18", "z 1  +  z 2 ="}, {"Label6", "INÍCIO"},
      {"Label1", "Vá premindo os botões ordenadamente."}, {"Label2", "Cada movimento é efectuado 5 vezes."},
  };
  // These are the captions the page starts with, not always what Efectuar writes: the operations
  // tests expect " - 5 - 3 i" with a leading space and two apostrophes for the seconds.
  for (const Texto& t : texts) EXPECT_EQ(text(QString::fromUtf8(t.name)), QString::fromUtf8(t.text)) << t.name;
  // The boxes of z2 on "Subtracção" are green, the others blue.
  EXPECT_EQ(child<QLineEdit>(root(), "ValorC1")->palette().color(QPalette::Text), QColor(0, 128, 0));
  EXPECT_EQ(child<QLineEdit>(root(), "ValorA1")->palette().color(QPalette::Text), QColor(0, 0, 255));
}

TEST_F(Form12Layout, EveryFrameHasItsThreePictureButtons) {
  struct Botoes {
    const char *efectuar, *apagar, *copiar;
    int side;
  };
  const Botoes frames[] = {{"Command10", "Command16", "Command3", 735}, {"Command2", "Command8", "Command20", 675},
                           {"Command5", "Command9", "Command21", 675},   {"Adição", "Command18", "Command19", 735},
                           {"Subtração", "Command7", "Command22", 735},  {"Command12", "Command11", "Command23", 735},
                           {"Command14", "Command15", "Command13", 735}};
  // The buttons of Simétrico and Conjugado are 675 twips square and the rest 735; in each frame
  // Efectuar and Copiar share a left edge, 1860 twips apart from top to top.
  for (const Botoes& f : frames) {
    auto* e = child<QToolButton>(root(), QString::fromUtf8(f.efectuar));
    auto* a = child<QToolButton>(root(), QString::fromUtf8(f.apagar));
    auto* c = child<QToolButton>(root(), QString::fromUtf8(f.copiar));
    EXPECT_EQ(e->text(), "Efectuar");
    EXPECT_EQ(a->text(), "Apagar");
    EXPECT_EQ(c->text(), "Copiar");
    EXPECT_EQ(e->toolTip(), "Efectuar a operação e mostrar a imagem na janela de desenho.");
    EXPECT_EQ(a->toolTip(), "Apagar a janela de desenho.");
    EXPECT_EQ(c->toolTip(), "Copiar o gráfico.");
    EXPECT_EQ(e->geometry(), toolkit::twipsRect(4200, 480, f.side, f.side)) << f.efectuar;
    EXPECT_EQ(c->geometry(), toolkit::twipsRect(4200, 2340, f.side, f.side)) << f.copiar;
    EXPECT_FALSE(e->icon().isNull());
  }
  // ImageA(0) to ImageA(6), one for each operation frame, all sit at the same place.
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(child<QLabel>(root(), QStringLiteral("ImageA(%1)").arg(k))->geometry(),
              toolkit::twipsRect(40, 4020, 5055, 5235));
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(child<QTimer>(root(), QStringLiteral("Timer%1").arg(k))->isActive());
}

TEST_F(Form12Layout, ATabShowsItsFrameAloneAndItsWindowWithTheBarePlane) {
  for (int t = 1; t <= 7; ++t) {
    tab(t);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(visible(QStringLiteral("Frame1(%1)").arg(k)), k == t) << t;
    // kWindowOfTab turns a tab into its window, so tab 4 shows Picture1 and tab 1 shows Picture3;
    // the left edge of the view is -12.96 held in single precision, so it is compared as the float
    // widened to double.
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(visible(QStringLiteral("Picture%1").arg(n)), n == kWindowOfTab[t]) << t;
    const PictureBox& box = picture(kWindowOfTab[t]);
    EXPECT_TRUE(bare(box)) << t;
    EXPECT_DOUBLE_EQ(box.scaleLeft(), static_cast<double>(-12.96f));
    EXPECT_TRUE(visible(QStringLiteral("SetaH%1").arg(kWindowOfTab[t])));
  }
}

TEST_F(Form12Layout, AClickOnATabOfEitherRowChoosesIt) {
  auto* tabs = static_cast<pages::basics::SeparadoresEmDuasFilas*>(strip());
  // Tabs 6 and 5 are in the second row and 1 and 0 in the first, so the clicks move between the
  // rows back and forth.
  for (int k : {6, 1, 0, 5}) {
    const QPoint at = tabs->rectDoSeparador(k).center();
    QMouseEvent down(QEvent::MouseButtonPress, at, tabs->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(tabs, &down);
    EXPECT_EQ(tabs->currentIndex(), k);
    EXPECT_TRUE(visible(QStringLiteral("Frame1(%1)").arg(k)));
    // The row of the current tab lies next to the body.
    EXPECT_EQ(tabs->rectDoSeparador(k).bottom() + 1, tabs->topoDoCorpo());
  }
}

TEST_F(Form12Layout, ATabChosenAgainWipesItsDrawingAndKeepsItsTexts) {
  // Adição draws in Picture1. Leaving tab 4 and choosing it again wipes the drawing back to the
  // bare plane, while ValorA keeps 1 and Label34 keeps 3 + 9 i, the sum of 1 + 3 i and 2 + 6 i.
  tab(4);
  typeIn("ValorA", "1");
  click("Adição");
  ASSERT_FALSE(bare(picture(1)));
  tab(6);
  tab(4);
  EXPECT_TRUE(bare(picture(1)));
  EXPECT_EQ(text("ValorA"), "1");
  EXPECT_EQ(text("Label34"), "3 + 9 i");
}

TEST_F(Form12Layout, ActivationWipesTheFirstThreeWindowsOnly) {
  // Three windows get a drawing: Picture1 by Adição, Picture6 by Multiplicação and Picture3 by
  // Módulo on tab 1, which stays shown. activar then wipes 1 and 3 and leaves 6 as it was; with
  // the initial boxes, Label34 reads 7 + 9 i.
  tab(4);
  click("Adição");
  tab(6);
  click("Command12");
  tab(1);
  click("Command10");
  ASSERT_FALSE(bare(picture(6)));
  page->activar();
  EXPECT_TRUE(bare(picture(1)));
  EXPECT_TRUE(bare(picture(3))) << "even while its tab is shown";
  EXPECT_FALSE(bare(picture(6)));
  EXPECT_EQ(text("Label34"), "7 + 9 i");
}

TEST_F(Form12Layout, ApagarWipesTheWindowAndCopiarCopiesIt) {
  struct Par {
    int tab;
    const char *efectuar, *apagar, *copiar, *label;
  };
  const Par pairs[] = {{1, "Command10", "Command16", "Command3", "Label28"}, {2, "Command2", "Command8", "Command20", "Label36"},
                       {3, "Command5", "Command9", "Command21", "Label37"},  {4, "Adição", "Command18", "Command19", "Label34"},
                       {5, "Subtração", "Command7", "Command22", "Label19"}, {6, "Command12", "Command11", "Command23", "Label43"},
                       {7, "Command14", "Command15", "Command13", "Label51"}};
  // For each operation, Copiar puts the drawn image on the clipboard, Apagar wipes the window but
  // not the result label, and a second Copiar replaces the clipboard with the bare plane; seven
  // tabs with two copies each give 14.
  for (const Par& p : pairs) {
    tab(p.tab);
    click(QString::fromUtf8(p.efectuar));
    const PictureBox& box = picture(kWindowOfTab[p.tab]);
    click(QString::fromUtf8(p.copiar));
    EXPECT_EQ(clipboard.image(), box.image()) << p.copiar;
    EXPECT_FALSE(bare(box));
    const QString label = text(QString::fromUtf8(p.label));
    click(QString::fromUtf8(p.apagar));
    EXPECT_TRUE(bare(box)) << p.apagar;
    EXPECT_EQ(text(QString::fromUtf8(p.label)), label);
    click(QString::fromUtf8(p.copiar));
    EXPECT_EQ(clipboard.image(), box.image()) << "the bare plane, replacing the copy before";
  }
  EXPECT_EQ(clipboard.copies, 14);
}

TEST_F(Form12Layout, TheShellBuildsThePageFromItsRegistration) {
  // The shell builds the page by its name and opens it on its first frame, then closes it. The
  // posted deletes are flushed so the window is gone before the test ends, and the name is
  // registered again with nullptr.
  pages::basics::registarPaginaInicio();
  shell::PageWindow* opened = shell::mostrarPagina(QStringLiteral("Form12"));
  ASSERT_NE(opened, nullptr);
  EXPECT_NE(qobject_cast<Form12*>(opened), nullptr);
  EXPECT_TRUE(opened->findChild<QWidget*>("Frame1(0)")->isVisible());
  shell::fecharPagina(opened);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  shell::registerPage(QStringLiteral("Form12"), nullptr);
}

}  // namespace
}  // namespace tarvelos::testing
