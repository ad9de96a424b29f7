/*
 * Unit tests for the regions page's geometry and number reading. They cover the bisector cutting
 * the square -12..12 into the pieces of each point, half-plane polygons, where a ray leaves the
 * square, the sector polygon built from two such exits, the whole-turn test, and reading numbers
 * from box text. Two local helpers, dentro (point in polygon) and parte (share of the square
 * covered), judge the polygons without drawing them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pages/regions/number_checks.h"
#include "pages/regions/region_geometry.h"

namespace {

using namespace tarvelos::pages::regioes;
constexpr double pi = std::numbers::pi;

// Whether a point lies inside a polygon by the odd-even rule.
bool dentro(const Poligono& p, Ponto q) {
  bool in = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    if ((p[i].y > q.y) != (p[j].y > q.y) &&
        q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
      in = !in;
  }
  return in;
}

// The share of a grid over the square -12..12 that the polygon covers.
double parte(const Poligono& p) {
  if (p.empty()) return 0;
  int n = 0, total = 0;
  for (double y = -11.95; y < 12; y += 0.1)
    for (double x = -11.95; x < 12; x += 0.1, ++total)
      if (dentro(p, {x, y})) ++n;
  return static_cast<double>(n) / total;
}

void expectNear(Ponto p, Ponto q, double tol = 1e-9) {
  EXPECT_NEAR(p.x, q.x, tol);
  EXPECT_NEAR(p.y, q.y, tol);
}

// --- bisector --------------------------------------------------------------------------

TEST(Bisector, TheDefaultConditionCrossesLeftAndRight) {
  // Midpoint -1-0.5i and direction (8, -11) give y = (8x + 2.5)/11. That is -93.5/11 = -8.5 at x =
  // -12 and 98.5/11 = 197/22 at x = 12.
  const auto m = cortarPelaMediatriz({-5, 5}, {3, -6});
  ASSERT_TRUE(m);
  expectNear(m->de, {-12, -8.5});
  expectNear(m->ate, {12, 197.0 / 22});
  EXPECT_TRUE(dentro(m->pecaDeZ1, {-5, 5})) << "the upper piece holds z1";
  EXPECT_TRUE(dentro(m->pecaDeZ2, {3, -6}));
  EXPECT_TRUE(dentro(m->pecaDeZ1, {-11, 11}));
  EXPECT_TRUE(dentro(m->pecaDeZ2, {11, -11}));

  // Swapping the points swaps the pieces.
  const auto trocado = cortarPelaMediatriz({3, -6}, {-5, 5});
  ASSERT_TRUE(trocado);
  EXPECT_TRUE(dentro(trocado->pecaDeZ1, {11, -11})) << "exchanged, z1's piece is the lower one";
}

TEST(Bisector, EqualRealPartsGiveAHorizontalLine) {
  // The midpoint's y is -1, and the piece of z1 above it covers (12 + 1)/24 = 13/24 of the square.
  const auto m = cortarPelaMediatriz({2, 3}, {2, -5});
  ASSERT_TRUE(m);
  expectNear(m->de, {-12, -1});
  expectNear(m->ate, {12, -1});
  EXPECT_TRUE(dentro(m->pecaDeZ1, {0, 5}));
  EXPECT_NEAR(parte(m->pecaDeZ1), 13.0 / 24, 0.01);
}

TEST(Bisector, ThroughACornerTakesTwoDistinctCrossings) {
  // y = 6 + x/2 meets the square at (-12, 0) and at its corner (12, 12).
  const auto m = cortarPelaMediatriz({1, 4}, {-1, 8});
  ASSERT_TRUE(m);
  // The crossing at the corner must not be taken for both ends.
  EXPECT_FALSE(m->de == m->ate);
  expectNear(m->de, {-12, 0});
  expectNear(m->ate, {12, 12});
  // z1 lies below the line: its side is the lower three quarters of the square.
  EXPECT_TRUE(dentro(m->pecaDeZ1, {1, 4}));
  EXPECT_TRUE(dentro(m->pecaDeZ2, {-1, 8}));
  EXPECT_NEAR(parte(m->pecaDeZ1), 0.75, 0.01);
  EXPECT_NEAR(parte(m->pecaDeZ2), 0.25, 0.01);

  // The same through the lower right corner, from the other side.
  const auto n = cortarPelaMediatriz({-1, -8}, {1, -4});
  ASSERT_TRUE(n);
  EXPECT_FALSE(n->de == n->ate);
  EXPECT_NEAR(parte(n->pecaDeZ1), 0.25, 0.01);
  EXPECT_NEAR(parte(n->pecaDeZ2), 0.75, 0.01);
}

// --- half-planes -------------------------------------------------------------------------

TEST(HalfPlane, SidesOfTheLineAndLinesBeyondTheSquare) {
  // vertical means the line x = c, otherwise y = c. maior picks the greater side, and inside is
  // checked only when share > 0.
  struct Case {
    bool vertical;
    double c;
    bool maior;
    double share;
    Ponto inside;
  };
  // For example, x = 6 with "<" covers (6 + 12)/24 = 18/24, and y = 1 with ">" covers (12 - 1)/24
  // = 11/24.
  const Case cases[] = {
      {true, 6, false, 18.0 / 24, {0, 0}},     // type 3, "<": left of x = 6
      {true, 6, true, 6.0 / 24, {9, 0}},       // ">": right of it
      {false, 1, true, 11.0 / 24, {0, 5}},     // type 4, ">": above y = 1
      {false, 1, false, 13.0 / 24, {0, -5}},   // "<": below it
      {true, 12, false, 1, {11.9, 11.9}},      // the line on the edge: all of it, or nothing
      {true, 12, true, 0, {}},
      {true, 12.5, false, 1, {11.9, 0}},       // beyond the square: all or nothing, never the band
      {true, 12.5, true, 0, {}},
      {false, -13, true, 1, {0, -11.9}},
      {false, -13, false, 0, {}},
      {true, 1e10, false, 1, {0, 0}},
      {false, -1e10, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.vertical ? "x = " : "y = ") << c.c << (c.maior ? " >" : " <"));
    const Poligono p = semiPlano(c.vertical, c.c, c.maior);
    EXPECT_NEAR(parte(p), c.share, 0.01);
    if (c.share > 0) {
      EXPECT_TRUE(dentro(p, c.inside));
    }
    // Every vertex stays in the square, so lines beyond it give the whole square or nothing, never
    // the band.
    for (const Ponto& v : p) {
      EXPECT_LE(std::abs(v.x), 12);
      EXPECT_LE(std::abs(v.y), 12);
    }
  }
}

// --- sector ---------------------------------------------------------------------------------

Poligono sector(Ponto z1, double t1, double t2) {
  return poligonoDoSector(z1, sairDoQuadrado(z1, t1, Raio::Primeiro), sairDoQuadrado(z1, t2, Raio::Segundo));
}

TEST(Sector, TheWalkStopsAtTheFirstPointOutside) {
  // Along 5pi/6 from 2-3i, x = -12 is reached at y ≈ 5.08. The walk stops a little past the edge,
  // at x ≈ -12.03.
  const Saida e1 = sairDoQuadrado({2, -3}, 5 * pi / 6, Raio::Primeiro);
  EXPECT_NEAR(e1.ponto.x, -12.03, 0.01);
  EXPECT_NEAR(e1.ponto.y, 5.1, 0.01);
  EXPECT_EQ(e1.aresta, Aresta::Esquerda);
  // Along 7pi/6, y is about -11.1 when x passes -12, still above the bottom, so the exit is on the
  // left side.
  const Saida e2 = sairDoQuadrado({2, -3}, 7 * pi / 6, Raio::Segundo);
  EXPECT_NEAR(e2.ponto.x, -12.03, 0.01);
  EXPECT_NEAR(e2.ponto.y, -11.1, 0.01);
  EXPECT_EQ(e2.aresta, Aresta::Esquerda) << "it crosses the left side, not the bottom";

  // A ray along the diagonal leaves just past the corner, at about 12.05.
  const Saida canto = sairDoQuadrado({-11, -11}, pi / 4, Raio::Primeiro);
  EXPECT_NEAR(canto.ponto.x, 12.05, 0.01);
  EXPECT_NEAR(canto.ponto.y, 12.05, 0.01);
}

TEST(Sector, PolygonsOfTheTwentyTests) {
  struct Case {
    const char* what;
    Ponto z1;
    double t1, t2;
    // share -1 skips the area check, and vertices 0 skips the vertex count.
    size_t vertices;  // 0: not counted
    double share;
    Ponto inside;
  };
  const Case cases[] = {
      {"the defaults", {2, -3}, 5 * pi / 6, 7 * pi / 6, 3, -1, {-8, -3}},
      {"the upper right quarter", {0, 0}, 0, pi / 2, 4, 0.25, {6, 6}},
      {"a thin triangle to the right", {0, 0}, -0.1, 0.1, 3, -1, {11, 0}},
      {"all but that triangle", {0, 0}, 0.1, 2 * pi - 0.1, 7, -1, {-6, 0}},
      {"a thin triangle to the left", {0, 0}, pi - 0.1, pi + 0.1, 3, -1, {-11, 0}},
      {"all but the left one", {0, 0}, pi + 0.1, 3 * pi - 0.1, 7, -1, {6, 0}},
      {"a turn and a quarter counts as a quarter", {0, 0}, 0, 2 * pi + pi / 2, 4, 0.25, {6, 6}},
      {"a ray through a corner", {0, 0}, pi / 4, pi / 2, 0, 0.125, {3, 6}},
      {"from the left side down to the bottom", {0, 0}, pi, 3 * pi / 2, 4, 0.25, {-6, -6}},
      {"from the bottom round to the top", {0, 0}, -pi / 2, pi / 2, 5, 0.5, {6, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Poligono p = sector(c.z1, c.t1, c.t2);
    ASSERT_FALSE(p.empty());
    if (c.vertices) {
      EXPECT_EQ(p.size(), c.vertices);
    }
    // The first vertex is always the apex z1.
    expectNear(p.front(), c.z1);
    if (c.share >= 0) {
      EXPECT_NEAR(parte(p), c.share, 0.01);
    }
    EXPECT_TRUE(dentro(p, c.inside));
  }
  // The defaults cover the sector between the rays and nothing of the corner.
  const Poligono d = sector({2, -3}, 5 * pi / 6, 7 * pi / 6);
  EXPECT_FALSE(dentro(d, {-11, -11.8}));
  EXPECT_FALSE(dentro(d, {-8, 6}));
}

TEST(Sector, RaysLeavingNearACornerKeepTheirThinSector) {
  // 0.76 lies just under pi/4 and leaves through the right side, while 0.81 leaves through the
  // top. The polygon must turn through the corner (12, 12) to keep the thin sector between them.
  const Saida e1 = sairDoQuadrado({0, 0}, 0.76, Raio::Primeiro);
  const Saida e2 = sairDoQuadrado({0, 0}, 0.81, Raio::Segundo);
  EXPECT_EQ(e1.aresta, Aresta::Direita);
  EXPECT_EQ(e2.aresta, Aresta::Cima);
  const Poligono p = poligonoDoSector({0, 0}, e1, e2);
  EXPECT_LT(parte(p), 0.02);
  EXPECT_TRUE(dentro(p, {10.5, 10.5}));
  EXPECT_FALSE(dentro(p, {-6, 0}));
}

// By these cases, the result is true only when t2 exceeds t1 by a whole number of turns. Being
// just short of a turn, equal, or reversed gives false.
TEST(Sector, AWholeNumberOfTurnsIsEveryDirection) {
  EXPECT_TRUE(voltaCompleta(0, 2 * pi));
  EXPECT_TRUE(voltaCompleta(0.3, 0.3 + 2 * pi));
  EXPECT_TRUE(voltaCompleta(-1, -1 + 6 * pi));
  EXPECT_FALSE(voltaCompleta(0, 2 * pi - 0.001));
  EXPECT_FALSE(voltaCompleta(0, pi / 2));
  EXPECT_FALSE(voltaCompleta(1, 1));
  EXPECT_FALSE(voltaCompleta(2 * pi, 0));
}

// --- numbers straight from a box -------------------------------------------------------

TEST(NumberTexts, PlainNumbersAndLeadingNumbers) {
  // numeroSimples takes spaces, a sign, a leading or trailing point and an exponent written e or
  // D. It refuses empty text, names, complex numbers, a bare exponent, doubled signs, inner spaces
  // and a lone point. 1e999 is read as infinity, not refused.
  EXPECT_EQ(numeroSimples(" 4 "), 4.0);
  EXPECT_EQ(numeroSimples("-3"), -3.0);
  EXPECT_EQ(numeroSimples("+0.5"), 0.5);
  EXPECT_EQ(numeroSimples(".5"), 0.5);
  EXPECT_EQ(numeroSimples("1e3"), 1000.0);
  EXPECT_EQ(numeroSimples("2D2"), 200.0);
  EXPECT_EQ(numeroSimples("4."), 4.0);
  for (const char* no : {"", " ", "abc", "2pi", "2+3i", "1e", "--1", "4 4", "."})
    EXPECT_FALSE(numeroSimples(no).has_value()) << no;
  EXPECT_TRUE(std::isinf(*numeroSimples("1e999")));

  // numeroInicial reads the leading number and ignores the rest, giving 0 when there is none.
  EXPECT_EQ(numeroInicial("10"), 10);
  EXPECT_EQ(numeroInicial(" 15.5"), 15.5);
  EXPECT_EQ(numeroInicial("10abc"), 10);
  EXPECT_EQ(numeroInicial("abc"), 0);
  EXPECT_EQ(numeroInicial(""), 0);
}

}  // namespace
