// The start page's three pictures: the sum page with a sum drawn, the
// trigonometric form page with a product drawn, and "REGIÕES 2" with a region
// cut out by two conditions. Each is the whole window shrunk to its place on
// the start page (371 x 301, 336 x 266 and 337 x 261 pixels).

#include "cena.h"

namespace tarvelos::capturas {
namespace {

QImage naCapa(const QImage& janela, int largura, int altura) {
  return janela.scaled(largura, altura, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

CENA("capa-soma") {
  Pagina soma("Form4");
  soma.premir("Continuar14");  // the parallelogram rule, with the page's own numbers
  return naCapa(soma.inteira(), 371, 301);
}

CENA("capa-trigonometrica") {
  Pagina trig("Form11");
  trig.escolherSeparador("Produto");
  trig.premir("Continuar23");
  return naCapa(trig.inteira(), 336, 266);
}

CENA("capa-regioes2") {
  Pagina regioes("Form13");
  regioes.premir("Command3");  // |z - (2-3i)| <= 4
  regioes.premir("Command6");
  regioes.escrever("Zseis", "0");
  regioes.premir("Command16");  // Re(z - (2-3i)) > 0
  regioes.escolherNaLista("ImageCombo1", 4);
  regioes.premir("Command14");
  return naCapa(regioes.inteira(), 337, 261);
}

}  // namespace tarvelos::capturas
