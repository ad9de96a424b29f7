#pragma once
// What the handler files of Form11 share.

#include <QLineEdit>
#include <QString>
#include <string>

#include "pages/common/exercise.h"
#include "pages/trigonometric/form11.h"
#include "pages/trigonometric/fractions.h"

namespace tarvelos::pages {

// Every notice of the page: information icon, "Tarvelos".
inline EstiloDeAviso avisoDaPagina() { return {QStringLiteral("Tarvelos"), false}; }

// The fraction arithmetic's boxes, for one run of a handler. The capacity box
// ends the run there, as a notice does.
class CaixasDaPagina final : public trig::CaixasDasFracoes {
 public:
  explicit CaixasDaPagina(Execucao& execucao) : execucao_(execucao) {}
  void erroDesconhecido() override;
  [[noreturn]] void capacidadeExcedida() override;

 private:
  Execucao& execucao_;
};

class Form11::EscritaNoZkapa {
 public:
  EscritaNoZkapa(QLineEdit* caixa, const std::string& texto) : caixa_(caixa), texto_(texto) {}
  ~EscritaNoZkapa() { caixa_->setText(QString::fromStdString(texto_)); }
  EscritaNoZkapa(const EscritaNoZkapa&) = delete;
  EscritaNoZkapa& operator=(const EscritaNoZkapa&) = delete;

 private:
  QLineEdit* caixa_;
  const std::string& texto_;
};

// The text of a box as the readers take it.
inline std::string textoDe(const QLineEdit* caixa) { return caixa->text().toStdString(); }

inline bool contem(const std::string& texto, std::string_view parte) {
  return texto.find(parte) != std::string::npos;
}

}  // namespace tarvelos::pages
