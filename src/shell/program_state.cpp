/*
 * Holds the run-wide state shared by the pages: the instructions viewer's opening page and one
 * calculation request per exercise, plus a fixed table of the exercises. The requests sit in a
 * 51-element static array that is reached only through PedidoDeCalculo, which checks the number
 * before handing out a reference. reiniciarEstado sets both values back to zero.
 */
#include "shell/program_state.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace tarvelos::shell {

int16_t PaginaInstrucoes = 0;

namespace {

std::array<int16_t, 51> pedidos{};  // element 0 is never used: exercises count from 1

// The rows are in exercise order, with numero equal to the row's position plus one, so exercicio
// can index the table directly instead of searching it.
constexpr std::array<Exercicio, 26> kExercicios = {{
    {1, "Form2", "Potências da unidade imaginária"},
    {2, "Form2", "Potências de imaginário puro"},
    {3, "Form2", "Potências de número complexo"},
    {4, "Form1", "Produto por número real"},
    {5, "Form1", "Produto por unidade imaginária"},
    {6, "Form1", "Produto por imaginário puro"},
    {7, "Form1", "Produto de dois tarvelos"},
    {8, "Form3", "Quociente por número real"},
    {9, "Form3", "Quociente por imaginário puro"},
    {10, "Form3", "Quociente por unidade imaginária"},
    {11, "Form3", "Quociente de dois tarvelos"},
    {12, "Form3", "Inverso de um complexo"},
    {13, "Form4", "A translação"},
    {14, "Form4", "A regra do paralelogramo"},
    {15, "Form4", "O simétrico"},
    {16, "Form4", "A subtracção"},
    {17, "Form4", "O conjugado"},
    {18, "Form5", "Raízes da unidade imaginária"},
    {19, "Form5", "Raízes de imaginários puros"},
    {20, "Form5", "Raízes de números imaginários"},
    {21, "Form11", "Forma trigonométrica em algébrica"},
    {22, "Form11", "Forma algébrica em trigonométrica"},
    {23, "Form11", "Produto"},
    {24, "Form11", "Quociente"},
    {25, "Form11", "Potência"},
    {26, "Form11", "Raiz"},
}};

}  // namespace

// The returned reference stays valid for the whole run, because the array is static.
int16_t& PedidoDeCalculo(int n) {
  // An exercise number outside 1..50 is a fault in the calling page, not in what
  // the student did: stop at once, in every build, rather than write elsewhere.
  if (n < 1 || n > 50) {
    std::fprintf(stderr, "PedidoDeCalculo(%d): exercise number outside 1..50\n", n);
    std::abort();
  }
  return pedidos[static_cast<size_t>(n)];
}

void reiniciarEstado() {
  PaginaInstrucoes = 0;
  pedidos.fill(0);
}

const Exercicio* exercicio(int numero) {
  // Numbers 1 to 26 map to table index numero - 1; 0, negative numbers and anything from 27 up
  // give nullptr.
  if (numero < 1 || numero > static_cast<int>(kExercicios.size())) return nullptr;
  return &kExercicios[static_cast<size_t>(numero - 1)];
}

}  // namespace tarvelos::shell
