/*
 * Replaces the clipboard's contents with the box's persistent image.
 */
#include "plane/copy.h"

#include "toolkit/clipboard.h"

namespace tarvelos::plane {

void CopiarGrafico(const toolkit::PictureBox& box) { toolkit::clipboard().replaceWithImage(box.image()); }

}  // namespace tarvelos::plane
