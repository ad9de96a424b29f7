// The tabs of two numbers, "Adição", "Subtração", "Multiplicação" and "Divisão":
// "Efectuar" reads z1 = a + bi and z2 = c + di and draws both with their result;
// afterwards either tip can be dragged, and the boxes, the bands and the result
// follow the pointer until the button is let go.

#include <QLabel>
#include <QLineEdit>
#include <cfloat>
#include <cmath>

#include "interpreter/arithmetic.h"
#include "interpreter/errors.h"
#include "interpreter/reading.h"
#include "pages/basics/drawing.h"
#include "pages/basics/form12.h"
#include "pages/basics/result_texts.h"
#include "pages/common/exercise.h"
#include "pages/common/results.h"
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

// Colours of the figures.
constexpr int kAzul = 9;
constexpr int kVerde = 10;
constexpr int kVermelho = 12;
constexpr int kRosa = 13;
constexpr int kBranco = 15;

struct Ponto {
  double x;
  double y;
};

// A value that the window can take: finite and within single precision.
bool desenhavel(Ponto p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) <= FLT_MAX && std::abs(p.y) <= FLT_MAX;
}

bool vazia(const QLineEdit* caixa) { return isBlankText(caixa->text().toStdString()); }

QString quatroCasas(double v) { return textoDoNumero(roundHalfEven(v, 4)); }

void escreverResultado(QLabel* rotulo, const std::string& texto) { rotulo->setText(QString::fromStdString(texto)); }

}  // namespace

Form12::Separador& Form12::separador(Operacao op) { return separadores_[4 + static_cast<int>(op)]; }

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
      linha(box, a, b, a, 0);
      linha(box, a, b, 0, b);
      linha(box, c, d, c, 0);
      linha(box, c, d, 0, d);
      linha(box, re, im, re, 0);
      linha(box, re, im, 0, im);
      break;
  }
}

// --- dragging ---------------------------------------------------------------------------------------

// What moves with the pressed tip is wiped in white with the wide pen.
void Form12::apagarAoPremir(Operacao op, bool z2) {
  PictureBox& box = picture(separador(op).janela);
  const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
  auto traco = [&box](double x1, double y1, double x2, double y2) {
    semFalhar([&] { linha(box, x1, y1, x2, y2, kBranco); });
  };
  auto marca = [&box](double x, double y, int cor) { semFalhar([&] { ponto(box, x, y, cor); }); };
  switch (op) {
    case Operacao::Adicao: {
      const double sx = a + c, sy = b + d;
      if (z2)
        traco(0, 0, c, d);
      else
        traco(0, 0, a, b);
      traco(0, 0, sx, sy);
      traco(sx, sy, a, b);
      traco(sx, sy, c, d);
      marca(a, b, kBranco);
      marca(c, d, kBranco);
      marca(sx, sy, kBranco);
      break;
    }
    case Operacao::Subtracao: {
      const double dx = a - c, dy = b - d;
      traco(0, 0, z2 ? c : a, z2 ? d : b);
      traco(a, b, dx, dy);
      traco(-c, -d, dx, dy);
      traco(0, 0, dx, dy);
      if (z2) {
        traco(0, 0, -c, -d);
        marca(c, d, kBranco);
        marca(-c, -d, kBranco);
        marca(dx, dy, kBranco);
      } else {
        marca(a, b, kBranco);
        marca(dx, dy, kBranco);
        marca(-c, -d, kRosa);
      }
      break;
    }
    case Operacao::Multiplicacao:
    case Operacao::Divisao: {
      const double x = z2 ? c : a, y = z2 ? d : b;
      const double re = ParteRealResultado, im = ParteImaginariaResultado;
      traco(0, 0, x, y);
      traco(0, 0, re, im);
      traco(x, y, x, 0);
      traco(x, y, 0, y);
      traco(re, im, re, 0);
      traco(re, im, 0, im);
      marca(x, y, kBranco);
      marca(re, im, kBranco);
      break;
    }
  }
}

void Form12::premirDois(Operacao op, int botao, float x, float y) {
  if (botao != toolkit::mouse::kLeft) return;
  PictureBox& box = picture(separador(op).janela);
  const double X = x, Y = y;
  if (std::abs(X - ParteRealZ1) < 0.05 && std::abs(Y - ParteImaginariaZ1) < 0.05) {
    box.setDrawWidth(5);
    box.setDrawStyle(PenStyle::Solid);
    apagarAoPremir(op, false);
    box.setDrawWidth(1);
    ModoDeArrasto = 2;
    azul_.naOrigem();
    vermelha_.naOrigem();
    resultadoIndefinido_ = false;
    box.setDrawMode(DrawMode::Xor);
  }
  // Tested whatever the first test found: z2 wins when both tips are in reach.
  if (std::abs(X - ParteRealZ2) < 0.05 && std::abs(Y - ParteImaginariaZ2) < 0.05) {
    // When z1 was in reach as well, its press has set the exclusive-or mode:
    // white strokes in it would blacken the background instead of wiping.
    box.setDrawMode(DrawMode::Copy);
    box.setDrawWidth(5);
    box.setDrawStyle(PenStyle::Solid);
    apagarAoPremir(op, true);
    box.setDrawWidth(1);
    ModoDeArrasto = 3;
    azul_.naOrigem();
    (op == Operacao::Subtracao ? vermelha_ : vermelha2_).naOrigem();
    resultadoIndefinido_ = false;
    box.setDrawMode(DrawMode::Xor);
  }
}

