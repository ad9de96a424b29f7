#pragma once
// Deciding the view around an exercise: back to -12..12, or widened to fit the data.

#include <initializer_list>

#include "plane/plane_window.h"

namespace tarvelos::plane {

// Sets the view to -half..half on both axes, stored as the page stores it.
// A view that the page's precision or the window cannot hold raises the
// overflow error and leaves the view as it was.
void definirVista(PlaneWindow& window, double half);

// The default view, -12..12, and a freshly prepared window (`ReporJanela`).
void ReporJanela(PlaneWindow& window);

// The standard fit (`AjustarJanela`): when M + 1 exceeds the view's right end the
// view becomes -(M + 1)..M + 1 and the window is prepared again. Returns whether
// it widened.
bool AjustarJanela(PlaneWindow& window, double m);

// The largest absolute value of the coordinates about to be drawn (M).
double maiorAbsoluto(std::initializer_list<double> coordinates);

}  // namespace tarvelos::plane
