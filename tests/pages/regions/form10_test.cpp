/*
 * Tests the page with four small drawing windows, one set of draw buttons per condition type and
 * window. It checks the layout and tooltips, that each button draws only in its own window, the
 * order of fill, axes and centre point, the page's input checks and the background colour. SetUp
 * opens Form10 and keeps an image of each window before anything is drawn, so tests can prove a
 * window is still bare. Each test picks its pattern and operator first, then presses a window
 * button through desenhar.
 */
#include <QAbstractButton>
#include <QLabel>

#include "regions_fixture.h"
#include "toolkit/image_combo.h"

namespace tarvelos::testing {
namespace {

class Form10Test : public RegionsTest {
 protected:
  void SetUp() override {
    RegionsTest::SetUp();
    abrir(QStringLiteral("Form10"));
    // copy() takes a deep copy, so each snapshot keeps the window exactly as the page opened it,
    // whatever is drawn later.
    for (int n = 1; n <= 4; ++n) bare[n - 1] = w(n).image().copy();
  }
  // Windows are named "Picture1(1)" to "Picture1(4)", so n runs from 1 to 4.
  toolkit::PictureBox& w(int n) const { return janela(QStringLiteral("Picture1(%1)").arg(n)); }
  // The window button `n` of the frame of type `tipo`.
  void desenhar(int tipo, int n) {
    // Rows are frame types 1 to 5 and columns are windows 1 to 4. The names follow no steady
    // order: type 1, window 1 is Command37, but type 3, window 1 is Command31.
    static const char* const botoes[5][4] = {
        {"Command37", "Command36", "Command35", "Command14"}, {"Command41", "Command40", "Command39", "Command38"},
        {"Command31", "Command32", "Command33", "Command34"}, {"Command45", "Command44", "Command43", "Command42"},
        {"Command49", "Command48", "Command47", "Command46"}};
    // tipo must lie in 1..5 and n in 1..4, since both index the table directly.
    press(page, QString::fromUtf8(botoes[tipo - 1][n - 1]));
  }
  // bare[n - 1] holds window n as it was right after SetUp.
  QImage bare[4];
};

TEST_F(Form10Test, OpensWithFourBarePlanes) {
  EXPECT_EQ(textOf(page, "LabelTítulo"), "REGIÕES 1");
  // Two columns 320 pixels apart and two rows 320 apart, each window a 313-pixel square.
  const QPoint places[4] = {{4, 72}, {324, 72}, {4, 392}, {324, 392}};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(w(n).geometry(), QRect(places[n - 1], QSize(313, 313)));
    EXPECT_TRUE(temCor(w(n), kPreto));
    EXPECT_NE(child<QLabel>(&w(n), QStringLiteral("SetaH(%1)").arg(n)), nullptr);
  }
  auto* combo = child<toolkit::ImageCombo>(page, "ImageCombo1");
  EXPECT_EQ(combo->count(), 7);
  EXPECT_EQ(combo->selectedItem(), 1);
  EXPECT_EQ(child<QLabel>(page, "Label5")->toolTip(), "Clique sobre o símbolo da operação que pretende.");
  EXPECT_EQ(child<QAbstractButton>(page, "Command3")->toolTip(), "Coloca este operador na condição.");
  EXPECT_EQ(child<QAbstractButton>(page, "Command36")->toolTip(), "Desenha a região na janela de desenho 2.");
  // This matches row 3 of the desenhar table, where Command31 is the first window's button.
  EXPECT_EQ(page->findChild<QWidget*>("Command31")->parentWidget(), page->findChild<QWidget*>("Frame3"))
      << "on this page Command31 is a window button of type 3";
  // Unlike the single-window page, this one has no "Copiar" button.
  EXPECT_EQ(page->findChild<QWidget*>("Copiar"), nullptr);
}

// Nothing of the plane is cut at the edges of the four small windows, and the
// letters stand clear of the labels: "x" above the end of the real axis, "y" to
// the right of the imaginary axis's.
TEST_F(Form10Test, LettersStayInsideTheSmallWindows) {
  voltarAPagina();  // the letters are written again, smaller, over the first ones
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const QImage& image = w(n).image();
    int edge = 0;
    // Counts the top and bottom border pixels that differ from the corner pixel (0, 0). Any
    // drawing that reaches an edge makes the count nonzero.
    for (int x = 0; x < image.width(); ++x)
      edge += (image.pixel(x, 0) != image.pixel(0, 0)) + (image.pixel(x, image.height() - 1) != image.pixel(0, 0));
    // Does the same for the left and right borders.
    for (int y = 0; y < image.height(); ++y)
      edge += (image.pixel(0, y) != image.pixel(0, 0)) + (image.pixel(image.width() - 1, y) != image.pixel(0, 0));
    EXPECT_EQ(edge, 0);
    // The uniform border must be the white background, not some other colour touching all four
    // edges.
    EXPECT_EQ(image.pixel(0, 0) | 0xff000000u, kBranco);
    // A share of white below 1 in this box past the end of the real axis shows that the letter is
    // drawn there.
    EXPECT_LT(parte(w(n), QRectF(QPointF(12, 0.4), QPointF(12.96, 1.5)), kBranco), 1) << "x";
    // The box below the axis near 12 must be all background, so no number label is written there.
    EXPECT_EQ(parte(w(n), QRectF(QPointF(12.4, -1.5), QPointF(12.96, -0.45)), kBranco), 1) << "nothing by 12";
    EXPECT_LT(parte(w(n), QRectF(QPointF(0.5, 12), QPointF(2, 12.96)), kBranco), 1) << "y";
  }
}

