/*
 * Tests dragging the tip of a vector with the mouse in the picture boxes of the operation tabs.
 * efectuar selects a tab, clicks its button and asserts that the fixture's boxes hold nothing
 * afterwards. fourPlaces and q build the texts the page is expected to show. Each test presses
 * near a tip, moves and releases through the fixture, then checks ModoDeArrasto, the text boxes
 * and labels, the stored parts and pixel colours. Some tabs write texts while the pointer moves
 * and others only at release; a division by zero, presses beside a tip and presses with other
 * buttons start no drawing or no drag.
 */
#include <cmath>

#include "form12_fixture.h"
#include "interpreter/arithmetic.h"
#include "interpreter/number_text.h"
#include "pages/basics/result_texts.h"

namespace tarvelos::testing {
namespace {

using pages::basics::FormatarComplexoCompleto;
using pages::basics::FormatarComplexoEspacado;
using pages::basics::FormatarGrausMinutosSegundos;
using toolkit::paletteRgb;

// Rounds half to even at four places before numberText formats the value, which gives the text the
// page puts in a box.
QString fourPlaces(double v) { return QString::fromStdString(numberText(roundHalfEven(v, 4))); }
QString q(const std::string& s) { return QString::fromStdString(s); }

class Form12Drag : public Form12Test {
 protected:
  void efectuar(int t, const QString& button) {
    tab(t);
    click(button);
    ASSERT_TRUE(boxes.take().empty());
  }
};

TEST_F(Form12Drag, OnAdicaoTheBoxesAndTheSumFollowTheTipOfZ1) {
  efectuar(4, "Adição");
  const PictureBox& box = picture(1);
  // 5 + 3i is the tip of z1 that "Adição" leaves, so the press starts drag mode 2.
  pressAt(1, 5, 3);
  EXPECT_EQ(page->ModoDeArrasto, 2);
  EXPECT_FALSE(colourNear(box, 2.5, 1.5, paletteRgb(9), 1)) << "the vector of z1 is wiped";
  // White at 0.05 on the real axis shows the axis under the vector was wiped too, not only the
  // vector.
  EXPECT_EQ(pixelAt(box, 0.05, 0), qRgb(255, 255, 255)) << "and the axis under it";
  const QImage pressed = box.image();

  // pointerAt gives the plane point that the pointer pixel nearest (3, 2) stands for, which can
  // differ from (3, 2) by rounding; the checks use it.
  const QPointF p = pointerAt(box, 3, 2);
  moveTo(1, 3, 2);
  EXPECT_EQ(text("ValorA"), fourPlaces(p.x()));
  EXPECT_EQ(text("ValorB"), fourPlaces(p.y()));
  // The offsets 2 and 6 are z2, so Label34 shows z1 + z2 as the pointer moves.
  EXPECT_EQ(text("Label34"), q(FormatarComplexoEspacado(p.x() + 2, p.y() + 6)));
  const QImage once = box.image();
  // The band is the inverse of what lay under it.
  const QPoint mid = box.toPixel(p.x() / 2, p.y() / 2);
  // Both sides are forced opaque because ~ also flips the alpha bits, which would make an exact
  // comparison fail.
  EXPECT_EQ(once.pixel(mid) | 0xff000000u, ~pressed.pixel(mid) | 0xff000000u);

  // Moving away and back draws and takes away the bands in invert mode: the
  // image comes back to what it was, pixel for pixel.
  moveTo(1, -1, 4);
  EXPECT_NE(box.image(), once);
  moveTo(1, 3, 2);
  EXPECT_EQ(box.image(), once);
  EXPECT_EQ(page->ParteRealZ1, 5) << "the number changes only at release";

  releaseAt(1, 3, 2);
  EXPECT_EQ(page->ModoDeArrasto, 0);
  // The part is stored through a float, so the expected value is rounded the same way.
  EXPECT_EQ(page->ParteRealZ1, static_cast<double>(static_cast<float>(p.x())));
  EXPECT_EQ(page->ParteImaginariaZ1, static_cast<double>(static_cast<float>(p.y())));
  EXPECT_TRUE(colourNear(box, p.x() / 2, p.y() / 2, paletteRgb(9), 1));
  // The sum vector is checked at its midpoint and at its tip, both in colour 12.
  EXPECT_TRUE(colourNear(box, (p.x() + 2) / 2, (p.y() + 6) / 2, paletteRgb(12), 1));
  EXPECT_TRUE(colourNear(box, p.x() + 2, p.y() + 6, paletteRgb(12), 1));
  EXPECT_EQ(pixelAt(box, 0.05, 0), qRgb(0, 0, 0)) << "the axes are drawn again";
  EXPECT_EQ(text("Label34"), q(FormatarComplexoEspacado(p.x() + 2, p.y() + 6))) << "the release writes no text";
}

TEST_F(Form12Drag, OnSubtracaoTheLabelChangesItsFormWithZ2) {
  efectuar(5, "Subtração");
  const QPointF p = pointerAt(picture(2), 0, 4);
  pressAt(2, 2, 6);
  // The press at 2 + 6i is on the tip of z2, which gives mode 3.
  EXPECT_EQ(page->ModoDeArrasto, 3);
  moveTo(2, 0, 4);
  EXPECT_EQ(text("ValorC1"), fourPlaces(p.x()));
  EXPECT_EQ(text("ValorD1"), fourPlaces(p.y()));
  EXPECT_EQ(text("Label19"), q(FormatarComplexoCompleto(5 - p.x(), 3 - p.y())));
  releaseAt(2, 0, 4);
  // At release Label19 switches from the full form to the spaced form of z1 - z2.
  EXPECT_EQ(text("Label19"), q(FormatarComplexoEspacado(5 - p.x(), 3 - p.y())));
  EXPECT_TRUE(colourNear(picture(2), -p.x() / 2, -p.y() / 2, paletteRgb(13), 1)) << "-z2";
  EXPECT_TRUE(colourNear(picture(2), (5 - p.x()) / 2, (3 - p.y()) / 2, paletteRgb(12), 1)) << "z1 - z2";
  EXPECT_TRUE(colourNear(picture(2), p.x(), p.y(), paletteRgb(10), 2)) << "z2";
}

TEST_F(Form12Drag, OnMultiplicacaoTheResultIsStoredAtEveryMove) {
  efectuar(6, "Command12");
  const QPointF p = pointerAt(picture(6), 0, 1);
  pressAt(6, 1, 3);
  moveTo(6, 0, 1);
  // From the expected formula z1 is 2 + 2i: (2 + 2i)(x + yi) = (2x - 2y) + (2x + 2y)i; at exactly
  // 1i this gives -2 + 2i.
  const double re = 2 * p.x() - 2 * p.y(), im = 2 * p.x() + 2 * p.y();
  EXPECT_DOUBLE_EQ(page->ParteRealResultado, re);
  EXPECT_DOUBLE_EQ(page->ParteImaginariaResultado, im);
  EXPECT_EQ(text("Label43"), q(FormatarComplexoEspacado(re, im))) << "the spaced form while dragging";
  releaseAt(6, 0, 1);
  EXPECT_TRUE(colourNear(picture(6), re, im, paletteRgb(12), 2));
  EXPECT_TRUE(colourNear(picture(6), 2, 2, paletteRgb(9), 2)) << "z1's point drawn again";
}

TEST_F(Form12Drag, OnDivisaoNoQuotientIsDrawnWhileTheDivisorIsZero) {
  efectuar(7, "Command14");
  // "Adição" leaves z1 = 5 + 3i and z2 = 0 for a drag of z1 on "Divisão".
  tab(4);
  typeIn("ValorC", "0");
  typeIn("ValorD", "0");
  click("Adição");
  tab(7);
  const QString before = text("Label51");
  const PictureBox& box = picture(7);
  pressAt(7, 5, 3);
  // With z2 = 0 the drag of z1 gives no quotient to show.
  ASSERT_EQ(page->ModoDeArrasto, 2);
  moveTo(7, 3, 2);
  moveTo(7, 4, 1);
  EXPECT_EQ(text("Label51"), before);
  EXPECT_EQ(text("ValorA7"), fourPlaces(pointerAt(box, 4, 1).x()));
  releaseAt(7, 4, 1);
  EXPECT_EQ(countColour(box.image(), paletteRgb(12)), 0) << "no quotient";
  // The vector of z1 = 4 + i is still drawn, checked at its midpoint.
  EXPECT_TRUE(colourNear(box, 2, 0.5, paletteRgb(9), 1));
  EXPECT_FALSE(text("Label51").contains("inf") || text("Label51").contains("nan"));

  // With a divisor again the quotient comes back.
  typeIn("ValorA7", "-4");
  // Entering z1 = -4 + 8i and clicking "Command14" gives a nonzero divisor again for the following
  // drag.
  typeIn("ValorB7", "8");
  click("Command14");
  const QPointF p = pointerAt(box, 1, 1);
  pressAt(7, 2, 2);
  moveTo(7, 1, 1);
  // d is the squared modulus of the divisor; at exactly 1 + i, d = 2, re = (-4 + 8) / 2 = 2 and im
  // = (8 + 4) / 2 = 6.
  const double d = static_cast<double>(p.x()) * p.x() + static_cast<double>(p.y()) * p.y();
  const double re = (-4 * p.x() + 8 * p.y()) / d, im = (8 * p.x() + 4 * p.y()) / d;
  EXPECT_EQ(text("Label51"), q(FormatarComplexoEspacado(re, im)));
  releaseAt(7, 1, 1);
  EXPECT_TRUE(colourNear(box, re, im, paletteRgb(12), 2));
}

TEST_F(Form12Drag, OnSimetricoTheBoxesAndLabelAreWrittenAtRelease) {
  efectuar(2, "Command2");
  const QPointF p = pointerAt(picture(4), -2, 4);
  pressAt(4, 5, 3);
  EXPECT_EQ(page->ModoDeArrasto, 4);
  moveTo(4, 1, 1);
  moveTo(4, -2, 4);
  // During the move the box and label still show the stored 5 + 3i and its opposite.
  EXPECT_EQ(text("ValorA3"), "5");
  EXPECT_EQ(text("Label36"), " - 5 - 3 i");
  releaseAt(4, -2, 4);
  EXPECT_EQ(text("ValorA3"), fourPlaces(p.x()));
  EXPECT_EQ(text("ValorB3"), fourPlaces(p.y()));
  EXPECT_EQ(text("Label36"), q(FormatarComplexoEspacado(-p.x(), -p.y())));
  // The opposite is drawn in colour 12 and the number itself in colour 9, both checked at
  // midpoints.
  EXPECT_TRUE(colourNear(picture(4), -p.x() / 2, -p.y() / 2, paletteRgb(12), 1));
  EXPECT_TRUE(colourNear(picture(4), p.x() / 2, p.y() / 2, paletteRgb(9), 1));
}

TEST_F(Form12Drag, OnModuloTheModulusFollowsAndTheArgumentComesAtRelease) {
  efectuar(1, "Command10");
  const QPointF p = pointerAt(picture(3), -3, 4);
  pressAt(3, 5, 3);
  EXPECT_EQ(page->ModoDeArrasto, 3);
  moveTo(3, -3, 4);
  EXPECT_EQ(text("ValorA2"), fourPlaces(p.x()));
  // The modulus follows the pointer while the argument in Label3 keeps the value for 5 + 3i.
  EXPECT_EQ(text("Label28"), fourPlaces(std::hypot(p.x(), p.y())));
  EXPECT_EQ(text("Label3"), "0.5404");
  releaseAt(3, -3, 4);
  // The point lies left of the imaginary axis, so pi is added to the atan; for -3 + 4i that is
  // -0.9273 + 3.1416 = 2.2143.
  const double argumento = std::atan(static_cast<double>(p.y()) / p.x()) + 3.14159265358979;
  EXPECT_DOUBLE_EQ(page->Argumento, argumento);
  EXPECT_EQ(text("Label3"), fourPlaces(argumento));
  EXPECT_EQ(text("Label33"), q(FormatarGrausMinutosSegundos(argumento)));
  // The angle 2 lies within the new arc, which runs up to about 2.21, on the unit circle.
  EXPECT_TRUE(colourNear(picture(3), std::cos(2.0), std::sin(2.0), paletteRgb(9), 1)) << "the new arc";
}

TEST_F(Form12Drag, APressOnTwoTipsAtOnceWipesBothAndDragsZ2) {
  tab(4);
  // z2 typed just beside z1, so one press at 5 + 3i reaches both tips.
  typeIn("ValorC", "5.02");
  typeIn("ValorD", "3.01");
  click("Adição");
  const int blackBefore = countColour(picture(1).image(), paletteRgb(0));
  pressAt(1, 5, 3);
  // With both tips in reach the drag takes z2, mode 3.
  EXPECT_EQ(page->ModoDeArrasto, 3);
  EXPECT_LE(countColour(picture(1).image(), paletteRgb(0)), blackBefore) << "wiped in white, not blackened";
  EXPECT_FALSE(colourNear(picture(1), 2.5, 1.5, paletteRgb(9), 3));
  const QPointF p = pointerAt(picture(1), 3, -2);
  moveTo(1, 3, -2);
  EXPECT_EQ(text("ValorC"), fourPlaces(p.x()));
  // z1 is left as it was while z2 follows the pointer.
  EXPECT_EQ(text("ValorA"), "5");
  releaseAt(1, 3, -2);
  EXPECT_EQ(page->ParteRealZ2, static_cast<double>(static_cast<float>(p.x())));
  EXPECT_EQ(page->ParteRealZ1, 5);
}

TEST_F(Form12Drag, APressBesideTheTipStartsNoDrag) {
  struct Ponta {
    int tab;
    const char* button;
    int window;
    double x, y;
  };
  // Figures that cross no tick label, so that the axes drawn once more over
  // the axes that a first click drew again change nothing.
  const Ponta tips[] = {{4, "Adição", 1, 5, 3}, {1, "Command10", 3, 5, 3}, {3, "Command5", 5, 5, 3}};
  for (const Ponta& t : tips) {
    efectuar(t.tab, QString::fromUtf8(t.button));
    // A first click away from the tips draws the axes again, so the image taken next already has
    // that redraw.
    pressAt(t.window, 0, 5);
    releaseAt(t.window, 0, 5);
    const QImage before = picture(t.window).image();
    pressAt(t.window, t.x + 0.01, t.y + 0.2);  // within reach in x, not in y
    EXPECT_EQ(page->ModoDeArrasto, 0) << t.button;
    moveTo(t.window, 0, 5);
    EXPECT_EQ(picture(t.window).image(), before) << t.button;
    releaseAt(t.window, 0, 5);
    EXPECT_EQ(picture(t.window).image(), before) << "the axes drawn again over themselves";
  }
}

TEST_F(Form12Drag, OnlyTheLeftButtonAloneDrags) {
  efectuar(4, "Adição");
  // A right-button press on the tip starts no drag.
  pressAt(1, 5, 3, Qt::RightButton);
  EXPECT_EQ(page->ModoDeArrasto, 0);
  pressAt(1, 5, 3);
  ASSERT_EQ(page->ModoDeArrasto, 2);
  const QImage pressed = picture(1).image();
  moveTo(1, 2, 2, Qt::LeftButton | Qt::RightButton);
  // A move with both buttons held changes neither the image nor the boxes.
  EXPECT_EQ(picture(1).image(), pressed);
  EXPECT_EQ(text("ValorA"), "5");
  releaseAt(1, 2, 2, Qt::RightButton);
  // A release with the right button does not end the drag; only the left one does.
  EXPECT_EQ(page->ModoDeArrasto, 2);
  releaseAt(1, 5, 3);
  EXPECT_EQ(page->ModoDeArrasto, 0);
}

TEST_F(Form12Drag, AClickOnModuloWritesTheStoredNumberWithItsOwnArgument) {
  tab(1);
  typeIn("ValorA2", "0");
  click("Command10");  // the argument of 3i
  efectuar(4, "Adição");  // z1 = 5 + 3i
  tab(1);
  // A click far from every tip writes the stored number 5 + 3i with its own values.
  pressAt(3, -6, -6);
  releaseAt(3, -6, -6);
  // sqrt(34) = 5.831, atan(3 / 5) = 0.5404 rad, which is 30.9638 degrees, that is 30° 57' 49.5''.
  EXPECT_EQ(text("Label28"), "5.831");
  EXPECT_EQ(text("Label3"), "0.5404");
  EXPECT_EQ(text("Label33"), "30º  57'  49.5''");
}

TEST_F(Form12Drag, AClickOnSimetricoWritesTheStoredNumberBack) {
  efectuar(4, "Adição");
  tab(2);
  typeIn("ValorA3", "9");
  pressAt(4, -6, -6);
  releaseAt(4, -6, -6);
  // The click writes the stored 5 back over the typed 9.
  EXPECT_EQ(text("ValorA3"), "5");
  EXPECT_EQ(text("Label36"), " - 5 - 3 i");
  EXPECT_TRUE(bare(picture(4)));
}

TEST_F(Form12Drag, BeforeAnyEfectuarTheTipIsAtTheOrigin) {
  tab(3);
  // With no button clicked yet the tip stands at the origin, so a press at 0 starts mode 5.
  pressAt(5, 0, 0);
  EXPECT_EQ(page->ModoDeArrasto, 5);
  const QPointF p = pointerAt(picture(5), 2, 3);
  moveTo(5, 2, 3);
  releaseAt(5, 2, 3);
  // The result shown is the dragged point with its imaginary part negated.
  EXPECT_EQ(text("Label37"), q(FormatarComplexoEspacado(p.x(), -p.y())));
  EXPECT_TRUE(colourNear(picture(5), p.x() / 2, -p.y() / 2, paletteRgb(12), 1));
}

}  // namespace
}  // namespace tarvelos::testing
