#pragma once
// The start page `Form8`: the window the program opens with and keeps open for
// the whole run, with its main menu and three pictures of the program's pages.

#include <QMainWindow>

class QLabel;

namespace tarvelos::shell {

class StartPage : public QMainWindow {
  Q_OBJECT
 public:
  explicit StartPage(QWidget* parent = nullptr);
  ~StartPage() override;

  QWidget* area() const { return area_; }

  // Shown the first time at its place on the screen.
  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* addPicture(const QString& name, const QString& picture, int left, int top, int width, int height);

  QWidget* area_;
};

}  // namespace tarvelos::shell
