#pragma once
// Writing results into the exercises' result controls (labels or text boxes),
// and the "Apagar" of the exercise pages.

#include <QString>
#include <initializer_list>

#include "interpreter/reading.h"
#include "plane/plane_window.h"

class QWidget;

namespace tarvelos::pages {

// Writes a text into a result control, whether a label or a text box.
void escrever(QWidget* controlo, const QString& texto);
void esvaziar(QWidget* controlo);
QString texto(const QWidget* controlo);

// The parts rounded to `casas` places, ties to even, a negative zero made 0.
NumeroComplexo arredondar(NumeroComplexo z, int casas = 4);

// `FormatarComplexo` of parts already rounded.
QString formatarComplexo(NumeroComplexo arredondado);

// A result as the pages keep it: its parts rounded to `casas` places into
// `parteReal` and `parteImaginaria`, and their text written into the control;
// returns the text.
QString escreverArredondado(QWidget* controlo, NumeroComplexo z, double& parteReal, double& parteImaginaria,
                            int casas = 4);

// The number text of a value.
QString textoDoNumero(double valor);

// "Apagar" of the sum, product, powers, division and roots pages: clears the
// drawing window, back to -12..12 and the bare plane, and empties the result
// controls of the pressed button's frame. Nothing else changes.
void apagar(plane::PlaneWindow& janela, std::initializer_list<QWidget*> resultados);

}  // namespace tarvelos::pages
