#include "shell/window_setup.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>

#include "shell/activation.h"
#include "shell/program_icon.h"
#include "toolkit/geometry.h"

namespace tarvelos::shell {

namespace {
constexpr const char* kLugar = "tarvelosLugar";
}  // namespace

void configurarJanela(QWidget* window, const QString& formName, const QString& caption) {
  window->setObjectName(formName);
  window->setWindowTitle(caption);
  window->setWindowIcon(programIcon());
  // A title bar and nothing else: no system menu and no minimise, maximise or
  // close button. The windows close only through the program's own menus.
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  seguirActivacao(window);
}

QWidget* criarAreaCliente(QMainWindow* window, int left, int top, int width, int height) {
  auto* area = new QWidget(window);
  area->setObjectName(QStringLiteral("area"));
  area->setFixedSize(toolkit::twips(width), toolkit::twips(height));
  area->setAutoFillBackground(true);
  QPalette palette = area->palette();
  palette.setColor(QPalette::Window, Qt::white);
  area->setPalette(palette);
  window->setCentralWidget(area);
  window->menuBar()->setNativeMenuBar(false);
  window->layout()->setSizeConstraint(QLayout::SetFixedSize);
  window->setProperty(kLugar, QPoint(toolkit::twips(left), toolkit::twips(top)));
  window->move(toolkit::twips(left), toolkit::twips(top));
  return area;
}

void colocarNoLugar(QMainWindow* window) {
  if (window->testAttribute(Qt::WA_WState_Created)) return;
  // The place is that of the whole window, frame included, as for the viewers.
  // A layout that settles while the window is first shown would make it count
  // for the client area alone; settled before, it leaves the place as it is.
  window->layout()->activate();
  window->move(window->property(kLugar).toPoint());
}

}  // namespace tarvelos::shell
