/*
 * Tests the single-window regions page. It covers the defaults, the operator buttons that fill in
 * the condition labels and the order of the input checks. It also covers the letter-size limits
 * and the drawing of its five condition types: disc, bisector, vertical and horizontal
 * half-planes, and sector. Boundaries, hatches, clearing, copying, the background colour and the
 * release of fill objects are checked as well. SetUp opens Form13 and keeps the bare plane, and
 * many tests compare the window to it to prove nothing was drawn. desenhar presses one frame's
 * "Desenhar", so the operator must be chosen first with operador.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "regions_fixture.h"
#include "toolkit/image_combo.h"
#include "toolkit/regions.h"

namespace tarvelos::testing {
namespace {

// Builds a plane rectangle from the corner (x0, y0) to the corner (x1, y1).
QRectF rect(double x0, double y0, double x1, double y1) { return QRectF(QPointF(x0, y0), QPointF(x1, y1)); }

class Form13Test : public RegionsTest {
 protected:
  void SetUp() override {
    RegionsTest::SetUp();
    abrir(QStringLiteral("Form13"));
    bare = janela().image().copy();
  }
  toolkit::PictureBox& w() const { return janela(); }
  // Draws a condition of type n with its "Desenhar".
  void desenhar(int tipo) {
    // Index tipo - 1, so tipo runs from 1 to 5.
    static const char* const botoes[] = {"Command6", "Command8", "Command14", "Command25", "Command26"};
    press(page, QString::fromUtf8(botoes[tipo - 1]));
  }
  QImage bare;  // the bare plane as the page opens
};

TEST_F(Form13Test, OpensWithItsDefaults) {
  EXPECT_EQ(page->objectName(), "Form13");
  EXPECT_EQ(textOf(page, "LabelTítulo"), "REGIÕES 2");
  // Boxes and labels with the text they show on opening. "?" marks an operator slot not yet
  // chosen, and Label3 shows the allowed letter sizes.
  const std::pair<const char*, const char*> defaults[] = {
      {"Zum", "2-3i"},   {"Zdois", "4"},    {"Ztrês", "-5+5i"}, {"Zquatro", "3-6i"}, {"Zcinco", "2-3i"},
      {"Zseis", "4"},    {"Zsete", "2-3i"}, {"Zoito", "4"},     {"Zdez", "5pi/6"},   {"Znove", "2-3i"},
      {"Zonze", "7pi/6"}, {"Letra", "6"},   {"Label5", "?"},    {"Label10", "?"},    {"Label18", "?"},
      {"Label25", "?"},  {"Label32", "?"},  {"Label26", "?"},   {"Label3", "(6 a 15)"},
  };
  for (auto [name, text] : defaults) EXPECT_EQ(textOf(page, name), QString::fromUtf8(text)) << name;
  auto* combo = child<toolkit::ImageCombo>(page, "ImageCombo1");
  EXPECT_EQ(combo->count(), 7);
  // This page starts on item 2 of the pattern list, where Form10 starts on item 1.
  EXPECT_EQ(combo->selectedItem(), 2);
  EXPECT_EQ(child<QLabel>(page, "Label45")->palette().color(QPalette::Window), QColor(kAzulClaro));
  // A single 632-pixel square window.
  EXPECT_EQ(w().geometry(), QRect(4, 76, 632, 632));
  EXPECT_EQ(w().image(), bare);
  EXPECT_TRUE(temCor(w(), kPreto)) << "the bare plane is drawn";
  EXPECT_FALSE(temCor(w(), kAzulClaro));
}

TEST_F(Form13Test, OperatorButtonsWriteIntoTheirCondition) {
  // Label5 takes type 1's operator and Label10 type 2's. Label18 and Label25 take types 3 and 4.
  // Label32 and Label26 take the left and right operators of the sector.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Command1", "Label5", "="},        {"Command3", "Label5", "<="},     {"Command31", "Label5", "- - -"},
      {"Command12", "Label10", "<"},      {"Command9", "Label10", ">="},    {"Command16", "Label18", ">"},
      {"Command20", "Label25", "="},      {"Command30", "Label32", "<"},    {"Command33", "Label32", "- - -"},
      {"Command35", "Label32", "-----"},  {"Command27", "Label26", "<="},   {"Command36", "Label26", "-----"},
  };
  for (auto [button, label, text] : cases) {
    operador(button);
    EXPECT_EQ(textOf(page, label), QString::fromUtf8(text)) << button;
  }
  // The button's caption ends in a space that the label text for Command33 lacks.
  EXPECT_EQ(child<QAbstractButton>(page, "Command33")->text(), "- - - ");
  EXPECT_EQ(child<QAbstractButton>(page, "Command2")->toolTip(), "Colocar o símbolo < na condição");
  EXPECT_EQ(child<QAbstractButton>(page, "Command29")->toolTip(), "Colocar o símbolo <= na condição, à esquerda");
  EXPECT_EQ(child<QAbstractButton>(page, "Command28")->toolTip(), "Colocar o símbolo < na condição, à direita");
  EXPECT_TRUE(boxes.take().empty());
  EXPECT_EQ(w().image(), bare) << "an operator draws nothing";
}

// Each check in its turn: the first that fails shows its notice and nothing of the region is drawn.
TEST_F(Form13Test, TheChecksInTheirOrder) {
  struct Case {
    int tipo;
    std::vector<std::pair<const char*, const char*>> typed;  // box, text
    std::vector<const char*> operators;                      // buttons
    toolkit::MessageBox box;
  };
  const auto aviso = [](const char* text) { return notice(QString::fromUtf8(text), "Tarvelos"); };
  // Listed in the order the checks run. The first case empties Zum too, yet the size notice wins,
  // and the second empties two boxes, yet the missing-operator notice wins. Values beyond 12 in
  // size, such as 12.001 or an imaginary part of -12.5, are out of the window.
  const std::vector<Case> cases = {
      {1, {{"Letra", "5"}, {"Zum", ""}}, {}, aviso("O tamanho da letra não está entre os limites possíveis")},
      {2, {{"Zum", ""}, {"Ztrês", ""}}, {}, aviso("Tem de indicar o operador.")},
      {5, {}, {"Command30"}, aviso("Tem de indicar os dois operadores.")},
      {1, {{"Zdois", "   "}}, {"Command2"}, aviso("Tem de indicar a condição completa.")},
      {5, {{"Znove", ""}}, {"Command30", "Command28"}, aviso("Tem de indicar a condição completa.")},
      {1, {{"Zdois", "0"}}, {"Command2"}, aviso("O segundo membro deve ser positivo.")},
      {1, {{"Zdois", "-2"}}, {"Command2"}, aviso("O segundo membro deve ser positivo.")},
      {1, {{"Zdois", "abc"}}, {"Command2"}, expressionError("Tipos incompatíveis")},
      {3, {{"Zseis", "abc"}}, {"Command18"}, aviso("O segundo membro tem de ser um valor numérico.")},
      {4, {{"Zoito", "2pi"}}, {"Command21"}, aviso("O segundo membro tem de ser um valor numérico.")},
      {1, {{"Zum", "12.001-3i"}}, {"Command2"}, aviso("O complexo fica fora da janela de desenho.")},
      {3, {{"Zcinco", "2-12.5i"}, {"Zseis", "-3"}}, {"Command18"}, aviso("O complexo fica fora da janela de desenho.")},
      {2, {{"Zquatro", "12.5"}}, {"Command12"}, aviso("Um dos tarvelos fica fora da janela de desenho.")},
      {5, {{"Zonze", "5pi/6"}}, {"Command30", "Command28"}, aviso("Em a < z-z1 < b deve ser a < b.")},
      {1, {{"Zum", "+2-3i"}}, {"Command2"}, expressionError("Expressão inválida")},
      {2, {{"Ztrês", "(1+i"}}, {"Command12"}, expressionError("Número de parênteses incorrecto.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.text.toStdString());
    reabrir();  // a fresh page, with its defaults
    for (auto [box, text] : c.typed) type(page, box, QString::fromUtf8(text));
    for (const char* op : c.operators) operador(op);
    desenhar(c.tipo);
    // Exactly one box, the notice of the first failing check.
    EXPECT_EQ(boxes.take(), std::vector{c.box});
    EXPECT_FALSE(temCor(w(), kAzulClaro)) << "nothing of the region";
  }
  // Values on the window's edge pass.
  reabrir();
  // 12-12i sits on the window's corner, so the edge itself is inside the limits.
  type(page, "Zum", "12-12i");
  operador("Command2");
  desenhar(1);
  EXPECT_TRUE(boxes.take().empty());
  EXPECT_TRUE(temCor(w(), kAzulClaro));
}

TEST_F(Form13Test, TheLetterSizeIsSixToFifteen) {
  operador("Command1");  // "=": a circle only
  // Below 6, above 15, not a number, a fraction or empty: each one is refused.
  for (const char* refused : {"5", "16", "abc", "15.5", ""}) {
    type(page, "Letra", QString::fromUtf8(refused));
    desenhar(1);
    EXPECT_EQ(boxes.take(), std::vector{notice("O tamanho da letra não está entre os limites possíveis", "Tarvelos")})
        << refused;
    // After a refusal the box is set back to 6.
    EXPECT_EQ(textOf(page, "Letra"), "6");
    EXPECT_FALSE(temCor(w(), kAzulClaro));
  }
  // "10abc" passes, since only its leading number is read.
  for (const char* accepted : {"6", "15", "10abc"}) {
    // Any "Apagar" clears every drawing, so each size draws on a bare plane.
    press(page, "Apagar(2)");
    type(page, "Letra", QString::fromUtf8(accepted));
    desenhar(1);
    EXPECT_TRUE(boxes.take().empty()) << accepted << ": the size that passes the check is the size drawn";
    EXPECT_TRUE(temCor(w(), kAzulClaro)) << accepted;
  }
}

TEST_F(Form13Test, ABadLetterSizeOutsideTheDrawingsDrawsTheInitialSize) {
  type(page, "Letra", "10");
  press(page, "Apagar(1)");
  // The plane at size 10 differs from the bare one, so a redraw at a wrong size would show.
  const QImage dez = w().image().copy();
  EXPECT_NE(dez, bare) << "letters and labels at 10 points";
  // With a bad size, clearing, a cancelled background dialog and coming back to the page all
  // redraw the plane at the opening size. No notice is shown and the bad text stays in the box.
  for (const char* bad : {"abc", "40", "0"}) {
    type(page, "Letra", QString::fromUtf8(bad));
    press(page, "Apagar(4)");
    EXPECT_EQ(w().image(), bare) << bad;
    // std::nullopt answers the dialog as cancelled.
    colours.answers.push_back(std::nullopt);
    press(page, "CorDoFundo");
    EXPECT_EQ(w().image(), bare) << bad;
    voltarAPagina();
    EXPECT_EQ(w().image(), bare) << bad;
    EXPECT_EQ(textOf(page, "Letra"), QString::fromUtf8(bad)) << "the box is left as it is";
  }
  EXPECT_TRUE(boxes.take().empty());
}

TEST_F(Form13Test, DiscsInsideAndOutside) {
  padrao(1);  // "Nenhuma": solid
  operador("Command2");  // "<"
  desenhar(1);
  // With the default centre 2-3i and radius 4, (3, -2) is at distance √2 from the centre, well
  // inside.
  EXPECT_EQ(pixelAt(w(), 3, -2), kAzulClaro);
  // (2, 0.5) is 3.5 above the centre, still less than 4.
  EXPECT_EQ(pixelAt(w(), 2, 0.5), kAzulClaro);
  EXPECT_EQ(pixelAt(w(), 8, 8), kBranco);
  EXPECT_EQ(pixelAt(w(), 0, -3), kPreto) << "the axes lie over the fill";

  press(page, "Apagar(1)");
  operador("Command4");  // ">"
  desenhar(1);
  EXPECT_EQ(pixelAt(w(), 3, -2), kBranco) << "the disc is back to the background";
  EXPECT_EQ(pixelAt(w(), 8, 8), kAzulClaro);
  EXPECT_EQ(pixelAt(w(), -11.8, 11.8), kAzulClaro);
  // -12.6 is past the square's edge at -12, so the outside fill stops before it.
  EXPECT_EQ(pixelAt(w(), -12.6, 11), kBranco) << "the outside stops at the square";

  // A radius far beyond the window: "<" fills it all, margins too; ">" leaves only the axes.
  type(page, "Zdois", "10000000000");
  press(page, "Apagar(1)");
  desenhar(1);
  EXPECT_FALSE(temCor(w(), kAzulClaro));
  EXPECT_EQ(w().image(), bare);
  operador("Command2");
  desenhar(1);
  EXPECT_EQ(pixelAt(w(), -12.8, 12.8), kAzulClaro);
  EXPECT_EQ(pixelAt(w(), 12.8, -12.8), kAzulClaro);
  EXPECT_TRUE(boxes.take().empty());

  // A disc across the square's edge is filled into the margin band.
  press(page, "Apagar(1)");
  // Centre 11 and radius 1.5 reach x = 12.5. The point (12.4, 0.3) is about 1.43 from the centre,
  // so it is filled in the band beyond 12.
  type(page, "Zum", "11");
  type(page, "Zdois", "1.5");
  desenhar(1);
  EXPECT_EQ(pixelAt(w(), 12.4, 0.3), kAzulClaro);
}

TEST_F(Form13Test, BoundariesSolidOrDotted) {
  // The circle's line alone: "=" solid, "- - -" dotted (a third of its pixels), and no fill.
  operador("Command1");
  desenhar(1);
  const int solid = countColour(w().image(), kAzulClaro);
  EXPECT_GT(solid, 500) << "a circle of radius 4 is some 600 pixels round";
  EXPECT_EQ(pixelAt(w(), 3, -2), kBranco);
  press(page, "Apagar(1)");
  operador("Command31");
  desenhar(1);
  const int dotted = countColour(w().image(), kAzulClaro);
  // The dotted circle must lie between a fifth and three fifths of the solid one's pixels.
  EXPECT_GT(dotted, solid / 5);
  EXPECT_LT(dotted, solid * 3 / 5);
  EXPECT_EQ(pixelAt(w(), 3, -2), kBranco);

  // A line: type 3 at x = 6, "<=" solid and "<" dotted.
  // The fill lies left of the line's column, which shows the line alone.
  const auto lineShare = [&] { return parte(w(), rect(6, -11, 6, -1), kAzulClaro); };
  press(page, "Apagar(1)");
  padrao(1);
  operador("Command17");
  desenhar(3);
  // "<=" draws the line solid along the column x = 6.
  EXPECT_GT(lineShare(), 0.95);
  EXPECT_EQ(pixelAt(w(), 5.8, -5), kAzulClaro);
  press(page, "Apagar(1)");
  operador("Command18");
  desenhar(3);
  // "<" draws it dotted, so only part of the column is light blue.
  EXPECT_GT(lineShare(), 0.1);
  EXPECT_LT(lineShare(), 0.6);
  EXPECT_EQ(pixelAt(w(), 5.8, -5), kAzulClaro);
}

// The default points are z1 = -5+5i and z2 = 3-6i. "<" fills the side nearer z1 and ">" the side
// nearer z2.
TEST_F(Form13Test, BisectorsPickTheSideOfTheirPoint) {
  padrao(1);
  operador("Command12");  // "<"
  desenhar(2);
  EXPECT_EQ(pixelAt(w(), -8, 8), kAzulClaro) << "the piece of z1";
  EXPECT_EQ(pixelAt(w(), 8, -8), kBranco);
  // The fill stays inside the square, never in the band beyond -12.
  EXPECT_EQ(pixelAt(w(), -12.5, 8), kBranco) << "the band beyond the square stays";
  press(page, "Apagar(2)");
  operador("Command10");  // ">"
  desenhar(2);
  EXPECT_EQ(pixelAt(w(), -8, 8), kBranco);
  EXPECT_EQ(pixelAt(w(), 8, -8), kAzulClaro);

  // Through the corner (12, 12): the side of z1 is the lower three quarters.
  type(page, "Ztrês", "1+4i");
  type(page, "Zquatro", "-1+8i");
  press(page, "Apagar(2)");
  operador("Command12");
  desenhar(2);
  EXPECT_EQ(pixelAt(w(), 6, -6), kAzulClaro);
  EXPECT_EQ(pixelAt(w(), -8, 10), kBranco);
  EXPECT_NEAR(parte(w(), rect(-11.5, -11.5, 11.5, 11.5), kAzulClaro), 0.75, 0.05);

  // Equal imaginary parts: x = 4, the fill over the axes.
  type(page, "Ztrês", "2+3i");
  type(page, "Zquatro", "6+3i");
  press(page, "Apagar(2)");
  desenhar(2);
  EXPECT_EQ(pixelAt(w(), 0, 5), kAzulClaro) << "the vertical bisector's fill lies over the axes";
  EXPECT_EQ(pixelAt(w(), 8, 5), kBranco);

  // Equal points: nothing, no notice.
  type(page, "Zquatro", "2+3i");
  press(page, "Apagar(2)");
  desenhar(2);
  EXPECT_FALSE(temCor(w(), kAzulClaro));
  EXPECT_TRUE(boxes.take().empty());
}

TEST_F(Form13Test, HalfPlanes) {
  padrao(1);
  // With Zcinco 2-3i and Zseis 4, the line is x = 2 + 4 = 6. Type 4 likewise gives y = -3 + 4 = 1
  // from Zsete and Zoito.
  operador("Command18");  // type 3 "<": left of x = 6
  desenhar(3);
  EXPECT_EQ(pixelAt(w(), 3, 5), kAzulClaro);
  EXPECT_EQ(pixelAt(w(), 9, 5), kBranco);
  EXPECT_EQ(pixelAt(w(), -12.5, 5), kBranco);
  EXPECT_EQ(pixelAt(w(), 0, 5), kPreto) << "the axes over the fill";

  press(page, "Apagar(3)");
  operador("Command24");  // type 4 ">=": above y = 1
  desenhar(4);
  EXPECT_EQ(pixelAt(w(), 5, 5), kAzulClaro);
  EXPECT_EQ(pixelAt(w(), 5, -5), kBranco);

  // A negative bound: x = -1.
  press(page, "Apagar(3)");
  // 2 + (-3) puts the line at x = -1, and a negative second member is allowed for this type.
  type(page, "Zseis", "-3");
  operador("Command16");  // ">"
  desenhar(3);
  EXPECT_EQ(pixelAt(w(), -0.5, 5), kAzulClaro);
  EXPECT_EQ(pixelAt(w(), -1.5, 5), kBranco);

  // A line beyond the square: all of it, or nothing; never the band.
  struct Beyond {
    const char* k;
    const char* button;
    bool all;
  };
  for (const Beyond& b : {Beyond{"11", "Command18", true}, Beyond{"11", "Command16", false},
                          Beyond{"10000000000", "Command18", true}, Beyond{"-10000000000", "Command18", false}}) {
    SCOPED_TRACE(b.k);
    press(page, "Apagar(3)");
    type(page, "Zseis", QString::fromUtf8(b.k));
    operador(b.button);
    desenhar(3);
    EXPECT_EQ(pixelAt(w(), 11.8, -5), b.all ? kAzulClaro : kBranco);
    EXPECT_EQ(pixelAt(w(), -11.8, 5), b.all ? kAzulClaro : kBranco);
    EXPECT_EQ(pixelAt(w(), 12.4, 5), kBranco);
  }
  EXPECT_TRUE(boxes.take().empty());
}

TEST_F(Form13Test, Sectors) {
  padrao(1);
  operador("Command30");  // "<" on the left
  operador("Command27");  // "<=" on the right
  desenhar(5);
  EXPECT_EQ(pixelAt(w(), -8, -3), kAzulClaro);
  EXPECT_EQ(pixelAt(w(), -8, 6), kBranco);
  EXPECT_EQ(pixelAt(w(), 6, 6), kBranco);

  struct Case {
    const char* what;
    const char* z1;
    const char* t1;
    const char* t2;
    std::vector<QPointF> in, out;
  };
  // Each case gives the apex and both angles in radians, with points that must be filled and
  // points that must stay background. Angles that differ by whole turns wrap: 0 to 2pi+pi/2 draws
  // a quarter, while exactly 2pi or 4pi fills everything.
  const std::vector<Case> cases = {
      {"a quarter", "0", "0", "pi/2", {{6, 6}}, {{-6, 6}, {6, -6}}},
      {"a turn and a quarter", "0", "0", "2pi+pi/2", {{6, 6}}, {{-6, 6}, {-6, -6}}},
      {"near a corner, thin", "0", "0.76", "0.81", {{10.5, 10.4}}, {{-6, 1.5}, {6, -6}, {1.5, 6}}},
      {"a whole turn", "0", "0", "2pi", {{6, 6}, {-6, -6}, {11.8, -11.8}}, {}},
      {"two whole turns", "1-i", "1", "1+4pi", {{6, 6}, {-6, -6}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    press(page, "Apagar(5)");
    type(page, "Znove", QString::fromUtf8(c.z1));
    type(page, "Zdez", QString::fromUtf8(c.t1));
    type(page, "Zonze", QString::fromUtf8(c.t2));
    desenhar(5);
    for (QPointF p : c.in) EXPECT_EQ(pixelAt(w(), p.x(), p.y()), kAzulClaro) << p.x() << "," << p.y();
    for (QPointF p : c.out) EXPECT_EQ(pixelAt(w(), p.x(), p.y()), kBranco) << p.x() << "," << p.y();
  }

  // Boundary only on both sides: two rays, no region.
  press(page, "Apagar(5)");
  type(page, "Znove", "0");
  type(page, "Zdez", "0");
  type(page, "Zonze", "pi/2");
  operador("Command33");
  operador("Command36");
  desenhar(5);
  EXPECT_EQ(pixelAt(w(), 6, 6), kBranco);
  EXPECT_GT(parte(w(), rect(0, 0.2, 0, 11), kAzulClaro), 0.9) << "the ray of pi/2, solid";
  // The ray at angle 0 runs along the real axis, so its pixels are counted whether they show the
  // region's colour or the axis black.
  const double dotted = parte(w(), rect(1, 0, 11, 0), kAzulClaro) + parte(w(), rect(1, 0, 11, 0), kPreto);
  EXPECT_GT(dotted, 0.9) << "the ray of 0 lies on the real axis";
  EXPECT_TRUE(boxes.take().empty());
}

TEST_F(Form13Test, HatchesOverlayAndLaterChoicesChangeOnlyLaterDrawings) {
  operador("Command18");  // type 3 "<": left of x = 6, horizontal lines
  desenhar(3);
  const QRectF both = rect(-10, 2, 4, 10);  // left of x = 6 and above y = 1
  EXPECT_GT(parte(w(), both, kAzulClaro), 0.05);
  EXPECT_GT(parte(w(), both, kBranco), 0.5) << "a hatch leaves gaps";

  const QImage before = w().image().copy();
  colours.answers.push_back(QColor(kVermelho));
  press(page, "CorDoGráfico");
  EXPECT_EQ(child<QLabel>(page, "Label45")->palette().color(QPalette::Window), QColor(kVermelho));
  padrao(3);  // vertical lines
  EXPECT_EQ(w().image(), before) << "a new colour and pattern change nothing drawn";
  operador("Command24");  // type 4 ">=": above y = 1
  desenhar(4);
  // Different patterns leave gaps, so both colours show where the regions overlap.
  EXPECT_GT(parte(w(), both, kAzulClaro), 0.05) << "the first hatch shows between the second's lines";
  EXPECT_GT(parte(w(), both, kVermelho), 0.05);
  // Below y = 1 the second condition does not hold, so no red is drawn there.
  EXPECT_EQ(parte(w(), rect(-10, -10, 4, -2), kVermelho), 0);
}

TEST_F(Form13Test, ClearColourCopyAndActivation) {
  padrao(1);
  operador("Command2");
  desenhar(1);
  ASSERT_TRUE(temCor(w(), kAzulClaro));

  // A notice does not wipe; coming back from another window does.
  type(page, "Zdois", "0");
  desenhar(1);
  EXPECT_EQ(boxes.take().size(), 1u);
  EXPECT_TRUE(temCor(w(), kAzulClaro));
  voltarAPagina();
  EXPECT_EQ(w().image(), bare);

  // Any frame's "Apagar" clears every drawing.
  type(page, "Zdois", "4");
  desenhar(1);
  operador("Command19");
  desenhar(3);
  press(page, "Apagar(3)");
  EXPECT_EQ(w().image(), bare);

  // "Copiar": the window's image.
  desenhar(1);
  press(page, "Copiar");
  // Exactly one copy, and it holds the window's current image.
  EXPECT_EQ(clipboard.copies, 1);
  EXPECT_EQ(clipboard.image(), w().image());

  // "Cor do fundo ", chosen or cancelled, wipes the drawings.
  colours.answers.push_back(QColor(255, 255, 0));
  press(page, "CorDoFundo");
  EXPECT_FALSE(temCor(w(), kAzulClaro));
  EXPECT_EQ(pixelAt(w(), 6, 6), qRgb(255, 255, 0));
  EXPECT_EQ(child<QLabel>(page, "Label46")->palette().color(QPalette::Window), QColor(255, 255, 0));
  desenhar(1);
  colours.answers.push_back(std::nullopt);
  press(page, "CorDoFundo");
  EXPECT_FALSE(temCor(w(), kAzulClaro));
  // The dialog opens on the current background colour, here the yellow chosen before.
  EXPECT_EQ(colours.openedWith.back(), QColor(255, 255, 0));

  // ">" repaints the disc in the background colour.
  operador("Command4");
  desenhar(1);
  // ">" paints the disc's inside in the background colour, now yellow, not white.
  EXPECT_EQ(pixelAt(w(), 3, -2), qRgb(255, 255, 0));
}

TEST_F(Form13Test, PatternButtonOpensTheListAndFillsLeaveNothingBehind) {
  auto* combo = child<toolkit::ImageCombo>(page, "ImageCombo1");
  // Command7 drops down the pattern list, and hidePopup closes it before drawing.
  press(page, "Command7");
  EXPECT_TRUE(combo->isDroppedDown());
  combo->hidePopup();

  operador("Command2");
  operador("Command17");
  operador("Command9");
  // A hundred draws cycling through all seven patterns and the first three types.
  for (int i = 0; i < 100; ++i) {
    padrao(1 + i % 7);
    desenhar(1 + i % 3);
  }
  // Afterwards neither counter shows a Region or a Brush left alive.
  EXPECT_EQ(toolkit::Region::alive(), 0);
  EXPECT_EQ(toolkit::Brush::alive(), 0);
  EXPECT_TRUE(boxes.take().empty());
}

}  // namespace
}  // namespace tarvelos::testing
