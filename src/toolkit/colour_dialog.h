#pragma once
// The colour dialog behind "Cor do fundo" and the region colours, behind one
// interface so that tests can answer it.

#include <QColor>
#include <optional>

namespace tarvelos::toolkit {

class ColourDialog {
 public:
  virtual ~ColourDialog() = default;
  // Opens the dialog on `initial`; nothing when the student cancels.
  virtual std::optional<QColor> choose(const QColor& initial) = 0;
};

ColourDialog& colourDialog();
void setColourDialog(ColourDialog* dialog);  // nullptr: the real dialog

}  // namespace tarvelos::toolkit
