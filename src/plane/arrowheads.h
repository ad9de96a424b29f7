#pragma once

#include <QPixmap>

namespace tarvelos::plane {

// The 16 x 16 arrowhead images: black chevrons on a transparent ground, pointing
// right (Qt::Horizontal, the end of the real axis) or up (Qt::Vertical).
QPixmap arrowheadPixmap(Qt::Orientation orientation);

}  // namespace tarvelos::plane
