#include "toolkit/colour_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>

namespace tarvelos::toolkit {

namespace {

class RealColourDialog final : public ColourDialog {
 public:
  std::optional<QColor> choose(const QColor& initial) override {
    const std::unique_ptr<QColorDialog> dialog = buildColourDialog(initial, QApplication::activeWindow());
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    return dialog->selectedColor();
  }
};

ColourDialog* installedDialog = nullptr;

}  // namespace

std::unique_ptr<QColorDialog> buildColourDialog(const QColor& initial, QWidget* parent) {
  auto dialog = std::make_unique<QColorDialog>(initial, parent);
  // Qt's own dialog, in the program's Portuguese and a window of the program's,
  // whatever dialogs the desktop offers.
  dialog->setOption(QColorDialog::DontUseNativeDialog);
  return dialog;
}

ColourDialog& colourDialog() {
  static RealColourDialog real;
  return installedDialog ? *installedDialog : real;
}

void setColourDialog(ColourDialog* dialog) { installedDialog = dialog; }

}  // namespace tarvelos::toolkit
