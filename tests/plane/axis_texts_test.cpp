#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "plane/axes.h"
#include "plane/fitting.h"
#include "toolkit/geometry.h"

namespace {

using namespace tarvelos::plane;
using tarvelos::toolkit::PictureBox;
using Of = AxisText::Of;

// A drawing window of some page, at a screen scale, prepared with its letters
// at `letterSize` (the controls' 8.25 points on a first preparation; a window
// that draws its preparation again when needed writes them in the size it has
// then, the labels' 6 points).
struct Case {
  const char* name;
  AxesKind kind;
  int twips;
  double half;  // the view; 0 for the page's own
  double scale;
  double letterSize;
  double regionsLetter = 6;
};

std::string nameOf(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class AxisTexts : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    const Case& c = GetParam();
    tarvelos::toolkit::setScreenScale(c.scale);
    tarvelos::toolkit::placeTwips(&page, 0, 0, 15240, 10710);
    box.setParent(&page);
    tarvelos::toolkit::placeTwips(&box, 60, 1140, c.twips, c.twips);
    window = std::make_unique<PlaneWindow>(
        &box, &view, c.kind, c.kind == AxesKind::Standard ? Precision::Single : Precision::Double);
    window->setLetterSize(c.regionsLetter);
    if (c.half > 0) definirVista(*window, c.half);
    box.setFontSize(c.letterSize);
    PrepararJanela(*window);
    texts = axisTexts(*window, c.letterSize);
  }
  void TearDown() override { tarvelos::toolkit::setScreenScale(1.0); }

  bool inked(int x, int y) const { return (box.image().pixel(x, y) | 0xff000000u) != 0xffffffffu; }
  int inkIn(QRect r) const {
    int n = 0;
    r = r.intersected(box.image().rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += inked(x, y);
    return n;
  }
  const AxisText* find(Of of, const QString& text) const {
    auto it = std::find_if(texts.begin(), texts.end(),
                           [&](const AxisText& t) { return t.of == of && t.text.trimmed() == text; });
    return it == texts.end() ? nullptr : &*it;
  }
  int count(Of of) const {
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [of](const AxisText& t) { return t.of == of; }));
  }
  // The numbers that one axis's labels write, in order ("-i" is -1, "2 i" is 2).
  std::vector<int> numbers(Of of) const {
    std::vector<int> out;
    for (const AxisText& t : texts) {
      if (t.of != of) continue;
      QString n = t.text.trimmed();
      if (of == Of::ImaginaryAxis) n = n.chopped(1).trimmed();
      out.push_back(n.isEmpty() ? 1 : n == QLatin1String("-") ? -1 : n.toInt());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  // The pixel of the origin, where the two axes cross.
  QPoint origin() const { return box.toPixel(0, 0); }

  QWidget page;
  PictureBox box;
  VistaDoPlano view;
  std::unique_ptr<PlaneWindow> window;
  std::vector<AxisText> texts;
};

// The texts say where the drawing's letters are: every inked pixel away from the
// axes and their ticks lies in one of them, and each of them is inked.
TEST_P(AxisTexts, TellWhereTheDrawingIsInked) {
  const QPoint o = origin();
  for (int y = 0; y < box.image().height(); ++y)
    for (int x = 0; x < box.image().width(); ++x) {
      if (!inked(x, y) || std::abs(x - o.x()) <= 3 || std::abs(y - o.y()) <= 3) continue;
      const bool covered =
          std::any_of(texts.begin(), texts.end(), [&](const AxisText& t) { return t.pixels.contains(x, y); });
      ASSERT_TRUE(covered) << "ink at " << x << "," << y << " outside every text";
    }
  for (const AxisText& t : texts) EXPECT_GT(inkIn(t.pixels), 0) << t.text.toStdString();
}

// No label of one axis touches one of the other, nor a letter: a clear pixel
// at least between them.
TEST_P(AxisTexts, LabelsOfTheTwoAxesAndTheLettersStandApart) {
  for (const AxisText& a : texts)
    for (const AxisText& b : texts)
      if (a.of != b.of) {
        EXPECT_FALSE(a.pixels.adjusted(-1, -1, 1, 1).intersects(b.pixels))
            << a.text.toStdString() << " on " << b.text.toStdString();
      }
}

// Whatever gives way, to a letter or to the other axis, each axis still reads
// as a scale: a label at k has its fellow at -k.
TEST_P(AxisTexts, EachAxisIsLabelledTheSameOnBothSidesOfZero) {
  for (Of of : {Of::RealAxis, Of::ImaginaryAxis}) {
    const std::vector<int> shown = numbers(of);
    std::vector<int> mirrored;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) mirrored.push_back(-*it);
    EXPECT_EQ(shown, mirrored) << (of == Of::RealAxis ? "real axis" : "imaginary axis");
    EXPECT_FALSE(shown.empty());
  }
}

