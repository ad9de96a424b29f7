// The tabs of two numbers, "Adição", "Subtracção", "Multiplicação" and "Divisão":
// "Efectuar" reads z1 = a + bi and z2 = c + di and draws both with their result;
// afterwards either tip can be dragged, and the boxes, the bands and the result
// follow the pointer until the button is let go.

#include <QLabel>
#include <QLineEdit>
#include <cfloat>
#include <cmath>

#include "interpreter/arithmetic.h"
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

const QString kDoisTarvelos = QStringLiteral("Deve indicar os dois tarvelos.");
const QString kDivisorNulo = QStringLiteral("O divisor não pode ser nulo.");
const QString kDividendo = QStringLiteral("Deve indicar o dividendo.");

struct Ponto {
  double x;
  double y;
};

// A value that the window can take: finite and within single precision.
bool desenhavel(Ponto p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) <= FLT_MAX && std::abs(p.y) <= FLT_MAX;
}

void escreverResultado(QLabel* rotulo, const std::string& texto) { rotulo->setText(QString::fromStdString(texto)); }

// z1 and z2 in blue and the result in red, as points and as vectors; the pen is
// left dotted for the lines that show how the result was found.
void doisNumerosEResultado(PictureBox& box, double a, double b, double c, double d, double re, double im) {
  box.setDrawStyle(PenStyle::Solid);
  box.setDrawWidth(5);
  ponto(box, a, b, kAzul);
  ponto(box, c, d, kAzul);
  ponto(box, re, im, kVermelho);
  box.setDrawWidth(1);
  linha(box, 0, 0, a, b, kAzul);
  linha(box, 0, 0, c, d, kAzul);
  linha(box, 0, 0, re, im, kVermelho);
  box.setDrawStyle(PenStyle::Dot);
}

}  // namespace

Form12::Separador& Form12::separador(Operacao op) { return separadores_[4 + static_cast<int>(op)]; }

// The band that follows the result (on "Subtracção", -z2 when z2 moves).
Form12::Banda& Form12::bandaQueSegue(Operacao op, bool z2) {
  return (!z2 || op == Operacao::Subtracao) ? vermelha_ : vermelha2_;
}

void Form12::guardarPonta(bool z2, double x, double y) {
  if (z2) {
    ParteRealZ2 = x;
    ParteImaginariaZ2 = y;
  } else {
    ParteRealZ1 = x;
    ParteImaginariaZ1 = y;
  }
}

// The bands are drawn in the invert mode: drawn twice, a band is gone.
void Form12::Banda::tracar(const TracosDoArrasto& tracos) const { tracos.linha(inicioX, inicioY, fimX, fimY); }

void Form12::Banda::moverPara(const TracosDoArrasto& tracos, double x, double y) {
  tracar(tracos);
  fimX = static_cast<float>(x);
  fimY = static_cast<float>(y);
  tracar(tracos);
}

// --- "Efectuar" ------------------------------------------------------------------------------------

void Form12::efectuar(Operacao op) {
  Separador& s = separador(op);
  executar(avisoNumerosTarvelos(), [&](Execucao& ex) {
    mostrarSoJanela(s.janela);
    if (op != Operacao::Divisao) {
      for (QLineEdit* caixa : {s.a, s.b, s.c, s.d}) ex.exigirPreenchida(caixa, kDoisTarvelos, AposAviso::Nada);
    } else {
      if (vazia(s.c) && vazia(s.d)) ex.avisar(kDivisorNulo);
      if (vazia(s.a) && vazia(s.b)) ex.avisar(kDividendo);
      // A number may be typed with one of its parts only.
      for (QLineEdit* caixa : {s.a, s.c, s.b, s.d})
        if (vazia(caixa)) caixa->setText(QStringLiteral("0"));
    }
    ParteRealZ1 = ex.lerReal(s.a, "x");
    ParteImaginariaZ1 = ex.lerReal(s.b, "x");
    ParteRealZ2 = ex.lerReal(s.c, "x");
    ParteImaginariaZ2 = ex.lerReal(s.d, "x");
    const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;

    switch (op) {
      case Operacao::Adicao:
        ParteRealResultado = checkedResult(a + c);
        ParteImaginariaResultado = checkedResult(b + d);
        break;
      case Operacao::Subtracao:
        ParteRealResultado = checkedResult(a - c);
        ParteImaginariaResultado = checkedResult(b - d);
        break;
      case Operacao::Multiplicacao:
        ParteRealResultado = checkedResult(checkedResult(a * c) - checkedResult(b * d));
        ParteImaginariaResultado = checkedResult(checkedResult(b * c) + checkedResult(a * d));
        break;
      case Operacao::Divisao: {
        if (c == 0 && d == 0) ex.avisar(kDivisorNulo, avisoTarvelos(), nullptr, AposAviso::Nada);
        // A divisor too small for its square to be told from 0 divides by zero.
        const double divisor = checkedResult(checkedResult(c * c) + checkedResult(d * d));
        ParteRealResultado =
            checkedDivide(checkedResult(checkedResult(a * c) + checkedResult(b * d)), divisor);
        ParteImaginariaResultado =
            checkedDivide(checkedResult(checkedResult(b * c) - checkedResult(a * d)), divisor);
        break;
      }
    }

    desenharFigura(op);
    const double re = ParteRealResultado, im = ParteImaginariaResultado;
    escreverResultado(s.resultado, op == Operacao::Multiplicacao ? FormatarComplexoCompleto(re, im)
                                                                  : FormatarComplexoEspacado(re, im));
    picture(s.janela).setDrawWidth(1);
  });
}

