/*
 * Reads each page of the two books from an HTML resource, lays it out at a fixed standard width
 * with one shared style sheet, and draws it scaled to whatever size its widget has. PaginaDeLivro
 * holds only the book and page number until its first paint. At that point comporPagina builds the
 * document, which the widget then keeps for every later paint.
 */
#include "shell/book_page.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QTextDocument>

#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/palette.h"

namespace tarvelos::shell {

namespace {

// One look for every page of both books: the titles in the red of the pages'
// own titles, what the student types in a typewriter face.
QString estiloDosLivros() {
  return QStringLiteral(
             "h1 { color: %1; font-family: '%2'; font-size: 20px; font-weight: bold;"
             "     margin-top: 0px; margin-bottom: 6px; }"
             "h2 { color: #00007f; font-size: 14px; font-weight: bold; margin-top: 6px; margin-bottom: 3px; }"
             "p { margin-top: 0px; margin-bottom: 5px; }"
             "li { margin-bottom: 2px; }"
             "code { font-family: 'Liberation Mono'; color: #00007f; white-space: nowrap; }"
             "td, th { padding: 2px; }")
      .arg(toolkit::paletteColour(12).name(), toolkit::mapFontFamily(QStringLiteral("Comic Sans MS")));
}

}  // namespace

int numeroDePaginas(Livro livro) { return livro == Livro::Instrucoes ? 38 : 27; }

// Page numbers are padded to two decimal digits, so page 3 of the comments is
// ':/livros/comentarios/03.html'.
QString fonteDaPagina(Livro livro, int k) {
  return QStringLiteral(":/livros/%1/%2.html")
      .arg(livro == Livro::Instrucoes ? QStringLiteral("instrucoes") : QStringLiteral("comentarios"))
      .arg(k, 2, 10, QLatin1Char('0'));
}

std::unique_ptr<QTextDocument> comporPagina(Livro livro, int k) {
  auto documento = std::make_unique<QTextDocument>();
  QFont corpo(toolkit::mapFontFamily(QStringLiteral("MS Sans Serif")));
  corpo.setPixelSize(12);  // 9 points at 96 dpi
  documento->setDefaultFont(corpo);
  documento->setDefaultStyleSheet(estiloDosLivros());
  documento->setDocumentMargin(kMargemDaPagina);
  documento->setTextWidth(kLarguraDaPagina);
  QFile ficheiro(fonteDaPagina(livro, k));
  // If the resource cannot be opened, the document stays empty and the page paints as a bare white
  // sheet with its border.
  if (ficheiro.open(QIODevice::ReadOnly)) documento->setHtml(QString::fromUtf8(ficheiro.readAll()));
  return documento;
}

PaginaDeLivro::PaginaDeLivro(Livro livro, int k, QWidget* parent) : QWidget(parent), livro_(livro), k_(k) {
  setObjectName(QStringLiteral("Image1(%1)").arg(k));
  // The paint event fills the whole rectangle with white before anything else, so Qt need not
  // clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

PaginaDeLivro::~PaginaDeLivro() = default;

void PaginaDeLivro::paintEvent(QPaintEvent*) {
  // The document is built on the first paint only; every later paint reuses the same layout.
  if (!documento_) documento_ = comporPagina(livro_, k_);
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The page is laid out once at the standard size and drawn at the screen's.
  painter.scale(static_cast<double>(width()) / kLarguraDaPagina, static_cast<double>(height()) / kAlturaDaPagina);
  QAbstractTextDocumentLayout::PaintContext contexto;
  contexto.palette.setColor(QPalette::Text, Qt::black);
  documento_->documentLayout()->draw(&painter, contexto);
  // The transform is reset so that the grey border is drawn in widget pixels, not at the page's
  // scale; the -1 keeps its right and bottom edges inside the widget.
  painter.resetTransform();
  painter.setPen(QColor(128, 128, 128));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tarvelos::shell
