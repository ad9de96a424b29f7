/*
 * Builds a plane window with its two arrowhead overlays created in the box, and stores values at
 * the page's precision.
 */
#include "plane/plane_window.h"

#include <QLabel>

#include "interpreter/arithmetic.h"
#include "plane/arrowheads.h"

namespace tarvelos::plane {

PlaneWindow::PlaneWindow(toolkit::PictureBox* box, VistaDoPlano* view, AxesKind kind,
                         Precision precision, const QString& setaHName, const QString& setaVName)
    : box_(box),
      view_(view),
      kind_(kind),
      precision_(precision),
      setaH_(box->addOverlay(setaHName, arrowheadPixmap(Qt::Horizontal))),
      setaV_(box->addOverlay(setaVName, arrowheadPixmap(Qt::Vertical))) {}

double PlaneWindow::store(double value) const {
  // Single precision goes through toSingle, which raises the overflow error beyond its range;
  // double goes through checkedResult.
  return precision_ == Precision::Single ? static_cast<double>(toSingle(value)) : checkedResult(value);
}

}  // namespace tarvelos::plane
