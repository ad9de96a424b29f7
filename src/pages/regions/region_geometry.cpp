#include "pages/regions/region_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace tarvelos::pages::regioes {

namespace {

constexpr double L = kLado;
const Ponto kCimaEsquerda{-L, L};
const Ponto kCimaDireita{L, L};
const Ponto kBaixoDireita{L, -L};
const Ponto kBaixoEsquerda{-L, -L};

// --- bisector ------------------------------------------------------------------------

// A crossing whose free coordinate lies on the side, the ends included. The
// rounding of the arithmetic may carry a crossing through a corner a hair past
// it; such a crossing still counts, at the corner.
struct Cruzamento {
  bool conta = false;
  Ponto ponto;
};

Cruzamento cruzamento(double livre, bool livreEmX, double fixa) {
  constexpr double kFolga = 1e-9;
  if (!std::isfinite(livre) || std::abs(livre) > L + kFolga) return {};
  const double v = std::clamp(livre, -L, L);
  return {true, livreEmX ? Ponto{v, fixa} : Ponto{fixa, v}};
}

// A vertex of a piece, and whether it is a corner of the square.
struct Vertice {
  Ponto ponto;
  bool canto;
};
using Peca = std::vector<Vertice>;

Poligono pontos(const Peca& peca) {
  Poligono p;
  for (const Vertice& v : peca) p.push_back(v.ponto);
  return p;
}

// |p - z1|^2 - |p - z2|^2: below zero nearer to z1, zero on the bisector.
double diferenca(Ponto p, Ponto z1, Ponto z2) {
  const auto d2 = [](Ponto a, Ponto b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); };
  return d2(p, z1) - d2(p, z2);
}

// The corner of the piece farthest from the bisector (a corner on it decides nothing).
std::optional<double> decisao(const Peca& peca, Ponto z1, Ponto z2) {
  double melhor = 0;
  for (const Vertice& v : peca)
    if (v.canto) {
      const double f = diferenca(v.ponto, z1, z2);
      if (std::abs(f) > std::abs(melhor)) melhor = f;
    }
  if (std::abs(melhor) < 1e-9) return std::nullopt;
  return melhor;
}

// --- sector ---------------------------------------------------------------------------

bool fora(Ponto p) { return p.x < -L || p.x > L || p.y < -L || p.y > L; }

int indice(Aresta a) { return static_cast<int>(a); }

// The side that the step from `dentro` to `p` actually crossed.
Aresta arestaCruzada(Ponto dentro, Ponto p, Raio raio) {
  const Aresta emX = p.x > L ? Aresta::Direita : p.x < -L ? Aresta::Esquerda : Aresta::Nenhuma;
  const Aresta emY = p.y > L ? Aresta::Cima : p.y < -L ? Aresta::Baixo : Aresta::Nenhuma;
  if (emY == Aresta::Nenhuma) return emX;
  if (emX == Aresta::Nenhuma) return emY;
  // Past a corner in both coordinates: the line met first is the side crossed.
  const double sx = ((emX == Aresta::Direita ? L : -L) - dentro.x) / (p.x - dentro.x);
  const double sy = ((emY == Aresta::Cima ? L : -L) - dentro.y) / (p.y - dentro.y);
  if (sx < sy) return emX;
  if (sy < sx) return emY;
  // Through the corner itself: of its two sides, the one after it going
  // counterclockwise for the first ray, the one before it for the second.
  const bool yDepoisDeX = indice(emY) == (indice(emX) + 1) % 4;
  const Aresta depois = yDepoisDeX ? emY : emX;
  const Aresta antes = yDepoisDeX ? emX : emY;
  return raio == Raio::Primeiro ? depois : antes;
}

enum class Comparacao { Nenhuma, E1yMenor, E1yMaior, E1xMaior, E1xMenor };

struct Prova {
  Aresta a1;
  Aresta a2;
  Comparacao comparacao;
  std::vector<Ponto> cantos;
};

