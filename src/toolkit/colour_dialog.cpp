#include "toolkit/colour_dialog.h"

#include <QApplication>
#include <QColorDialog>

namespace tarvelos::toolkit {

namespace {

class RealColourDialog final : public ColourDialog {
 public:
  std::optional<QColor> choose(const QColor& initial) override {
    QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow());
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
  }
};

ColourDialog* installedDialog = nullptr;

}  // namespace

ColourDialog& colourDialog() {
  static RealColourDialog real;
  return installedDialog ? *installedDialog : real;
}

void setColourDialog(ColourDialog* dialog) { installedDialog = dialog; }

}  // namespace tarvelos::toolkit
