#pragma once
// What the shell's own windows tell the navigation about themselves.

class QWidget;

namespace tarvelos::shell {

class PaginadorDeImagens;

// The start page of this run (a new start page starts a new run).
void definirPaginaInicial(QWidget* start);
void esquecerPaginaInicial(QWidget* start);

// Brings a window of the program to the front as the active one, restored if
// the window manager minimised it; the showing counts as the activation at once
// (the platform's own notice of it, when it comes, is a repeat).
void trazerParaAFrente(QWidget* window);

// A viewer's "Fechar": hides it, destroys it and gives the activation back.
void fecharPaginador(PaginadorDeImagens* viewer);

}  // namespace tarvelos::shell
