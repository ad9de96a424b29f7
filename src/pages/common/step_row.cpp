#include "pages/common/step_row.h"

namespace tarvelos::pages {

void SequenciaDePassos::inicial() const {
  for (int k = 1; k <= tamanho(); ++k) botao(k)->setEnabled(k == 1);
}

void SequenciaDePassos::avancar(int passo) const {
  botao(passo)->setEnabled(false);
  botao(passo == tamanho() ? 1 : passo + 1)->setEnabled(true);
}

}  // namespace tarvelos::pages
