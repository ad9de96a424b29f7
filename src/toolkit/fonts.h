#pragma once
// The program was drawn for three faces that a Linux desktop does not have; this
// is the one place that says which installed faces stand in for them.

#include <QFont>
#include <QSize>
#include <QString>

class QApplication;

namespace tarvelos::toolkit {

// The installed family that stands in for a face the program names.
QString mapFontFamily(const QString& programFace);

// The pixel size of a font of `points` (at 96 dpi, as pixels) at a screen
// scale: a whole number of pixels, the nearest to the scaled size, but never
// shrunk below the least size at which the faces still read.
int fontPixels(double points, double scale);

// A font of the program's face, size in points and weight, for the screen:
// pixel sizes (fontPixels at the screen scale), so that drawings look the same
// whatever the screen's dpi. At the standard size the text is drawn without
// smoothing, as the small screen faces the program was made for; at any other
// size it is smoothed.
QFont mapFont(const QString& programFace, double points, bool bold = false);

// The screen font with its letters closer and narrower, else smaller a whole
// pixel at a time, until `text` fits in `room` (pixels); never below the size
// at which smoothed letters still read. For captions in a room that shrinks
// with the screen more than their font may.
QFont fittedFont(const QString& programFace, double points, bool bold, const QString& text, QSize room);

// The same font at the standard size, for pictures drawn at the standard size
// and scaled as a whole to the screen (scaledPicture).
QFont pictureFont(const QString& programFace, double points, bool bold = false);

// The controls' default font: "MS Sans Serif", 8.25 points.
QFont defaultControlFont();

// Makes the default control font the application's font.
void installProgramFont(QApplication& app);

}  // namespace tarvelos::toolkit
