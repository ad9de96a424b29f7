#pragma once
// What the handler files of the tabs of one and of two numbers share.

#include <QLineEdit>
#include <QString>

#include "interpreter/arithmetic.h"
#include "interpreter/reading.h"
#include "pages/common/results.h"

namespace tarvelos::pages::basics {

// The palette colours of the figures.
inline constexpr int kAzul = 9;
inline constexpr int kVerde = 10;
inline constexpr int kVermelho = 12;
inline constexpr int kRosa = 13;
inline constexpr int kBranco = 15;

inline bool vazia(const QLineEdit* caixa) { return isBlankText(caixa->text().toStdString()); }

// A number as the boxes show it while the tip is dragged.
inline QString quatroCasas(double v) { return textoDoNumero(roundHalfEven(v, 4)); }

}  // namespace tarvelos::pages::basics
