// Opens "INÍCIO" on its own and plays a few actions given on the command line,
// so that the page can be looked at on a screen:
//   tab:<k>               choose tab k
//   click:<name>          press a button
//   type:<name>=<text>    type into a box
//   drag:<n>:<x>,<y>:<x>,<y>   drag on Picture<n> from one plane point to another
//   wait:<ms>             let the page run for a while
//   panels:<dir>          write every explanation and step panel there as PNG
// The page stays open afterwards until the process is ended.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>

#include "pages/basics/basics.h"
#include "pages/basics/pictures.h"
#include "shell/navigation.h"
#include "shell/page_window.h"
#include "toolkit/fonts.h"
#include "toolkit/picture_box.h"

namespace {

using tarvelos::toolkit::PictureBox;

void mouse(PictureBox* box, QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held) {
  const QPointF at = QPointF(box->toPixel(x, y) + QPoint(box->borderWidth(), box->borderWidth()));
  QMouseEvent event(type, at, box->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(box, &event);
}

void play(QWidget* page, QStringList actions) {
  if (actions.isEmpty()) return;
  const QString action = actions.takeFirst();
  const QString verb = action.section(':', 0, 0);
  const QString rest = action.section(':', 1);
  int delay = 50;
  if (verb == "tab") {
    page->findChild<QTabBar*>("SSTab1")->setCurrentIndex(rest.toInt());
  } else if (verb == "click") {
    if (auto* b = page->findChild<QAbstractButton*>(rest)) b->click();
  } else if (verb == "type") {
    if (auto* e = page->findChild<QLineEdit*>(rest.section('=', 0, 0))) e->setText(rest.section('=', 1));
  } else if (verb == "drag") {
    auto* box = page->findChild<PictureBox*>(QStringLiteral("Picture") + rest.section(':', 0, 0));
    const QStringList from = rest.section(':', 1, 1).split(',');
    const QStringList to = rest.section(':', 2, 2).split(',');
    const double x0 = from[0].toDouble(), y0 = from[1].toDouble();
    const double x1 = to[0].toDouble(), y1 = to[1].toDouble();
    mouse(box, QEvent::MouseButtonPress, x0, y0, Qt::LeftButton, Qt::LeftButton);
    for (int k = 1; k <= 10; ++k)
      mouse(box, QEvent::MouseMove, x0 + (x1 - x0) * k / 10, y0 + (y1 - y0) * k / 10, Qt::NoButton,
            Qt::LeftButton);
    if (!rest.section(':', 3, 3).isEmpty()) {  // hold: leave the button down
    } else {
      mouse(box, QEvent::MouseButtonRelease, x1, y1, Qt::LeftButton, Qt::NoButton);
    }
  } else if (verb == "panels") {
    for (int k = 0; k < 7; ++k)
      tarvelos::pages::basics::painelDeExplicacao(k).save(QStringLiteral("%1/ImageA%2.png").arg(rest).arg(k));
    for (int k = 0; k < 8; ++k)
      tarvelos::pages::basics::painelDoPasso(k).save(QStringLiteral("%1/ImageB%2.png").arg(rest).arg(k));
  } else if (verb == "wait") {
    delay = rest.toInt();
  }
  QTimer::singleShot(delay, page, [page, actions] { play(page, actions); });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tarvelos::toolkit::installProgramFont(app);
  tarvelos::pages::basics::registarPaginaInicio();
  QWidget* page = tarvelos::shell::mostrarPagina(QStringLiteral("Form12"));
  QStringList actions = app.arguments().mid(1);
  QTimer::singleShot(300, page, [page, actions] { play(page, actions); });
  return app.exec();
}