TEST_P(AxisTexts, LettersLieInsideTheWindow) {
  const QRect inside = box.image().rect().adjusted(1, 1, -1, -1);
  EXPECT_EQ(count(Of::Letter), 2);
  for (const AxisText& t : texts) {
    if (t.of != Of::Letter) continue;
    EXPECT_TRUE(inside.contains(t.pixels)) << t.text.toStdString();
  }
  // Nothing is cut at the edge of the window: its outermost pixels hold no ink.
  const QRect all = box.image().rect();
  EXPECT_EQ(inkIn(all) - inkIn(inside), 0);
}

const Case kSmall[] = {
    {"RegioesAtFirst", AxesKind::Regions1, 4700, 0, 1.0, 8.25},
    {"Regioes", AxesKind::Regions1, 4700, 0, 1.0, 6},
    {"RegioesAt095", AxesKind::Regions1, 4700, 0, 0.95, 8.25},
    {"RegioesAt077", AxesKind::Regions1, 4700, 0, 0.77, 6},
};
const Case kRegular[] = {
    {"Standard", AxesKind::Standard, 9465, 12, 1.0, 6},
    {"StandardAt077", AxesKind::Standard, 9465, 12, 0.77, 6},
    {"Wide", AxesKind::Standard, 9465, 21, 1.0, 6},
    {"LargeLetters", AxesKind::Regions2, 9475, 0, 1.0, 6, 15},
    {"LargeLetters13At077", AxesKind::Regions2, 9475, 0, 0.77, 6, 13},
    {"LargeLetters14At077", AxesKind::Regions2, 9475, 0, 0.77, 6, 14},
    {"LargeLetters15At077", AxesKind::Regions2, 9475, 0, 0.77, 6, 15},
};

INSTANTIATE_TEST_SUITE_P(Small, AxisTexts, ::testing::ValuesIn(kSmall), nameOf);
INSTANTIATE_TEST_SUITE_P(Regular, AxisTexts, ::testing::ValuesIn(kRegular), nameOf);

// In the small windows of "REGIÕES 1" each axis reads as a scale: its labels
// stand at equal steps from 0 on both sides, the nearest to 0 kept and none
// alone, thinned only where they would run together (at 0.77, where the labels
// keep a legible size). "x" stands above the end of its axis and "y" to the
// right of its arrowhead.
class SmallWindow : public AxisTexts {
 protected:
  static std::vector<int> scale(int step, int end) {
    std::vector<int> out;
    for (int k = -end; k <= end; k += step)
      if (k != 0) out.push_back(k);
    return out;
  }
};
TEST_P(SmallWindow, EachAxisReadsAsAScale) {
  const bool thinned = GetParam().scale < 0.95;
  EXPECT_EQ(numbers(Of::RealAxis), thinned ? scale(5, 10) : scale(2, 12));
  EXPECT_EQ(numbers(Of::ImaginaryAxis), thinned ? scale(2, 12) : scale(1, 12));
  const AxisText* x = find(Of::Letter, "x");
  const AxisText* y = find(Of::Letter, "y");
  ASSERT_TRUE(x && y);
  if (!thinned) {
    EXPECT_LT(x->pixels.bottom(), origin().y()) << "above the real axis";
  }
  EXPECT_GT(y->pixels.left(), origin().x()) << "right of the imaginary axis";
}
INSTANTIATE_TEST_SUITE_P(Small, SmallWindow, ::testing::ValuesIn(kSmall), nameOf);

// Where nothing runs together, the plane is written as it always was: every
// label, and the letters where their axes end.
TEST(AxisTextsOfARegularWindow, StayWhereTheyStandWhenNothingRunsTogether) {
  for (double scale : {1.0, 0.77}) {
    SCOPED_TRACE(scale);
    tarvelos::toolkit::setScreenScale(scale);
    QWidget page;
    tarvelos::toolkit::placeTwips(&page, 0, 0, 15240, 10710);
    PictureBox box(&page);
    tarvelos::toolkit::placeTwips(&box, 60, 1140, 9465, 9465);
    VistaDoPlano view;
    PlaneWindow window(&box, &view, AxesKind::Standard);
    PrepararJanela(window);
    const auto texts = axisTexts(window, 8.25);
    const auto at = [&](const char* text, double x, double y) {
      box.setFontName(QStringLiteral("MS Sans Serif"));
      box.setFontSize(8.25);
      box.setFontBold(true);
      return box.textRect(x, y, QString::fromLatin1(text));
    };
    const double px = scale * view.UnidadesPorPixelX, py = scale * view.UnidadesPorPixelY;
    ASSERT_EQ(texts.size(), 2u + 24 + 24);
    EXPECT_EQ(texts[0].pixels, at("x", 12.48 + 2 * px, -5 * py));
    EXPECT_EQ(texts[1].pixels, at("y", -12 * px, 12.48 + 9 * py));
    tarvelos::toolkit::setScreenScale(1.0);
  }
}

}  // namespace
