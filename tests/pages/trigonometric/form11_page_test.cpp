// The page itself: its controls, tabs, background colour, "Apagar", "Copiar"
// and its view rule.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "form11_fixture.h"
#include "pages/trigonometric/trig_exercises.h"

namespace tarvelos::testing {
namespace {

// The page opens on the Conversão tab with only its frame visible. The plane spans -12..12 in a
// 631-pixel window, with ticks, no ink and every mark at 0.
TEST_F(Form11Test, OpensOnTheConversionTabWithTheBarePlane) {
  EXPECT_EQ(page->objectName(), QStringLiteral("Form11"));
  EXPECT_EQ(text(QStringLiteral("LabelTítulo")), QStringLiteral("FORMA TRIGONOMÉTRICA"));
  auto* tabs = child<QTabWidget>(root(), QStringLiteral("SSTab1"));
  ASSERT_EQ(tabs->count(), 5);
  const char* captions[] = {"Conversão", "Produto", "Quociente", "Potência", "Raiz"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(tabs->tabText(k), QString::fromUtf8(captions[k]));
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_TRUE(child<QWidget>(root(), QStringLiteral("FrameConverter"))->isVisible());
  for (const char* f : {"FrameProduto", "FrameDivisão", "FramePotência", "FrameRaiz"})
    EXPECT_FALSE(child<QWidget>(root(), QString::fromUtf8(f))->isVisible()) << f;

  EXPECT_EQ(half(), 12);
  EXPECT_NEAR(drawnHalf(), 12, 1e-4);
  EXPECT_EQ(box().width(), 631);
  // At the initial half of 12, x = 5 carries a tick.
  EXPECT_TRUE(tickAt(5));
  EXPECT_EQ(ink(9) + ink(12), 0);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(page->Marcas()(k), 0);
}

// Checks each box's initial text, the hidden Zkapa, and which results are read-only. Then each
// named button's caption and tip.
TEST_F(Form11Test, ControlsCarryTheirNamesTextsAndTips) {
  struct Box {
    const char* name;
    const char* initial;
  } inputs[] = {{"Zum", "8 cis (5pi/4)"},      {"Zdois", "9sqr(2)/2+9sqr(2)/2i"}, {"Ztrês", "2 cis (pi/6)"},
                {"Zquatro", "3 cis (2pi/3)"}, {"Zcinco", "5/2 cis (pi/6)"},     {"Zseis", "2 cis (2pi/3)"},
                {"Zsete", "2 cis (2pi/3)"},   {"Expoente", "3"},                 {"Índice", "3"},
                {"Zoito", "2/3 cis (4pi/5)"}, {"Zkapa", "Zkapa"}};
  for (const Box& b : inputs) EXPECT_EQ(text(QString::fromUtf8(b.name)), QString::fromUtf8(b.initial)) << b.name;
  EXPECT_FALSE(shown(QStringLiteral("Zkapa")));
  // Expoente and Índice take a single character, so with the natural-number-above-1 check the
  // exponent and index run from 2 to 9.
  EXPECT_EQ(child<QLineEdit>(root(), QStringLiteral("Expoente"))->maxLength(), 1);
  EXPECT_EQ(child<QLineEdit>(root(), QStringLiteral("Índice"))->maxLength(), 1);
  for (const char* r : {"Resultado3", "Resultado1", "ResultadoQ"})
    EXPECT_TRUE(child<QLineEdit>(root(), QString::fromUtf8(r))->isReadOnly()) << r;
  for (int k = 1; k <= 9; ++k) {
    auto* r = child<QLineEdit>(root(), QStringLiteral("ResultadoR(%1)").arg(k));
    EXPECT_TRUE(r->isReadOnly());
    EXPECT_TRUE(r->isHidden());
  }

  struct Button {
    const char* name;
    const char* caption;
    const char* tip;
  } buttons[] = {
      {"Calcular21", "Calcular", "Fazer a conversão"},
      {"Calcular22", "Calcular", "Fazer a conversão"},
      {"Dados23", "Dados", "Desenha os dados do problema."},
      {"Continuar26", "Calcular", "Efectuar a operação e mostrar a imagem na janela de desenho."},
      {"CorDoFundo", "Cor do fundo ", "Escolher a cor do fundo da janela de desenho."},
      {"Apagar", "Apagar", "Apagar a janela de desenho."},
      {"Command1", "Copiar", "Copiar o gráfico."},
  };
  for (const Button& b : buttons) {
    auto* button = child<QAbstractButton>(root(), QString::fromUtf8(b.name));
    EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.tip));
  }
  // The lookups alone check that a Dados and a Continuar button exist for exercises 23 to 26.
  for (int n = 23; n <= 26; ++n) {
    child<QAbstractButton>(root(), QStringLiteral("Dados%1").arg(n));
    child<QAbstractButton>(root(), QStringLiteral("Continuar%1").arg(n));
  }
  EXPECT_EQ(child<QLabel>(root(), QStringLiteral("Label46"))->toolTip(),
            QStringLiteral("Esta é a cor do fundo da janela de desenho."));
  EXPECT_EQ(child<QGroupBox>(root(), QStringLiteral("FrameDivisão"))->title(), QStringLiteral("Quociente"));
}

// 15+20i has modulus 25, so the view widens to 26. Changing tab clears the drawing and returns the
// plane to 12 with its ticks, but keeps the typed and result texts.
TEST_F(Form11Test, ATabChangeClearsTheWindowAndKeepsTheTexts) {
  typeIn(QStringLiteral("Zdois"), QStringLiteral("15+20i"));
  click(QStringLiteral("Calcular22"));
  ASSERT_EQ(half(), 26);
  ASSERT_GT(ink(12), 0);

  chooseTab(4);
  EXPECT_TRUE(child<QWidget>(root(), QStringLiteral("FrameRaiz"))->isVisible());
  EXPECT_FALSE(child<QWidget>(root(), QStringLiteral("FrameConverter"))->isVisible());
  EXPECT_EQ(half(), 12);
  EXPECT_NEAR(drawnHalf(), 12, 1e-4);
  EXPECT_EQ(ink(12) + ink(9), 0);
  EXPECT_TRUE(tickAt(5));

  chooseTab(0);
  EXPECT_EQ(text(QStringLiteral("Zdois")), QStringLiteral("15+20i"));
  // 0.927 is atan(20/15) to three decimals.
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QStringLiteral("25 cis ( 0.927 )"));
}

