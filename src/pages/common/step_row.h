#pragma once
// A row of numbered step buttons that build a construction one part at a time.
// Only the first is enabled at the start; a step disables itself and enables the
// next, and the last enables the first again. When a page enables the next step
// (before or after it draws) is the page's own.
//
// The keyboard focus travels with the row: a step that held it hands it to the
// step it enables, so that Enter, Enter, Enter walks the whole construction
// (Qt would otherwise move it to the next control of the tab order, a "Dados"
// that a further Enter presses, or a result box that shows its text selected).

#include <QAbstractButton>
#include <vector>

namespace tarvelos::pages {

class SequenciaDePassos {
 public:
  SequenciaDePassos() = default;
  explicit SequenciaDePassos(std::vector<QAbstractButton*> botoes) : botoes_(std::move(botoes)) {}

  // Steps are numbered from 1.
  QAbstractButton* botao(int passo) const { return botoes_.at(static_cast<size_t>(passo - 1)); }
  int tamanho() const { return static_cast<int>(botoes_.size()); }

  // Only the first step enabled; a focus on the row goes to it.
  void inicial();
  // Step `passo` done: it is disabled and the next (after the last, the first)
  // enabled, taking the focus if the step had it.
  void avancar(int passo) const;

  // For a row whose next step comes only later (after an animation), the two
  // halves of avancar. A step that is disabled with the focus leaves no control
  // focused meanwhile, so that a further Enter presses nothing; the step enabled
  // next takes the focus back unless the student has put it somewhere since.
  void desligar(int passo);
  void ligar(int passo);

 private:
  std::vector<QAbstractButton*> botoes_;
  bool guardaFoco_ = false;  // the row cleared the focus and awaits its next step
};

}  // namespace tarvelos::pages
