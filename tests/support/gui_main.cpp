// Test main for the tests that need widgets: one application object for the
// whole run, the program's own, on the offscreen platform unless a display is
// asked for. An error that escapes a handler fails the test that was running.

#include <gtest/gtest.h>

#include "toolkit/application.h"
#include "toolkit/fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  tarvelos::toolkit::Aplicacao app(argc, argv);
  tarvelos::toolkit::installProgramFont(app);
  tarvelos::toolkit::Aplicacao::observarErros([](const tarvelos::toolkit::ErroEscapado& erro) {
    ADD_FAILURE() << "an error escaped a handler: " << erro.descricao.toStdString() << " ("
                  << erro.origem.toStdString() << ")";
  });
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
