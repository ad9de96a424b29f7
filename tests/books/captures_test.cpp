// The capture program makes again every picture that the books and the start
// page show, each at the size of the one built in and not blank. The pictures
// are not compared byte for byte: a font or a smoothing may change a pixel.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

#include "shell/book_page.h"

namespace tarvelos::testing {
namespace {

QSet<QString> picturesInUse() {
  QSet<QString> nomes = {QStringLiteral("capa-soma"), QStringLiteral("capa-trigonometrica"),
                         QStringLiteral("capa-regioes2")};
  static const QRegularExpression img(QStringLiteral("<img[^>]*src=\":/capturas/([^\"]+)\\.png\""));
  for (shell::Livro livro : {shell::Livro::Instrucoes, shell::Livro::Comentarios})
    for (int k = 1; k <= shell::numeroDePaginas(livro); ++k) {
      QFile f(shell::fonteDaPagina(livro, k));
      if (!f.open(QIODevice::ReadOnly)) continue;
      for (auto m = img.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) nomes.insert(m.next().captured(1));
    }
  return nomes;
}

bool blank(const QImage& image) {
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != first) return false;
  return true;
}

TEST(Captures, TheProgramRemakesEveryPictureItShows) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  // The pictures are shared among a few processes of the capture program, which
  // make them side by side.
  const QStringList nomes = picturesInUse().values();
  const int processos = std::clamp(QThread::idealThreadCount(), 1, 4);
  std::vector<std::unique_ptr<QProcess>> capturas;
  for (int p = 0; p < processos; ++p) {
    QStringList argumentos{pasta.path()};
    for (int k = p; k < nomes.size(); k += processos) argumentos << nomes[k];
    if (argumentos.size() == 1) continue;  // no names would mean every scene
    auto& processo = capturas.emplace_back(std::make_unique<QProcess>());
    processo->setProcessChannelMode(QProcess::ForwardedChannels);
    processo->start(QStringLiteral(TARVELOS_CAPTURAS), argumentos);
  }
  for (auto& processo : capturas) {
    ASSERT_TRUE(processo->waitForFinished(480000));
    ASSERT_EQ(processo->exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(processo->exitCode(), 0);
  }

  for (const QString& nome : nomes) {
    SCOPED_TRACE(nome.toStdString());
    const QImage feita(QDir(pasta.path()).filePath(nome + QStringLiteral(".png")));
    ASSERT_FALSE(feita.isNull()) << "the capture program does not make it";
    const QImage guardada(QStringLiteral(":/capturas/%1.png").arg(nome));
    ASSERT_FALSE(guardada.isNull()) << "not built in: run scripts/capturas.sh";
    EXPECT_EQ(feita.size(), guardada.size());
    EXPECT_FALSE(blank(feita));
  }
}

}  // namespace
}  // namespace tarvelos::testing
