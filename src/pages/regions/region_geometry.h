#pragma once
// The plane geometry of the regions: where a boundary meets the window square
// -12..12 and which polygon of the square a condition fills. Plain arithmetic in
// plane units; the pages turn the polygons into pixels and paint them.

#include <optional>
#include <vector>

namespace tarvelos::pages::regioes {

struct Ponto {
  double x = 0;
  double y = 0;
  bool operator==(const Ponto&) const = default;
};

using Poligono = std::vector<Ponto>;

inline constexpr double kLado = 12;  // the window square is -12..12 both ways

// The whole window square, corners from the upper left going clockwise.
Poligono quadrado();

// --- condition type 2: the perpendicular bisector of z1 z2 -----------------------

struct Mediatriz {
  // The boundary segment inside the window square, first crossing to second.
  Ponto de;
  Ponto ate;
  // The two pieces of the square that it cuts.
  Poligono pecaDeZ1;  // the points nearer to z1
  Poligono pecaDeZ2;
};

// The bisector of two distinct points with different imaginary parts (the
// vertical bisector is the page's simpler case). Its crossings with the square's
// sides are tried in pairs in the order (T, L), (L, R), (L, B), (T, B), (T, R),
// (R, B); the last pair of two distinct crossings is the boundary. Nothing when
// no such pair exists.
std::optional<Mediatriz> cortarPelaMediatriz(Ponto z1, Ponto z2);

// --- condition types 3 and 4: half-planes -----------------------------------------

// The part of the square on one side of the line x = c (`vertical`) or y = c:
// the side of the larger values when `maior`. The polygon is built on the line
// and the square's far side; a line beyond the square gives the whole square
// when all of it lies on that side, and nothing when none of it does.
Poligono semiPlano(bool vertical, double c, bool maior);

// --- condition type 5: the angular sector -----------------------------------------

enum class Aresta { Direita, Cima, Esquerda, Baixo, Nenhuma };

struct Saida {
  Ponto ponto;    // the first walk point outside the square
  Aresta aresta;  // the side of the square that the ray crossed to reach it
};

// Which ray of the sector a walk is for: when a ray leaves exactly through a
// corner, the first ray counts the side that follows the corner going
// counterclockwise, the second the side before it, so that the thin sector
// between them stays thin.
enum class Raio { Primeiro, Segundo };

// Walks from z1 in the direction theta in steps of 0.1 until a point lies
// outside the square. z1 must lie in the square.
Saida sairDoQuadrado(Ponto z1, double theta, Raio raio);

// The polygon of the sector swept counterclockwise from the exit e1 to the exit
// e2, by the twenty tests in their order (the last that holds decides): z1, e1,
// the corners between them, e2. Empty when no test holds.
Poligono poligonoDoSector(Ponto z1, const Saida& e1, const Saida& e2);

// Whether theta2 - theta1 is a whole positive multiple of a full turn, within
// the precision of the arithmetic: then the two rays are one and the sector is
// every direction.
bool voltaCompleta(double theta1, double theta2);

}  // namespace tarvelos::pages::regioes
