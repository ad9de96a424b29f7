#pragma once
// Which window of the program is the active one. A page's activation handler
// runs when the page becomes active coming from another window of the program
// (the start page, another page, a viewer, or a viewer that has just closed over
// it), and not when a message box or the colour dialog closes over it or the
// student comes back from another application: those never count as windows of
// the program, so a notice can never wipe a drawing.

class QWidget;

namespace tarvelos::shell {

// Makes a top-level window one of the program's: its platform activations are
// counted from now on.
void seguirActivacao(QWidget* window);

// A window of the program has become the active one. The platform's activations
// and the program's own showing of a window both come here; a repeat for the
// window already counted as active does nothing.
void janelaActivada(QWidget* window);

// The window of the program that was last counted as active (nullptr when none,
// or when it has gone).
QWidget* ultimaJanelaActiva();

// Gives the activation back to the most recently active window of the program
// that is still on the screen (visible, not minimised), other than `leaving` (a
// window that is going away).
void activarJanelaAnterior(QWidget* leaving);

// While the program ends, no activation is counted and no handler runs.
void suspenderActivacao(bool suspended);

}  // namespace tarvelos::shell