void Form12::desenharFigura(Operacao op) {
  PictureBox& box = picture(separador(op).janela);
  const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
  const double re = ParteRealResultado, im = ParteImaginariaResultado;
  switch (op) {
    case Operacao::Adicao:
      doisNumerosEResultado(box, a, b, c, d, re, im);
      linha(box, c, d, re, im);
      linha(box, a, b, re, im);
      break;
    case Operacao::Subtracao:
      // z2 and -z2 apart from z1, and the parallelogram of z1 + (-z2).
      box.setDrawStyle(PenStyle::Solid);
      box.setDrawWidth(1);
      linha(box, 0, 0, a, b, kAzul);
      linha(box, 0, 0, c, d, kVerde);
      linha(box, 0, 0, -c, -d, kRosa);
      linha(box, 0, 0, re, im, kVermelho);
      box.setDrawStyle(PenStyle::Dot);
      linha(box, a, b, re, im);
      linha(box, -c, -d, re, im);
      box.setDrawWidth(5);
      ponto(box, a, b, kAzul);
      ponto(box, c, d, kVerde);
      ponto(box, re, im, kVermelho);
      ponto(box, -c, -d, kRosa);
      break;
    case Operacao::Multiplicacao:
    case Operacao::Divisao:
      doisNumerosEResultado(box, a, b, c, d, re, im);
      projeccoes(box, a, b);
      projeccoes(box, c, d);
      projeccoes(box, re, im);
      break;
  }
}

// --- dragging ---------------------------------------------------------------------------------------

// What moves with the pressed tip is wiped in white with the wide pen.
void Form12::apagarAoPremir(Operacao op, bool z2) {
  const TracosDoArrasto t(picture(separador(op).janela));
  const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
  switch (op) {
    case Operacao::Adicao: {
      const double sx = a + c, sy = b + d;
      t.linha(0, 0, z2 ? c : a, z2 ? d : b, kBranco);
      t.linha(0, 0, sx, sy, kBranco);
      t.linha(sx, sy, a, b, kBranco);
      t.linha(sx, sy, c, d, kBranco);
      t.ponto(a, b, kBranco);
      t.ponto(c, d, kBranco);
      t.ponto(sx, sy, kBranco);
      break;
    }
    case Operacao::Subtracao: {
      const double dx = a - c, dy = b - d;
      t.linha(0, 0, z2 ? c : a, z2 ? d : b, kBranco);
      t.linha(a, b, dx, dy, kBranco);
      t.linha(-c, -d, dx, dy, kBranco);
      t.linha(0, 0, dx, dy, kBranco);
      if (z2) {
        t.linha(0, 0, -c, -d, kBranco);
        t.ponto(c, d, kBranco);
        t.ponto(-c, -d, kBranco);
        t.ponto(dx, dy, kBranco);
      } else {
        t.ponto(a, b, kBranco);
        t.ponto(dx, dy, kBranco);
        t.ponto(-c, -d, kRosa);
      }
      break;
    }
    case Operacao::Multiplicacao:
    case Operacao::Divisao: {
      const double x = z2 ? c : a, y = z2 ? d : b;
      const double re = ParteRealResultado, im = ParteImaginariaResultado;
      t.linha(0, 0, x, y, kBranco);
      t.linha(0, 0, re, im, kBranco);
      t.projeccoes(x, y, kBranco);
      t.projeccoes(re, im, kBranco);
      t.ponto(x, y, kBranco);
      t.ponto(re, im, kBranco);
      break;
    }
  }
}

