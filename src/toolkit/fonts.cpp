#include "toolkit/fonts.h"

#include <QApplication>
#include <cmath>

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
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont defaultControlFont() { return mapFont(QStringLiteral("MS Sans Serif"), 8.25, false); }

void installProgramFont(QApplication& app) { app.setFont(defaultControlFont()); }

}  // namespace tarvelos::toolkit
