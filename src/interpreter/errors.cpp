/*
 * Builds and throws InterpreterError for each failure kind. The arithmetic raisers tag their
 * errors with kArithmeticSource and a fixed Portuguese description. The interpreter's own raisers
 * tag theirs with kInterpreterSource, and the two that take an opener or a name append it to the
 * description.
 */
#include "interpreter/errors.h"

#include <utility>

namespace tarvelos {

// The base is built first and copies description for what(), before description_ takes it by move,
// so both hold the same text.
InterpreterError::InterpreterError(int number, std::string source, std::string description)
    : std::runtime_error(description),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)) {}

namespace {

[[noreturn]] void raiseArithmetic(int number, const char* description) {
    throw InterpreterError(number, std::string(kArithmeticSource), description);
}

[[noreturn]] void raiseOwn(int number, std::string description) {
    throw InterpreterError(number, std::string(kInterpreterSource), std::move(description));
}

}  // namespace

void raiseInvalidArgument() { raiseArithmetic(error_number::InvalidArgument, "Argumento inválido"); }
void raiseOverflow() { raiseArithmetic(error_number::Overflow, "Capacidade excedida"); }
void raiseDivisionByZero() { raiseArithmetic(error_number::DivisionByZero, "Divisão por zero"); }
void raiseTypeMismatch() { raiseArithmetic(error_number::TypeMismatch, "Tipos incompatíveis"); }

void raiseUnbalancedParentheses() {
    raiseOwn(error_number::UnbalancedParentheses, "Número de parênteses incorrecto.");
}

// The appended ')' closes the opener text: "foo(" gives "Função não definida: foo()".
void raiseUndefinedFunction(std::string_view opener) {
    std::string text = "Função não definida: ";
    text += opener;
    text += ')';
    raiseOwn(error_number::UndefinedFunction, std::move(text));
}

void raiseUndefinedVariable(std::string_view name) {
    std::string text = "Variável não definida: ";
    text += name;
    raiseOwn(error_number::UndefinedVariable, std::move(text));
}

void raiseInvalidExpression() { raiseOwn(error_number::InvalidExpression, "Expressão inválida"); }

void raiseMissingArgument(std::string_view opener) {
    std::string text = "Argumento inválido na expressão: ";
    text += opener;
    text += ')';
    raiseOwn(error_number::MissingArgument, std::move(text));
}

}  // namespace tarvelos
