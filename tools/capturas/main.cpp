// capturas <pasta> [nome ...]: makes the pictures of the program's own windows
// that the books and the start page show, as <pasta>/<nome>.png. Without names,
// every scene but the photographs of the books' own pages ("livro-…"), which
// are for looking at a page as the viewer shows it.

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "app/pages.h"
#include "cena.h"
#include "toolkit/fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tarvelos::toolkit::installProgramFont(app);
  QApplication::setApplicationName(QStringLiteral("Números Tarvelos"));
  tarvelos::app::registerPages();

  QStringList argumentos = app.arguments().mid(1);
  if (argumentos.isEmpty()) {
    std::fprintf(stderr, "uso: capturas <pasta> [nome ...]   |   capturas --lista\n");
    return 2;
  }
  auto& cenas = tarvelos::capturas::cenas();
  std::sort(cenas.begin(), cenas.end(), [](const auto& a, const auto& b) { return a.nome < b.nome; });
  if (argumentos.first() == QLatin1String("--lista")) {
    for (const auto& cena : cenas) std::printf("%s\n", qPrintable(cena.nome));
    return 0;
  }
  const QString pasta = argumentos.takeFirst();
  QDir().mkpath(pasta);
  int feitas = 0;
  for (const auto& cena : cenas) {
    const bool pedida = argumentos.contains(cena.nome);
    if (argumentos.isEmpty() ? cena.nome.startsWith(QLatin1String("livro-")) : !pedida) continue;
    const QImage imagem = cena.fazer();
    const QString ficheiro = QDir(pasta).filePath(cena.nome + QStringLiteral(".png"));
    if (imagem.isNull() || !imagem.save(ficheiro)) {
      std::fprintf(stderr, "capturas: %s não ficou feita\n", qPrintable(cena.nome));
      return 1;
    }
    ++feitas;
  }
  for (const QString& nome : argumentos)
    if (std::none_of(cenas.begin(), cenas.end(), [&](const auto& c) { return c.nome == nome; })) {
      std::fprintf(stderr, "capturas: não há a cena %s\n", qPrintable(nome));
      return 1;
    }
  std::printf("%d imagens em %s\n", feitas, qPrintable(pasta));
  return 0;
}
