#pragma once
// What the program sets up before it shows its first window; the program and
// its start-up benchmark share it, so that the figures are the student's.

class QApplication;

namespace tarvelos::app {

// The fit to the screen, the program's font, Qt's own texts in Portuguese and
// Enter on buttons, the program's name and icon, and its pages.
void setUpProgram(QApplication& app);

}  // namespace tarvelos::app