// The tip of z1 or z2 taken: what moves with it is wiped, and the bands start
// from the origin.
void Form12::agarrarPonta(Operacao op, bool z2) {
  PictureBox& box = picture(separador(op).janela);
  box.setDrawWidth(5);
  box.setDrawStyle(PenStyle::Solid);
  apagarAoPremir(op, z2);
  box.setDrawWidth(1);
  ModoDeArrasto = z2 ? 3 : 2;
  azul_.naOrigem();
  bandaQueSegue(op, z2).naOrigem();
  resultadoIndefinido_ = false;
  box.setDrawMode(DrawMode::Xor);
}

void Form12::premir(Operacao op, int botao, float x, float y) {
  if (botao != toolkit::mouse::kLeft) return;
  const double X = x, Y = y;
  if (std::abs(X - ParteRealZ1) < 0.05 && std::abs(Y - ParteImaginariaZ1) < 0.05) agarrarPonta(op, false);
  // Tested whatever the first test found: z2 wins when both tips are in reach.
  if (std::abs(X - ParteRealZ2) < 0.05 && std::abs(Y - ParteImaginariaZ2) < 0.05) {
    // When z1 was in reach as well, its press has set the exclusive-or mode:
    // white strokes in it would blacken the background instead of wiping.
    picture(separador(op).janela).setDrawMode(DrawMode::Copy);
    agarrarPonta(op, true);
  }
}

void Form12::mover(Operacao op, int botoes, float x, float y) {
  if (botoes != toolkit::mouse::kLeft || (ModoDeArrasto != 2 && ModoDeArrasto != 3)) return;
  Separador& s = separador(op);
  PictureBox& box = picture(s.janela);
  const bool z2 = ModoDeArrasto == 3;
  const double X = x, Y = y;
  const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;

  // The result for the pointer, and where the band that follows it ends.
  Ponto resultado{0, 0};
  bool definido = true;
  switch (op) {
    case Operacao::Adicao: resultado = z2 ? Ponto{a + X, b + Y} : Ponto{X + c, Y + d}; break;
    case Operacao::Subtracao: resultado = z2 ? Ponto{a - X, b - Y} : Ponto{X - c, Y - d}; break;
    case Operacao::Multiplicacao:
      resultado = z2 ? Ponto{a * X - b * Y, b * X + a * Y} : Ponto{c * X - d * Y, d * X + c * Y};
      break;
    case Operacao::Divisao: {
      // No quotient while the divisor is 0: the last texts stay and no band is drawn.
      const double divisor = z2 ? X * X + Y * Y : c * c + d * d;
      definido = divisor != 0;
      if (definido)
        resultado = z2 ? Ponto{(a * X + b * Y) / divisor, (b * X - a * Y) / divisor}
                       : Ponto{(c * X + d * Y) / divisor, (c * Y - d * X) / divisor};
      break;
    }
  }
  definido = definido && desenhavel(resultado);
  const bool guardaResultado = op == Operacao::Multiplicacao || op == Operacao::Divisao;
  if (guardaResultado) {
    resultadoIndefinido_ = !definido;
    if (definido) {
      ParteRealResultado = resultado.x;
      ParteImaginariaResultado = resultado.y;
    }
  }

  box.setDrawMode(DrawMode::Invert);
  box.setDrawStyle(PenStyle::Solid);
  const TracosDoArrasto t(box);
  azul_.moverPara(t, x, y);

  Banda& segue = bandaQueSegue(op, z2);
  const Ponto fim = (op == Operacao::Subtracao && z2) ? Ponto{-X, -Y} : resultado;
  const bool fimDefinido = (op == Operacao::Subtracao && z2) || definido;
  if (segue.desenhada) segue.tracar(t);
  segue.desenhada = fimDefinido;
  if (fimDefinido) {
    segue.fimX = static_cast<float>(fim.x);
    segue.fimY = static_cast<float>(fim.y);
    segue.tracar(t);
  }

  (z2 ? s.c : s.a)->setText(quatroCasas(X));
  (z2 ? s.d : s.b)->setText(quatroCasas(Y));
  if (definido) {
    escreverResultado(s.resultado, op == Operacao::Subtracao ? FormatarComplexoCompleto(resultado.x, resultado.y)
                                                               : FormatarComplexoEspacado(resultado.x, resultado.y));
  }
}

