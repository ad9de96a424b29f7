/*
 * Tests the shared program state and the exercise table. reiniciarEstado zeroes PaginaInstrucoes
 * and the fifty PedidoDeCalculo slots. The accessor is 1-based and stops the process outside
 * 1..50. exercicio maps the numbers 1 to 26 to their page and frame and returns null for any other
 * number.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "shell/program_state.h"

namespace tarvelos::shell {
namespace {

TEST(ProgramState, StartsAtZeroAndKeepsWhatIsWritten) {
  reiniciarEstado();
  EXPECT_EQ(PaginaInstrucoes, 0);
  // The slots are 1-based, so 1 and 50 are the ends.
  for (int n = 1; n <= 50; ++n) EXPECT_EQ(PedidoDeCalculo(n), 0) << n;

  PedidoDeCalculo(7) = 1;
  PedidoDeCalculo(50) = 1;
  EXPECT_EQ(PedidoDeCalculo(7), 1);
  EXPECT_EQ(PedidoDeCalculo(50), 1);
  // The neighbours 6 and 8 stay at 0, so a write reaches one slot only.
  EXPECT_EQ(PedidoDeCalculo(6), 0);
  EXPECT_EQ(PedidoDeCalculo(8), 0);

  reiniciarEstado();
  EXPECT_EQ(PedidoDeCalculo(7), 0);
}

TEST(ProgramStateDeathTest, ExerciseNumberOutsideTheArrayStops) {
  // The threadsafe style runs each death test in a freshly started copy of the test binary instead
  // of a forked one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(PedidoDeCalculo(0), "outside 1..50");
  EXPECT_DEATH(PedidoDeCalculo(51), "outside 1..50");
}

TEST(ExerciseNumbers, TableOfTheProgram) {
  struct Row {
    int n;
    const char* page;
    const char* frame;
  };
  // The first and last exercise of each page, and a few between.
  const Row rows[] = {
      {1, "Form2", "Potências da unidade imaginária"},
      {3, "Form2", "Potências de número complexo"},
      {4, "Form1", "Produto por número real"},
      {7, "Form1", "Produto de dois tarvelos"},
      {8, "Form3", "Quociente por número real"},
      {12, "Form3", "Inverso de um complexo"},
      {13, "Form4", "A translação"},
      {16, "Form4", "A subtracção"},
      {17, "Form4", "O conjugado"},
      {18, "Form5", "Raízes da unidade imaginária"},
      {20, "Form5", "Raízes de números imaginários"},
      {21, "Form11", "Forma trigonométrica em algébrica"},
      {22, "Form11", "Forma algébrica em trigonométrica"},
      {26, "Form11", "Raiz"},
  };
  for (const Row& row : rows) {
    const Exercicio* e = exercicio(row.n);
    ASSERT_NE(e, nullptr) << row.n;
    EXPECT_EQ(e->numero, row.n);
    EXPECT_STREQ(e->pagina, row.page) << row.n;
    EXPECT_EQ(QString::fromUtf8(e->moldura), QString::fromUtf8(row.frame)) << row.n;
  }
  EXPECT_EQ(exercicio(0), nullptr);
  EXPECT_EQ(exercicio(27), nullptr);

  // Every number from 1 to 26 has its row, and each page's numbers run on
  // without a gap (they rise from the top frame to the bottom one).
  QString previousPage;
  QStringList pagesSeen;
  for (int n = 1; n <= 26; ++n) {
    const Exercicio* e = exercicio(n);
    ASSERT_NE(e, nullptr) << n;
    EXPECT_EQ(e->numero, n);
    const QString page = QString::fromUtf8(e->pagina);
    if (page != previousPage) {
      // A page met again after another page would mean its numbers are split, as if Form1 held 4
      // to 7 and then 9.
      EXPECT_FALSE(pagesSeen.contains(page)) << page.toStdString() << " numbers are split";
      pagesSeen << page;
      previousPage = page;
    }
  }
  // The pages in the order their numbers first appear: Form2 holds 1 to 3, Form1 holds 4 to 7, and
  // so on.
  EXPECT_EQ(pagesSeen, (QStringList{"Form2", "Form1", "Form3", "Form4", "Form5", "Form11"}));
}

}  // namespace
}  // namespace tarvelos::shell
