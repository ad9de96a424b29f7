#include "plane/fitting.h"

#include <cmath>

#include "plane/axes.h"

namespace tarvelos::plane {

void definirVista(PlaneWindow& window, double half) {
  VistaDoPlano v = window.view();
  v.XMaximo = window.store(half);
  v.YMaximo = window.store(half);
  v.XMinimo = -v.XMaximo;
  v.YMinimo = -v.YMaximo;
  // A view the window cannot hold is never stored: every later preparation of
  // the window ("Apagar", a new background, the next exercise) would fail on it.
  exigirQueCaiba(window, v);
  window.view() = v;
}

void ReporJanela(PlaneWindow& window) {
  definirVista(window, 12);
  PrepararJanela(window);
}

bool AjustarJanela(PlaneWindow& window, double m) {
  if (!(m + 1 > window.view().XMaximo)) return false;
  definirVista(window, m + 1);
  PrepararJanela(window);
  return true;
}

double maiorAbsoluto(std::initializer_list<double> coordinates) {
  double m = 0;
  bool first = true;
  for (double c : coordinates) {
    if (first || std::abs(c) > m) m = std::abs(c);
    first = false;
  }
  return m;
}

}  // namespace tarvelos::plane
