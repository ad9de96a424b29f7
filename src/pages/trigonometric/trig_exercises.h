#pragma once
// What the exercises of the trigonometric form page compute from the typed
// texts: the numbers to draw and the result texts. The page does the checks,
// the view and the drawing around these. Plain C++, no Qt: errors travel as
// InterpreterError, the fraction arithmetic's boxes through CaixasDasFracoes.

#include <string>
#include <vector>

#include "interpreter/equation.h"
#include "pages/trigonometric/fractions.h"
#include "pages/trigonometric/trig_reader.h"

namespace tarvelos::pages::trig {

// What the page's exercises share.
struct EstadoDaPagina {
  Marcas marcas;
  double Pi = 0;  // 4·arctan(1), set by every exercise and every reading
};

// A number r cis θ as it is drawn.
struct Polar {
  double r = 0;
  double theta = 0;
};

// Every function takes the scratch text `zkapa` in as the typed text and
// leaves in it what the reading made of it.

// Trigonometric to algebraic form: the exact text for a plain modulus and a
// notable fraction of pi ("-4 sqr(2) - 4 sqr(2) i"), else the decimal one
// ("0.141 + 1.995 i").
struct ConversaoEmAlgebrica {
  std::string texto;
  Polar numero;
};
ConversaoEmAlgebrica converterEmAlgebrica(std::string& zkapa, clsEquation& eq, EstadoDaPagina& estado,
                                          CaixasDasFracoes& caixas);

// Algebraic to trigonometric form ("9 cis ( pi/4 )", "sqr (2.25) cis ( 0 )").
struct ConversaoEmTrigonometrica {
  std::string texto;
  double a = 0;  // the real part
  double b = 0;  // the imaginary part
  double modulo = 0;
};
ConversaoEmTrigonometrica converterEmTrigonometrica(std::string& zkapa, clsEquation& eq, EstadoDaPagina& estado);

// Product (or quotient) of z1 and z2 typed in trigonometric form. `parado`
// when the difference of the arguments went beyond the program's capacity:
// the box was shown and there is nothing more to do.
struct OperacaoTrigonometrica {
  Polar z1;
  Polar z2;
  Polar resultado;  // R and T, rounded to 3 places
  double maior = 0;  // M
  std::string texto;
  bool parado = false;
};
OperacaoTrigonometrica operarNaFormaTrigonometrica(bool quociente, const std::string& texto1,
                                                   const std::string& texto2, std::string& zkapa,
                                                   clsEquation& eq, EstadoDaPagina& estado,
                                                   CaixasDasFracoes& caixas);

// The n-th power of z.
struct PotenciaTrigonometrica {
  Polar z;
  Polar potencia;
  double maior = 0;  // M, of the magnitudes
  std::string texto;
};
PotenciaTrigonometrica potenciaNaFormaTrigonometrica(std::string& zkapa, int n, clsEquation& eq,
                                                     EstadoDaPagina& estado, CaixasDasFracoes& caixas);

// The n n-th roots of z.
struct RaizesTrigonometricas {
  Polar z;
  double rho = 0;
  double maior = 0;  // M
  std::vector<std::string> textos;
  std::vector<double> angulos;
};
RaizesTrigonometricas raizesNaFormaTrigonometrica(std::string& zkapa, int n, clsEquation& eq,
                                                  EstadoDaPagina& estado);

// The page's view rule: whether the view becomes ±Int(M + 1), and whether the
// plane is then drawn without ticks.
struct RegraDaVista {
  bool mudar;
  double metade;  // Int(M + 1)
  bool semMarcas;
};
RegraDaVista regraDaVista(double m);

}  // namespace tarvelos::pages::trig
