// Photographs of the books' pages as the viewers show them, one scene a page
// ("livro-instrucoes-07"), for reading a page whole while it is written.

#include <QAbstractButton>

#include "cena.h"
#include "shell/book_page.h"

namespace tarvelos::capturas {
namespace {

// The instructions open at the page asked for; the comments always at page 1.
QImage fotografarPagina(const QString& formName, int k) {
  const bool instrucoes = formName == QLatin1String("Form7");
  Pagina viewer(formName, instrucoes ? k : 1);
  for (int n = instrucoes ? k : 1; n < k; ++n) viewer.premir(QStringLiteral("SetaD"));
  return viewer.inteira();
}

const bool registadas = [] {
  for (auto [livro, formName, nome] : {std::tuple{shell::Livro::Instrucoes, "Form7", "instrucoes"},
                                       std::tuple{shell::Livro::Comentarios, "Form6", "comentarios"}})
    for (int k = 1; k <= shell::numeroDePaginas(livro); ++k) {
      const QString form = QString::fromLatin1(formName);
      cenas().push_back({QStringLiteral("livro-%1-%2").arg(QLatin1String(nome)).arg(k, 2, 10, QLatin1Char('0')),
                         [form, k] { return fotografarPagina(form, k); }});
    }
  return true;
}();

}  // namespace
}  // namespace tarvelos::capturas
