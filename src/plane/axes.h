#pragma once
// Putting the bare complex plane on a drawing window: the scale, the axes with
// their arrowheads and letters, the unit ticks and their labels.

#include <QRect>
#include <QString>
#include <span>
#include <vector>

#include "plane/plane_window.h"

namespace tarvelos::plane {

// Raises the overflow error when the window could not be prepared on `view`:
// its margins, units per pixel or scale beyond the page's or the window's
// precision.
void exigirQueCaiba(const PlaneWindow& window, const VistaDoPlano& view);

// Clears the window and draws the bare plane of its view (`PrepararJanela`).
// Leaves the pen solid, one pixel wide and black.
void PrepararJanela(PlaneWindow& window);

// As PrepararJanela, without ticks and labels.
void PrepararJanelaSemMarcas(PlaneWindow& window);

// Draws the axes, ticks and labels again over what the window shows, with the
// scale and derived values it has (basics and regions windows).
void RedesenharEixos(PlaneWindow& window);

// The number line of the first step of "Definir i": the real axis alone, with
// a tick and a label at every whole number, 0 included.
void PrepararRetaReal(PlaneWindow& window);

// The four windows of "REGIÕES 1": the plane drawn over each, in order.
void PrepararJanelas(std::span<PlaneWindow* const> windows);
// Their axes drawn again over all four.
void RedesenharEixos(std::span<PlaneWindow* const> windows);

// A text that the preparation writes round the axes, and the interior pixels
// its letters cover.
struct AxisText {
  enum class Of { Letter, RealAxis, ImaginaryAxis };
  Of of;
  QString text;
  QRect pixels;
};
// The texts of the window's last preparation, its letters at `letterSize` (the
// font size the window had before it; on "REGIÕES 2", the page's letter size).
// Leaves the window as it is.
std::vector<AxisText> axisTexts(PlaneWindow& window, double letterSize);

// The text of a tick label: " 3 " or "-3 ".
QString rotuloDeNumero(int k);

// Every how many units a row of ticks is labelled when each label needs `room`
// units to stand clear of its neighbours: every unit while they stand apart,
// else the least of 2, 5, 10, 20, 50… that gives each its room. The labels
// stand at the multiples of the step, the same on both sides of 0, so that a
// thinned row still reads as a scale; the ticks stay at every unit.
double passoDosRotulos(double room);

}  // namespace tarvelos::plane
