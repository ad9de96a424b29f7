#pragma once
// The pictures of the regions pages: the pattern samples of the pattern list and
// the pictures of the option buttons.

#include <QPixmap>
#include <QString>

namespace tarvelos::pages::regioes {

// A 100 by 20 sample of hatch style 0 to 5.
QPixmap amostraDoPadrao(int estilo);
// A 100 by 20 box holding a word ("Opaco", "Nenhuma").
QPixmap amostraComPalavra(const QString& palavra);

QPixmap padraoDaTextura();  // "Padrão da textura": a hatched square
QPixmap corDoGrafico();     // "Cor do gráfico": a pen over colour spots
QPixmap corDoFundo();       // "Cor do fundo ": a coloured sheet

}  // namespace tarvelos::pages::regioes
