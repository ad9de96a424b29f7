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

constexpr int kAzul = 9;
constexpr int kVermelho = 12;
constexpr int kBranco = 15;

bool vazia(const QLineEdit* caixa) { return isBlankText(caixa->text().toStdString()); }

QString quatroCasas(double v) { return textoDoNumero(roundHalfEven(v, 4)); }

double modulo(double a, double b) {
  return std::sqrt(checkedResult(checkedResult(a * a) + checkedResult(b * b)));
}

// The companion of (x, y) that the tab shows: -z or the conjugate.
struct Companheiro {
  double x;
  double y;
};
Companheiro companheiro(Unaria op, double x, double y) {
  return op == Unaria::Simetrico ? Companheiro{-x, -y} : Companheiro{x, -y};
}

std::int16_t modoDe(Unaria op) {
  switch (op) {
    case Unaria::Modulo: return 3;
    case Unaria::Simetrico: return 4;
    case Unaria::Conjugado: return 5;
  }
  return 0;
}

}  // namespace

Form12::Separador& Form12::separador(Unaria op) { return separadores_[1 + static_cast<int>(op)]; }

void Form12::CalcularArgumento(clsEquation& equacao, double a, double b) {
  double t = kPi / 2;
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
    if (vazia(s.a) && vazia(s.b)) ex.avisar(QStringLiteral("Deve indicar o número complexo."));
    // z may be typed as its real part alone or its imaginary part alone.
    for (QLineEdit* caixa : {s.a, s.b})
      if (vazia(caixa)) caixa->setText(QStringLiteral("0"));
    ParteRealZ1 = ex.lerReal(s.a, "x");
    ParteImaginariaZ1 = ex.lerReal(s.b, "x");
    const double a = ParteRealZ1, b = ParteImaginariaZ1;

    if (op == Unaria::Modulo) {
      CalcularArgumento(ex.equacao(), a, b);
      box.setDrawStyle(PenStyle::Solid);
      box.setDrawWidth(5);
      ponto(box, a, b, kAzul);
      box.setDrawWidth(1);
      box.setDrawStyle(PenStyle::Dot);
      linha(box, a, b, a, 0);
      linha(box, a, b, 0, b);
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
    linha(box, a, b, a, 0);
    linha(box, a, b, 0, b);
    linha(box, w.x, w.y, w.x, 0);
    linha(box, w.x, w.y, 0, w.y);
    box.setDrawStyle(PenStyle::Solid);
    linha(box, 0, 0, a, b, kAzul);
    linha(box, 0, 0, w.x, w.y, kVermelho);
    s.resultado->setText(QString::fromStdString(FormatarComplexoEspacado(w.x, w.y)));
  });
}

// --- dragging ---------------------------------------------------------------------------------------

void Form12::premirUm(Unaria op, int botao, float x, float y) {
  if (botao != toolkit::mouse::kLeft) return;
  const double a = ParteRealZ1, b = ParteImaginariaZ1;
  if (!(std::abs(x - a) < 0.05 && std::abs(y - b) < 0.05)) return;
  PictureBox& box = picture(separador(op).janela);
  auto traco = [&box](double x1, double y1, double x2, double y2) {
    semFalhar([&] { linha(box, x1, y1, x2, y2, kBranco); });
  };
  auto marca = [&box](double px, double py) { semFalhar([&] { ponto(box, px, py, kBranco); }); };

  box.setDrawWidth(5);
  box.setDrawStyle(PenStyle::Solid);
  if (op == Unaria::Modulo) {
    traco(0, 0, a, b);
    traco(a, b, a, 0);
    traco(a, b, 0, b);
    semFalhar([&] {
      clsEquation equacao;
      CalcularArgumento(equacao, a, b);
    });
    semFalhar([&] { circulo(box, RaioDoArco, kBranco); });
    marca(a, b);
    box.setDrawWidth(1);
    ModoDeArrasto = modoDe(op);
    azul_.naOrigem();
    box.setDrawMode(DrawMode::Xor);
    return;
  }
  const Companheiro w = companheiro(op, a, b);
  traco(0, 0, a, b);
  traco(0, 0, w.x, w.y);
  traco(a, b, a, 0);
  traco(a, b, 0, b);
  traco(w.x, w.y, w.x, 0);
  traco(w.x, w.y, 0, w.y);
  marca(a, b);
  marca(w.x, w.y);
  box.setDrawWidth(1);
  azul_.naOrigem();
  vermelha_.naOrigem();
  box.setDrawMode(DrawMode::Xor);
  ModoDeArrasto = modoDe(op);
}

