/*
 * Maps any integer to one of sixteen fixed colours, wrapping indices into 0..15.
 */
#include "toolkit/palette.h"

#include <array>

namespace tarvelos::toolkit {

namespace {
constexpr std::array<QRgb, kPaletteSize> kPalette = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
};
}  // namespace

// Taking the modulo twice keeps negative indices in range: -1 % 16 is -1, and (-1 + 16) % 16 is
// 15, so -1 gives white.
QRgb paletteRgb(int index) { return kPalette[static_cast<size_t>(((index % 16) + 16) % 16)]; }

QColor paletteColour(int index) { return QColor(paletteRgb(index)); }

QColor lightYellow() { return QColor(255, 255, 192); }

}  // namespace tarvelos::toolkit
