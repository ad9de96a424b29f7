#pragma once
// What every window of the program shares: its form name, caption, icon, the
// missing control box, and the counting of its activations.

#include <QString>

class QMainWindow;
class QMenuBar;
class QWidget;

namespace tarvelos::shell {

// Makes `window` a window of the program: form name, caption, the program's
// icon, a title bar without system menu or minimise, maximise and close
// buttons, and its activations counted.
void configurarJanela(QWidget* window, const QString& formName, const QString& caption);

// Gives a main window a fixed client area of `width` x `height` twips under its
// menu bar, at (left, top) twips on the screen, and returns that area.
QWidget* criarAreaCliente(QMainWindow* window, int left, int top, int width, int height);

// Puts a main window at its place just before it is first shown.
void colocarNoLugar(QMainWindow* window);

// Puts a viewer, sized, at its place on the screen.
void colocarNoEcra(QWidget* window);

// Chooses once, before any window exists, the factor by which the whole program
// is shown so that its windows fit the primary screen's available area; on the
// offscreen platform, and on any screen large enough, nothing changes.
void ajustarAoEcra();

// The entries that show a topic page, in menu order.
struct EntradaDePagina {
  const char* caption;
  const char* control;
  const char* formName;
};
inline constexpr EntradaDePagina kEntradasDePagina[] = {
    {"Início", "Início", "Form12"},
    {"Soma", "Soma", "Form4"},
    {"Produto", "Produto", "Form1"},
    {"Potência", "Potência", "Form2"},
    {"Divisão", "Divisão", "Form3"},
    {"Raízes", "Raizes", "Form5"},
    {"Forma trigonométrica", "FormaTrigonométrica", "Form11"},
    {"Regiões 1", "Regiões1", "Form10"},
    {"Regiões 2", "Regiões2", "Form13"},
};

}  // namespace tarvelos::shell
