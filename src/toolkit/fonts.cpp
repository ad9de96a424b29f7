#include "toolkit/fonts.h"

#include <QApplication>
#include <cmath>

#include "toolkit/geometry.h"

namespace tarvelos::toolkit {

QString mapFontFamily(const QString& programFace) {
  if (programFace.compare(QStringLiteral("MS Serif"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Serif");
  if (programFace.compare(QStringLiteral("Comic Sans MS"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Comic Neue");
  return QStringLiteral("Liberation Sans");
}

QFont mapFont(const QString& programFace, double points, bool bold) {
  QFont font(mapFontFamily(programFace));
  const int standard = std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
  // On a smaller screen the text shrinks at least as much as the controls that hold it.
  const double scale = screenScale();
  font.setPixelSize(scale == 1.0 ? standard
                                 : std::max(1, static_cast<int>(std::floor(standard * scale + 1e-9))));
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont defaultControlFont() { return mapFont(QStringLiteral("MS Sans Serif"), 8.25, false); }

void installProgramFont(QApplication& app) { app.setFont(defaultControlFont()); }

}  // namespace tarvelos::toolkit
