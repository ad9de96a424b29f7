#include "app/startup.h"

#include <QApplication>

#include "app/pages.h"
#include "shell/program_icon.h"
#include "shell/window_setup.h"
#include "toolkit/desktop.h"
#include "toolkit/fonts.h"

namespace tarvelos::app {

void setUpProgram(QApplication& app) {
  shell::ajustarAoEcra();
  toolkit::installProgramFont(app);
  toolkit::installDesktopConventions(app);
  // The name under which the program shows itself (applicationDisplayName()
  // falls back to it). Set as the plain name because an explicit display name
  // would be appended to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Números Tarvelos"));
  QApplication::setWindowIcon(shell::programIcon());
  registerPages();
}

}  // namespace tarvelos::app
