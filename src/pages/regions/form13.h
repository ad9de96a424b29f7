#pragma once
// "REGIÕES 2": one drawing window in which the regions of several conditions
// lie one over the other, the letter size of the plane, and the copy.

#include <memory>
#include <optional>

#include "pages/regions/regions_page.h"

namespace tarvelos::pages::regioes {

class Form13 : public PaginaDeRegioes {
  Q_OBJECT
 public:
  Form13();
  void carregar() override;
  void activar() override;

  toolkit::PictureBox& janela() const { return *Picture1_; }

 protected:
  toolkit::PictureBox& janelaDeDesenho() override { return *Picture1_; }
  void redesenharEixos() override;
  bool comecarDesenho() override;
  void mudarCorDoFundo(const QColor& cor) override;

 private:
  // `PrepararJanela` of the page: the bare plane in the letter size of `Letra`.
  void PrepararJanela();
  // The letter size that `Letra` holds, when it is one the page allows (6 to 15).
  std::optional<double> tamanhoDaLetra() const;

  toolkit::PictureBox* Picture1_ = nullptr;
  std::unique_ptr<plane::PlaneWindow> plano_;
  QLineEdit* Letra = nullptr;
};

}  // namespace tarvelos::pages::regioes
