// Test main for the tests that need widgets: one QApplication for the whole run,
// on the offscreen platform unless a display is asked for.

#include <gtest/gtest.h>

#include <QApplication>

#include "toolkit/fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tarvelos::toolkit::installProgramFont(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
