#pragma once
// Plane to device pixels for the region fills of the regions pages, whose view
// is centred on the origin and square.

#include "plane/plane_window.h"

namespace tarvelos::plane {

// Pixel column of abscissa x in a drawing area `larguraEmPixels` wide.
double ConverterXParaPixel(const VistaDoPlano& view, int larguraEmPixels, double x);
// Pixel row (counted downwards) of ordinate y in a drawing area `alturaEmPixels` high.
double ConverterYParaPixel(const VistaDoPlano& view, int alturaEmPixels, double y);

}  // namespace tarvelos::plane
