#include <gtest/gtest.h>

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

class Road : public ::testing::Test {
 protected:
  void SetUp() override {
    tarvelos::shell::reiniciarEstado();
    page.show();
  }
  QWidget page;
  QLineEdit* box = new QLineEdit(&page);
  RecordingBoxes boxes;
};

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

TEST_F(Road, NoticeStylesAndWhatHappensToTheBox) {
  box->setText(QStringLiteral("5"));
  executar(avisoSimples(), [&](Execucao& ex) { ex.avisar(QStringLiteral("Não."), box, AposAviso::Focar); });
  EXPECT_EQ(boxes.take(), (std::vector{plainNotice(QStringLiteral("Não."))}));
  EXPECT_EQ(box->text(), QStringLiteral("5"));
  EXPECT_EQ(page.focusWidget(), box);

  executar(avisoTarvelos(), [&](Execucao& ex) { ex.avisar(QStringLiteral("Não."), box, AposAviso::Nada); });
  EXPECT_EQ(boxes.take(), (std::vector{notice(QStringLiteral("Não."), QStringLiteral("Tarvelos"))}));
}

TEST_F(Road, LeadingPlusIsDroppedFromTheBoxItself) {
  box->setText(QStringLiteral("  +2+3i"));
  Execucao::retirarMais(box);
  EXPECT_EQ(box->text(), QStringLiteral("  2+3i"));
  box->setText(QStringLiteral("+"));
  Execucao::retirarMais(box);
  EXPECT_EQ(box->text(), QString());
}

TEST(Results, RoundingAndTextsOfAResult) {
  EXPECT_EQ(formatarComplexo(arredondar({0.03125, -0.00001})), QStringLiteral("0.0312"));
  EXPECT_EQ(formatarComplexo(arredondar({-0.00001, 5})), QStringLiteral("5i"));
  EXPECT_EQ(formatarComplexo(arredondar({2, 1})), QStringLiteral("2+i"));
}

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
