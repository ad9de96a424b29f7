#pragma once

#include "toolkit/picture_box.h"

namespace tarvelos::plane {

// "Copiar": the clipboard gets the window's persistent image as a bitmap
// (the arrowheads, being laid over it, are not in it).
void CopiarGrafico(const toolkit::PictureBox& box);

}  // namespace tarvelos::plane
