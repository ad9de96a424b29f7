/*
 * Builds a window that pages through one book. Every page is created at once as a child
 * PaginaDeLivro, all stacked at the same spot, and only the current one is shown. The places of
 * the close button, arrows and labels come from one of two fixed Disposicao tables, chosen by the
 * book. carregar must run once after construction to size the window, choose the opening page and
 * show it. After that each arrow press moves PaginaAtual by one step and keeps the arrows' enabled
 * state and the number label in step with it.
 */
#include "shell/picture_pager.h"

#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <algorithm>

#include "shell/navigation_internal.h"
#include "shell/program_state.h"
#include "shell/window_setup.h"
#include "toolkit/geometry.h"
#include "toolkit/palette.h"

namespace tarvelos::shell {

namespace {

// Where the controls of the two viewers sit (twips); they were laid out apart.
struct Disposicao {
  const char* formName;
  const char* caption;
  QRect fechar;
  const char* dicaFechar;
  QPoint setaE, setaD, label1, label2, label3;
};

// Both layouts are function-local statics, so each is built once, on first use.
const Disposicao& disposicao(PaginadorDeImagens::Livro livro) {
  static const Disposicao instrucoes = {
      "Form7", "INSTRUÇÕES",
      QRect(480, 9660, 1095, 315), "Fechar esta janela.",
      QPoint(7380, 9675), QPoint(8100, 9675),
      QPoint(3600, 9720), QPoint(4200, 9720), QPoint(4500, 9720)};
  static const Disposicao comentarios = {
      "Form6", "COMENTÁRIOS",
      QRect(360, 9600, 1095, 350), "Fechar esta página.",
      QPoint(7320, 9633), QPoint(8100, 9660),
      QPoint(3840, 9678), QPoint(4440, 9678), QPoint(4740, 9675)};
  return livro == PaginadorDeImagens::Livro::Instrucoes ? instrucoes : comentarios;
}

// A red arrow, 24 x 24 pixels, pointing left or right; kept within the middle
// rows so that the low arrow buttons show all of it.
QPixmap setaVermelha(bool paraAEsquerda) {
  QImage image(24, 24, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(toolkit::paletteColour(12));
  p.drawRect(3, 10, 10, 4);                                       // the shaft
  // The head spans rows 5 to 18; its two tips, at rows 11 and 12, sit on the middle of the shaft,
  // which covers rows 10 to 13.
  p.drawPolygon(QPolygon({QPoint(12, 5), QPoint(20, 12), QPoint(20, 11), QPoint(12, 18)}));  // the head
  p.end();
  // The left arrow is the right one mirrored horizontally.
  if (paraAEsquerda) image = image.mirrored(true, false);
  return QPixmap::fromImage(image);
}

QLabel* labelVermelho(const QString& name, const QString& text, QPoint place, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, toolkit::paletteColour(12));
  label->setPalette(palette);
  label->adjustSize();
  toolkit::moveTwips(label, place.x(), place.y());
  return label;
}

QPushButton* botaoSeta(const QString& name, bool paraAEsquerda, QPoint place, const QString& tip, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setIcon(QIcon(setaVermelha(paraAEsquerda)));
  button->setIconSize(QSize(24, 24));
  button->setToolTip(tip);
  button->setFocusPolicy(Qt::NoFocus);
  toolkit::placeTwips(button, place.x(), place.y(), 615, 285);
  return button;
}

}  // namespace

PaginadorDeImagens::PaginadorDeImagens(Livro livro, QWidget* parent) : QWidget(parent), livro_(livro) {
  const Disposicao& d = disposicao(livro);
  configurarJanela(this, QString::fromUtf8(d.formName), QString::fromUtf8(d.caption));

  // One widget is made per page at construction; the same numeroDePaginas count also feeds the "de
  // N" label below.
  for (int k = 1; k <= shell::numeroDePaginas(livro); ++k) {
    auto* pagina = new PaginaDeLivro(livro, k, this);
    toolkit::placeTwips(pagina, 0, 0, 8850, 9390);
    paginas_.push_back(pagina);
  }

  fechar_ = new QPushButton(QStringLiteral("Fechar"), this);
  fechar_->setObjectName(QStringLiteral("Command3"));
  fechar_->setToolTip(QString::fromUtf8(d.dicaFechar));
  toolkit::placeTwips(fechar_, d.fechar.x(), d.fechar.y(), d.fechar.width(), d.fechar.height());
  connect(fechar_, &QPushButton::clicked, this, [this] { fecharPaginador(this); });

  setaE_ = botaoSeta(QStringLiteral("SetaE"), true, d.setaE, QStringLiteral("Ir para a página anterior."), this);
  setaD_ = botaoSeta(QStringLiteral("SetaD"), false, d.setaD, QStringLiteral("Ir para a página seguinte."), this);
  connect(setaE_, &QPushButton::clicked, this, [this] { paginaAnterior(); });
  connect(setaD_, &QPushButton::clicked, this, [this] { paginaSeguinte(); });

  labelVermelho(QStringLiteral("Label1"), QStringLiteral("Página"), d.label1, this);
  numero_ = labelVermelho(QStringLiteral("Label2"), QString(), d.label2, this);
  labelVermelho(QStringLiteral("Label3"), QStringLiteral("de  %1").arg(shell::numeroDePaginas(livro)), d.label3, this);

  move(toolkit::twips(120), toolkit::twips(450));
}

PaginadorDeImagens::~PaginadorDeImagens() = default;

void PaginadorDeImagens::carregar() {
  setFixedSize(toolkit::twips(9330), toolkit::twips(10700));
  for (PaginaDeLivro* pagina : paginas_) {
    // Every page is moved to the same spot and hidden, so that showing exactly one gives a single
    // visible page.
    toolkit::moveTwips(pagina, 130, 120);
    pagina->hide();
  }
  if (livro_ == Livro::Instrucoes)
    PaginaAtual = std::clamp<int>(PaginaInstrucoes == 0 ? 1 : PaginaInstrucoes, 1, numeroDePaginas());
  else
    PaginaAtual = 1;
  // The right arrow is left as it is here; paginaSeguinte disables it once the last page is
  // reached.
  if (PaginaAtual == 1) setaE_->setEnabled(false);
  mostrarNumero();
  // The index is PaginaAtual - 1 because pages count from 1 and paginas_ counts from 0.
  paginas_[static_cast<size_t>(PaginaAtual - 1)]->show();
}

void PaginadorDeImagens::paginaSeguinte() {
  const int n = numeroDePaginas();
  // On the last page a press changes no page and only disables the right arrow. For example, in
  // the 27-page comments a press on page 26 shows page 27 and then disables the right arrow.
  if (PaginaAtual != n) {
    paginas_[static_cast<size_t>(PaginaAtual - 1)]->hide();
    // paginas_[PaginaAtual] is the next page, because the vector is zero-based.
    paginas_[static_cast<size_t>(PaginaAtual)]->show();
    ++PaginaAtual;
    setaE_->setEnabled(true);
  }
  if (PaginaAtual == n) setaD_->setEnabled(false);
  mostrarNumero();
}

void PaginadorDeImagens::paginaAnterior() {
  if (PaginaAtual != 1) {
    paginas_[static_cast<size_t>(PaginaAtual - 1)]->hide();
    paginas_[static_cast<size_t>(PaginaAtual - 2)]->show();
    --PaginaAtual;
    setaD_->setEnabled(true);
  }
  if (PaginaAtual == 1) {
    setaE_->setEnabled(false);
    setaD_->setEnabled(true);
  }
  mostrarNumero();
}

void PaginadorDeImagens::mostrarNumero() {
  // adjustSize lets the label grow when the number goes from one digit to two.
  numero_->setText(QString::number(PaginaAtual));
  numero_->adjustSize();
}

void PaginadorDeImagens::closeEvent(QCloseEvent* event) {
  // Only its "Fechar" button closes a viewer.
  event->ignore();
}

}  // namespace tarvelos::shell