TEST_F(Form10Test, EachButtonDrawsInItsWindow) {
  padrao(7);  // "Opaco"
  operador("Command18");  // type 3 "<"
  desenhar(3, 1);
  desenhar(3, 3);
  // Both windows drew the same condition, so their images must match pixel for pixel.
  EXPECT_EQ(w(1).image(), w(3).image());
  // Windows 2 and 4 were never drawn in, so they equal their snapshots.
  EXPECT_EQ(w(2).image(), bare[1]);
  EXPECT_EQ(w(4).image(), bare[3]);
  EXPECT_EQ(pixelAt(w(1), 3, 5), kAzulClaro);
  EXPECT_EQ(pixelAt(w(1), 0, 5), kAzulClaro) << "the fill lies over the axes";
  EXPECT_EQ(pixelAt(w(1), 9, 5), kBranco);
  EXPECT_FALSE(temCor(w(1), kVermelho)) << "a solid fill hides the centre point";

  // "Apagar" 3 clears window 3 only; the axes are drawn again over all four.
  press(page, "Apagar3");
  EXPECT_FALSE(temCor(w(3), kAzulClaro));
  EXPECT_EQ(pixelAt(w(3), 0, 5), kPreto);
  EXPECT_EQ(pixelAt(w(1), 3, 5), kAzulClaro);
  // Clearing window 3 redrew the axes over window 1 as well, so (0, 5) is black again while the
  // fill at (3, 5) remains.
  EXPECT_EQ(pixelAt(w(1), 0, 5), kPreto);

  // The comments viewer, or any window of the program, and back: the drawings stay.
  voltarAPagina();
  EXPECT_EQ(pixelAt(w(1), 3, 5), kAzulClaro);
}

TEST_F(Form10Test, CentrePointsAndHatches) {
  operador("Command16");  // type 3 ">": right of x = 6, the centre uncovered
  desenhar(3, 2);
  EXPECT_EQ(pixelAt(w(2), 2, -3), kVermelho);
  // A hatch covers only part of the region: some light blue, but mostly background between its
  // lines.
  EXPECT_GT(parte(w(2), QRectF(QPointF(7, -10), QPointF(11, 10)), kAzulClaro), 0.05);
  EXPECT_GT(parte(w(2), QRectF(QPointF(7, -10), QPointF(11, 10)), kBranco), 0.5);

  // Type 2 marks both points before its fill, which lies over them.
  padrao(7);
  operador("Command12");
  desenhar(2, 4);
  EXPECT_EQ(pixelAt(w(4), 3, -6), kVermelho) << "z2 lies outside the piece of z1";
  EXPECT_NE(pixelAt(w(4), -5, 5), kVermelho) << "z1's point is under the solid fill";
  EXPECT_EQ(pixelAt(w(4), -8, 8), kAzulClaro);
}

// "<=" fills the inside of the disc. The axes are then drawn over the fill, and the centre point
// over both.
TEST_F(Form10Test, DiscsRedrawTheAxesAndMarkTheCentreLast) {
  padrao(7);
  operador("Command3");  // "<="
  desenhar(1, 1);
  EXPECT_EQ(pixelAt(w(1), 3, -2), kAzulClaro);
  EXPECT_EQ(pixelAt(w(1), 0, -3), kPreto) << "the axes over the disc";
  EXPECT_EQ(pixelAt(w(1), 2, -3), kVermelho) << "the centre over everything";
  EXPECT_EQ(pixelAt(w(1), 8, 8), kBranco);

  // ">" fills the outside instead, so the centre is white, the far point (8, 8) light blue, and
  // the centre point is still red.
  operador("Command4");  // ">"
  desenhar(1, 2);
  EXPECT_EQ(pixelAt(w(2), 3, -2), kBranco);
  EXPECT_EQ(pixelAt(w(2), 8, 8), kAzulClaro);
  EXPECT_EQ(pixelAt(w(2), 2, -3), kVermelho);
}

