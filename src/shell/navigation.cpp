#include "shell/navigation.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "shell/activation.h"
#include "shell/navigation_internal.h"
#include "shell/page_window.h"
#include "shell/picture_pager.h"
#include "shell/program_state.h"
#include "shell/window_setup.h"
#include "toolkit/desktop.h"

namespace tarvelos::shell {

namespace {

QHash<QString, PageFactory>& factories() {
  static QHash<QString, PageFactory> table;
  return table;
}

// The open pages (visible, or hidden as the product page after its
// "Fechar esta página") and the open viewers, by form name.
QHash<QString, QPointer<PageWindow>>& openPages() {
  static QHash<QString, QPointer<PageWindow>> table;
  return table;
}
QPointer<PaginadorDeImagens> instrucoes;
QPointer<PaginadorDeImagens> comentarios;
QPointer<QWidget> paginaInicial;

std::function<void()>& quitHook() {
  static std::function<void()> hook = [] { QCoreApplication::exit(0); };
  return hook;
}

// A window that the program closes goes at once from the screen and from every
// list; the object itself goes once the event that closed it has been handled.
void destruir(QWidget* window) {
  window->hide();
  window->deleteLater();
}

void destruirPagina(PageWindow* page) {
  const QString name = page->objectName();
  if (openPages().value(name) == page) openPages().remove(name);
  destruir(page);
}

PaginadorDeImagens* mostrarPaginador(QPointer<PaginadorDeImagens>& slot, PaginadorDeImagens::Livro livro) {
  suspenderActivacao(false);
  if (!slot) {
    slot = new PaginadorDeImagens(livro);
    slot->carregar();
    colocarNoEcra(slot);
  }
  trazerParaAFrente(slot);
  return slot;
}

}  // namespace

void trazerParaAFrente(QWidget* window) {
  // A window asked for comes back from a window manager's minimise button too.
  toolkit::bringToFront(window);
  janelaActivada(window);
}

void registerPage(const QString& formName, PageFactory factory) {
  if (factory)
    factories().insert(formName, std::move(factory));
  else
    factories().remove(formName);
}

PageWindow* mostrarPagina(const QString& formName) {
  suspenderActivacao(false);
  PageWindow* page = paginaAberta(formName);
  if (!page) {
    const PageFactory factory = factories().value(formName);
    page = factory ? factory() : new PageWindow(formName);
    Q_ASSERT(page && page->objectName() == formName);
    openPages().insert(formName, page);
    page->carregar();
  }
  trazerParaAFrente(page);
  return page;
}

PageWindow* paginaAberta(const QString& formName) { return openPages().value(formName); }

void mudarDePagina(PageWindow* current, const QString& target) {
  // Leaving a page discards it, the product page too.
  if (current) destruirPagina(current);
  mostrarPagina(target);
}

void fecharPagina(PageWindow* current) {
  if (!current) return;
  if (current->info().hidesOnClose)
    current->hide();
  else
    destruirPagina(current);
  activarJanelaAnterior(current);
}

void mostrarInstrucoes(int page) {
  PaginaInstrucoes = static_cast<int16_t>(page);
  mostrarPaginador(instrucoes, PaginadorDeImagens::Livro::Instrucoes);
}

void mostrarComentarios() { mostrarPaginador(comentarios, PaginadorDeImagens::Livro::Comentarios); }

void fecharPaginador(PaginadorDeImagens* viewer) {
  if (instrucoes == viewer) instrucoes = nullptr;
  if (comentarios == viewer) comentarios = nullptr;
  destruir(viewer);
  activarJanelaAnterior(viewer);
}

void abandonarPrograma() {
  // From here on nothing of any window runs: no activation is counted and no
  // page sees its activation handler while the windows go.
  suspenderActivacao(true);
  const auto pages = openPages().values();
  openPages().clear();
  for (const QPointer<PageWindow>& page : pages)
    if (page) destruir(page);
  for (QPointer<PaginadorDeImagens>* viewer : {&instrucoes, &comentarios}) {
    if (*viewer) destruir(*viewer);
    *viewer = nullptr;
  }
  if (paginaInicial) paginaInicial->hide();
  quitHook()();
}

void setQuitHook(std::function<void()> hook) {
  quitHook() = hook ? std::move(hook) : [] { QCoreApplication::exit(0); };
}

void definirPaginaInicial(QWidget* start) {
  paginaInicial = start;
  suspenderActivacao(false);
}

void esquecerPaginaInicial(QWidget* start) {
  if (paginaInicial == start) paginaInicial = nullptr;
}

}  // namespace tarvelos::shell
