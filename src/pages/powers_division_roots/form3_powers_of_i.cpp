// Exercise 10 of the division page: z divided by i, i², i³ or i⁴. "Dados" draws z
// on a fresh plane; each picture button reads z, draws z and the quotient over
// whatever the window shows (its view only ever grows) and writes the quotient.

#include <QLabel>
#include <QLineEdit>

#include "pages/common/exercise.h"
#include "pages/common/results.h"
#include "pages/powers_division_roots/form3.h"
#include "plane/fitting.h"
#include "plane/numbers.h"
#include "toolkit/palette.h"

namespace tarvelos::pages {

namespace {

using plane::Parte;

// The text of the buttons for i and i⁴: both parts always written.
QString textoComAsDuasPartes(NumeroComplexo w) {
  QString t = textoDoNumero(w.real);
  if (w.imag >= 0) t += QStringLiteral("+");
  return t + textoDoNumero(w.imag) + QStringLiteral("i");
}

}  // namespace

void Form3::lerZquatro(Execucao& ex) {
  ex.prepararCaixas({Zquatro}, QStringLiteral("Deve escrever um número complexo."), AposAviso::EsvaziarEFocar);
  const NumeroComplexo z = ex.lerComplexo(Zquatro, ParteRealZ1, ParteImaginariaZ1);
  if (z.real == 0 && z.imag == 0)
    ex.avisar(QStringLiteral("O número complexo deve ter a<>0 e b<>0."), Zquatro,
              AposAviso::EsvaziarEFocar);
  // Every quotient has the same sizes of parts as z.
  plane::AjustarJanela(*janela_, plane::maiorAbsoluto({z.real, z.imag}));
}

void Form3::Dados10() {
  executar(avisoNumerosTarvelos(), [&](Execucao& ex) {
    esvaziar(Resultado3);
    plane::ReporJanela(*janela_);
    lerZquatro(ex);
    plane::DesenharComplexo(*Picture1, ParteRealZ1, ParteImaginariaZ1, 9,
                            {Parte::Ponto, Parte::Vector, Parte::Projeccoes});
  });
}

void Form3::DividirPorPotenciaDeI(int k) {
  executar(avisoNumerosTarvelos(), [&](Execucao& ex) {
    lerZquatro(ex);
    const double a = ParteRealZ1, b = ParteImaginariaZ1;

    toolkit::PictureBox& box = *Picture1;
    // z / i^k: i^-1 = -i, i^-2 = -1, i^-3 = i, i^-4 = 1.
    const NumeroComplexo w = k == 1   ? NumeroComplexo{b, -a}
                             : k == 2 ? NumeroComplexo{-a, -b}
                             : k == 3 ? NumeroComplexo{-b, a}
                                      : NumeroComplexo{a, b};
    switch (k) {
      case 1:
        plane::DesenharComplexo(box, a, b, 9, {Parte::Ponto, Parte::Vector, Parte::Projeccoes});
        plane::DesenharComplexo(box, w.real, w.imag, 12, {Parte::Ponto, Parte::Vector, Parte::Projeccoes});
        break;
      case 2:
      case 3:
        plane::desenharPonto(box, a, b, 9);
        plane::desenharPonto(box, w.real, w.imag, 12);
        plane::desenharVector(box, a, b, 9);
        plane::desenharVector(box, w.real, w.imag, 12);
        plane::desenharProjeccoes(box, a, b, 9);
        plane::desenharProjeccoes(box, w.real, w.imag, 12);
        break;
      default:
        // The quotient is z itself: a smaller red dot inside the blue one and a thin
        // red vector over the blue, both vectors drawn in the pen's present style
        // (the thin one shows dotted after a drawing that ended dotted).
        plane::desenharPonto(box, a, b, 9);
        plane::desenharPonto(box, a, b, 12, 4);
        box.setDrawWidth(2);
        box.line(0, 0, a, b, toolkit::paletteColour(9));
        box.setDrawWidth(1);
        box.line(0, 0, a, b, toolkit::paletteColour(12));
        plane::desenharProjeccoes(box, a, b, 12);
        break;
    }

    const NumeroComplexo r = arredondar(w);
    ParteRealResultado = r.real;
    ParteImaginariaResultado = r.imag;
    if (k == 2 || k == 3) {
      TextoResultado = formatarComplexo(r);
      escrever(Resultado3, TextoResultado);
    } else {
      escrever(Resultado3, textoComAsDuasPartes(r));
    }
  });
}

}  // namespace tarvelos::pages
