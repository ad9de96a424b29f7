// The roots page: the n-th roots of i, of a pure imaginary and of a complex number.

#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <cmath>
#include <numbers>

#include "page_fixture.h"
#include "pages/powers_division_roots/form5.h"
#include "toolkit/geometry.h"

namespace {

using namespace tarvelos::testing;
using tarvelos::pages::Form5;
using tarvelos::shell::PedidoDeCalculo;

using Labels = std::vector<QString>;

// Fixture for the roots page. labels reads the nine labels of one result array. nine builds the
// expected nine, and rootAt and rootsAtAngles look for the red dots of the roots.
class Roots : public PdrPageTest<Form5> {
 protected:
  Labels labels(const QString& array) const {
    Labels l;
    // Every array has exactly nine labels, array(0) to array(8). Roots beyond the ninth have no
    // label.
    for (int k = 0; k < 9; ++k) l.push_back(text(QStringLiteral("%1(%2)").arg(array).arg(k)));
    return l;
  }
  // Nine label texts, the missing ones empty.
  static Labels nine(std::initializer_list<const char*> texts) {
    Labels l;
    for (const char* t : texts) l.push_back(QString::fromUtf8(t));
    // resize fills the remaining slots with empty strings, so nine({}) stands for nine empty
    // labels.
    l.resize(9);
    return l;
  }
  // A root is a red dot 7 pixels wide; the dotted circle alone leaves far less red.
  bool rootAt(double x, double y) const { return inkNear(x, y, kRed, 2) >= 20; }
  // Counts how many of count points carry a root dot. The points lie on a circle of the given
  // radius, 360/count degrees apart starting at firstDegrees. For the twelfth roots of i, the call
  // (1, 7.5, 12) checks 7.5°, 37.5° and so on.
  int rootsAtAngles(double radius, double firstDegrees, int count) const {
    int n = 0;
    for (int k = 0; k < count; ++k) {
      const double phi = (firstDegrees + 360.0 * k / count) * std::numbers::pi / 180;
      n += rootAt(radius * std::cos(phi), radius * std::sin(phi));
    }
    return n;
  }
};

TEST_F(Roots, LaysOutTheThreeRadicalsAndTheirLabels) {
  EXPECT_EQ(root()->objectName(), QStringLiteral("Form5"));
  EXPECT_EQ(text(QStringLiteral("Label6")), QStringLiteral("RAÍZES DE TARVELOS"));
  EXPECT_EQ(child<QGroupBox>(root(), QStringLiteral("Frame3"))->title(), QStringLiteral("Raízes de números imaginários"));
  for (const auto& [name, value] : {std::pair{"Número1", "6"}, {"Text1", "i"}, {"Número2", "6"}, {"Zdois", "2i"},
                                    {"Número3", "3"}, {"Ztrês", "5-2i"}})
    EXPECT_EQ(text(QString::fromUtf8(name)), QString::fromUtf8(value)) << name;
  // Text1 holds the fixed i and cannot be edited.
  EXPECT_TRUE(child<QLineEdit>(root(), QStringLiteral("Text1"))->isReadOnly());
  for (const char* array : {"Resultado1", "Resultado2", "Resultado"})
    EXPECT_EQ(labels(QString::fromUtf8(array)), nine({})) << array;
  // Label k in column k div 3 and row k mod 3.
  const QWidget* l4 = child<QWidget>(root(), QStringLiteral("Resultado2(4)"));
  // Label 4 is in column 1, row 1 of the three-by-three grid.
  EXPECT_EQ(l4->geometry(), QRect(132, 164, 101, 21));
  for (const char* name : {"Image1", "Image2", "Image3", "Apagar(0)", "Apagar(1)", "Apagar(2)", "Command3"})
    EXPECT_NE(root()->findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;
}

TEST_F(Roots, RootsOfI) {
  struct Row {
    const char* n;
    Labels expected;
  };
  // The sixth roots of i start at 90°/6 = 15°: cos 15° ≈ 0.966 and sin 15° ≈ 0.259. Each part is
  // written with three decimals.
  for (const Row& row :
       {Row{"6", nine({"0.966 + 0.259 i", "0.259 + 0.966 i", "-0.707 + 0.707 i", "-0.966 - 0.259 i",
                       "-0.259 - 0.966 i", "0.707 - 0.707 i"})},
        Row{"1", nine({"0 + 1 i"})}, Row{"2", nine({"0.707 + 0.707 i", "-0.707 - 0.707 i"})},
        Row{"4", nine({"0.924 + 0.383 i", "-0.383 + 0.924 i", "-0.924 - 0.383 i", "0.383 - 0.924 i"})}}) {
    typeIn(QStringLiteral("Número1"), QString::fromUtf8(row.n));
    click(QStringLiteral("Continuar18"));
    EXPECT_EQ(labels(QStringLiteral("Resultado1")), row.expected) << row.n;
    // The window is 2 for every n, and a successful run leaves no request pending.
    EXPECT_EQ(half(), 2);
    EXPECT_EQ(PedidoDeCalculo(18), 0);
  }
  EXPECT_EQ(boxes.take(), none());

  typeIn(QStringLiteral("Número1"), QStringLiteral("12"));
  click(QStringLiteral("Continuar18"));
  const Labels twelve = labels(QStringLiteral("Resultado1"));
  // Twelve roots are more than the labels can hold, so all nine are filled.
  EXPECT_EQ(std::count(twelve.begin(), twelve.end(), QString()), 0);
  EXPECT_EQ(rootsAtAngles(1, 7.5, 12), 12);
  EXPECT_FALSE(rootAt(1, 0)) << "the circle alone";
  EXPECT_GT(inkNear(1, 0, kRed, 2), 0) << "the dotted unit circle";

  // Dados18 empties the labels and the red roots, and draws i in blue at (0,1).
  click(QStringLiteral("Dados18"));
  EXPECT_EQ(labels(QStringLiteral("Resultado1")), nine({}));
  EXPECT_EQ(countColour(box().image(), kRed), 0);
  EXPECT_EQ(pixelAt(box(), 0, 1), kBlue);
}

TEST_F(Roots, ABadIndexLeavesTheWindowAndTheRequestAsTheyWere) {
  // 100001 is refused, while the next test accepts 100000, so n may be at most 100000.
  for (const char* n : {"0", "2.5", "-1", "", "6x", "100001"}) {
    typeIn(QStringLiteral("Número1"), QString::fromUtf8(n));
    const QImage before = box().image();
    click(QStringLiteral("Continuar18"));
    EXPECT_EQ(boxes.take(), one(notice(QStringLiteral("Esse não é um valor válido para n."), kNumerosTarvelos))) << n;
    EXPECT_EQ(text(QStringLiteral("Número1")), QString());
    EXPECT_TRUE(focused(QStringLiteral("Número1")));
    // A refused index leaves the picture untouched and the request pending.
    EXPECT_EQ(box().image(), before);
    EXPECT_EQ(PedidoDeCalculo(18), 1);
  }
  typeIn(QStringLiteral("Número1"), QStringLiteral("2"));
  // The pending request makes Dados18 compute the roots.
  click(QStringLiteral("Dados18"));
  EXPECT_EQ(labels(QStringLiteral("Resultado1")), nine({"0.707 + 0.707 i", "-0.707 - 0.707 i"}));
}

TEST_F(Roots, TheLargestIndexIsDrawnInFull) {
  typeIn(QStringLiteral("Número1"), QStringLiteral("100000"));
  QElapsedTimer timer;
  timer.start();
  click(QStringLiteral("Continuar18"));
  EXPECT_LT(timer.elapsed(), 20000);
  EXPECT_EQ(boxes.take(), none());
  // Root k sits at (90+360k)/100000 degrees. Root 0 is at 0.0009°, and its parts round to 1 and 0.
  // Root 8 is at 0.0297°, which gives sin ≈ 0.00052, shown as 0.001.
  EXPECT_EQ(text(QStringLiteral("Resultado1(0)")), QStringLiteral("1"));
  EXPECT_EQ(text(QStringLiteral("Resultado1(8)")), QStringLiteral("1 + 0.001 i"));
  // The roots cover the whole circle.
  EXPECT_TRUE(rootAt(-1, 0));
  EXPECT_TRUE(rootAt(0, -1));
}

TEST_F(Roots, RootsOfAPureImaginary) {
  struct Row {
    const char* z;
    const char* n;
    Labels expected;
    double half;
  };
  // The roots of 2i have modulus 2^(1/6) ≈ 1.122 and start at 15°, so 1.122·cos 15° ≈ 1.084. -8i
  // gives cube roots of modulus 2 starting at 90°, so the first is 0+2i. The expected windows are
  // the modulus plus one: 3, 9, 2 and 1.5.
  for (const Row& row :
       {Row{"2i", "6",
            nine({"1.084 + 0.291 i", "0.291 + 1.084 i", "-0.794 + 0.794 i", "-1.084 - 0.291 i", "-0.291 - 1.084 i",
                  "0.794 - 0.794 i"}),
            3},
        Row{"-8i", "3", nine({"0 + 2 i", "-1.732 - 1 i", "1.732 - 1 i"}), 9},
        Row{"i", "1", nine({"0 + 1 i"}), 2}, Row{"+0.5i", "1", nine({"0 + 0.5 i"}), 1.5}}) {
    typeIn(QStringLiteral("Zdois"), QString::fromUtf8(row.z));
    typeIn(QStringLiteral("Número2"), QString::fromUtf8(row.n));
    click(QStringLiteral("Continuar19"));
    EXPECT_EQ(labels(QStringLiteral("Resultado2")), row.expected) << row.z;
    EXPECT_FLOAT_EQ(half(), row.half) << row.z;
  }
  EXPECT_EQ(boxes.take(), none());
  // The sign of "+0.5i" is dropped from the box.
  EXPECT_EQ(text(QStringLiteral("Zdois")), QStringLiteral("0.5i"));

  typeIn(QStringLiteral("Zdois"), QStringLiteral("2i"));
  typeIn(QStringLiteral("Número2"), QStringLiteral("6"));
  click(QStringLiteral("Continuar19"));
  // The six dots lie at 15°, 75° and so on, on the circle of radius 2^(1/6), and 2i itself is
  // drawn in blue.
  EXPECT_EQ(rootsAtAngles(std::pow(2, 1.0 / 6), 15, 6), 6);
  EXPECT_EQ(pixelAt(box(), 0, 2), kBlue);

  // Dados19 keeps the window of 3 for 2i but removes the roots and empties the labels.
  click(QStringLiteral("Dados19"));
  EXPECT_EQ(half(), 3);
  EXPECT_EQ(labels(QStringLiteral("Resultado2")), nine({}));
  EXPECT_EQ(countColour(box().image(), kRed), 0);
}

TEST_F(Roots, NoticesOfThePureImaginaryRootsLeaveTheWindowAsItWas) {
  // Exercise 18 draws first, so each check below compares against a window of 2 that already holds
  // a picture.
  click(QStringLiteral("Continuar18"));
  struct Row {
    const char* z;
    const char* n;
    const char* message;
    const char* emptied;
  };
  // A real 3, 2+2i and 0 all get the notice that they are not pure imaginary.
  for (const Row& row : {Row{" ", "6", "Deve escrever um número complexo.", "Zdois"},
                         Row{"2i", "0", "Esse não é um valor válido para n.", "Número2"},
                         Row{"3", "6", "Esse não é um imaginário puro.", "Zdois"},
                         Row{"2+2i", "6", "Esse não é um imaginário puro.", "Zdois"},
                         Row{"0", "6", "Esse não é um imaginário puro.", "Zdois"}}) {
    typeIn(QStringLiteral("Zdois"), QString::fromUtf8(row.z));
    typeIn(QStringLiteral("Número2"), QString::fromUtf8(row.n));
    const QImage before = box().image();
    click(QStringLiteral("Continuar19"));
    EXPECT_EQ(boxes.take(), one(notice(QString::fromUtf8(row.message), kNumerosTarvelos))) << row.z;
    EXPECT_EQ(text(QString::fromUtf8(row.emptied)), QString());
    EXPECT_TRUE(focused(QString::fromUtf8(row.emptied)));
    EXPECT_EQ(box().image(), before);
    EXPECT_EQ(half(), 2);
  }
  // A view beyond single precision: the error box, the window still as it was.
  const QImage before = box().image();
  // 1e41 lies beyond the largest single-precision float, about 3.4e38.
  typeIn(QStringLiteral("Zdois"), QStringLiteral("100000000000000000000000000000000000000000i"));
  typeIn(QStringLiteral("Número2"), QStringLiteral("2"));
  click(QStringLiteral("Continuar19"));
  EXPECT_EQ(boxes.take(), one(expressionError(QStringLiteral("Capacidade excedida"))));
  EXPECT_EQ(box().image(), before);
  EXPECT_EQ(PedidoDeCalculo(19), 1);
}

TEST_F(Roots, RootsOfAComplexNumber) {
  struct Row {
    const char* z;
    const char* n;
    Labels expected;
    double half;
  };
  // 5-2i has modulus √29, so its cube roots have modulus about 1.753. Real results such as 2 and
  // 0.707 are written without an imaginary part. 1+i with n=12 gives roots of modulus 2^(1/24)
  // from 45°/12 = 3.75°, and only nine of them fit. The expected windows are one more than the
  // largest part of z.
  for (const Row& row : {Row{"5-2i", "3", nine({"1.739 - 0.222 i", "-0.677 + 1.617 i", "-1.061 - 1.395 i"}), 6},
                         Row{"8", "3", nine({"2", "-1 + 1.732 i", "-1 - 1.732 i"}), 9},
                         Row{"-4", "2", nine({"0 + 2 i", "0 - 2 i"}), 5}, Row{"0.5", "2", nine({"0.707", "-0.707"}), 1.5},
                         Row{"+1+i", "12", nine({"1.027 + 0.067 i", "0.856 + 0.572 i", "0.455 + 0.923 i",
                                                 "-0.067 + 1.027 i", "-0.572 + 0.856 i", "-0.923 + 0.455 i",
                                                 "-1.027 - 0.067 i", "-0.856 - 0.572 i", "-0.455 - 0.923 i"}),
                                 2}}) {
    typeIn(QStringLiteral("Ztrês"), QString::fromUtf8(row.z));
    typeIn(QStringLiteral("Número3"), QString::fromUtf8(row.n));
    click(QStringLiteral("Continuar20"));
    EXPECT_EQ(labels(QStringLiteral("Resultado")), row.expected) << row.z;
    EXPECT_FLOAT_EQ(half(), row.half) << row.z;
  }
  EXPECT_EQ(boxes.take(), none());
  // This checks the last row's roots: all twelve dots are drawn, although only nine have labels.
  EXPECT_EQ(rootsAtAngles(std::pow(2, 1.0 / 24), 3.75, 12), 12);

  typeIn(QStringLiteral("Ztrês"), QStringLiteral("5-2i"));
  typeIn(QStringLiteral("Número3"), QStringLiteral("3"));
  click(QStringLiteral("Dados20"));
  // Dados20 draws z in blue with a dotted projection, and no roots.
  EXPECT_EQ(pixelAt(box(), 5, -2), kBlue);
  EXPECT_GT(inkNear(5, -1, kBlue, 2), 0) << "the dotted projection";
  EXPECT_EQ(countColour(box().image(), kRed), 0);
}

TEST_F(Roots, NoticesOfTheComplexRootsLeaveTheBarePlane) {
  struct Row {
    const char* z;
    const char* n;
    const char* message;
    const char* emptied;
  };
  // A pure imaginary and zero share one message.
  const char* pureImaginary = "Para um imaginário puro, utilize a opção anterior, mas pode usar aqui um número real.";
  for (const Row& row : {Row{"", "3", "Deve escrever um número complexo.", "Ztrês"},
                         Row{"5-2i", "1.5", "Esse não é um valor válido para n.", "Número3"},
                         Row{"3i", "3", pureImaginary, "Ztrês"}, Row{"0", "3", pureImaginary, "Ztrês"}}) {
    // Exercise 18 draws again before every row. Unlike exercise 19, a refusal here leaves the bare
    // window of 12 with no red.
    click(QStringLiteral("Continuar18"));
    typeIn(QStringLiteral("Ztrês"), QString::fromUtf8(row.z));
    typeIn(QStringLiteral("Número3"), QString::fromUtf8(row.n));
    click(QStringLiteral("Continuar20"));
    EXPECT_EQ(boxes.take(), one(notice(QString::fromUtf8(row.message), kNumerosTarvelos))) << row.z;
    EXPECT_EQ(text(QString::fromUtf8(row.emptied)), QString());
    EXPECT_TRUE(focused(QString::fromUtf8(row.emptied)));
    EXPECT_EQ(half(), 12);
    EXPECT_EQ(countColour(box().image(), kRed), 0);
    EXPECT_EQ(PedidoDeCalculo(20), 1);
  }
  typeIn(QStringLiteral("Ztrês"), QStringLiteral("8"));
  typeIn(QStringLiteral("Número3"), QStringLiteral("3"));
  // The pending request makes Dados20 compute the cube roots of 8.
  click(QStringLiteral("Dados20"));
  EXPECT_EQ(labels(QStringLiteral("Resultado")), nine({"2", "-1 + 1.732 i", "-1 - 1.732 i"}));
}

TEST_F(Roots, ARunEmptiesItsOwnLabelsAndApagarEmptiesAll) {
  click(QStringLiteral("Continuar18"));
  click(QStringLiteral("Continuar19"));
  click(QStringLiteral("Continuar20"));
  for (const char* array : {"Resultado1", "Resultado2", "Resultado"})
    EXPECT_NE(labels(QString::fromUtf8(array)), nine({})) << array;
  // Command2 copies the picture to the clipboard.
  click(QStringLiteral("Command2"));
  EXPECT_EQ(clipboard.image(), box().image());
  // Apagar(1) empties the labels of all three radicals and returns the picture to the bare 12.
  click(QStringLiteral("Apagar(1)"));
  for (const char* array : {"Resultado1", "Resultado2", "Resultado"})
    EXPECT_EQ(labels(QString::fromUtf8(array)), nine({})) << array;
  EXPECT_EQ(half(), 12);
  EXPECT_EQ(countColour(box().image(), kRed), 0);
}

// The radical sign is a picture of the standard size shown at the screen's
// scale: on a smaller screen it fills its control as at the standard size,
// the foot of its tick whole.
TEST(RootsOnASmallerScreen, TheRadicalSignIsWhole) {
  // A fresh Form5 is built on each call, so the label picks up the screen scale in force at that
  // moment.
  auto radical = [] {
    Form5 page;
    const QLabel* image = page.findChild<QLabel*>(QStringLiteral("Image1"));
    return std::pair(image->size(), image->pixmap().toImage());
  };
  const auto [standardSize, standard] = radical();
  tarvelos::toolkit::setScreenScale(0.77);
  const auto [size, picture] = radical();
  // The scale is set back right after the second page is built, so later tests run at the standard
  // scale.
  tarvelos::toolkit::setScreenScale(1.0);
  EXPECT_EQ(standard.size(), standardSize);
  EXPECT_EQ(picture.size(), size);
  // The lowest row of ink stands as far up the picture as at the standard size.
  auto lowestInk = [](const QImage& image) {
    // The scan goes up from the bottom row and treats alpha above 128 as ink. It returns the first
    // such row as a fraction of the height.
    for (int y = image.height() - 1; y >= 0; --y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y).alpha() > 128) return static_cast<double>(y) / image.height();
    // A fully transparent picture gives 0.
    return 0.0;
  };
  // The foot may differ by at most 5% of the height between the two scales.
  EXPECT_NEAR(lowestInk(picture), lowestInk(standard), 0.05);
}

}  // namespace
