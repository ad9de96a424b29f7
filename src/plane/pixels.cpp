/*
 * Maps plane coordinates to pixels, with the origin at the area's centre.
 */
#include "plane/pixels.h"

namespace tarvelos::plane {

namespace {
// Example: -12..12 with margin 0.48 gives 12.96 - (-12.96) = 25.92 units, used for ordinates too.
double extent(const VistaDoPlano& v) { return (v.XMaximo + 2 * v.MargemX) - (v.XMinimo - 2 * v.MargemX); }
}  // namespace

double ConverterXParaPixel(const VistaDoPlano& view, int larguraEmPixels, double x) {
  return larguraEmPixels / 2.0 + larguraEmPixels * x / extent(view);
}

double ConverterYParaPixel(const VistaDoPlano& view, int alturaEmPixels, double y) {
  return alturaEmPixels / 2.0 - alturaEmPixels * y / extent(view);
}

}  // namespace tarvelos::plane
