#include "fuzz_entry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "interpreter/arithmetic.h"
#include "interpreter/equation.h"
#include "interpreter/errors.h"
#include "interpreter/number_text.h"
#include "interpreter/reading.h"

namespace tarvelos::fuzzing {

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "interpreter contract broken: %s\n", what);
    std::abort();
}

void requireKnownError(const InterpreterError& e) {
    const int n = e.number();
    const bool known = n == error_number::InvalidArgument || n == error_number::Overflow ||
                       n == error_number::DivisionByZero ||
                       (n >= error_number::UnbalancedParentheses && n <= error_number::MissingArgument);
    if (!known) fail("unknown error number");
    if (e.source() != kInterpreterSource) fail("error source is not the interpreter");
    if (e.description().empty()) fail("error without a description");
}

void requireFinite(double v) {
    if (!std::isfinite(v)) fail("a value that is not finite");
}

void writeNumber(double v) {
    requireFinite(v);
    const std::string text = numberText(v);
    if (text.empty() || text.find_first_of("eE") != std::string::npos) fail("number text");
}

}  // namespace

void exerciseInterpreter(std::string_view text) {
    clsEquation eq;
    eq.setEquation(text);
    for (const double value : {0.0, 1.0, -2.5, 1e300}) {
        eq.setVar("i", value);
        eq.setVar("x", value);
        try {
            eq.Solve();
            writeNumber(eq.Solution());
        } catch (const InterpreterError& e) {
            requireKnownError(e);
        }
    }
    eq.setGraus(1);
    try {
        writeNumber(eq.Solution());
    } catch (const InterpreterError& e) {
        requireKnownError(e);
    }

    clsEquation reader;
    try {
        const NumeroComplexo z = LerComplexo(reader, dropLeadingPlus(text));
        requireFinite(z.real);
        requireFinite(z.imag);
        const std::string result = FormatarComplexo(roundHalfEven(z.real, 4), roundHalfEven(z.imag, 4));
        if (result.empty()) fail("empty result text");
    } catch (const InterpreterError& e) {
        requireKnownError(e);
    }
    for (const char* variable : {"i", "x"}) {
        try {
            writeNumber(LerReal(reader, text, variable));
        } catch (const InterpreterError& e) {
            requireKnownError(e);
        }
    }
}

}  // namespace tarvelos::fuzzing
