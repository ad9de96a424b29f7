#pragma once
// What the desktop that the program was made for does for every window and that
// Qt leaves to the application: its own dialogs in Portuguese, and Enter on a
// focused button pressing it.

class QApplication;
class QObject;
class QWidget;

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

// Window managers draw a minimise button on every window, boxes and dialogs
// included, whatever the program asks, and take the window under a box down
// with it. The filter, installed on the application (Aplicacao does), brings
// back at once a window that must not stay minimised: an open box or dialog
// and every window under it, for the whole program waits for its answer; and a
// window kept in sight.
QObject* minimisedWindowsComeBack();

// Marks a window that never stays minimised.
void keepInSight(QWidget* window);

// Brings a window into sight: restored if it was minimised, shown, on top and
// active.
void bringToFront(QWidget* window);

}  // namespace tarvelos::toolkit