// 14 cis (pi) sets the view to 15. The first colour dialog opens on palette colour 15. Choosing
// colour 14 repaints the window and Label46 and erases the drawing, but keeps the view and its
// ticks. The colour also survives a tab change.
TEST_F(Form11Test, TheBackgroundColourStaysAndTheViewIsKept) {
  typeIn(QStringLiteral("Zum"), QStringLiteral("14 cis (pi)"));
  click(QStringLiteral("Calcular21"));
  ASSERT_EQ(half(), 15);

  const QColor chosen = toolkit::paletteColour(14);
  colours.answers.push_back(chosen);
  click(QStringLiteral("CorDoFundo"));
  EXPECT_EQ(colours.openedWith, (std::vector<QColor>{toolkit::paletteColour(15)}));
  EXPECT_EQ(pixelAt(box(), 7, 7), chosen.rgb());
  EXPECT_EQ(child<QLabel>(root(), QStringLiteral("Label46"))->palette().color(QPalette::Window), chosen);
  EXPECT_EQ(half(), 15);
  EXPECT_NEAR(drawnHalf(), 15, 1e-4);
  EXPECT_EQ(ink(12) + ink(9), 0) << "the drawing goes";
  EXPECT_TRUE(tickAt(14));

  chooseTab(1);
  EXPECT_NEAR(drawnHalf(), 12, 1e-4);
  EXPECT_EQ(pixelAt(box(), 7, 7), chosen.rgb());

  // Cancelled: the same colour again, the drawing cleared all the same.
  click(QStringLiteral("Continuar23"));
  ASSERT_GT(ink(12), 0);
  // No answer is queued, so the dialog is cancelled. It opened on the chosen colour, the
  // background stays, the drawing is still cleared, and no box appears.
  click(QStringLiteral("CorDoFundo"));
  EXPECT_EQ(colours.openedWith.back(), chosen);
  EXPECT_EQ(pixelAt(box(), 7, 7), chosen.rgb());
  EXPECT_EQ(ink(12), 0);
  EXPECT_TRUE(boxes.take().empty());
}

// After 15+20i the view of 26 has no ticks, yet Apagar redraws the same view with its ticks while
// keeping the result text.
TEST_F(Form11Test, ApagarKeepsTheViewAndTheResultsAndCopiarTakesTheImage) {
  typeIn(QStringLiteral("Zdois"), QStringLiteral("15+20i"));
  click(QStringLiteral("Calcular22"));
  ASSERT_FALSE(tickAt(5)) << "a view beyond 20 has no ticks";
  click(QStringLiteral("Apagar"));
  EXPECT_EQ(half(), 26);
  EXPECT_EQ(ink(12) + ink(9), 0);
  EXPECT_TRUE(tickAt(5)) << "Apagar draws the ticks of the same view";
  EXPECT_EQ(text(QStringLiteral("Resultado1")), QStringLiteral("25 cis ( 0.927 )"));

  // Exercise 21 with a modulus of 5: bounds -6..6 while the plane stays -12..12.
  typeIn(QStringLiteral("Zum"), QStringLiteral("5 cis (pi)"));
  click(QStringLiteral("Calcular21"));
  // Modulus 5 sets the recorded half to 6, but the plane keeps its 12 until Apagar redraws it at
  // 6.
  EXPECT_EQ(half(), 6);
  EXPECT_NEAR(drawnHalf(), 12, 1e-4);
  click(QStringLiteral("Apagar"));
  EXPECT_NEAR(drawnHalf(), 6, 1e-4);

  click(QStringLiteral("Continuar23"));
  // Command1 copies once, and the clipboard holds exactly the window's image.
  click(QStringLiteral("Command1"));
  EXPECT_EQ(clipboard.copies, 1);
  EXPECT_EQ(clipboard.image(), box().image());
}

// regraDaVista changes the view only below 2 or above 12, giving floor(m) + 1: 1.5 gives 2, 0
// gives 1, 12.5 gives 13. It drops the ticks only above 20: 20 gives 21 with ticks, 20.5 gives 21
// bare.
TEST(ViewRule, WidensOrShrinksOutsideTwoToTwelve) {
  struct Case {
    double m;
    bool change;
    double half;
    bool bare;
  } cases[] = {
      {1.5, true, 2, false}, {0.4, true, 1, false},   {0, true, 1, false},      {2, false, 3, false},
      {12, false, 13, false}, {12.5, true, 13, false}, {20, true, 21, false}, {20.5, true, 21, true},
  };
  for (const Case& c : cases) {
    const pages::trig::RegraDaVista r = pages::trig::regraDaVista(c.m);
    EXPECT_EQ(r.mudar, c.change) << c.m;
    // The half width is checked only where the rule says to change the view.
    if (c.change) {
      EXPECT_EQ(r.metade, c.half) << c.m;
    }
    EXPECT_EQ(r.semMarcas, c.bare) << c.m;
  }
}

}  // namespace
}  // namespace tarvelos::testing
