#pragma once
// The font faces of the page, by the names that the program's font mapping knows.

#include <QString>

namespace tarvelos::pages::basics {

inline const QString kSansSerif = QStringLiteral("MS Sans Serif");
inline const QString kSerif = QStringLiteral("MS Serif");
inline const QString kComic = QStringLiteral("Comic Sans MS");

}  // namespace tarvelos::pages::basics
