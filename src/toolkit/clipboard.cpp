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

Clipboard* installed = nullptr;

}  // namespace

Clipboard& clipboard() {
  static SystemClipboard system;
  return installed ? *installed : system;
}

void setClipboard(Clipboard* board) { installed = board; }

}  // namespace tarvelos::toolkit
