// Exercise 11 of the division page: q = z1 / z2, at once ("Dados", "Calcular") or
// built in five steps: z1 and z2; the segment from 1 to z2; the line from z1
// through q; the line from the origin through q; q itself. The triangle 0, q, z1
// is similar to the triangle 0, 1, z2, so the two lines meet at q.
//
// Steps 2 to 5 read no box: they use the numbers stored last, which another
// exercise of the page may have replaced. When those make no quotient (a zero
// divisor, or arithmetic beyond double precision) the steps draw and write
// nothing, and say nothing.

#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "interpreter/arithmetic.h"
#include "pages/common/exercise.h"
#include "pages/common/results.h"
#include "pages/powers_division_roots/form3.h"
#include "plane/fitting.h"
#include "plane/numbers.h"
#include "toolkit/palette.h"

namespace tarvelos::pages {

namespace {

using plane::Parte;

bool finito(NumeroComplexo z) { return std::isfinite(z.real) && std::isfinite(z.imag); }

// The construction lines of steps 2 to 4: one pixel, dotted, black.
void linhaDaConstrucao(toolkit::PictureBox& box, NumeroComplexo de, NumeroComplexo ate) {
  if (!finito(de) || !finito(ate)) return;
  box.setDrawStyle(toolkit::PenStyle::Dot);
  box.setDrawWidth(1);
  box.setForeColour(toolkit::paletteColour(0));
  box.line(de.real, de.imag, ate.real, ate.imag);
}

// The point 2 units beyond `q` on the line from `p` through `q`. When p and q
// coincide the line has no direction and the point stays at the origin.
NumeroComplexo doisAlemDe(NumeroComplexo p, NumeroComplexo q) {
  NumeroComplexo e{0, 0};
  if (p.real == q.real) {
    if (q.imag > p.imag) e = {p.real, q.imag + 2};
    if (q.imag < p.imag) e = {p.real, q.imag - 2};
  } else if (p.imag == q.imag) {
    if (q.real > p.real) e = {q.real + 2, p.imag};
    if (q.real < p.real) e = {q.real - 2, p.imag};
  } else {
    const double theta = std::atan((q.imag - p.imag) / (q.real - p.real));
    if (p.real < q.real) e = {q.real + 2 * std::cos(theta), q.imag + 2 * std::sin(theta)};
    if (p.real > q.real) e = {q.real - 2 * std::cos(theta), q.imag - 2 * std::sin(theta)};
  }
  return e;
}

}  // namespace

std::optional<NumeroComplexo> Form3::quocienteGuardado() const {
  const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
  const double m = c * c + d * d;
  if (m == 0 || !std::isfinite(m)) return std::nullopt;
  const NumeroComplexo q{(a * c + b * d) / m, (b * c - a * d) / m};
  if (!finito(q)) return std::nullopt;
  return q;
}

void Form3::lerDividendoEDivisor(Execucao& ex) {
  esvaziar(Resultado4);
  plane::ReporJanela(*janela_);
  ex.prepararCaixas({{Zcinco, QStringLiteral("Deve escrever um número complexo para dividendo.")},
                     {Zseis, QStringLiteral("Deve escrever um número complexo para divisor.")}},
                    AposAviso::EsvaziarEFocar);
  ex.lerComplexo(Zcinco, ParteRealZ1, ParteImaginariaZ1);
  ex.lerComplexo(Zseis, ParteRealZ2, ParteImaginariaZ2);
  const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
  if (a == 0 && b == 0)
    ex.avisar(QStringLiteral("O número complexo para dividendo deve ter a<>0 e b<>0."), Zcinco,
              AposAviso::EsvaziarEFocar);
  if (c == 0 && d == 0)
    ex.avisar(QStringLiteral("O número complexo para divisor deve ter c<>0 e d<>0."), Zseis,
              AposAviso::EsvaziarEFocar);

  // Here the arithmetic's faults end in the error box.
  const double m = checkedResult(checkedResult(c * c) + checkedResult(d * d));
  const double X = checkedDivide(checkedResult(checkedResult(a * c) + checkedResult(b * d)), m);
  const double Y = checkedDivide(checkedResult(checkedResult(b * c) - checkedResult(a * d)), m);
  plane::AjustarJanela(*janela_, plane::maiorAbsoluto({a, b, c, d, X, Y}));
}

void Form3::desenharDividendoEDivisor(bool projeccoes) {
  const double a = ParteRealZ1, b = ParteImaginariaZ1, c = ParteRealZ2, d = ParteImaginariaZ2;
  toolkit::PictureBox& box = *Picture1;
  if (projeccoes) {
    plane::desenharProjeccoes(box, a, b, 9);
    plane::desenharProjeccoes(box, c, d, 10);
  }
  plane::desenharPonto(box, a, b, 9);
  plane::desenharPonto(box, c, d, 10);
  plane::desenharVector(box, a, b, 9);
  plane::desenharVector(box, c, d, 10);
}

void Form3::Dados11() {
  executarExercicio(11, avisoNumerosTarvelos(), [&](Execucao& ex, bool calcular) {
    lerDividendoEDivisor(ex);
    desenharDividendoEDivisor(true);
    if (calcular) {
      const NumeroComplexo q = *quocienteGuardado();
      plane::DesenharComplexo(*Picture1, q.real, q.imag, 12, {Parte::Projeccoes, Parte::Ponto, Parte::Vector});
      TextoResultado = escreverArredondado(Resultado4, q, ParteRealResultado, ParteImaginariaResultado);
    }
  });
}

void Form3::Div1() {
  executar(avisoNumerosTarvelos(), [&](Execucao& ex) {
    lerDividendoEDivisor(ex);
    desenharDividendoEDivisor(false);
    passos_.avancar(1);
  });
}

void Form3::Div2() {
  if (quocienteGuardado())
    linhaDaConstrucao(*Picture1, {1, 0}, {ParteRealZ2, ParteImaginariaZ2});
  passos_.avancar(2);
}

void Form3::Div3() {
  if (const auto q = quocienteGuardado()) {
    const NumeroComplexo z1{ParteRealZ1, ParteImaginariaZ1};
    linhaDaConstrucao(*Picture1, z1, doisAlemDe(z1, *q));
  }
  passos_.avancar(3);
}

void Form3::Div4() {
  if (const auto q = quocienteGuardado()) linhaDaConstrucao(*Picture1, {0, 0}, doisAlemDe({0, 0}, *q));
  passos_.avancar(4);
}

void Form3::Div5() {
  if (const auto q = quocienteGuardado()) {
    plane::desenharPonto(*Picture1, q->real, q->imag, 12);
    plane::desenharVector(*Picture1, q->real, q->imag, 12);
    TextoResultado = escreverArredondado(Resultado4, *q, ParteRealResultado, ParteImaginariaResultado);
  }
  passos_.avancar(5);
}

}  // namespace tarvelos::pages