void Form12::moverUm(Unaria op, int botoes, float x, float y) {
  if (botoes != toolkit::mouse::kLeft || ModoDeArrasto != modoDe(op)) return;
  Separador& s = separador(op);
  PictureBox& box = picture(s.janela);
  auto banda = [&box](const Banda& bd) {
    semFalhar([&] { linha(box, bd.inicioX, bd.inicioY, bd.fimX, bd.fimY); });
  };
  box.setDrawMode(DrawMode::Invert);
  box.setDrawStyle(PenStyle::Solid);
  banda(azul_);
  azul_.fimX = x;
  azul_.fimY = y;
  banda(azul_);
  if (op == Unaria::Modulo) {
    // The arc of the argument at the press: the same at every move, so it
    // comes and goes.
    semFalhar([&] { arco(box, RaioDoArco, kAzul, 0, Argumento); });
    s.a->setText(quatroCasas(x));
    s.b->setText(quatroCasas(y));
    semFalhar([&] { Label28_->setText(quatroCasas(modulo(x, y))); });
    return;
  }
  const Companheiro w = companheiro(op, x, y);
  banda(vermelha_);
  vermelha_.fimX = static_cast<float>(w.x);
  vermelha_.fimY = static_cast<float>(w.y);
  banda(vermelha_);
}

void Form12::largarUm(Unaria op, int botao, float x, float y) {
  if (botao != toolkit::mouse::kLeft) return;
  Separador& s = separador(op);
  PictureBox& box = picture(s.janela);
  const bool arrastava = ModoDeArrasto == modoDe(op);
  const double X = x, Y = y;
  auto traco = [&box](double x1, double y1, double x2, double y2, int cor) {
    semFalhar([&] { linha(box, x1, y1, x2, y2, cor); });
  };
  auto tracoDaCaneta = [&box](double x1, double y1, double x2, double y2) {
    semFalhar([&] { linha(box, x1, y1, x2, y2); });
  };
  auto marca = [&box](double px, double py, int cor) { semFalhar([&] { ponto(box, px, py, cor); }); };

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
    if (arrastava) {
      box.setDrawMode(DrawMode::Copy);
      box.setDrawStyle(PenStyle::Solid);
      box.setDrawWidth(1);
      traco(X, Y, 0, 0, kAzul);
      semFalhar([&] { arco(box, RaioDoArco, kAzul, 0, Argumento); });
      box.setDrawStyle(PenStyle::Dot);
      tracoDaCaneta(X, Y, X, 0);
      tracoDaCaneta(X, Y, 0, Y);
      box.setDrawWidth(5);
      marca(X, Y, kAzul);
      box.setDrawWidth(1);
    }
    escreverModulo();
    ModoDeArrasto = 0;
    plane::RedesenharEixos(janela(s.janela));
    return;
  }

  if (arrastava) {
    const Companheiro w = companheiro(op, X, Y);
    box.setDrawMode(DrawMode::Copy);
    box.setDrawStyle(PenStyle::Solid);
    box.setDrawWidth(1);
    tracoDaCaneta(azul_.inicioX, azul_.inicioY, azul_.fimX, azul_.fimY);
    traco(0, 0, X, Y, kAzul);
    tracoDaCaneta(vermelha_.inicioX, vermelha_.inicioY, vermelha_.fimX, vermelha_.fimY);
    traco(0, 0, w.x, w.y, kVermelho);
    box.setDrawStyle(PenStyle::Dot);
    tracoDaCaneta(X, Y, X, 0);
    tracoDaCaneta(X, Y, 0, Y);
    tracoDaCaneta(w.x, w.y, w.x, 0);
    tracoDaCaneta(w.x, w.y, 0, w.y);
    box.setDrawWidth(5);
    marca(X, Y, kAzul);
    marca(w.x, w.y, kVermelho);
    box.setDrawWidth(1);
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
  const Companheiro w = companheiro(op, a, b);
  semFalhar([&] { s.resultado->setText(QString::fromStdString(FormatarComplexoEspacado(w.x, w.y))); });
}

}  // namespace tarvelos::pages::basics
