// Every page's rows of step buttons, walked as a student walks them: with Enter
// on the focused step, and with the mouse. The focus goes along the row, so that
// Enter, Enter, Enter builds the whole construction and never lands on another
// control; Tab still takes it away.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "pages/basics/form12.h"
#include "pages/powers_division_roots/form3.h"
#include "pages/sum_product/form1.h"
#include "pages/sum_product/form4.h"
#include "shell/program_state.h"
#include "support/driving.h"
#include "support/recorders.h"
#include "toolkit/desktop.h"

namespace tarvelos::testing {
namespace {

struct Row {
  const char* name;
  std::function<std::unique_ptr<shell::PageWindow>()> open;
  std::vector<QString> steps;
  // The result box and the text the last step writes there; for "Definir i",
  // which writes none, the marker that only its last step shows.
  QString result;
  QString expected;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

template <typename Page>
std::unique_ptr<shell::PageWindow> opened() {
  return std::make_unique<Page>();
}

std::vector<QString> names(const char* prefix, const char* suffixes) {
  std::vector<QString> v;
  for (const char* s = suffixes; *s; ++s) v.push_back(QString::fromUtf8(prefix) + QLatin1Char(*s));
  return v;
}

const Row kRows[] = {
    {"SumParallelogram", opened<pages::soma_produto::Form4>, names("PassoP", "1234"), "Resultado2", "8+2i"},
    {"SumSubtraction", opened<pages::soma_produto::Form4>, names("PassoS", "12345"), "Resultado4", "-3+5i"},
    {"ProductMethod1", opened<pages::soma_produto::Form1>, names("Prod", "12345"), "Resultado", "2+6i"},
    {"ProductMethod2", opened<pages::soma_produto::Form1>, names("Prod", "ABCDE"), "Resultado", "2+6i"},
    {"Quotient", opened<pages::Form3>, names("Div", "12345"), "Resultado4", "4-i"},
    {"DefineI", opened<pages::basics::Form12>, names("Botão", "12345678"), "Image18", QString()},
};

class StepRows : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    // A whole "Definir i" in a fraction of a second.
    pages::basics::Form12::setFactorDeTempo(0.01);
    shell::reiniciarEstado();
    qApp->installEventFilter(toolkit::enterPressesButtons());
    page = GetParam().open();
    page->carregar();
    page->show();
    page->activar();
    QApplication::setActiveWindow(page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
  }
  void TearDown() override {
    if (auto* definirI = dynamic_cast<pages::basics::Form12*>(page.get())) {
      EXPECT_TRUE(QTest::qWaitFor([definirI] { return !definirI->definirIOcupado(); }, 10000));
    }
    page.reset();
    qApp->removeEventFilter(toolkit::enterPressesButtons());
    pages::basics::Form12::setFactorDeTempo(1);
  }

  QAbstractButton* step(size_t k) const { return child<QAbstractButton>(page.get(), GetParam().steps.at(k)); }
  size_t size() const { return GetParam().steps.size(); }
  QWidget* focus() const { return page->focusWidget(); }

  void expectResult() const {
    const Row& row = GetParam();
    if (row.expected.isEmpty())
      EXPECT_TRUE(child<QWidget>(page.get(), row.result)->isVisible()) << "the last step's marker";
    else
      EXPECT_EQ(textOf(page.get(), row.result), row.expected);
  }
  // No box holds the focus with its text selected, as one that Tab reached would.
  void expectNoSelectedBox() const {
    auto* box = qobject_cast<QLineEdit*>(focus());
    EXPECT_FALSE(box && box->hasSelectedText()) << box->objectName().toStdString() << " shows «"
                                                << box->selectedText().toStdString() << "» selected";
  }

  RecordingBoxes boxes;
  RecordingClipboard clipboard;
  std::unique_ptr<shell::PageWindow> page;
};

TEST_P(StepRows, EnterWalksTheWholeRowAndComesBackToItsFirstStep) {
  step(0)->setFocus(Qt::TabFocusReason);
  for (size_t k = 0; k < size(); ++k) {
    ASSERT_EQ(focus(), step(k)) << "before step " << k + 1;
    QTest::keyClick(focus(), Qt::Key_Return);
    // A step with an animation keeps its button until the turn has run.
    QAbstractButton* seguinte = step((k + 1) % size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return seguinte->isEnabled() && focus() == seguinte; }, 10000))
        << "after step " << k + 1 << " the focus is on "
        << (focus() ? focus()->objectName().toStdString() : std::string("nothing"));
    expectNoSelectedBox();
  }
  expectResult();
  EXPECT_TRUE(boxes.take().empty());
  for (size_t k = 1; k < size(); ++k) EXPECT_FALSE(step(k)->isEnabled()) << "step " << k + 1;

  // Enter once more starts the construction again.
  QTest::keyClick(focus(), Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return step(1)->isEnabled() && focus() == step(1); }, 10000));
}

TEST_P(StepRows, AClickedStepLeavesNoResultBoxSelected) {
  for (size_t k = 0; k < size(); ++k) {
    QAbstractButton* seguinte = step((k + 1) % size());
    QTest::mouseClick(step(k), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seguinte->isEnabled(); }, 10000)) << "after step " << k + 1;
    expectNoSelectedBox();
    EXPECT_EQ(focus(), seguinte) << "after step " << k + 1;
  }
  expectResult();
}

// Tab leaves the row as from any control, and the row does not take the focus
// back from where the student put it, even when its next step comes later.
TEST_P(StepRows, TabStillLeavesTheRow) {
  step(0)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(focus(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !step(0)->isEnabled(); }, 10000));
  QTest::keyClick(focus() ? focus() : page.get(), Qt::Key_Tab);
  QWidget* fora = focus();
  ASSERT_NE(fora, nullptr);
  for (size_t k = 0; k < size(); ++k) EXPECT_NE(fora, step(k));
  ASSERT_TRUE(QTest::qWaitFor([&] { return step(1)->isEnabled(); }, 10000));
  EXPECT_EQ(focus(), fora);
}

INSTANTIATE_TEST_SUITE_P(Pages, StepRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelos::testing
