#pragma once
// The pages whose exercises all draw in one window of the plane: the sum,
// product, powers, division and roots pages. The page's title, its drawing window
// and the view over it are set up here; each page builds its frames on area().

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "pages/common/exercise.h"
#include "pages/common/layout.h"
#include "plane/plane_window.h"
#include "shell/page_window.h"
#include "toolkit/controls.h"

namespace tarvelos::pages {

// Where the picture buttons of a frame sit (twips); a frame whose own
// buttons compute has no "Calcular".
struct LugaresDosBotoes {
  QPoint dados;
  std::optional<QPoint> calcular;
  QPoint apagar;
  QPoint copiar;
  int lado = kLadoDoBotao;
};

class PaginaDeExercicios : public shell::PageWindow, protected NumerosDoExercicio {
 public:
  ~PaginaDeExercicios() override;

  const plane::VistaDoPlano& vista() const { return vista_; }

  // "Copiar" of every frame: the drawing onto the clipboard.
  void Copiar();
  // "Apagar(indice)": the window back to the bare plane and the result of the
  // pressed button's frame emptied.
  virtual void Apagar(int indice) = 0;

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

  // The picture buttons of exercise `numero`'s frame: "Dados" runs `dados`,
  // "Calcular" asks for the result and then runs it, "Apagar(apagar)" and
  // "Copiar" (named `copiar`) act on the page's window.
  void botoesDoQuadro(QWidget* moldura, int numero, const LugaresDosBotoes& em, int apagar, const QString& copiar,
                      std::function<void()> dados);

  toolkit::PictureBox* Picture1 = nullptr;

  // The result text of the exercise last run, beside its numbers.
  QString TextoResultado;

  plane::VistaDoPlano vista_;
  std::unique_ptr<plane::PlaneWindow> janela_;
};

}  // namespace tarvelos::pages