void Form12::moverDois(Operacao op, int botoes, float x, float y) {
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
  auto banda = [&box](const Banda& bd) {
    semFalhar([&] { linha(box, bd.inicioX, bd.inicioY, bd.fimX, bd.fimY); });
  };
  banda(azul_);
  azul_.fimX = x;
  azul_.fimY = y;
  banda(azul_);

  Banda& segue = (ModoDeArrasto == 2 || op == Operacao::Subtracao) ? vermelha_ : vermelha2_;
  const Ponto fim = (op == Operacao::Subtracao && z2) ? Ponto{-X, -Y} : resultado;
  const bool fimDefinido = (op == Operacao::Subtracao && z2) || definido;
  if (segue.desenhada) banda(segue);
  segue.desenhada = fimDefinido;
  if (fimDefinido) {
    segue.fimX = static_cast<float>(fim.x);
    segue.fimY = static_cast<float>(fim.y);
    banda(segue);
  }

  (z2 ? s.c : s.a)->setText(quatroCasas(X));
  (z2 ? s.d : s.b)->setText(quatroCasas(Y));
  if (definido) {
    escreverResultado(s.resultado, op == Operacao::Subtracao ? FormatarComplexoCompleto(resultado.x, resultado.y)
                                                               : FormatarComplexoEspacado(resultado.x, resultado.y));
  }
}

void Form12::largarDois(Operacao op, int botao, float x, float y) {
  if (botao != toolkit::mouse::kLeft) return;
  Separador& s = separador(op);
  PictureBox& box = picture(s.janela);
  if (ModoDeArrasto == 2 || ModoDeArrasto == 3) {
    const bool z2 = ModoDeArrasto == 3;
    const double X = x, Y = y;
    const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
    auto traco = [&box](double x1, double y1, double x2, double y2, int cor) {
      semFalhar([&] { linha(box, x1, y1, x2, y2, cor); });
    };
    auto tracoDaCaneta = [&box](double x1, double y1, double x2, double y2) {
      semFalhar([&] { linha(box, x1, y1, x2, y2); });
    };
    auto marca = [&box](Ponto p, int cor) { semFalhar([&] { ponto(box, p.x, p.y, cor); }); };

    box.setDrawMode(DrawMode::Copy);
    box.setDrawStyle(PenStyle::Solid);
    box.setDrawWidth(1);
    tracoDaCaneta(azul_.inicioX, azul_.inicioY, azul_.fimX, azul_.fimY);
    traco(0, 0, X, Y, op == Operacao::Subtracao && z2 ? kVerde : kAzul);

    Banda& segue = (ModoDeArrasto == 2 || op == Operacao::Subtracao) ? vermelha_ : vermelha2_;
    if (segue.desenhada) tracoDaCaneta(segue.inicioX, segue.inicioY, segue.fimX, segue.fimY);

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
        traco(0, 0, soma.x, soma.y, kVermelho);
        box.setDrawStyle(PenStyle::Dot);
        tracoDaCaneta(P.x, P.y, soma.x, soma.y);
        const Ponto outro = z2 ? z1 : zz2;
        tracoDaCaneta(soma.x, soma.y, outro.x, outro.y);
        if (z2) {
          ParteRealZ2 = X;
          ParteImaginariaZ2 = Y;
        } else {
          ParteRealZ1 = X;
          ParteImaginariaZ1 = Y;
        }
        box.setDrawWidth(5);
        marca(z2 ? z1 : P, kAzul);
        marca(z2 ? P : zz2, kAzul);
        marca(soma, kVermelho);
        break;
      }
      case Operacao::Subtracao: {
        if (z2) {
          const Ponto diferenca{a - X, b - Y};
          traco(0, 0, -X, -Y, kRosa);
          traco(0, 0, diferenca.x, diferenca.y, kVermelho);
          box.setDrawStyle(PenStyle::Dot);
          tracoDaCaneta(a, b, diferenca.x, diferenca.y);
          tracoDaCaneta(-X, -Y, diferenca.x, diferenca.y);
          ParteRealZ2 = X;
          ParteImaginariaZ2 = Y;
          box.setDrawWidth(5);
          marca(z1, kAzul);
          marca(P, kVerde);
          marca({-X, -Y}, kRosa);
          marca(diferenca, kVermelho);
          if (desenhavel(diferenca))
            escreverResultado(s.resultado, FormatarComplexoEspacado(diferenca.x, diferenca.y));
        } else {
          const Ponto diferenca{X - c, Y - d};
          traco(0, 0, diferenca.x, diferenca.y, kVermelho);
          box.setDrawStyle(PenStyle::Dot);
          tracoDaCaneta(P.x, P.y, diferenca.x, diferenca.y);
          tracoDaCaneta(diferenca.x, diferenca.y, -c, -d);
          ParteRealZ1 = X;
          ParteImaginariaZ1 = Y;
          box.setDrawWidth(5);
          marca(P, kAzul);
          marca(zz2, kVerde);
          marca(diferenca, kVermelho);
        }
        break;
      }
      case Operacao::Multiplicacao:
      case Operacao::Divisao: {
        if (comResultado) traco(0, 0, R.x, R.y, kVermelho);
        box.setDrawStyle(PenStyle::Dot);
        tracoDaCaneta(X, Y, X, 0);
        tracoDaCaneta(X, Y, 0, Y);
        if (comResultado) {
          tracoDaCaneta(R.x, R.y, R.x, 0);
          tracoDaCaneta(R.x, R.y, 0, R.y);
        }
        if (z2) {
          ParteRealZ2 = X;
          ParteImaginariaZ2 = Y;
        } else {
          ParteRealZ1 = X;
          ParteImaginariaZ1 = Y;
        }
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