// The twenty tests, five for each side that e1 lies on, the sides taken
// counterclockwise from the right one: e2 on the same side further on
// counterclockwise (no corner in between), e2 on each of the three sides after
// it (the corners passed on the way), and e2 on the same side behind e1 (all
// four corners).
const std::array<Prova, 20>& provas() {
  static const std::array<Prova, 20> tabela = [] {
    // The corner at the counterclockwise end of each side.
    const Ponto cantos[4] = {kCimaDireita, kCimaEsquerda, kBaixoEsquerda, kBaixoDireita};
    // e2 further on, and behind, along each side going counterclockwise.
    constexpr Comparacao adiante[4] = {Comparacao::E1yMenor, Comparacao::E1xMaior, Comparacao::E1yMaior,
                                       Comparacao::E1xMenor};
    constexpr Comparacao atras[4] = {Comparacao::E1yMaior, Comparacao::E1xMenor, Comparacao::E1yMenor,
                                     Comparacao::E1xMaior};
    const auto lado = [](int k) { return static_cast<Aresta>(k % 4); };
    std::array<Prova, 20> t;
    std::size_t n = 0;
    for (int s = 0; s < 4; ++s) {
      t[n++] = {lado(s), lado(s), adiante[s], {}};
      std::vector<Ponto> passados;
      for (int k = 1; k <= 3; ++k) {
        passados.push_back(cantos[(s + k - 1) % 4]);
        t[n++] = {lado(s), lado(s + k), Comparacao::Nenhuma, passados};
      }
      passados.push_back(cantos[(s + 3) % 4]);
      t[n++] = {lado(s), lado(s), atras[s], passados};
    }
    return t;
  }();
  return tabela;
}

bool vale(const Prova& prova, const Saida& e1, const Saida& e2) {
  if (e1.aresta != prova.a1 || e2.aresta != prova.a2) return false;
  const Ponto p1 = e1.ponto, p2 = e2.ponto;
  switch (prova.comparacao) {
    case Comparacao::Nenhuma: return true;
    case Comparacao::E1yMenor:
      // Two exits on the right side: the second must stay level with the side.
      if (prova.a1 == Aresta::Direita && !(std::abs(p2.y) < 12.1)) return false;
      return p1.y < p2.y;
    case Comparacao::E1yMaior: return p1.y > p2.y;
    case Comparacao::E1xMaior: return p1.x > p2.x;
    case Comparacao::E1xMenor: return p1.x < p2.x;
  }
  return false;
}

}  // namespace

Poligono quadrado() { return {kCimaEsquerda, kCimaDireita, kBaixoDireita, kBaixoEsquerda}; }

