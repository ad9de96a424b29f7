// Every number that the books give as typed is read by the program as the page
// says: the valid ones to the value stated, the wrong ones refused. The examples
// are kept, one a line, in assets/livros/exemplos/*.tsv:
//   text <TAB> complexo|real|trig <TAB> real part <TAB> imaginary part
// with "recusado" in place of the parts for a text the program refuses.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cmath>
#include <optional>
#include <string>

#include "interpreter/equation.h"
#include "interpreter/errors.h"
#include "interpreter/reading.h"
#include "pages/trigonometric/trig_exercises.h"
#include "shell/book_page.h"

namespace tarvelos::testing {
namespace {

struct Exemplo {
  QString ficheiro;
  QString texto;
  QString leitura;
  std::optional<std::pair<double, double>> valor;  // nothing: refused
};

std::vector<Exemplo> exemplos() {
  std::vector<Exemplo> todos;
  const QDir pasta(QStringLiteral(TARVELOS_SOURCE_DIR "/assets/livros/exemplos"));
  for (const QString& nome : pasta.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
    QFile f(pasta.filePath(nome));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString& linha : linhas) {
      if (linha.trimmed().isEmpty() || linha.startsWith(QLatin1Char('#'))) continue;
      const QStringList c = linha.split(QLatin1Char('\t'));
      Exemplo e{nome, c.value(0), c.value(1).trimmed(), std::nullopt};
      if (c.value(2).trimmed() != QLatin1String("recusado")) e.valor = {{c.value(2).toDouble(), c.value(3).toDouble()}};
      todos.push_back(e);
    }
  }
  return todos;
}

class SemCaixas final : public pages::trig::CaixasDasFracoes {
 public:
  void erroDesconhecido() override {}
  void capacidadeExcedida() override {}
};

// What the program makes of the text, as the page of that kind of box reads it.
std::optional<std::pair<double, double>> ler(const Exemplo& e) {
  const std::string texto = e.texto.toStdString();
  try {
    clsEquation eq;
    if (e.leitura == QLatin1String("complexo")) {
      const NumeroComplexo z = LerComplexo(eq, dropLeadingPlus(texto));
      return {{z.real, z.imag}};
    }
    if (e.leitura == QLatin1String("real")) return {{LerReal(eq, texto), 0.0}};
    pages::trig::EstadoDaPagina estado;
    SemCaixas caixas;
    std::string zkapa = texto;
    const auto conversao = pages::trig::converterEmAlgebrica(zkapa, eq, estado, caixas);
    return {{conversao.numero.r * std::cos(conversao.numero.theta),
             conversao.numero.r * std::sin(conversao.numero.theta)}};
  } catch (const InterpreterError&) {
    return std::nullopt;
  }
}

QString paginasDosLivros() {
  QString todas;
  for (shell::Livro livro : {shell::Livro::Instrucoes, shell::Livro::Comentarios})
    for (int k = 1; k <= shell::numeroDePaginas(livro); ++k) {
      QFile f(shell::fonteDaPagina(livro, k));
      if (f.open(QIODevice::ReadOnly)) todas += QString::fromUtf8(f.readAll());
    }
  return todas;
}

TEST(BookExamples, EachReadsAsThePageSays) {
  const QString paginas = paginasDosLivros();
  for (const Exemplo& e : exemplos()) {
    SCOPED_TRACE((e.ficheiro + QStringLiteral(": ") + e.texto).toStdString());
    ASSERT_TRUE(e.leitura == QLatin1String("complexo") || e.leitura == QLatin1String("real") ||
                e.leitura == QLatin1String("trig"))
        << "unknown reading " << e.leitura.toStdString();
    EXPECT_TRUE(paginas.contains(e.texto.toHtmlEscaped())) << "no page gives this example";
    const auto lido = ler(e);
    if (!e.valor) {
      EXPECT_FALSE(lido.has_value()) << "the program reads it";
      continue;
    }
    ASSERT_TRUE(lido.has_value()) << "the program refuses it";
    EXPECT_NEAR(lido->first, e.valor->first, 1e-6);
    EXPECT_NEAR(lido->second, e.valor->second, 1e-6);
  }
}

}  // namespace
}  // namespace tarvelos::testing
