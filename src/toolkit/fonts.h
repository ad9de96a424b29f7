#pragma once
// The program was drawn for three faces that a Linux desktop does not have; this
// is the one place that says which installed faces stand in for them.

#include <QFont>
#include <QString>

class QApplication;

namespace tarvelos::toolkit {

// The installed family that stands in for a face the program names.
QString mapFontFamily(const QString& programFace);

// A font of the program's face, size in points (at 96 dpi, as pixels) and weight.
// Sizes are pixel sizes so that drawings look the same whatever the screen's dpi,
// made smaller by the screen scale.
// Text is drawn without smoothing, as the small screen faces the program was made for.
QFont mapFont(const QString& programFace, double points, bool bold = false);

// The controls' default font: "MS Sans Serif", 8.25 points.
QFont defaultControlFont();

// Makes the default control font the application's font.
void installProgramFont(QApplication& app);

}  // namespace tarvelos::toolkit
