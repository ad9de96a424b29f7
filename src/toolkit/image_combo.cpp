/*
 * A drop-down of pictures without text: addPicture scales each picture to the screen, and the
 * first picture fixes the icon size of the list.
 */
#include "toolkit/image_combo.h"

#include <QAbstractItemView>
#include <QIcon>

#include "toolkit/geometry.h"

namespace tarvelos::toolkit {

ImageCombo::ImageCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

void ImageCombo::addPicture(const QPixmap& picture) {
  const QPixmap shown = scaledPicture(picture);
  if (count() == 0) setIconSize(shown.size());
  addItem(QIcon(shown), QString());
}

// True only while the popup list is showing.
bool ImageCombo::isDroppedDown() const { return view() && view()->isVisible(); }

}  // namespace tarvelos::toolkit
