#pragma once
// The small pictures on the exercise buttons, drawn by the program itself.

#include <QPixmap>

namespace tarvelos::pages {

QPixmap lapis();         // "Dados": a pencil
QPixmap traco();         // "Calcular": a stroke
QPixmap borracha();      // "Apagar": an eraser
QPixmap duasFolhas();    // "Copiar": two sheets
// The picture buttons that multiply or divide by a power of i: "i", "i²", "i³", "i⁴".
QPixmap potenciaDeI(int expoente);

}  // namespace tarvelos::pages
