#pragma once
// The tab strip of the basic notions page: eight tabs in two rows of four over a
// raised body. The row that holds the current tab lies next to the body, as on
// the tabbed dialogs the page was drawn for. The strip shows nothing of its own
// in its body: the page lays the tab's frame over it.

#include <QTabBar>

namespace tarvelos::pages::basics {

class SeparadoresEmDuasFilas : public QTabBar {
  Q_OBJECT
 public:
  static constexpr int kPorFila = 4;

  explicit SeparadoresEmDuasFilas(QWidget* parent = nullptr);

  // Where tab `index` is drawn now (it moves when its row changes place).
  QRect rectDoSeparador(int index) const;
  // The tab under a point of the strip, or -1.
  int separadorEm(QPoint at) const;
  // The top of the body, under the two rows.
  int topoDoCorpo() const { return 2 + 2 * kAlturaDaFila; }

  QSize sizeHint() const override { return size(); }
  QSize minimumSizeHint() const override { return {}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
#if QT_CONFIG(wheelevent)
  void wheelEvent(QWheelEvent* event) override;
#endif

 private:
  static constexpr int kAlturaDaFila = 24;
};

}  // namespace tarvelos::pages::basics
