#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <cmath>
#include <utility>

#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"

namespace {

using namespace tarvelos::toolkit;

const QString kSans = QStringLiteral("MS Sans Serif");
const QString kSerif = QStringLiteral("MS Serif");

// The factors that the program picks for the screens of a class: the standard
// size, 1024 x 768 less a panel, 800 x 600 and 640 x 480.
const double kFactors[] = {1.0, 0.95, 0.77, 0.61};

class AtScale {
 public:
  explicit AtScale(double factor) { setScreenScale(factor); }
  ~AtScale() { setScreenScale(1.0); }
  AtScale(const AtScale&) = delete;
  AtScale& operator=(const AtScale&) = delete;
};

int standardPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

// How much ink a text leaves on white: the sum of its darkness, in whole pixels.
double ink(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(4, 4 + metrics.ascent(), text);
  }
  double sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) sum += (255 - qGray(image.pixel(x, y))) / 255.0;
  return sum;
}

// Every size the program uses: captions and tick labels, indices, the controls,
// the larger labels, the titles.
const double kPoints[] = {6, 6.75, 7, 8, 8.25, 9.75, 10, 12, 14, 21.75, 36};

TEST(Fonts, WholePixelSizesNearestTheFactorAndNeverTooSmallToRead) {
  for (double factor : kFactors) {
    const AtScale scale(factor);
    for (double points : kPoints) {
      const int standard = standardPixels(points);
      const QFont font = mapFont(kSans, points);
      SCOPED_TRACE(testing::Message() << "factor " << factor << ", " << points << " points");
      EXPECT_EQ(font.pointSize(), -1) << "sizes are in pixels";
      EXPECT_EQ(font.pixelSize(), fontPixels(points, factor));
      EXPECT_LE(font.pixelSize(), standard);
      EXPECT_GE(font.pixelSize(), std::min(standard, 8));
      if (font.pixelSize() > std::min(standard, 8)) {
        EXPECT_LE(std::abs(font.pixelSize() - standard * factor), 0.5);
      }
    }
  }
  // The captions and tick labels at 1024 x 768 less a panel: 7.6 pixels are 8,
  // not 7; at 800 x 600 they keep their 8 pixels rather than fall to 6.
  EXPECT_EQ(fontPixels(6, 0.95), 8);
  EXPECT_EQ(fontPixels(6, 0.77), 8);
  EXPECT_EQ(fontPixels(8.25, 0.77), 8);
  EXPECT_EQ(fontPixels(21.75, 0.95), 28);
}

// The faces' unsmoothed letters are made for the standard sizes; any other
// size is smoothed. At the standard size nothing changes.
TEST(Fonts, SmoothedWheneverTheSizeIsNotTheStandardOne) {
  for (double factor : kFactors) {
    const AtScale scale(factor);
    for (double points : kPoints) {
      for (bool bold : {false, true}) {
        const QFont font = mapFont(kSerif, points, bold);
        const bool standard = font.pixelSize() == standardPixels(points);
        SCOPED_TRACE(testing::Message() << "factor " << factor << ", " << points << " points, bold " << bold);
        EXPECT_EQ(font.styleStrategy() & QFont::NoAntialias, standard ? QFont::NoAntialias : 0);
        EXPECT_EQ(font.bold(), bold);
        if (factor == 1.0) {
          EXPECT_TRUE(standard);
        }
      }
    }
  }
}

// "Resultado:" in bold: at a smaller factor it keeps about the share of the
// standard size's ink that its area keeps, and plainly more than the regular
// weight (unsmoothed, the hinting once drew it as thin as regular text).
TEST(Fonts, BoldStaysBold) {
  const QString text = QStringLiteral("Resultado:");
  const double standardBold = ink(mapFont(kSans, 8.25, true), text);
  for (double factor : kFactors) {
    const AtScale scale(factor);
    for (double points : {8.25, 10.0, 12.0}) {
      SCOPED_TRACE(testing::Message() << "factor " << factor << ", " << points << " points");
      const double bold = ink(mapFont(kSans, points, true), text);
      const double regular = ink(mapFont(kSans, points, false), text);
      EXPECT_GT(bold, 1.2 * regular);
      if (points == 8.25) {
        EXPECT_GT(bold, 0.65 * standardBold * factor * factor);
      }
    }
  }
}

// Pictures are drawn at the standard size and scaled as a whole: their fonts
// do not shrink with the screen.
TEST(Fonts, PicturesKeepTheStandardFonts) {
  const QFont standard = pictureFont(kSerif, 14, true);
  for (double factor : kFactors) {
    const AtScale scale(factor);
    const QFont font = pictureFont(kSerif, 14, true);
    EXPECT_EQ(font.pixelSize(), standard.pixelSize());
    EXPECT_EQ(font.styleStrategy(), standard.styleStrategy());
    EXPECT_EQ(font.bold(), standard.bold());
  }
  EXPECT_EQ(standard, mapFont(kSerif, 14, true));
}

// A caption whose font stops shrinking before its button does stays whole:
// narrower, or smaller and smoothed, never cut to its two ends.
TEST(Fonts, CaptionsOfPictureButtonsFitWhole) {
  QPixmap picture(24, 24);
  picture.fill(Qt::red);
  for (double factor : kFactors) {
    const AtScale scale(factor);
    // The captions and widths of the narrowest picture buttons of the pages.
    const std::pair<QString, int> buttons[] = {{QStringLiteral("Desenhar"), 615},
                                               {QStringLiteral("Calcular"), 735},
                                               {QStringLiteral("Padrão da textura"), 1110},
                                               {QStringLiteral("Cor do gráfico"), 930}};
    for (const auto& [caption, width] : buttons) {
      SCOPED_TRACE(testing::Message() << "factor " << factor << ", " << caption.toStdString());
      QWidget parent;
      QToolButton* button = makePictureButton(&parent, caption, picture, caption, {0, 0, width, 735});
      const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
      const QFontMetrics metrics(button->font());
      EXPECT_LE(metrics.horizontalAdvance(caption), button->width() - 2 * frame);
      EXPECT_LE(metrics.height(), button->height() - 2 * frame - button->iconSize().height() - 4);
      EXPECT_GE(button->font().pixelSize(), 6);
      if (factor == 1.0) {
        EXPECT_EQ(button->font(), mapFont(kSerif, 6));
      }
    }
  }
}

}  // namespace
