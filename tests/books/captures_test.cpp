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
  QProcess capturas;
  capturas.setProcessChannelMode(QProcess::ForwardedChannels);
  capturas.start(QStringLiteral(TARVELOS_CAPTURAS), {pasta.path()});
  ASSERT_TRUE(capturas.waitForFinished(480000));
  ASSERT_EQ(capturas.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(capturas.exitCode(), 0);

  for (const QString& nome : picturesInUse()) {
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
