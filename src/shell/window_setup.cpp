#include "shell/window_setup.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>

#include "shell/activation.h"
#include "shell/program_icon.h"
#include "toolkit/fonts.h"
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
  window->move(toolkit::placeOnScreen(window->property(kLugar).toPoint(), window->size()));
}

void colocarNoEcra(QWidget* window) {
  if (window->testAttribute(Qt::WA_WState_Created)) return;
  window->move(toolkit::placeOnScreen(window->pos(), window->size()));
}

void ajustarAoEcra() {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // The pages and the start page: 15240 x 10710 twips under a menu bar, at
  // (120, 750); the viewers: 9330 x 10700 twips at (120, 450).
  QMenuBar probe;
  probe.setFont(toolkit::defaultControlFont());
  probe.addAction(QStringLiteral("Ficheiro"));
  const int menu = probe.sizeHint().height();
  const std::vector<toolkit::StandardWindow> windows = {
      {QPoint(toolkit::twips(120), toolkit::twips(750)),
       QSize(toolkit::twips(15240), toolkit::twips(10710) + menu)},
      {QPoint(toolkit::twips(120), toolkit::twips(450)), QSize(toolkit::twips(9330), toolkit::twips(10700))},
  };
  toolkit::setScreenFit(toolkit::fitToScreen(screen->availableGeometry(), windows));
}

}  // namespace tarvelos::shell
