// Qt's own dialogs, boxes and menus as the program shows them after its set-up:
// in European Portuguese, whichever of Qt's catalogues this machine has.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/startup.h"
#include "toolkit/colour_dialog.h"
#include "toolkit/message_boxes.h"

namespace {

using namespace tarvelos;

// A text as the student reads it: no mnemonic marks, no shortcut after a tab.
QString asRead(QString text) {
  text = text.section(QLatin1Char('\t'), 0, 0);
  return text.remove(QLatin1Char('&'));
}

QStringList textsOf(const QWidget& window) {
  QStringList texts{asRead(window.windowTitle())};
  for (const auto* label : window.findChildren<QLabel*>()) texts << asRead(label->text());
  for (const auto* button : window.findChildren<QAbstractButton*>()) texts << asRead(button->text());
  return texts;
}

QStringList textsOf(const QMenu& menu) {
  QStringList texts;
  for (const auto* action : menu.actions())
    if (!action->isSeparator()) texts << asRead(action->text());
  return texts;
}

// The entries of the menu that a right click on `widget` opens (some widgets
// wait in the menu until it closes, others return at once).
QStringList contextMenuOf(QWidget* widget) {
  QStringList texts;
  bool read = false;
  QTimer::singleShot(0, [&texts, &read] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      texts = textsOf(*menu);
      menu->close();
    }
    read = true;
  });
  const QPoint at = widget->rect().center();
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &click);
  EXPECT_TRUE(QTest::qWaitFor([&read] { return read; }));
  EXPECT_FALSE(texts.isEmpty()) << "no menu";
  return texts;
}

// What the Brazilian catalogue says where the European one has a gap.
const QStringList kBrazilian{QStringLiteral("Selecionar"), QStringLiteral("tela"), QStringLiteral("customizad"),
                             QStringLiteral("Customizad"), QStringLiteral("Pressione"), QStringLiteral("Cor:")};

void expectEuropean(const QStringList& texts, const QStringList& expected) {
  for (const QString& text : expected) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
  for (const QString& text : texts)
    for (const QString& word : kBrazilian) EXPECT_FALSE(text.contains(word)) << text.toStdString();
}

class QtTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { app::setUpProgram(*qApp); }
};

TEST_F(QtTexts, TheColourDialog) {
  const std::unique_ptr<QColorDialog> dialog = toolkit::buildColourDialog(Qt::white);
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  expectEuropean(textsOf(*dialog),
                 {"Seleccionar cor", "Cores básicas", "Cores personalizadas", "Adicionar às cores personalizadas",
                  "Seleccionar cor no ecrã", "Matiz:", "Saturação:", "Valor:", "Vermelho:", "Verde:", "Azul:",
                  "Canal alfa:", "HTML:", "OK", "Cancelar"});

  // Picking a colour on the screen writes where the pointer is.
  QAbstractButton* pick = nullptr;
  for (auto* button : dialog->findChildren<QAbstractButton*>())
    if (asRead(button->text()) == QStringLiteral("Seleccionar cor no ecrã")) pick = button;
  ASSERT_NE(pick, nullptr);
  pick->click();
  const QStringList picking = textsOf(*dialog);
  EXPECT_TRUE(std::any_of(picking.begin(), picking.end(), [](const QString& text) {
    return text.startsWith(QStringLiteral("Ponteiro em ")) && text.endsWith(QStringLiteral("\nPrima ESC para cancelar"));
  })) << picking.join(QStringLiteral(" | ")).toStdString();
  expectEuropean(picking, {});
  QTest::keyClick(dialog.get(), Qt::Key_Escape);

  // The menus of its number boxes and of its HTML box.
  auto* number = dialog->findChild<QSpinBox*>();
  ASSERT_NE(number, nullptr);
  expectEuropean(contextMenuOf(number), {"Anular", "Refazer", "Cortar", "Copiar", "Colar", "Eliminar",
                                         "Seleccionar tudo", "Aumentar", "Diminuir"});
  for (auto* box : dialog->findChildren<QLineEdit*>()) {
    if (qobject_cast<QSpinBox*>(box->parentWidget())) continue;
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    expectEuropean(textsOf(*menu), {"Anular", "Refazer", "Cortar", "Copiar", "Colar", "Eliminar", "Seleccionar tudo"});
  }
  dialog->reject();
}

TEST_F(QtTexts, MessageBoxesAndTextBoxes) {
  for (const auto icon : {toolkit::BoxIcon::Information, toolkit::BoxIcon::None}) {
    const auto box = toolkit::buildMessageBox({QStringLiteral("Erro na expressão"), QString(), icon});
    box->show();
    QStringList buttons;
    for (const auto* button : box->buttons()) buttons << asRead(button->text());
    EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});
    box->hide();
  }
  // A page's box, and a box that only shows a result.
  QLineEdit box(QStringLiteral("2+6i"));
  box.show();
  expectEuropean(contextMenuOf(&box), {"Anular", "Refazer", "Cortar", "Copiar", "Colar", "Eliminar", "Seleccionar tudo"});
  box.setReadOnly(true);
  expectEuropean(contextMenuOf(&box), {"Copiar", "Seleccionar tudo"});
}

}  // namespace
