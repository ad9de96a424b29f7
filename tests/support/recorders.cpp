/*
 * Test recorders that install themselves into the toolkit's hooks for boxes, the colour dialog and
 * the clipboard in their constructors, and clear those hooks to null in their destructors. Each
 * must therefore live as long as the code it watches. Builders of expected boxes and a gtest
 * printer for MessageBox complete the file.
 */
#include "support/recorders.h"

#include <ostream>

namespace tarvelos::testing {

RecordingBoxes::RecordingBoxes() { toolkit::setMessageBoxes(this); }
RecordingBoxes::~RecordingBoxes() { toolkit::setMessageBoxes(nullptr); }

std::vector<toolkit::MessageBox> RecordingBoxes::take() {
  std::vector<toolkit::MessageBox> out;
  // The swap hands back the recorded boxes and leaves shown empty in one step.
  out.swap(shown);
  return out;
}

toolkit::MessageBox notice(const QString& text, const QString& title) {
  return {text, title, toolkit::BoxIcon::Information};
}

toolkit::MessageBox plainNotice(const QString& text) { return {text, QString(), toolkit::BoxIcon::None}; }

toolkit::MessageBox expressionError(const QString& description) {
  // For example, "Divisão por zero" gives "Erro na expressão\n\nDivisão por zero" with no title
  // and no icon.
  return {QStringLiteral("Erro na expressão\n\n") + description, QString(), toolkit::BoxIcon::None};
}

ScriptedColourDialog::ScriptedColourDialog() { toolkit::setColourDialog(this); }
ScriptedColourDialog::~ScriptedColourDialog() { toolkit::setColourDialog(nullptr); }

std::optional<QColor> ScriptedColourDialog::choose(const QColor& initial) {
  openedWith.push_back(initial);
  // Every call records the initial colour. Answers are used in queue order, and an empty queue or
  // a queued nullopt both mean cancel.
  if (answers.empty()) return std::nullopt;
  auto answer = answers.front();
  answers.pop_front();
  return answer;
}

RecordingClipboard::RecordingClipboard() { toolkit::setClipboard(this); }
RecordingClipboard::~RecordingClipboard() { toolkit::setClipboard(nullptr); }

}  // namespace tarvelos::testing

namespace tarvelos::toolkit {
// Any icon other than Information prints as "none".
void PrintTo(const MessageBox& box, std::ostream* os) {
  *os << "{text: \"" << box.text.toStdString() << "\", title: \"" << box.title.toStdString()
      << "\", icon: " << (box.icon == BoxIcon::Information ? "information" : "none") << "}";
}
}  // namespace tarvelos::toolkit
