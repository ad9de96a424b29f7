#pragma once
// Every modal message of the program goes through this one interface, so that
// tests can record the boxes instead of waiting for a click.

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace tarvelos::toolkit {

enum class BoxIcon { None, Information };

struct MessageBox {
  QString text;
  QString title;       // empty when the box is shown without a title of its own
  BoxIcon icon = BoxIcon::None;

  bool operator==(const MessageBox&) const = default;
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows the box modally and returns when the student presses OK.
  virtual void show(const MessageBox& box) = 0;
};

// The real box for a message: at least as wide as its title and its text.
std::unique_ptr<QMessageBox> buildMessageBox(const MessageBox& box, QWidget* parent = nullptr);
// How wide a box must be for a window manager to show the whole title.
int widthForTitle(const QString& title);

// The boxes in force: real QMessageBoxes unless a test installed its own.
MessageBoxes& messageBoxes();
// Installs another implementation (nullptr goes back to the real boxes).
void setMessageBoxes(MessageBoxes* boxes);

// A notice about the typed data: information icon, OK and the page's title
// ("Números Tarvelos" or "Tarvelos").
void MostrarAviso(const QString& text, const QString& title);

// A notice with neither icon nor title.
void MostrarAvisoSimples(const QString& text);

// The expression error box: "Erro na expressão", a blank line, the description.
void ErroNaExpressao(const QString& description);

}  // namespace tarvelos::toolkit