TEST_F(Form10Test, HalfPlanesAndSectorsInTheirWindows) {
  padrao(7);
  operador("Command24");  // type 4 ">=": above y = 1
  desenhar(4, 2);
  EXPECT_EQ(pixelAt(w(2), 5, 5), kAzulClaro);
  EXPECT_EQ(pixelAt(w(2), 5, -5), kBranco);
  EXPECT_EQ(pixelAt(w(2), 2, -3), kVermelho) << "the centre lies below the line";

  operador("Command30");  // "<" on the left
  operador("Command27");  // "<=" on the right
  // Type 5 is the sector, drawn here in window 3 only.
  desenhar(5, 3);
  EXPECT_EQ(pixelAt(w(3), -8, -3), kAzulClaro);
  EXPECT_EQ(pixelAt(w(3), -8, 6), kBranco);
  EXPECT_EQ(pixelAt(w(3), 6, 6), kBranco);
  // colourNear looks within 3 pixels, since the sector covers part of the point.
  EXPECT_TRUE(colourNear(w(3), 2, -3, kVermelho, 3)) << "the part of the point outside the sector shows";
  // Windows 1 and 4 are untouched by either drawing.
  EXPECT_EQ(w(1).image(), bare[0]);
  EXPECT_EQ(w(4).image(), bare[3]);
}

// Each case starts from a fresh page, types its boxes, picks its operators and presses type tipo's
// button for window 1. It then expects exactly its one message box and nothing of the region or
// its centre drawn.
TEST_F(Form10Test, ItsOwnChecks) {
  struct Case {
    int tipo;
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<const char*> operators;
    toolkit::MessageBox box;
  };
  // Plain notices on this page carry the title "Tarvelos".
  const auto aviso = [](const char* text) { return notice(QString::fromUtf8(text), "Tarvelos"); };
  const std::vector<Case> cases = {
      {5, {}, {"Command30"}, aviso("Tem de indicar o operador.")},
      {3, {{"Zseis", "0"}}, {"Command18"}, aviso("O segundo membro deve ser positivo.")},
      {4, {{"Zoito", "-3"}}, {"Command21"}, aviso("O segundo membro deve ser positivo.")},
      {3, {{"Zseis", "abc"}}, {"Command18"}, expressionError("Tipos incompatíveis")},
      {4, {{"Zoito", "2pi"}}, {"Command21"}, expressionError("Tipos incompatíveis")},
      {5, {{"Zonze", "5pi/6"}}, {"Command30", "Command28"}, aviso("Em a < z-z1 < b deve ser a<b.")},
      {2, {{"Zquatro", "3-12.5i"}}, {"Command12"}, aviso("Um dos tarvelos fica fora da janela de desenho.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.text.toStdString());
    // Reopening keeps one case's typed text and operators from carrying into the next.
    reabrir();
    for (auto [box, text] : c.typed) type(page, box, QString::fromUtf8(text));
    for (const char* op : c.operators) operador(op);
    desenhar(c.tipo, 1);
    EXPECT_EQ(boxes.take(), std::vector{c.box});
    EXPECT_FALSE(temCor(w(1), kAzulClaro));
    EXPECT_FALSE(temCor(w(1), kVermelho)) << "not even the centre point";
  }
  // A positive bound of 0.5 passes and draws, so the checks above refuse only their own inputs.
  reabrir();
  type(page, "Zseis", "0.5");
  operador("Command18");
  desenhar(3, 1);
  EXPECT_TRUE(boxes.take().empty());
  EXPECT_TRUE(temCor(w(1), kAzulClaro));
}

TEST_F(Form10Test, BackgroundColourWipesTheFourWindows) {
  operador("Command20");
  for (int n = 1; n <= 4; ++n) desenhar(4, n);
  // This colour is the answer given to the next colour dialog that opens.
  colours.answers.push_back(QColor(0, 255, 255));
  press(page, "CorDoFundo");
  for (int n = 1; n <= 4; ++n) {
    EXPECT_FALSE(temCor(w(n), kAzulClaro)) << n;
    // The new background shows where the fill was.
    EXPECT_EQ(pixelAt(w(n), 6, 6), qRgb(0, 255, 255)) << n;
    // The axes are redrawn in black over the new background.
    EXPECT_TRUE(temCor(w(n), kPreto)) << n;
  }
  EXPECT_EQ(child<QLabel>(page, "Label46")->palette().color(QPalette::Window), QColor(0, 255, 255));
}

}  // namespace
}  // namespace tarvelos::testing
