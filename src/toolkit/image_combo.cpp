#include "toolkit/image_combo.h"

#include <QAbstractItemView>
#include <QIcon>

namespace tarvelos::toolkit {

ImageCombo::ImageCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

void ImageCombo::addPicture(const QPixmap& picture) {
  if (count() == 0) setIconSize(picture.size());
  addItem(QIcon(picture), QString());
}

bool ImageCombo::isDroppedDown() const { return view() && view()->isVisible(); }

}  // namespace tarvelos::toolkit
