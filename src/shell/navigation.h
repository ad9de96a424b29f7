#pragma once
// Showing, hiding and closing the program's windows: the page menu's actions.

#include <QString>
#include <functional>

namespace tarvelos::shell {

class PageWindow;

using PageFactory = std::function<PageWindow*()>;

// Makes `formName` be built by `factory` (the pages register themselves at start;
// a page without a factory is an empty page with its title and menu).
void registerPage(const QString& formName, PageFactory factory);

// Shows a page: created and loaded when not open, shown again as it was when open.
PageWindow* mostrarPagina(const QString& formName);
// The open (visible or hidden) page of that name, or nullptr.
PageWindow* paginaAberta(const QString& formName);

// The page menu's actions.
void mudarDePagina(PageWindow* current, const QString& target);
void fecharPagina(PageWindow* current);
void mostrarInstrucoes(int page);
void mostrarComentarios();
// Ends the program at once: every window goes, no question, no page handler runs.
void abandonarPrograma();

// What "Abandonar o programa" does to end the run (tests replace it to watch it).
void setQuitHook(std::function<void()> hook);

}  // namespace tarvelos::shell
