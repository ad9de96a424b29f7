#pragma once
// `PaginadorDeImagens`: a window that shows a book one page at a time, with
// arrows to turn the pages. The program has two: the instructions `Form7` and
// the comments `Form6`.

#include <QString>
#include <QWidget>
#include <vector>

#include "shell/book_page.h"

class QLabel;
class QPushButton;

namespace tarvelos::shell {

class PaginadorDeImagens : public QWidget {
  Q_OBJECT
 public:
  using Livro = shell::Livro;

  explicit PaginadorDeImagens(Livro livro, QWidget* parent = nullptr);
  ~PaginadorDeImagens() override;

  Livro livro() const { return livro_; }
  int numeroDePaginas() const { return static_cast<int>(paginas_.size()); }
  int paginaAtual() const { return PaginaAtual; }

  // The load handler: places the pages, chooses the first one (the comments
  // always page 1, the instructions `PaginaInstrucoes` or 1) and shows it.
  void carregar();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void paginaSeguinte();  // SetaD
  void paginaAnterior();  // SetaE
  void mostrarNumero();

  Livro livro_;
  int PaginaAtual = 1;
  std::vector<PaginaDeLivro*> paginas_;  // Image1(1) ... Image1(N)
  QPushButton* fechar_;
  QPushButton* setaE_;
  QPushButton* setaD_;
  QLabel* numero_;
};

}  // namespace tarvelos::shell
