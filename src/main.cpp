// Números Tarvelos: a teaching program on complex numbers.

#include "app/startup.h"
#include "shell/start_page.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
  tarvelos::toolkit::Aplicacao app(argc, argv);
  tarvelos::app::setUpProgram(app);

  tarvelos::shell::StartPage start;
  start.show();
  return app.exec();
}
