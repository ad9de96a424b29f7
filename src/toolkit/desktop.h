#pragma once
// What the desktop that the program was made for does for every window and that
// Qt leaves to the application: its own dialogs in Portuguese, and Enter on a
// focused button pressing it.

class QApplication;
class QObject;

namespace tarvelos::toolkit {

// Loads Qt's own Portuguese texts (standard buttons, the colour dialog) and
// makes Enter and keypad Enter press the focused button, as Space does.
void installDesktopConventions(QApplication& app);

// Loads Qt's Portuguese catalogues and, asked before them, the program's own
// for Qt's texts; false when none of Qt's is installed.
bool loadQtPortuguese(QApplication& app);

// The filter that makes Enter press a focused button, for the application or
// any one object.
QObject* enterPressesButtons();

}  // namespace tarvelos::toolkit
