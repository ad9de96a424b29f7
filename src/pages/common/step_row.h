#pragma once
// A row of numbered step buttons that build a construction one part at a time.
// Only the first is enabled at the start; a step disables itself and enables the
// next, and the last enables the first again. When a page enables the next step
// (before or after it draws) is the page's own.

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

  // Only the first step enabled.
  void inicial() const;
  // Step `passo` done: it is disabled and the next (after the last, the first) enabled.
  void avancar(int passo) const;

 private:
  std::vector<QAbstractButton*> botoes_;
};

}  // namespace tarvelos::pages
