#pragma once
// The pages whose exercises all draw in one window of the plane: the sum,
// product, powers, division and roots pages. The page's title, its drawing window
// and the view over it are set up here; each page builds its frames on area().

#include <QString>
#include <functional>
#include <memory>

#include "pages/common/exercise.h"
#include "plane/plane_window.h"
#include "shell/page_window.h"
#include "toolkit/controls.h"

namespace tarvelos::pages {

class PaginaDeExercicios : public shell::PageWindow {
 public:
  ~PaginaDeExercicios() override;

  const plane::VistaDoPlano& vista() const { return vista_; }

  // "Copiar" of every frame: the drawing onto the clipboard.
  void Copiar();

 protected:
  // The title at its place, its text centred; the window "Picture1" at (60,
  // 1140), 9465 twips wide and `alturaDaJanela` high, over the standard plane
  // whose bounds are kept in single precision.
  PaginaDeExercicios(const QString& formName, toolkit::Twips titulo, int alturaDaJanela = 9465);

  // What every load does to the window: back at its place, 9465 twips square,
  // in pixel scale, showing the bare plane from -12 to 12; the arrowheads at
  // the axes' ends hidden when `semSetas`.
  void carregarJanela(bool semSetas);

  // A "Dados" run of exercise `numero` with notices in `estilo`: the result
  // control emptied and the view back to -12..12 on a bare plane, then the
  // exercise's own body.
  void exercicio(int numero, QWidget* resultado, const EstiloDeAviso& estilo,
                 const std::function<void(Execucao&, bool calcular)>& corpo);

  toolkit::PictureBox* Picture1 = nullptr;
  plane::VistaDoPlano vista_;
  std::unique_ptr<plane::PlaneWindow> janela_;
};

}  // namespace tarvelos::pages
