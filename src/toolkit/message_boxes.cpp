#include "toolkit/message_boxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace tarvelos::toolkit {

namespace {

class RealMessageBoxes final : public MessageBoxes {
 public:
  void show(const MessageBox& box) override {
    const std::unique_ptr<QMessageBox> dialog = buildMessageBox(box, QApplication::activeWindow());
    dialog->exec();
  }
};

MessageBoxes* installedBoxes = nullptr;

}  // namespace

int widthForTitle(const QString& title) {
  // A window manager writes the title in a face of its own, often bold and
  // larger than the controls', between the window's icon and its buttons.
  QFont font = QApplication::font();
  font.setBold(true);
  font.setPixelSize(std::max(1, font.pixelSize() * 13 / 10));
  return QFontMetrics(font).horizontalAdvance(title) + 4 * QFontMetrics(font).height() + 40;
}

std::unique_ptr<QMessageBox> buildMessageBox(const MessageBox& box, QWidget* parent) {
  const QString title = box.title.isEmpty() ? QApplication::applicationDisplayName() : box.title;
  auto dialog = std::make_unique<QMessageBox>(
      box.icon == BoxIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon, title, box.text,
      QMessageBox::Ok, parent);
  // The box sizes itself to its text alone; a strut as wide as the title keeps
  // the window manager from shortening a long title over a short text.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout()))
    grid->addItem(new QSpacerItem(widthForTitle(title), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  return dialog;
}

MessageBoxes& messageBoxes() {
  static RealMessageBoxes real;
  return installedBoxes ? *installedBoxes : real;
}

void setMessageBoxes(MessageBoxes* boxes) { installedBoxes = boxes; }

void MostrarAviso(const QString& text, const QString& title) {
  messageBoxes().show({text, title, BoxIcon::Information});
}

void MostrarAvisoSimples(const QString& text) { messageBoxes().show({text, QString(), BoxIcon::None}); }

void ErroNaExpressao(const QString& description) {
  messageBoxes().show({QStringLiteral("Erro na expressão\n\n") + description, QString(), BoxIcon::None});
}

}  // namespace tarvelos::toolkit
