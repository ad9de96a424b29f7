#include "pages/common/step_row.h"

#include <algorithm>

namespace tarvelos::pages {

namespace {

// The window's focus widget, whether or not the window is the active one.
bool temFoco(const QWidget* w) { return w->window()->focusWidget() == w; }

void darFoco(QWidget* w) {
  if (w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void SequenciaDePassos::inicial() {
  QAbstractButton* primeiro = botao(1);
  primeiro->setEnabled(true);
  const bool naFila = guardaFoco_ && primeiro->window()->focusWidget() == nullptr;
  guardaFoco_ = false;
  if (naFila || std::any_of(botoes_.begin() + 1, botoes_.end(), temFoco)) darFoco(primeiro);
  for (int k = 2; k <= tamanho(); ++k) botao(k)->setEnabled(false);
}

void SequenciaDePassos::avancar(int passo) const {
  QAbstractButton* feito = botao(passo);
  QAbstractButton* seguinte = botao(passo == tamanho() ? 1 : passo + 1);
  // The next step first, so that the focus has somewhere to go before the
  // done one, disabled, would lose it.
  seguinte->setEnabled(true);
  if (temFoco(feito)) darFoco(seguinte);
  feito->setEnabled(false);
}

void SequenciaDePassos::desligar(int passo) {
  QAbstractButton* feito = botao(passo);
  if (temFoco(feito)) {
    feito->clearFocus();
    guardaFoco_ = true;
  }
  feito->setEnabled(false);
}

void SequenciaDePassos::ligar(int passo) {
  QAbstractButton* seguinte = botao(passo);
  seguinte->setEnabled(true);
  if (guardaFoco_ && seguinte->window()->focusWidget() == nullptr) darFoco(seguinte);
  guardaFoco_ = false;
}

}  // namespace tarvelos::pages
