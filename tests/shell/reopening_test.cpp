// Every real page, closed with "Fechar esta página" and asked for again from the
// start page's menu, comes back in its initial state, all it held gone; the
// product page alone is only hidden and comes back as it was left. Which page
// does which is written here from the program's description, not read from the
// program's own list.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>

#include "app/pages.h"
#include "shell/navigation.h"
#include "shell_fixture.h"
#include "support/driving.h"
#include "support/recorders.h"
#include "toolkit/picture_box.h"

namespace tarvelos::testing {
namespace {

struct Visit {
  const char* entry;  // on the start page's menu
  const char* form;
  bool keptWhenClosed;
  // What the student does there: a text in a box, then buttons in order.
  const char* box;
  const char* text;
  std::vector<const char*> buttons;
};

void PrintTo(const Visit& v, std::ostream* out) { *out << v.form; }

const Visit kVisits[] = {
    {"Início", "Form12", false, "ValorA2", "1", {"Command10"}},
    {"Soma", "Form4", false, "Ztrês", "1+i", {"Continuar13"}},
    {"Produto", "Form1", true, "Zum", "1-i", {"Continuar4"}},
    {"Potência", "Form2", false, nullptr, nullptr, {"Continuar1"}},
    {"Divisão", "Form3", false, "Zum", "2+2i", {"Continuar8"}},
    {"Raízes", "Form5", false, "Número1", "3", {"Continuar18"}},
    {"Forma trigonométrica", "Form11", false, nullptr, nullptr, {"Continuar23"}},
    {"Regiões 1", "Form10", false, "Zum", "1+i", {"Command1", "Command37"}},
    {"Regiões 2", "Form13", false, "Zum", "1+i", {"Command2", "Command6"}},
};

// What a page shows and holds, control by control: texts, enabled and visible
// states, tabs, lists, and the picture of each drawing window.
QStringList stateOf(QWidget* page) {
  QStringList lines;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty()) continue;
    QString line = w->objectName() + QStringLiteral(" enabled=%1 shown=%2").arg(w->isEnabled()).arg(w->isVisibleTo(page));
    if (auto* edit = qobject_cast<QLineEdit*>(w)) line += QStringLiteral(" text=") + edit->text();
    if (auto* label = qobject_cast<QLabel*>(w)) line += QStringLiteral(" text=") + label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      line += QStringLiteral(" text=%1 checked=%2").arg(button->text()).arg(button->isChecked());
    if (auto* tabs = qobject_cast<QTabBar*>(w)) line += QStringLiteral(" tab=%1").arg(tabs->currentIndex());
    if (auto* combo = qobject_cast<QComboBox*>(w)) line += QStringLiteral(" item=%1").arg(combo->currentIndex());
    if (auto* box = qobject_cast<toolkit::PictureBox*>(w)) {
      const QImage image = box->image();
      const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
      line += QStringLiteral(" picture=") +
              QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    }
    lines << line;
  }
  lines.sort();
  return lines;
}

// The lines of one state that the other lacks, marked "-" (expected) and "+" (seen).
std::string differences(const QStringList& seen, const QStringList& expected) {
  std::string out;
  for (const QString& line : expected)
    if (!seen.contains(line)) out += "\n- " + line.toStdString();
  for (const QString& line : seen)
    if (!expected.contains(line)) out += "\n+ " + line.toStdString();
  return out;
}

class ReopeningTest : public ShellTest, public ::testing::WithParamInterface<Visit> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    app::registerPages();
  }
  void TearDown() override {
    ShellTest::TearDown();
    for (const Visit& v : kVisits) shell::registerPage(QString::fromUtf8(v.form), {});
  }
  RecordingBoxes boxes;
  RecordingClipboard clipboard;
};

TEST_P(ReopeningTest, FecharThenTheStartPagesEntry) {
  const Visit& v = GetParam();
  choose(start.get(), QString::fromUtf8(v.entry));
  QPointer<shell::PageWindow> first = page(v.form);
  ASSERT_TRUE(first);
  const QStringList initial = stateOf(first);

  if (v.box) type(first, QString::fromUtf8(v.box), QString::fromUtf8(v.text));
  for (const char* button : v.buttons) press(first, QString::fromUtf8(button));
  settle();
  EXPECT_TRUE(boxes.take().empty()) << "the visit should draw, not warn";
  const QStringList left = stateOf(first);
  ASSERT_NE(left, initial) << "the visit changed nothing on the page";

  choose(first, "Fechar esta página");
  EXPECT_EQ(visibleWindows(), QStringList{"Form8"});
  EXPECT_EQ(QApplication::activeWindow(), start.get());
  EXPECT_EQ(first.isNull(), !v.keptWhenClosed);

  choose(start.get(), QString::fromUtf8(v.entry));
  shell::PageWindow* again = page(v.form);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again == first, v.keptWhenClosed);
  EXPECT_EQ(differences(stateOf(again), v.keptWhenClosed ? left : initial), "")
      << (v.keptWhenClosed ? "not as it was left" : "not in its initial state");
}

INSTANTIATE_TEST_SUITE_P(EveryPage, ReopeningTest, ::testing::ValuesIn(kVisits),
                         [](const auto& info) { return std::string(info.param.form); });

}  // namespace
}  // namespace tarvelos::testing
