#include "toolkit/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace tarvelos::toolkit {

namespace {

class RealMessageBoxes final : public MessageBoxes {
 public:
  void show(const MessageBox& box) override {
    QMessageBox dialog(box.icon == BoxIcon::Information ? QMessageBox::Information
                                                        : QMessageBox::NoIcon,
                       box.title.isEmpty() ? QApplication::applicationDisplayName() : box.title,
                       box.text, QMessageBox::Ok, QApplication::activeWindow());
    dialog.exec();
  }
};

MessageBoxes* installed = nullptr;

}  // namespace

MessageBoxes& messageBoxes() {
  static RealMessageBoxes real;
  return installed ? *installed : real;
}

void setMessageBoxes(MessageBoxes* boxes) { installed = boxes; }

void MostrarAviso(const QString& text, const QString& title) {
  messageBoxes().show({text, title, BoxIcon::Information});
}

void MostrarAvisoSimples(const QString& text) { messageBoxes().show({text, QString(), BoxIcon::None}); }

void ErroNaExpressao(const QString& description) {
  messageBoxes().show({QStringLiteral("Erro na expressão\n\n") + description, QString(), BoxIcon::None});
}

}  // namespace tarvelos::toolkit
