#pragma once
// The colour dialog behind "Cor do fundo" and the region colours, behind one
// interface so that tests can answer it.

#include <QColor>
#include <memory>
#include <optional>

class QColorDialog;
class QWidget;

namespace tarvelos::toolkit {

class ColourDialog {
 public:
  virtual ~ColourDialog() = default;
  // Opens the dialog on `initial`; nothing when the student cancels.
  virtual std::optional<QColor> choose(const QColor& initial) = 0;
};

// The dialog that the real one opens, unopened (tests show it without waiting).
std::unique_ptr<QColorDialog> buildColourDialog(const QColor& initial, QWidget* parent = nullptr);

ColourDialog& colourDialog();
void setColourDialog(ColourDialog* dialog);  // nullptr: the real dialog

}  // namespace tarvelos::toolkit
