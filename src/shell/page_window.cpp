/*
 * Builds the frame shared by every topic page: the window, its client area, the centred title and
 * a menu bar of navigation actions. Each page's constants come from one row of the topicPages
 * table, which pageInfo finds by form name and which is copied into info_. The menu actions call
 * the navigation functions, and those create, hide or destroy pages. The window refuses close
 * requests from outside and places itself each time it is shown.
 */
#include "shell/page_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <cassert>

#include "shell/navigation.h"
#include "shell/window_setup.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/palette.h"

namespace tarvelos::shell {

namespace {

const QString kCaption = QStringLiteral("NÚMEROS TARVELOS");

// The page's title sits centred over its drawing area: the drawing windows of
// most pages start at left 60 and top 1140; those of the trigonometric form page
// at left 120 and of "REGIÕES 1" at top 1080, and their titles sit a little higher.
struct TitlePlace {
  int centre;
  int top;
};

// The centre is in twips. For most pages it is 60 + 9465/2 = 4792 (integer division); for Form11
// it is 120 + 4732 = 4852; for Form10 it is (60 + 4860 + 4700)/2 = 4810.
TitlePlace titlePlace(const QString& formName) {
  if (formName == QLatin1String("Form11")) return {120 + 9465 / 2, 240};
  if (formName == QLatin1String("Form10")) return {(60 + 4860 + 4700) / 2, 240};
  return {60 + 9465 / 2, 300};
}

}  // namespace

const std::vector<PageInfo>& topicPages() {
  static const std::vector<PageInfo> pages = {
      {"Form12", "Label6", "INÍCIO", 10650, "Início", 5, false},
      {"Form4", "Label6", "SOMA DE TARVELOS", 10710, "Soma", 7, false},
      {"Form1", "Label7", "MULTIPLICAÇÃO DE TARVELOS", 10650, "Produto", 9, true},
      {"Form2", "Label2", "POTÊNCIAS DE NÚMEROS TARVELOS", 10710, "Potência", 13, false},
      {"Form3", "Label7", "DIVISÃO DE TARVELOS", 10710, "Divisão", 16, false},
      {"Form5", "Label6", "RAÍZES DE TARVELOS", 10710, "Raízes", 20, false},
      {"Form11", "LabelTítulo", "FORMA TRIGONOMÉTRICA", 10650, "Forma trigonométrica", 23, false},
      {"Form10", "LabelTítulo", "REGIÕES 1", 10710, "Regiões 1", 28, false},
      {"Form13", "LabelTítulo", "REGIÕES 2", 10710, "Regiões 2", 32, false},
  };
  return pages;
}

// This is a linear search over the nine rows. An unknown name fails the assertion in builds that
// keep assertions; otherwise it falls back to the first row, Form12.
const PageInfo& pageInfo(const QString& formName) {
  for (const PageInfo& page : topicPages())
    if (page.formName == formName) return page;
  assert(false && "not a topic page");
  return topicPages().front();
}

PageWindow::PageWindow(const QString& formName, QWidget* parent)
    : QMainWindow(parent), info_(pageInfo(formName)) {
  configurarJanela(this, info_.formName, kCaption);
  area_ = criarAreaCliente(this, 120, 750, 15240, info_.heightTwips);

  title_ = new QLabel(info_.title, area_);
  title_->setObjectName(info_.titleLabelName);
  title_->setFont(toolkit::mapFont(QStringLiteral("Comic Sans MS"), 21.75, true));
  QPalette palette = title_->palette();
  palette.setColor(QPalette::WindowText, toolkit::paletteColour(12));
  title_->setPalette(palette);
  title_->adjustSize();
  const TitlePlace place = titlePlace(info_.formName);
  // The label is sized to its text first, so that half its pixel width can be subtracted to centre
  // it on the converted twip centre.
  title_->move(toolkit::twips(place.centre) - title_->width() / 2, toolkit::twips(place.top));

  // The page menu: every entry of the program less the page's own.
  QMenuBar* bar = menuBar();
  QMenu* ficheiro = bar->addMenu(QStringLiteral("Ficheiro"));
  ficheiro->setObjectName(QStringLiteral("Ficheiro"));
  QAction* fechar = ficheiro->addAction(QStringLiteral("Fechar esta página"));
  fechar->setObjectName(QStringLiteral("FecharPágina"));
  connect(fechar, &QAction::triggered, this, [this] { fecharPagina(this); });
  QAction* abandonar = ficheiro->addAction(QStringLiteral("Abandonar o programa"));
  // Only the product and power pages name this action "Abandonar"; every other page uses
  // "AbandonarPrograma".
  const bool shortName = info_.formName == QLatin1String("Form1") || info_.formName == QLatin1String("Form2");
  abandonar->setObjectName(shortName ? QStringLiteral("Abandonar") : QStringLiteral("AbandonarPrograma"));
  connect(abandonar, &QAction::triggered, this, [] { abandonarPrograma(); });

  for (const EntradaDePagina& entry : kEntradasDePagina) {
    const QString target = QString::fromUtf8(entry.formName);
    // The page's own entry is skipped, so each menu lists every other page of kEntradasDePagina.
    if (target == info_.formName) continue;
    QAction* action = bar->addAction(QString::fromUtf8(entry.caption));
    action->setObjectName(QString::fromUtf8(entry.control));
    // target is captured by value, so each action keeps its own form name after the loop ends.
    connect(action, &QAction::triggered, this, [this, target] { mudarDePagina(this, target); });
  }

  QAction* instrucoes = bar->addAction(QStringLiteral("Instruções"));
  instrucoes->setObjectName(QStringLiteral("Instruções"));
  connect(instrucoes, &QAction::triggered, this, [this] { mostrarInstrucoes(info_.instructionPage); });
  QAction* comentarios = bar->addAction(QStringLiteral("Comentários"));
  comentarios->setObjectName(QStringLiteral("Comentários"));
  connect(comentarios, &QAction::triggered, this, [] { mostrarComentarios(); });
}

PageWindow::~PageWindow() = default;

void PageWindow::setVisible(bool visible) {
  // colocarNoLugar runs before each show, including the re-show of a hidden product page; only
  // after it does the base call make the window visible.
  if (visible) colocarNoLugar(this);
  QMainWindow::setVisible(visible);
}

void PageWindow::closeEvent(QCloseEvent* event) {
  // A close request from outside (a window manager's close command) is refused:
  // a page goes only through its own menu, which hides or destroys it directly.
  event->ignore();
}

}  // namespace tarvelos::shell
