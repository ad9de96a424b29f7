/*
 * Every clipboard() call goes to the Clipboard installed by setClipboard if there is one, else to
 * a static one on the system clipboard, which is emptied before the image is set.
 */
#include "toolkit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tarvelos::toolkit {

namespace {

class SystemClipboard final : public Clipboard {
 public:
  void replaceWithImage(const QImage& image) override {
    QClipboard* board = QGuiApplication::clipboard();
    board->clear();
    board->setImage(image);
  }
};

Clipboard* installedClipboard = nullptr;

}  // namespace

Clipboard& clipboard() {
  static SystemClipboard system;
  return installedClipboard ? *installedClipboard : system;
}

void setClipboard(Clipboard* board) { installedClipboard = board; }

}  // namespace tarvelos::toolkit