std::optional<Mediatriz> cortarPelaMediatriz(Ponto z1, Ponto z2) {
  const double x1 = z1.x, y1 = z1.y, x2 = z2.x, y2 = z2.y;
  const double termo = -x1 * x1 + x2 * x2 - y1 * y1 + y2 * y2;
  Cruzamento T, B;
  if (x1 != x2) {
    T = cruzamento((2 * L * y1 - 2 * L * y2 + termo) / (2 * x2 - 2 * x1), true, L);
    B = cruzamento((2 * -L * y1 - 2 * -L * y2 + termo) / (2 * x2 - 2 * x1), true, -L);
  }
  const Cruzamento R = cruzamento((2 * L * x1 - 2 * L * x2 + termo) / (2 * y2 - 2 * y1), false, L);
  const Cruzamento Lc = cruzamento((2 * -L * x1 - 2 * -L * x2 + termo) / (2 * y2 - 2 * y1), false, -L);

  struct Par {
    const Cruzamento& a;
    const Cruzamento& b;
    Ponto de, ate;
    Peca peca1, peca2;
  };
  const auto canto = [](Ponto p) { return Vertice{p, true}; };
  const auto corte = [](const Cruzamento& c) { return Vertice{c.ponto, false}; };
  const Ponto t = T.ponto, b = B.ponto, r = R.ponto, l = Lc.ponto;
  const std::array<Par, 6> pares = {{
      {T, Lc, t, l, {corte(T), canto(kCimaEsquerda), corte(Lc)},
       {corte(T), canto(kCimaDireita), canto(kBaixoDireita), canto(kBaixoEsquerda), corte(Lc)}},
      {Lc, R, l, r, {corte(Lc), canto(kCimaEsquerda), canto(kCimaDireita), corte(R)},
       {corte(R), canto(kBaixoDireita), canto(kBaixoEsquerda), corte(Lc)}},
      {Lc, B, l, b, {corte(Lc), canto(kBaixoEsquerda), corte(B)},
       {corte(B), canto(kBaixoDireita), canto(kCimaDireita), canto(kCimaEsquerda), corte(Lc)}},
      {T, B, t, b, {corte(T), canto(kCimaEsquerda), canto(kBaixoEsquerda), corte(B)},
       {corte(T), canto(kCimaDireita), canto(kBaixoDireita), corte(B)}},
      {T, R, t, r, {corte(T), canto(kCimaDireita), corte(R)},
       {corte(R), canto(kBaixoDireita), canto(kBaixoEsquerda), canto(kCimaEsquerda), corte(T)}},
      {R, B, b, r, {corte(R), canto(kBaixoDireita), corte(B)},
       {corte(B), canto(kBaixoEsquerda), canto(kCimaEsquerda), canto(kCimaDireita), corte(R)}},
  }};

  // A bisector through a corner makes two crossings meet there; such a pair
  // bounds nothing, so only pairs of two distinct crossings are taken.
  const Par* escolhido = nullptr;
  for (const Par& par : pares)
    if (par.a.conta && par.b.conta && !(par.a.ponto == par.b.ponto)) escolhido = &par;
  if (!escolhido) return std::nullopt;

  Mediatriz m{escolhido->de, escolhido->ate, {}, {}};
  bool peca1TemZ1;
  if (const auto f = decisao(escolhido->peca1, z1, z2))
    peca1TemZ1 = *f < 0;
  else if (const auto g = decisao(escolhido->peca2, z1, z2))
    peca1TemZ1 = *g > 0;
  else
    return std::nullopt;
  m.pecaDeZ1 = pontos(peca1TemZ1 ? escolhido->peca1 : escolhido->peca2);
  m.pecaDeZ2 = pontos(peca1TemZ1 ? escolhido->peca2 : escolhido->peca1);
  return m;
}

Poligono semiPlano(bool vertical, double c, bool maior) {
  // Beyond the square the line leaves all of it on one side.
  if ((maior && c > L) || (!maior && c < -L)) return {};
  const double k = std::clamp(c, -L, L);
  const double lado = maior ? L : -L;
  if (vertical) return {{k, L}, {lado, L}, {lado, -L}, {k, -L}};
  return {{L, k}, {L, lado}, {-L, lado}, {-L, k}};
}

Saida sairDoQuadrado(Ponto z1, double theta, Raio raio) {
  const double cx = std::cos(theta);
  const double sy = std::sin(theta);
  if (fora(z1) || !std::isfinite(cx) || !std::isfinite(sy)) return {z1, Aresta::Nenhuma};
  Ponto anterior = z1;
  double t = 0;
  // The longest walk, corner to corner, takes some 340 steps.
  for (int passo = 0; passo < 1000; ++passo) {
    const Ponto p{z1.x + t * cx, z1.y + t * sy};
    if (fora(p)) return {p, arestaCruzada(anterior, p, raio)};
    anterior = p;
    t += 0.1;
  }
  return {anterior, Aresta::Nenhuma};
}

Poligono poligonoDoSector(Ponto z1, const Saida& e1, const Saida& e2) {
  const Prova* decide = nullptr;
  for (const Prova& prova : provas())
    if (vale(prova, e1, e2)) decide = &prova;
  if (!decide) return {};
  Poligono p{z1, e1.ponto};
  p.insert(p.end(), decide->cantos.begin(), decide->cantos.end());
  p.push_back(e2.ponto);
  return p;
}

bool voltaCompleta(double theta1, double theta2) {
  const double d = theta2 - theta1;
  if (!(d > 0) || !std::isfinite(d)) return false;
  constexpr double kVolta = 2 * std::numbers::pi;
  const double voltas = std::round(d / kVolta);
  if (voltas < 1) return false;
  const double folga = 1e-9 + 8 * std::numeric_limits<double>::epsilon() *
                                  std::max(std::abs(theta1), std::abs(theta2));
  return std::abs(d - voltas * kVolta) <= folga;
}

}  // namespace tarvelos::pages::regioes
