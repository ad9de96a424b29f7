#pragma once
// A drop-down list whose items are pictures without text (the pattern chooser
// of the regions pages). Items are numbered from 1, as the pages count them.

#include <QComboBox>
#include <QPixmap>

namespace tarvelos::toolkit {

class ImageCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit ImageCombo(QWidget* parent = nullptr);

  // Adds an item at the end that shows the picture; the list's pictures take
  // the size of the first one.
  void addPicture(const QPixmap& picture);

  // The selected item, 1 to count(); 0 when none is.
  int selectedItem() const { return currentIndex() + 1; }
  void selectItem(int item) { setCurrentIndex(item - 1); }

  // Opens the list, as a click on its arrow does; the student then picks an
  // item or closes it.
  void showDropDown() { showPopup(); }
  bool isDroppedDown() const;
};

}  // namespace tarvelos::toolkit
