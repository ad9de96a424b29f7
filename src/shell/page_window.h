#pragma once
// A topic page: a top-level window with the program's caption and no control
// box, placed and sized in twips, with its red title label and the page menu that
// every topic page repeats (less its own entry). Each page class derives from it,
// builds its controls in its constructor, and puts its load and activation
// handlers in carregar() and activar().

#include <QMainWindow>
#include <QString>
#include <vector>

class QLabel;

namespace tarvelos::shell {

// One row of the table of topic pages.
struct PageInfo {
  QString formName;        // "Form4"
  QString titleLabelName;  // "Label6"
  QString title;           // "SOMA DE TARVELOS"
  int heightTwips;         // 10710 or 10650
  QString ownEntry;        // the menu caption absent from its own menu ("Soma")
  int instructionPage;     // where "Instruções" opens the viewer
  bool hidesOnClose;       // "Fechar esta página" hides instead of closing (Form1)
};

const std::vector<PageInfo>& topicPages();
const PageInfo& pageInfo(const QString& formName);

class PageWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit PageWindow(const QString& formName, QWidget* parent = nullptr);
  ~PageWindow() override;

  const PageInfo& info() const { return info_; }

  // The client area under the menu bar; controls are placed on it in twips.
  QWidget* area() const { return area_; }
  QLabel* titleLabel() const { return title_; }

  // The load handler: puts a freshly created page into its initial state.
  // Runs once, before the page is first shown.
  virtual void carregar() {}
  // The activation handler: runs each time the page becomes the active window
  // coming from another window of the program (never after a message box or the
  // colour dialog, nor when the student comes back from another application).
  virtual void activar() {}

  // Shown the first time at its place on the screen.
  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  PageInfo info_;
  QWidget* area_;
  QLabel* title_;
};

}  // namespace tarvelos::shell
