#pragma once
// Stand-ins for the modal boxes, the colour dialog and the clipboard, so that a
// test can drive a page and then ask what the student would have seen.

#include <QColor>
#include <QImage>
#include <deque>
#include <optional>
#include <vector>

#include "toolkit/clipboard.h"
#include "toolkit/colour_dialog.h"
#include "toolkit/message_boxes.h"

namespace tarvelos::testing {

// Records every box instead of showing it; installed for its lifetime.
class RecordingBoxes final : public toolkit::MessageBoxes {
 public:
  RecordingBoxes();
  ~RecordingBoxes() override;
  void show(const toolkit::MessageBox& box) override { shown.push_back(box); }

  // The boxes shown since the last take(), which forgets them.
  std::vector<toolkit::MessageBox> take();

  std::vector<toolkit::MessageBox> shown;
};

// The title of the program's notices.
inline const QString kTitulo = QStringLiteral("Números Tarvelos");

// A notice box as MostrarAviso shows it, and the error box, for comparisons.
toolkit::MessageBox notice(const QString& text, const QString& title);
toolkit::MessageBox plainNotice(const QString& text);
toolkit::MessageBox expressionError(const QString& description);

// Answers the colour dialog with queued colours (nothing queued: cancel).
class ScriptedColourDialog final : public toolkit::ColourDialog {
 public:
  ScriptedColourDialog();
  ~ScriptedColourDialog() override;
  std::optional<QColor> choose(const QColor& initial) override;

  std::deque<std::optional<QColor>> answers;
  std::vector<QColor> openedWith;
};

// Keeps what was put on the clipboard.
class RecordingClipboard final : public toolkit::Clipboard {
 public:
  RecordingClipboard();
  ~RecordingClipboard() override;
  void replaceWithImage(const QImage& image) override {
    image_ = image;
    ++copies;
  }
  const QImage& image() const { return image_; }
  int copies = 0;

 private:
  QImage image_;
};

}  // namespace tarvelos::testing

// Lets gtest print a box when a comparison fails.
namespace tarvelos::toolkit {
void PrintTo(const MessageBox& box, std::ostream* os);
}
