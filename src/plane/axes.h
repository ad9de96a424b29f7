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

// Which labels of a row of ticks from `from` to `to` are written, when each
// needs `room` units to stand clear of its neighbours: every one while they
// stand apart; else every second (fifth, tenth…) whole number, the ends and 0's
// neighbours always (and 0 itself with `zeroToo`), and none so close to one of
// those that the two would run together. The ticks stay at every unit.
struct LabelChoice {
  double from;
  double to;
  double room;
  bool zeroToo = false;
  bool shows(double k) const;
};

}  // namespace tarvelos::plane
