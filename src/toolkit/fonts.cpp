#include "toolkit/fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "toolkit/geometry.h"

namespace tarvelos::toolkit {

namespace {

// Below this many pixels the faces lose the strokes that tell their letters
// apart, smoothed or not: smaller sizes are not shrunk further.
constexpr int kLeastReadablePixels = 8;

// Smoothed, the faces still read a pixel or two smaller: the floor of a
// caption that must fit in its room.
constexpr int kLeastSmoothedPixels = 6;

// Letters narrower than this share of their width no longer look like the face's.
constexpr int kNarrowestStretch = 80;

int standardPixels(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

QFont fontAt(const QString& programFace, double points, bool bold, double scale) {
  QFont font(mapFontFamily(programFace));
  const int standard = standardPixels(points);
  const int pixels = fontPixels(points, scale);
  font.setPixelSize(pixels);
  font.setBold(bold);
  // The faces' hinting draws clean unsmoothed letters at the sizes the program
  // was made for. At the other sizes it breaks them down (bold turns regular,
  // letters lose strokes, spacing goes uneven), and only smoothing keeps the
  // strokes that the grid of pixels cannot hold.
  font.setStyleStrategy(pixels == standard ? QFont::NoAntialias : QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace

QString mapFontFamily(const QString& programFace) {
  if (programFace.compare(QStringLiteral("MS Serif"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Serif");
  if (programFace.compare(QStringLiteral("Comic Sans MS"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Comic Neue");
  return QStringLiteral("Liberation Sans");
}

int fontPixels(double points, double scale) {
  const int standard = standardPixels(points);
  if (scale == 1.0) return standard;
  const int scaled = static_cast<int>(std::lround(standard * scale));
  return std::max(scaled, std::min(standard, kLeastReadablePixels));
}

QFont mapFont(const QString& programFace, double points, bool bold) {
  return fontAt(programFace, points, bold, screenScale());
}

QFont fittedFont(const QString& programFace, double points, bool bold, const QString& text, QSize room) {
  QFont font = mapFont(programFace, points, bold);
  auto fits = [&] {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
  };
  if (fits()) return font;
  // Letters of the same size closer together, then narrower: they stay as
  // clean as the rest. A room too low takes a smaller size whatever its width.
  if (QFontMetrics(font).height() <= room.height()) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    font.setWordSpacing(1);
    for (int stretch = 95; stretch >= kNarrowestStretch && !fits(); stretch -= 5) font.setStretch(stretch);
    if (fits()) return font;
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    font.setWordSpacing(0);
    font.setStretch(QFont::Unstretched);
  }
  font.setStyleStrategy(QFont::PreferAntialias);
  for (int pixels = font.pixelSize() - 1; pixels >= kLeastSmoothedPixels && !fits(); --pixels)
    font.setPixelSize(pixels);
  return font;
}

QFont pictureFont(const QString& programFace, double points, bool bold) {
  return fontAt(programFace, points, bold, 1.0);
}

QFont defaultControlFont() { return mapFont(QStringLiteral("MS Sans Serif"), 8.25, false); }

void installProgramFont(QApplication& app) { app.setFont(defaultControlFont()); }

}  // namespace tarvelos::toolkit
