// Shows "FORMA TRIGONOMÉTRICA" on a display for a look at it: the tab given as
// the first argument, after pressing the buttons named by the others.

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <QTimer>

#include "pages/trigonometric/form11.h"
#include "toolkit/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tarvelos::toolkit::installProgramFont(app);
  tarvelos::pages::Form11 page;
  page.carregar();
  page.show();
  if (argc > 1) page.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(QString(argv[1]).toInt());
  for (int k = 2; k < argc; ++k) {
    if (auto* b = page.findChild<QAbstractButton*>(QString::fromUtf8(argv[k]))) b->click();
  }
  // The pages refuse a close request, so the run ends without asking them.
  QTimer::singleShot(4000, &app, [] { QCoreApplication::exit(0); });
  return app.exec();
}
