#pragma once
// The icon that every window of the program carries: the parallelogram of a sum
// of two complex numbers on a pair of axes.

#include <QIcon>
#include <QImage>

namespace tarvelos::shell {

// The 32 x 32 picture, drawn in colours of the 16-colour palette on a
// transparent ground.
QImage programIconImage();
QIcon programIcon();

}  // namespace tarvelos::shell
