// Shows a page as a student sees it, after a few presses, for a screenshot:
//   sum_product_preview Form4|Form1 [button or box=text ...]
// The window stays up for a few seconds.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "pages/sum_product/sum_product.h"
#include "shell/navigation.h"
#include "shell/page_window.h"
#include "toolkit/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tarvelos::toolkit::installProgramFont(app);
  tarvelos::pages::registarPaginasSomaProduto();
  QWidget* page = tarvelos::shell::mostrarPagina(QString::fromUtf8(argc > 1 ? argv[1] : "Form4"));
  for (int k = 2; k < argc; ++k) {
    const QString step = QString::fromUtf8(argv[k]);
    const int eq = step.indexOf('=');
    if (eq > 0) {
      if (auto* box = page->findChild<QLineEdit*>(step.left(eq))) box->setText(step.mid(eq + 1));
    } else if (auto* button = page->findChild<QAbstractButton*>(step)) {
      button->click();
    }
  }
  QTimer::singleShot(6000, &app, &QApplication::quit);
  return app.exec();
}
