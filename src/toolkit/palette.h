#pragma once
// The 16-colour palette in which every drawing of the program is made.

#include <QColor>

namespace tarvelos::toolkit {

inline constexpr int kPaletteSize = 16;

// Palette colour by index (0 black ... 15 white); indices outside 0..15 wrap.
QColor paletteColour(int index);
QRgb paletteRgb(int index);

// The light yellow background of the window on which i is defined.
QColor lightYellow();

}  // namespace tarvelos::toolkit