void Form12::largar(Operacao op, int botao, float x, float y) {
  if (botao != toolkit::mouse::kLeft) return;
  Separador& s = separador(op);
  PictureBox& box = picture(s.janela);
  if (ModoDeArrasto == 2 || ModoDeArrasto == 3) {
    const bool z2 = ModoDeArrasto == 3;
    const double X = x, Y = y;
    const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
    const TracosDoArrasto t(box);
    auto marca = [&t](Ponto p, int cor) { t.ponto(p.x, p.y, cor); };

    box.setDrawMode(DrawMode::Copy);
    box.setDrawStyle(PenStyle::Solid);
    box.setDrawWidth(1);
    azul_.tracar(t);
    t.linha(0, 0, X, Y, op == Operacao::Subtracao && z2 ? kVerde : kAzul);

    Banda& segue = bandaQueSegue(op, z2);
    if (segue.desenhada) segue.tracar(t);

    const Ponto P{X, Y};
    const Ponto z1{a, b}, zz2{c, d};
    const Ponto R{ParteRealResultado, ParteImaginariaResultado};
    // On "Multiplicação" and "Divisão" the result is the one of the last move,
    // unless there is none (a divisor of 0).
    const bool divisorNulo = op == Operacao::Divisao && (z2 ? X * X + Y * Y == 0 : c * c + d * d == 0);
    const bool comResultado = !resultadoIndefinido_ && !divisorNulo;

    box.setDrawStyle(PenStyle::Solid);
    switch (op) {
      case Operacao::Adicao: {
        const Ponto soma = z2 ? Ponto{a + X, b + Y} : Ponto{X + c, Y + d};
        t.linha(0, 0, soma.x, soma.y, kVermelho);
        box.setDrawStyle(PenStyle::Dot);
        t.linha(P.x, P.y, soma.x, soma.y);
        const Ponto outro = z2 ? z1 : zz2;
        t.linha(soma.x, soma.y, outro.x, outro.y);
        guardarPonta(z2, X, Y);
        box.setDrawWidth(5);
        marca(z2 ? z1 : P, kAzul);
        marca(z2 ? P : zz2, kAzul);
        marca(soma, kVermelho);
        break;
      }
      case Operacao::Subtracao: {
        if (z2) {
          const Ponto diferenca{a - X, b - Y};
          t.linha(0, 0, -X, -Y, kRosa);
          t.linha(0, 0, diferenca.x, diferenca.y, kVermelho);
          box.setDrawStyle(PenStyle::Dot);
          t.linha(a, b, diferenca.x, diferenca.y);
          t.linha(-X, -Y, diferenca.x, diferenca.y);
          guardarPonta(true, X, Y);
          box.setDrawWidth(5);
          marca(z1, kAzul);
          marca(P, kVerde);
          marca({-X, -Y}, kRosa);
          marca(diferenca, kVermelho);
          if (desenhavel(diferenca))
            escreverResultado(s.resultado, FormatarComplexoEspacado(diferenca.x, diferenca.y));
        } else {
          const Ponto diferenca{X - c, Y - d};
          t.linha(0, 0, diferenca.x, diferenca.y, kVermelho);
          box.setDrawStyle(PenStyle::Dot);
          t.linha(P.x, P.y, diferenca.x, diferenca.y);
          t.linha(diferenca.x, diferenca.y, -c, -d);
          guardarPonta(false, X, Y);
          box.setDrawWidth(5);
          marca(P, kAzul);
          marca(zz2, kVerde);
          marca(diferenca, kVermelho);
        }
        break;
      }
      case Operacao::Multiplicacao:
      case Operacao::Divisao: {
        if (comResultado) t.linha(0, 0, R.x, R.y, kVermelho);
        box.setDrawStyle(PenStyle::Dot);
        t.projeccoes(X, Y);
        if (comResultado) t.projeccoes(R.x, R.y);
        guardarPonta(z2, X, Y);
        box.setDrawWidth(5);
        marca({ParteRealZ1, ParteImaginariaZ1}, kAzul);
        marca({ParteRealZ2, ParteImaginariaZ2}, kAzul);
        if (comResultado) marca(R, kVermelho);
        break;
      }
    }
  }
  ModoDeArrasto = 0;
  plane::RedesenharEixos(janela(s.janela));
}

}  // namespace tarvelos::pages::basics
