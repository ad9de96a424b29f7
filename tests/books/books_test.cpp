// The two books as the viewers show them: every page there, laid out within its
// area with no scrolling, with its pictures, and each section opening with its
// own title.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include "shell/book_page.h"

namespace tarvelos::testing {
namespace {

using shell::Livro;

QString fonte(Livro livro, int k) {
  QFile f(shell::fonteDaPagina(livro, k));
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList imagensDe(const QString& html) {
  QStringList imagens;
  static const QRegularExpression img(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
  for (auto m = img.globalMatch(html); m.hasNext();) imagens << m.next().captured(1);
  return imagens;
}

QString tituloDe(const QString& html) {
  static const QRegularExpression h1(QStringLiteral("<h1[^>]*>(.*?)</h1>"),
                                     QRegularExpression::DotMatchesEverythingOption);
  const auto m = h1.match(html);
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

TEST(Books, EveryPageIsThereFitsItsAreaAndHasItsPictures) {
  for (Livro livro : {Livro::Instrucoes, Livro::Comentarios}) {
    for (int k = 1; k <= shell::numeroDePaginas(livro); ++k) {
      SCOPED_TRACE(shell::fonteDaPagina(livro, k).toStdString());
      const QString html = fonte(livro, k);
      ASSERT_FALSE(html.trimmed().isEmpty());
      EXPECT_FALSE(tituloDe(html).isEmpty()) << "a page opens with its title";
      const auto documento = shell::comporPagina(livro, k);
      EXPECT_FALSE(documento->toPlainText().trimmed().isEmpty());
      const QSizeF tamanho = documento->size();
      EXPECT_LE(tamanho.height(), shell::kAlturaDaPagina) << "taller than the page";
      EXPECT_LE(tamanho.width(), shell::kLarguraDaPagina) << "wider than the page";
      for (const QString& imagem : imagensDe(html)) {
        EXPECT_TRUE(imagem.startsWith(QLatin1String(":/capturas/"))) << imagem.toStdString();
        EXPECT_FALSE(QImage(imagem).isNull()) << "missing picture " << imagem.toStdString();
      }
    }
  }
}

TEST(Books, EachSectionOpensWithItsTitle) {
  const std::pair<int, const char*> instrucoes[] = {
      {1, "Notas comuns a todas as páginas"}, {3, "As páginas do programa"}, {4, "A página inicial"},
      {5, "INÍCIO"}, {7, "SOMA DE TARVELOS"}, {9, "MULTIPLICAÇÃO DE TARVELOS"},
      {13, "POTÊNCIAS DE NÚMEROS TARVELOS"}, {16, "DIVISÃO DE TARVELOS"}, {20, "RAÍZES DE TARVELOS"},
      {23, "FORMA TRIGONOMÉTRICA"}, {28, "REGIÕES 1"}, {32, "REGIÕES 2"},
      {38, "As janelas de instruções e de comentários"}};
  for (const auto& [k, titulo] : instrucoes)
    EXPECT_EQ(tituloDe(fonte(Livro::Instrucoes, k)), QString::fromUtf8(titulo)) << "instructions page " << k;
  const std::pair<int, const char*> comentarios[] = {
      {1, "A quem se destina o programa"}, {4, "As páginas das regiões"},
      {10, "O produto de dois complexos pelo primeiro método"},
      {15, "O produto de dois complexos pelo segundo método"}, {20, "O quociente de dois complexos"},
      {25, "Para além do programa da disciplina"}};
  for (const auto& [k, titulo] : comentarios)
    EXPECT_EQ(tituloDe(fonte(Livro::Comentarios, k)), QString::fromUtf8(titulo)) << "comments page " << k;
}

// The comments speak of what the program draws with one word for each thing:
// dotted lines are «ponteado», hatching «riscas», a frame «quadro», the numbers
// z<sub>1</sub> and z<sub>2</sub>, the product sign «·», and the old spelling.
TEST(Books, BothKeepOneVocabulary) {
  const char* const evitar[] = {"tracejad", "moldura", "semirrecta", "semieixo", "×"};
  static const QRegularExpression semIndice(QStringLiteral("\\bz[12]\\b"));
  // What is typed, the pictures' file names and the program's own messages,
  // quoted letter for letter, keep the program's spelling.
  static const QRegularExpression codigo(QStringLiteral("<code>.*?</code>|src=\"[^\"]*\""));
  static const QRegularExpression citacao(QStringLiteral("«[^»]*»"));
  for (Livro livro : {Livro::Instrucoes, Livro::Comentarios}) {
    for (int k = 1; k <= shell::numeroDePaginas(livro); ++k) {
      SCOPED_TRACE(shell::fonteDaPagina(livro, k).toStdString());
      const QString html = fonte(livro, k).remove(codigo);
      for (const char* palavra : evitar)
        EXPECT_FALSE(html.contains(QString::fromUtf8(palavra), Qt::CaseInsensitive)) << palavra;
      EXPECT_FALSE(QString(html).remove(citacao).contains(semIndice)) << "z1 or z2 without its subscript";
    }
  }
}

}  // namespace
}  // namespace tarvelos::testing
