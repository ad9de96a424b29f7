#pragma once
// Drawing one complex number: a point, its projections onto the axes, its vector.

#include <initializer_list>

#include "toolkit/picture_box.h"

namespace tarvelos::plane {

enum class Parte { Ponto, Projeccoes, Vector };

// A point of pen width 7 at (x, y).
void desenharPonto(toolkit::PictureBox& box, double x, double y, int colour, int width = 7);
// Dotted one-pixel lines from the point to both axes.
void desenharProjeccoes(toolkit::PictureBox& box, double x, double y, int colour);
// A solid line of pen width 2 from the origin to (x, y).
void desenharVector(toolkit::PictureBox& box, double x, double y, int colour, int width = 2);

// `DesenharComplexo`: the given parts of x + yi in palette colour `colour`, in the
// given order; the pen is left as the last part set it.
void DesenharComplexo(toolkit::PictureBox& box, double x, double y, int colour,
                      std::initializer_list<Parte> parts);

}  // namespace tarvelos::plane
