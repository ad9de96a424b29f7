// Números Tarvelos: a teaching program on complex numbers.

#include <QApplication>

#include "app/pages.h"
#include "shell/program_icon.h"
#include "shell/start_page.h"
#include "shell/window_setup.h"
#include "toolkit/application.h"
#include "toolkit/desktop.h"
#include "toolkit/fonts.h"

int main(int argc, char** argv) {
  tarvelos::toolkit::Aplicacao app(argc, argv);
  tarvelos::shell::ajustarAoEcra();
  tarvelos::toolkit::installProgramFont(app);
  tarvelos::toolkit::installDesktopConventions(app);
  // The name under which the program shows itself (applicationDisplayName()
  // falls back to it). Set as the plain name because an explicit display name
  // would be appended to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Números Tarvelos"));
  QApplication::setWindowIcon(tarvelos::shell::programIcon());
  tarvelos::app::registerPages();

  tarvelos::shell::StartPage start;
  start.show();
  return app.exec();
}
