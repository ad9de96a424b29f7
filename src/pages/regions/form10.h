#pragma once
// "REGIÕES 1": four drawing windows, each region drawn in the window whose
// button "1" to "4" the student presses, and cleared by its own "Apagar".

#include <array>
#include <cstdint>
#include <memory>

#include "pages/regions/regions_page.h"

class QPushButton;

namespace tarvelos::pages::regioes {

class Form10 : public PaginaDeRegioes {
  Q_OBJECT
 public:
  Form10();
  void carregar() override;
  void activar() override;

  toolkit::PictureBox& janela(int n) const { return *Picture1_[n - 1]; }

 protected:
  toolkit::PictureBox& janelaDeDesenho() override { return janela(JanelaDeDesenho); }
  void redesenharEixos() override;
  void mudarCorDoFundo(const QColor& cor) override;

 private:
  void PrepararJanelas();
  void apagar(int n);

  std::array<toolkit::PictureBox*, 4> Picture1_{};
  std::array<std::unique_ptr<plane::PlaneWindow>, 4> planos_;
  std::array<plane::PlaneWindow*, 4> quatro_{};  // the four, in order, for the plane's procedures
  // The window that the next region goes into.
  std::int16_t JanelaDeDesenho = 1;
};

}  // namespace tarvelos::pages::regioes
