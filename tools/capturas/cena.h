#pragma once
// The program photographs itself: each scene opens a page as a student would,
// types, clicks and drags, and returns the picture that a page of the books or
// the start page shows. `capturas <pasta>` runs every scene and writes
// <pasta>/<nome>.png; scripts/capturas.sh rebuilds assets/capturas/ with it.
//
// A scene lives in a file tools/capturas/cenas_*.cpp of its own:
//
//   CENA("soma-paralelogramo") {
//     Pagina p("Form4");
//     p.escrever("Zum", "2+3i");
//     p.premir("Continuar14");
//     return p.controlo("Picture1");
//   }

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

#include "toolkit/message_boxes.h"

class QWidget;

namespace tarvelos::capturas {

using FazerCena = std::function<QImage()>;

struct Cena {
  QString nome;
  FazerCena fazer;
};

// Every scene registered by CENA, in no particular order.
std::vector<Cena>& cenas();

struct RegistoDeCena {
  RegistoDeCena(const char* nome, FazerCena fazer);
};

#define TARVELOS_CENA_JUNTAR2(a, b) a##b
#define TARVELOS_CENA_JUNTAR(a, b) TARVELOS_CENA_JUNTAR2(a, b)
// Each scene's names carry a number of their own, unique even when several
// scene files are compiled as one.
#define CENA(nome) TARVELOS_CENA_NUMERADA(nome, __COUNTER__)
#define TARVELOS_CENA_NUMERADA(nome, n)                                                   \
  static QImage TARVELOS_CENA_JUNTAR(cena_, n)();                                         \
  static const ::tarvelos::capturas::RegistoDeCena TARVELOS_CENA_JUNTAR(registo_, n)(     \
      nome, &TARVELOS_CENA_JUNTAR(cena_, n));                                             \
  static QImage TARVELOS_CENA_JUNTAR(cena_, n)()

// One open page, fresh from its load (as the menu opens it: load, shown,
// activated), closed when the object goes. Names are the controls' object
// names ("Zum", "Continuar14", "Apagar(1)", "Picture1(2)").
class Pagina {
 public:
  // "Form4", "Form12", "Form8"; the viewers "Form7" (opened at that page of the
  // instructions) and "Form6".
  explicit Pagina(const QString& formName, int paginaDasInstrucoes = 1);
  ~Pagina();
  Pagina(const Pagina&) = delete;
  Pagina& operator=(const Pagina&) = delete;

  QWidget* janela() const { return janela_; }

  // Types into a box, replacing its text.
  void escrever(const QString& caixa, const QString& texto);
  // Clicks a button (a disabled one is an error of the scene: it aborts).
  void premir(const QString& botao);
  // Shows the tab whose caption is `separador` (on the tab strips of INÍCIO
  // and FORMA TRIGONOMÉTRICA, and any QTabWidget/QTabBar of the page).
  void escolherSeparador(const QString& separador);
  // Chooses an entry of a combo box by its index.
  void escolherNaLista(const QString& lista, int indice);
  // Drags with the left button in a drawing window from one plane point to
  // another, in `passos` moves.
  void arrastar(const QString& janelaDeDesenho, QPointF de, QPointF para, int passos = 8);
  // Runs pending events and timers for `ms` milliseconds (animations).
  void esperar(int ms);

  // The whole window: menu bar and client area, no frame of its own.
  QImage inteira() const;
  // One control as it shows (a frame with everything in it, a drawing window
  // with its arrowheads, a tab strip).
  QImage controlo(const QString& nome) const;
  // A rectangle of the client area, in twips (as the page's controls are placed).
  QImage zona(int left, int top, int width, int height) const;

 private:
  QWidget* janela_ = nullptr;
  QString formName_;
};

// The page as it shows after a click on a button: no text cursor blinking in
// the box that had the focus.
void semCursor();

// The answer that the next colour dialog gives (none queued: cancelled).
void responderCor(const QColor& cor);

// The boxes that the scenes have made the program show, newest last; a scene
// may photograph one as the student sees it.
const std::vector<toolkit::MessageBox>& caixasMostradas();
QImage fotografarCaixa(const toolkit::MessageBox& caixa);

// Helpers for fitting a picture into a page of a book.
QImage reduzir(const QImage& imagem, int largura);        // smooth, keeps proportions
QImage juntarLadoALado(const std::vector<QImage>& imagens, int intervalo = 8);
// Pictures one under the other on white, left-aligned or centred.
enum class Alinhamento { Esquerda, Centro };
QImage empilhar(const std::vector<QImage>& imagens, int intervalo = 6,
                Alinhamento alinhamento = Alinhamento::Esquerda);
QImage recortar(const QImage& imagem, int x, int y, int largura, int altura);  // pixels
// The part of a page's drawing window between two corners of the plane, at its
// own size.
QImage parteDoPlano(const Pagina& p, double x0, double y0, double x1, double y1,
                    const QString& janela = QStringLiteral("Picture1"));

}  // namespace tarvelos::capturas
