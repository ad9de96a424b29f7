#pragma once
// The two values that every window of the program shares for the whole run.

#include <cstdint>

namespace tarvelos::shell {

// The page at which the instructions viewer opens; 0 until the first "Instruções".
extern int16_t PaginaInstrucoes;

// The calculation request of exercise n (1 to 50): 1 asks the exercise's "Dados"
// handler to compute and show the result too.
int16_t& PedidoDeCalculo(int n);

// Back to the state of a fresh start (for tests).
void reiniciarEstado();

// The exercises of the program, by number: the page that holds each and the caption of its frame.
struct Exercicio {
  int numero;
  const char* pagina;   // form name
  const char* moldura;  // frame caption
};
const Exercicio* exercicio(int numero);  // nullptr for numbers with no exercise

}  // namespace tarvelos::shell
