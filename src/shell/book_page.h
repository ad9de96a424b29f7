#pragma once
// One page of the instructions or the comments: a page of laid-out Portuguese
// text with pictures of the program's own windows, drawn on white. The page is
// read and laid out the first time it shows, so that a viewer opens at once
// however long its book is.

#include <QString>
#include <QWidget>
#include <memory>

class QTextDocument;

namespace tarvelos::shell {

enum class Livro { Instrucoes, Comentarios };

// The area a page is drawn in, in pixels at the standard size (8850 x 9390
// twips), and the white margin around its text.
inline constexpr int kLarguraDaPagina = 590;
inline constexpr int kAlturaDaPagina = 626;
inline constexpr int kMargemDaPagina = 14;

// Where page k (from 1) of a book is kept among the program's resources.
QString fonteDaPagina(Livro livro, int k);
int numeroDePaginas(Livro livro);

// The page laid out at the standard size, with the books' style, ready to draw.
std::unique_ptr<QTextDocument> comporPagina(Livro livro, int k);

class PaginaDeLivro : public QWidget {
  Q_OBJECT
 public:
  PaginaDeLivro(Livro livro, int k, QWidget* parent = nullptr);
  ~PaginaDeLivro() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Livro livro_;
  int k_;
  std::unique_ptr<QTextDocument> documento_;
};

}  // namespace tarvelos::shell
