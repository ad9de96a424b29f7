/*
 * Tests how exercises run and report: executar and executarExercicio run a body with an Execucao
 * that posts notices, checks and reads input boxes, and turns expression errors into the error
 * box. pedirCalculo marks a calculation request for an exercise number, and PedidoDeCalculo reads
 * it: a normal end clears it, while a notice or an error keeps it pending. RecordingBoxes captures
 * every box that would be shown, and take() hands them over for comparison. Further tests cover
 * rounded results and a row of step buttons that enables one step at a time.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "interpreter/errors.h"
#include "pages/common/exercise.h"
#include "pages/common/results.h"
#include "pages/common/step_row.h"
#include "shell/program_state.h"
#include "support/recorders.h"

namespace {

using namespace tarvelos::pages;
using tarvelos::shell::PedidoDeCalculo;
using tarvelos::testing::expressionError;
using tarvelos::testing::notice;
using tarvelos::testing::plainNotice;
using tarvelos::testing::RecordingBoxes;

// Each test starts from a reset program state, so no calculation request left by an earlier test
// is still pending.
class Road : public ::testing::Test {
 protected:
  void SetUp() override {
    tarvelos::shell::reiniciarEstado();
    page.show();
  }
  QWidget page;
  // Owned by page through the Qt parent, so it is destroyed with the page.
  QLineEdit* box = new QLineEdit(&page);
  RecordingBoxes boxes;
};

// The body's bool says whether to compute. A box of spaces raises the "Falta z." notice, titled by
// avisoNumerosTarvelos, and EsvaziarEFocar empties and focuses the box. The request for 13 stays
// at 1. Once the box holds "2+3i", the pending request makes the next run compute: reads gains 2 +
// 3 = 5 and the request drops to 0. A third run only reads, so reads stays 5.
TEST_F(Road, ANormalEndClearsTheRequestAndAStopKeepsIt) {
  int reads = 0;
  auto dados = [&] {
    executarExercicio(13, avisoNumerosTarvelos(), [&](Execucao& ex, bool calcular) {
      ex.exigirPreenchida(box, QStringLiteral("Falta z."), AposAviso::EsvaziarEFocar);
      const auto z = ex.lerComplexo(box);
      if (calcular) reads += static_cast<int>(z.real + z.imag);
    });
  };
  box->setText(QStringLiteral("   "));
  pedirCalculo(13, dados);
  EXPECT_EQ(boxes.take(), (std::vector{notice(QStringLiteral("Falta z."), QStringLiteral("Números Tarvelos"))}));
  EXPECT_EQ(box->text(), QString()) << "emptied";
  EXPECT_EQ(page.focusWidget(), box);
  EXPECT_EQ(PedidoDeCalculo(13), 1) << "the request stays pending";

  box->setText(QStringLiteral("2+3i"));
  dados();  // "Dados" now also computes
  EXPECT_EQ(reads, 5);
  EXPECT_EQ(PedidoDeCalculo(13), 0);
  dados();
  EXPECT_EQ(reads, 5) << "and the next one draws the data only";
  EXPECT_TRUE(boxes.take().empty());
}

// An unbalanced parenthesis ends in the expression error box with the parser's message, and the
// request stays pending. An error raised inside a plain executar also lands in the error box.
TEST_F(Road, AnErrorEndsInTheErrorBoxAndKeepsTheRequest) {
  box->setText(QStringLiteral("(1+i"));
  pedirCalculo(7, [&] {
    executarExercicio(7, avisoNumerosTarvelos(), [&](Execucao& ex, bool) { ex.lerComplexo(box); });
  });
  EXPECT_EQ(boxes.take(), (std::vector{expressionError(QStringLiteral("Número de parênteses incorrecto."))}));
  EXPECT_EQ(PedidoDeCalculo(7), 1);

  executar(avisoSimples(), [](Execucao&) { tarvelos::raiseDivisionByZero(); });
  EXPECT_EQ(boxes.take(), (std::vector{expressionError(QStringLiteral("Divisão por zero"))}));
}

// avisoSimples gives an untitled notice and avisoTarvelos one titled "Tarvelos". Focar only moves
// the focus and keeps the text, unlike EsvaziarEFocar.
TEST_F(Road, NoticeStylesAndWhatHappensToTheBox) {
  box->setText(QStringLiteral("5"));
  executar(avisoSimples(), [&](Execucao& ex) { ex.avisar(QStringLiteral("Não."), box, AposAviso::Focar); });
  EXPECT_EQ(boxes.take(), (std::vector{plainNotice(QStringLiteral("Não."))}));
  EXPECT_EQ(box->text(), QStringLiteral("5"));
  EXPECT_EQ(page.focusWidget(), box);

  executar(avisoTarvelos(), [&](Execucao& ex) { ex.avisar(QStringLiteral("Não."), box, AposAviso::Nada); });
  EXPECT_EQ(boxes.take(), (std::vector{notice(QStringLiteral("Não."), QStringLiteral("Tarvelos"))}));
}

// Only the plus goes: the spaces before it stay, and a lone "+" leaves the box empty.
TEST_F(Road, LeadingPlusIsDroppedFromTheBoxItself) {
  box->setText(QStringLiteral("  +2+3i"));
  Execucao::retirarMais(box);
  EXPECT_EQ(box->text(), QStringLiteral("  2+3i"));
  box->setText(QStringLiteral("+"));
  Execucao::retirarMais(box);
  EXPECT_EQ(box->text(), QString());
}

// Adds a second box to the page so that several boxes can be prepared in one run.
class TwoBoxes : public Road {
 protected:
  QLineEdit* second = new QLineEdit(&page);
  // One run over both boxes, as the exercises take them; the texts afterwards.
  std::pair<QString, QString> prepare(const QString& first, const QString& other, AposAviso apos) {
    box->setText(first);
    second->setText(other);
    executar(avisoNumerosTarvelos(), [&](Execucao& ex) {
      ex.prepararCaixas({{box, QStringLiteral("Falta z1.")}, {second, QStringLiteral("Falta z2.")}}, apos);
    });
    return {box->text(), second->text()};
  }
};

// Every box is checked first, and only when all are filled do they lose their leading plus. With
// the second box blank, the first keeps "+1". EsvaziarEFocar empties the blank box, while Focar
// leaves " " as typed. When both boxes are empty, the notice names the first box.
TEST_F(TwoBoxes, EveryBoxIsCheckedBeforeAnyLosesItsPlus) {
  const struct {
    const char* first;
    const char* second;
    AposAviso apos;
    const char* notice;  // nullptr: none
    const char* firstAfter;
    const char* secondAfter;
  } cases[] = {
      {"+1", "+2i", AposAviso::EsvaziarEFocar, nullptr, "1", "2i"},
      {"+1", "  ", AposAviso::EsvaziarEFocar, "Falta z2.", "+1", ""},
      {"", "", AposAviso::EsvaziarEFocar, "Falta z1.", "", ""},
      {"+1", " ", AposAviso::Focar, "Falta z2.", "+1", " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " | " + c.second);
    const auto after = prepare(QString::fromUtf8(c.first), QString::fromUtf8(c.second), c.apos);
    EXPECT_EQ(after, std::pair(QString::fromUtf8(c.firstAfter), QString::fromUtf8(c.secondAfter)));
    const auto shown = boxes.take();
    if (!c.notice) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    EXPECT_EQ(shown, (std::vector{notice(QString::fromUtf8(c.notice), QStringLiteral("Números Tarvelos"))}));
    // The focus goes to the first blank box: the first when its text is only spaces, otherwise the
    // second.
    EXPECT_EQ(page.focusWidget(), QString::fromUtf8(c.first).trimmed().isEmpty() ? box : second);
  }
}

// This overload takes a list of boxes and a single message for all of them. The empty second box
// raises the notice before the first loses its "+3".
TEST_F(TwoBoxes, OneNoticeServesEveryBox) {
  box->setText(QStringLiteral("+3"));
  second->setText(QString());
  executar(avisoSimples(), [&](Execucao& ex) {
    ex.prepararCaixas({box, second}, QStringLiteral("Indique o complexo"), AposAviso::Focar);
  });
  EXPECT_EQ(boxes.take(), (std::vector{plainNotice(QStringLiteral("Indique o complexo"))}));
  EXPECT_EQ(box->text(), QStringLiteral("+3"));
}

// The reading form that takes two variables writes both parts only when the text parses. "2-"
// fails: executar returns false, one error box is shown, and the variables still hold 2 and -3
// from the first reading.
TEST_F(TwoBoxes, AReadingStoresBothPartsOrNothing) {
  double real = 7, imaginaria = 7;
  box->setText(QStringLiteral("2-3i"));
  second->setText(QStringLiteral("2-"));
  executar(avisoNumerosTarvelos(), [&](Execucao& ex) {
    const tarvelos::NumeroComplexo z = ex.lerComplexo(box, real, imaginaria);
    EXPECT_EQ(z.real, 2);
    EXPECT_EQ(z.imag, -3);
  });
  EXPECT_EQ(std::pair(real, imaginaria), std::pair(2.0, -3.0));
  const bool ended = executar(avisoNumerosTarvelos(), [&](Execucao& ex) { ex.lerComplexo(second, real, imaginaria); });
  EXPECT_FALSE(ended);
  EXPECT_EQ(boxes.take().size(), 1u) << "the error box";
  EXPECT_EQ(std::pair(real, imaginaria), std::pair(2.0, -3.0)) << "a failed reading leaves the variables";
}

// escreverArredondado rounds, writes the text into a label or a line edit, returns that text and
// stores the rounded parts. The default is four decimals and the last argument asks for 10. The
// imaginary part 0 is written without its "i".
TEST(Results, AWrittenResultKeepsItsRoundedParts) {
  QLabel label;
  QLineEdit edit;
  double real = 0, imaginaria = 0;
  // Ties go to the even digit.
  EXPECT_EQ(escreverArredondado(&label, {1.03125, -0.09375}, real, imaginaria), QStringLiteral("1.0312-0.0938i"));
  EXPECT_EQ(label.text(), QStringLiteral("1.0312-0.0938i"));
  EXPECT_EQ(std::pair(real, imaginaria), std::pair(1.0312, -0.0938));
  EXPECT_EQ(escreverArredondado(&edit, {1.0 / 3, 0}, real, imaginaria, 10), QStringLiteral("0.3333333333"));
  EXPECT_EQ(edit.text(), QStringLiteral("0.3333333333"));
  EXPECT_EQ(imaginaria, 0);
}

TEST(Results, RoundingAndTextsOfAResult) {
  EXPECT_EQ(formatarComplexo(arredondar({0.03125, -0.00001})), QStringLiteral("0.0312"));
  EXPECT_EQ(formatarComplexo(arredondar({-0.00001, 5})), QStringLiteral("5i"));
  EXPECT_EQ(formatarComplexo(arredondar({2, 1})), QStringLiteral("2+i"));
}

// inicial enables only the first button. avancar(k), called after step k, enables step k + 1
// alone, and avancar(3) on a row of three wraps back to the first.
TEST(Steps, EachStepHandsOnToTheNextAndTheLastToTheFirst) {
  QWidget page;
  std::vector<QAbstractButton*> buttons;
  for (int k = 0; k < 3; ++k) buttons.push_back(new QPushButton(&page));
  SequenciaDePassos row(buttons);
  row.inicial();
  auto enabled = [&] {
    std::vector<bool> e;
    for (auto* b : buttons) e.push_back(b->isEnabled());
    return e;
  };
  EXPECT_EQ(enabled(), (std::vector{true, false, false}));
  row.avancar(1);
  EXPECT_EQ(enabled(), (std::vector{false, true, false}));
  row.avancar(2);
  row.avancar(3);
  EXPECT_EQ(enabled(), (std::vector{true, false, false}));
}

}  // namespace
