/*
 * Gives the exercise pages their common window: a title, a drawing picture with a plane window
 * over the page's view, and the buttons of each exercise frame. exercicio wraps executarExercicio
 * so that each run empties the result widget and resets the plane window before the page's own
 * body runs.
 */
#include "pages/common/exercise_page.h"

#include <QLabel>
#include <QToolButton>

#include "pages/common/layout.h"
#include "pages/common/results.h"
#include "plane/copy.h"
#include "plane/fitting.h"
#include "toolkit/geometry.h"

namespace tarvelos::pages {

PaginaDeExercicios::PaginaDeExercicios(const QString& formName, toolkit::Twips titulo, int alturaDaJanela)
    : PageWindow(formName) {
  colocarTitulo(titleLabel(), titulo);
  // The picture is first made with the height passed in, and carregarJanela later places it as a
  // 9465 x 9465 twip square.
  Picture1 = janelaDeDesenho(area(), {60, 1140, 9465, alturaDaJanela});
  janela_ = std::make_unique<plane::PlaneWindow>(Picture1, &vista_, plane::AxesKind::Standard,
                                                 plane::Precision::Single);
}

PaginaDeExercicios::~PaginaDeExercicios() = default;

void PaginaDeExercicios::carregarJanela(bool semSetas) {
  toolkit::placeTwips(Picture1, 60, 1140, 9465, 9465);
  Picture1->setScalePixels();
  if (semSetas) {
    janela_->setaH()->hide();
    janela_->setaV()->hide();
  }
  // The plane window is reset after the resize, so that it fits the new size.
  plane::ReporJanela(*janela_);
}

void PaginaDeExercicios::exercicio(int numero, QWidget* resultado, const EstiloDeAviso& estilo,
                                   const std::function<void(Execucao&, bool)>& corpo) {
  executarExercicio(numero, estilo, [&](Execucao& ex, bool calcular) {
    // These two steps come before the body, so a run that a notice stops has still emptied the
    // result and reset the window.
    esvaziar(resultado);
    plane::ReporJanela(*janela_);
    corpo(ex, calcular);
  });
}

void PaginaDeExercicios::botoesDoQuadro(QWidget* moldura, int numero, const LugaresDosBotoes& em, int apagar,
                                        const QString& copiar, std::function<void()> dados) {
  // Dados runs its handler directly. The optional Calcular button runs the same handler through
  // pedirCalculo, with the request flag set.
  connect(botaoDados(moldura, QStringLiteral("Dados%1").arg(numero), em.dados.x(), em.dados.y(), em.lado),
          &QToolButton::clicked, this, dados);
  if (em.calcular)
    connect(botaoCalcular(moldura, QStringLiteral("Continuar%1").arg(numero), em.calcular->x(), em.calcular->y(),
                          em.lado),
            &QToolButton::clicked, this, [numero, dados] { pedirCalculo(numero, dados); });
  connect(botaoApagar(moldura, apagar, em.apagar.x(), em.apagar.y(), em.lado), &QToolButton::clicked, this,
          [this, apagar] { Apagar(apagar); });
  connect(botaoCopiar(moldura, copiar, em.copiar.x(), em.copiar.y(), em.lado), &QToolButton::clicked, this,
          [this] { Copiar(); });
}

void PaginaDeExercicios::Copiar() { plane::CopiarGrafico(*Picture1); }

}  // namespace tarvelos::pages
