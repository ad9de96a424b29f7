#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvelos {

// Every failure of reading or computing a typed value travels as one of these:
// the pages catch it and show its description in the expression error box.
class InterpreterError : public std::runtime_error {
public:
    InterpreterError(int number, std::string source, std::string description);

    int number() const { return number_; }
    const std::string& source() const { return source_; }
    const std::string& description() const { return description_; }

private:
    int number_;
    std::string source_;
    std::string description_;
};

// Error numbers as the students' error box knows them.
namespace error_number {
inline constexpr int InvalidArgument = 5;
inline constexpr int Overflow = 6;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int UnbalancedParentheses = 1100;
inline constexpr int UndefinedFunction = 1101;
inline constexpr int UndefinedVariable = 1102;
inline constexpr int InvalidExpression = 1103;
inline constexpr int MissingArgument = 1104;
}  // namespace error_number

// Source of the arithmetic errors raised outside the interpreter.
inline constexpr std::string_view kArithmeticSource = "tarvelos";
// Source of every error that leaves clsEquation::Solve.
inline constexpr std::string_view kInterpreterSource = "Interpretador";

// C++ does not trap on these, so the code that computes raises them itself.
[[noreturn]] void raiseInvalidArgument();   // 5
[[noreturn]] void raiseOverflow();          // 6
[[noreturn]] void raiseDivisionByZero();    // 11
// A text that is not a number where a number is computed with.
[[noreturn]] void raiseTypeMismatch();      // 13

// The interpreter's own errors.
[[noreturn]] void raiseUnbalancedParentheses();                   // 1100
[[noreturn]] void raiseUndefinedFunction(std::string_view opener);  // 1101, opener such as "foo("
[[noreturn]] void raiseUndefinedVariable(std::string_view name);    // 1102
[[noreturn]] void raiseInvalidExpression();                       // 1103
[[noreturn]] void raiseMissingArgument(std::string_view opener);    // 1104, opener such as "sin("

}  // namespace tarvelos
