#pragma once
// The pictures of the basic notions page, drawn by the program itself: the
// markers of "Definir i", the small formula captions beside the boxes, the
// explanation panel of each tab, the panel of each step of "Definir i" and the
// picture of the "Efectuar" buttons.

#include <QPixmap>

namespace tarvelos::pages::basics {

// 16 x 16 pixels, a figure 8 pixels across in the middle, transparent around it.
enum class Marcador { DiscoVermelho, AnelVermelho, DiscoAzul, DiscoVerde, DiscoPreto };
QPixmap marcador(Marcador tipo);

// The formula captions: "z =", "z₁ =", "z₂ =", "z₁ − z₂ =", "z₁ × z₂ =" and the
// fraction z₁ over z₂ followed by "=".
enum class Legenda { Z, Z1, Z2, Diferenca, Produto, Quociente };
QPixmap legenda(Legenda tipo);

// The size of every panel: 5055 x 5235 twips.
inline constexpr int kLarguraDoPainel = 337;
inline constexpr int kAlturaDoPainel = 349;

// The explanation panel ImageA(k), k = 0..6 (0 "Adição", 1 "Subtracção",
// 2 "Multiplicação", 3 "Divisão", 4 "Módulo e argumento", 5 "Simétrico",
// 6 "Conjugado").
QPixmap painelDeExplicacao(int k);

// The panel ImageB(k) of step k + 1 of "Definir i", k = 0..7.
QPixmap painelDoPasso(int k);

// "Efectuar": a vector and its tip on a small pair of axes.
QPixmap imagemEfectuar();

}  // namespace tarvelos::pages::basics
