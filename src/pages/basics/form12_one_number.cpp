// The tabs of one number, "Módulo", "Simétrico" and "Conjugado": "Efectuar"
// reads z = a + bi and draws it with its argument, its symmetric or its
// conjugate; afterwards the tip of z can be dragged.

#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "interpreter/arithmetic.h"
#include "interpreter/equation.h"
#include "interpreter/reading.h"
#include "pages/basics/drawing.h"
#include "pages/basics/form12.h"
#include "pages/basics/form12_internal.h"
#include "pages/basics/result_texts.h"
#include "pages/common/exercise.h"
#include "plane/axes.h"
#include "toolkit/picture_box.h"

namespace tarvelos::pages::basics {

namespace {

using toolkit::DrawMode;
using toolkit::PenStyle;
using toolkit::PictureBox;

// Each square and their sum pass through checkedResult before the root is taken; for a = 3, b = 4
// this gives sqrt(9 + 16) = 5.
double modulo(double a, double b) {
  return std::sqrt(checkedResult(checkedResult(a * a) + checkedResult(b * b)));
}

// The companion of (x, y) that the tab shows: -z or the conjugate.
struct Companheiro {
  double x;
  double y;
};
// "Simétrico" negates both parts and every other operation negates only the imaginary part: (2, 3)
// becomes (-2, -3) or (2, -3).
Companheiro companheiro(Unaria op, double x, double y) {
  return op == Unaria::Simetrico ? Companheiro{-x, -y} : Companheiro{x, -y};
}

// These are the ModoDeArrasto values for the one-number tabs; mover and largar compare against
// them, so a drag only continues on the tab where it started.
std::int16_t modoDe(Unaria op) {
  switch (op) {
    case Unaria::Modulo: return 3;
    case Unaria::Simetrico: return 4;
    case Unaria::Conjugado: return 5;
  }
  return 0;
}

}  // namespace

// The one-number tabs take slots 1 to 3 of separadores_ in the order of Unaria; the two-number
// tabs start at 4.
Form12::Separador& Form12::separador(Unaria op) { return separadores_[1 + static_cast<int>(op)]; }

// Finds an angle in [0, 2π) from the arctangent of b / a, shifted by quadrant. For a = -1, b = 1:
// t = -π/4 and a < 0 gives 3π/4. For a = 1, b = -1: -π/4 + 2π = 7π/4. For a = 0, b = -2: 3π/2.
// Argumento and RaioDoArco are written only after both values are found.
void Form12::CalcularArgumento(clsEquation& equacao, double a, double b) {
  double t = kPi / 2;
  // On the imaginary axis the equation is not used, because b / a cannot be formed.
  if (a != 0) {
    equacao.setEquation("arctg(x)");
    equacao.setVar("x", checkedDivide(b, a));
    equacao.Solve();
    t = equacao.Solution();
  }
  double argumento;
  if (a > 0)
    argumento = b >= 0 ? t : t + kDoisPi;
  else if (a < 0)
    argumento = t + kPi;
  else
    argumento = b >= 0 ? kPi / 2 : kPi / 2 + kPi;
  // Half the real part, not half the modulus, inside the unit circle.
  const double raio = modulo(a, b) > 1 ? 1 : a / 2;
  Argumento = argumento;
  RaioDoArco = raio;
}

// Works from the stored z1 and the current Argumento, and sets each label in its own semFalhar
// call.
void Form12::escreverModulo() {
  const double a = ParteRealZ1, b = ParteImaginariaZ1;
  semFalhar([&] { Label28_->setText(quatroCasas(modulo(a, b))); });
  semFalhar([&] { Label33_->setText(QString::fromStdString(FormatarGrausMinutosSegundos(Argumento))); });
  semFalhar([&] { Label3_->setText(quatroCasas(Argumento)); });
}

// --- "Efectuar" ------------------------------------------------------------------------------------

void Form12::efectuar(Unaria op) {
  Separador& s = separador(op);
  executar(avisoTarvelos(), [&](Execucao& ex) {
    mostrarSoJanela(s.janela);
    PictureBox& box = picture(s.janela);
    // An empty part is then filled with 0, so typing 3 alone reads as 3 + 0i.
    if (vazia(s.a) && vazia(s.b)) ex.avisar(QStringLiteral("Deve indicar o número complexo."));
    // z may be typed as its real part alone or its imaginary part alone.
    for (QLineEdit* caixa : {s.a, s.b})
      if (vazia(caixa)) caixa->setText(QStringLiteral("0"));
    ParteRealZ1 = ex.lerReal(s.a, "x");
    ParteImaginariaZ1 = ex.lerReal(s.b, "x");
    const double a = ParteRealZ1, b = ParteImaginariaZ1;

    // "Módulo" draws z with its projections, its vector and the arc of its argument, fills its
    // three labels, and returns before any companion is drawn.
    if (op == Unaria::Modulo) {
      CalcularArgumento(ex.equacao(), a, b);
      box.setDrawStyle(PenStyle::Solid);
      box.setDrawWidth(5);
      ponto(box, a, b, kAzul);
      box.setDrawWidth(1);
      box.setDrawStyle(PenStyle::Dot);
      projeccoes(box, a, b);
      box.setDrawStyle(PenStyle::Solid);
      linha(box, 0, 0, a, b, kAzul);
      arco(box, RaioDoArco, kAzul, 0, Argumento);
      Label28_->setText(quatroCasas(modulo(a, b)));
      Label3_->setText(quatroCasas(Argumento));
      Label33_->setText(QString::fromStdString(FormatarGrausMinutosSegundos(Argumento)));
      return;
    }

    const Companheiro w = companheiro(op, a, b);
    box.setDrawStyle(PenStyle::Solid);
    box.setDrawWidth(5);
    ponto(box, a, b, kAzul);
    ponto(box, w.x, w.y, kVermelho);
    box.setDrawWidth(1);
    box.setDrawStyle(PenStyle::Dot);
    projeccoes(box, a, b);
    projeccoes(box, w.x, w.y);
    box.setDrawStyle(PenStyle::Solid);
    linha(box, 0, 0, a, b, kAzul);
    linha(box, 0, 0, w.x, w.y, kVermelho);
    s.resultado->setText(QString::fromStdString(FormatarComplexoEspacado(w.x, w.y)));
  });
}

// --- dragging ---------------------------------------------------------------------------------------

void Form12::premir(Unaria op, int botao, float x, float y) {
  // The press must land within 0.05 of the stored tip on both axes, which is a square and not a
  // circle. With the tip at (2, 1), a press at (2.04, 0.97) takes it and one at (2.06, 1) does
  // not.
  if (botao != toolkit::mouse::kLeft) return;
  const double a = ParteRealZ1, b = ParteImaginariaZ1;
  if (!(std::abs(x - a) < 0.05 && std::abs(y - b) < 0.05)) return;
  PictureBox& box = picture(separador(op).janela);
  const TracosDoArrasto t(box);

  // Everything that moves is wiped in white with the wide pen while the mode is still the window's
  // own. Only then is the pen narrowed and Xor set for the bands.
  box.setDrawWidth(5);
  box.setDrawStyle(PenStyle::Solid);
  if (op == Unaria::Modulo) {
    t.linha(0, 0, a, b, kBranco);
    t.projeccoes(a, b, kBranco);
    // A local clsEquation recomputes RaioDoArco for the stored z, so the whole circle wiped covers
    // the arc drawn by "Efectuar".
    semFalhar([&] {
      clsEquation equacao;
      CalcularArgumento(equacao, a, b);
    });
    semFalhar([&] { circulo(box, RaioDoArco, kBranco); });
    t.ponto(a, b, kBranco);
    box.setDrawWidth(1);
    ModoDeArrasto = modoDe(op);
    // The bands restart as zero-length lines at the origin, so the first wipe in moverPara draws
    // nothing visible.
    azul_.naOrigem();
    box.setDrawMode(DrawMode::Xor);
    return;
  }
  const Companheiro w = companheiro(op, a, b);
  t.linha(0, 0, a, b, kBranco);
  t.linha(0, 0, w.x, w.y, kBranco);
  t.projeccoes(a, b, kBranco);
  t.projeccoes(w.x, w.y, kBranco);
  t.ponto(a, b, kBranco);
  t.ponto(w.x, w.y, kBranco);
  box.setDrawWidth(1);
  azul_.naOrigem();
  vermelha_.naOrigem();
  box.setDrawMode(DrawMode::Xor);
  ModoDeArrasto = modoDe(op);
}

void Form12::mover(Unaria op, int botoes, float x, float y) {
  // Moves are ignored unless the left button is held and the drag began on this tab.
  if (botoes != toolkit::mouse::kLeft || ModoDeArrasto != modoDe(op)) return;
  Separador& s = separador(op);
  PictureBox& box = picture(s.janela);
  const TracosDoArrasto t(box);
  // In invert mode, drawing the same line twice leaves no trace, which is what lets moverPara wipe
  // the old band and draw the new one.
  box.setDrawMode(DrawMode::Invert);
  box.setDrawStyle(PenStyle::Solid);
  azul_.moverPara(t, x, y);
  if (op == Unaria::Modulo) {
    // The arc of the argument at the press: the same at every move, so it
    // comes and goes.
    semFalhar([&] { arco(box, RaioDoArco, kAzul, 0, Argumento); });
    // The boxes follow the pointer, rounded half-even to four places.
    s.a->setText(quatroCasas(x));
    s.b->setText(quatroCasas(y));
    semFalhar([&] { Label28_->setText(quatroCasas(modulo(x, y))); });
    return;
  }
  const Companheiro w = companheiro(op, x, y);
  vermelha_.moverPara(t, w.x, w.y);
}

// A release without a drag on this tab still rewrites the boxes and the text from the stored z.
void Form12::largar(Unaria op, int botao, float x, float y) {
  if (botao != toolkit::mouse::kLeft) return;
  Separador& s = separador(op);
  PictureBox& box = picture(s.janela);
  const bool arrastava = ModoDeArrasto == modoDe(op);
  // The pointer's float coordinates are widened once and used for every stroke and for the stored
  // parts.
  const double X = x, Y = y;
  const TracosDoArrasto t(box);

  if (op == Unaria::Modulo) {
    if (arrastava) {
      ParteRealZ1 = X;
      ParteImaginariaZ1 = Y;
    }
    // Also without a drag: the labels then show the stored z with its own argument.
    semFalhar([&] {
      clsEquation equacao;
      CalcularArgumento(equacao, ParteRealZ1, ParteImaginariaZ1);
    });
    // The final figure is drawn in copy mode in its real colours, over what the bands left behind.
    if (arrastava) {
      box.setDrawMode(DrawMode::Copy);
      box.setDrawStyle(PenStyle::Solid);
      box.setDrawWidth(1);
      t.linha(X, Y, 0, 0, kAzul);
      semFalhar([&] { arco(box, RaioDoArco, kAzul, 0, Argumento); });
      box.setDrawStyle(PenStyle::Dot);
      t.projeccoes(X, Y);
      box.setDrawWidth(5);
      t.ponto(X, Y, kAzul);
      box.setDrawWidth(1);
    }
    escreverModulo();
    ModoDeArrasto = 0;
    // The axes are drawn last, on top of the figure and of the white wipes.
    plane::RedesenharEixos(janela(s.janela));
    return;
  }

  if (arrastava) {
    const Companheiro w = companheiro(op, X, Y);
    box.setDrawMode(DrawMode::Copy);
    box.setDrawStyle(PenStyle::Solid);
    box.setDrawWidth(1);
    azul_.tracar(t);
    t.linha(0, 0, X, Y, kAzul);
    vermelha_.tracar(t);
    t.linha(0, 0, w.x, w.y, kVermelho);
    box.setDrawStyle(PenStyle::Dot);
    t.projeccoes(X, Y);
    t.projeccoes(w.x, w.y);
    box.setDrawWidth(5);
    t.ponto(X, Y, kAzul);
    t.ponto(w.x, w.y, kVermelho);
    box.setDrawWidth(1);
    // The stored z changes only after the figure is drawn. The boxes and the result below are then
    // taken from it.
    ParteRealZ1 = X;
    ParteImaginariaZ1 = Y;
  }
  ModoDeArrasto = 0;
  plane::RedesenharEixos(janela(s.janela));
  const double a = ParteRealZ1, b = ParteImaginariaZ1;
  semFalhar([&] {
    const QString textoA = quatroCasas(a);
    const QString textoB = quatroCasas(b);
    s.a->setText(textoA);
    s.b->setText(textoB);
  });
  // The companion is recomputed from the stored z, so after a drag it matches the released tip.
  const Companheiro w = companheiro(op, a, b);
  semFalhar([&] { s.resultado->setText(QString::fromStdString(FormatarComplexoEspacado(w.x, w.y))); });
}

}  // namespace tarvelos::pages::basics
