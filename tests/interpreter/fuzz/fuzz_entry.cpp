/*
 * Feeds one arbitrary text to the plain-number readers, to an equation, and to the complex and
 * real box readings, and checks each contract. The equation is solved with i and x both set to
 * each of four values, and its solution is read once more after setGraus(1). The text then goes
 * through the box readings with a separate equation. An InterpreterError passes only if its number
 * is a known one, its source is the interpreter and it has a description. A value that is not
 * finite, or a malformed number text, calls fail.
 */
#include "fuzz_entry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "interpreter/arithmetic.h"
#include "interpreter/equation.h"
#include "interpreter/errors.h"
#include "interpreter/number_text.h"
#include "interpreter/numeric_text.h"
#include "interpreter/reading.h"

namespace tarvelos::fuzzing {

namespace {

// Aborting makes the fuzzing engine keep this input as a crash, with the message above it on
// stderr.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "interpreter contract broken: %s\n", what);
    std::abort();
}

void requireKnownError(const InterpreterError& e) {
    const int n = e.number();
    // Besides the three named numbers, every number from UnbalancedParentheses to MissingArgument,
    // both bounds included, counts as known.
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
    // numberText must write a plain decimal. Both an empty text and any exponent letter count as a
    // broken contract.
    if (text.empty() || text.find_first_of("eE") != std::string::npos) fail("number text");
}

// The numbers that the pages take without the interpreter (exponents, root
// indices, the bounds of the regions): the three readings must agree on what
// a number is and on its value.
void exerciseNumericText(std::string_view text) {
    const std::size_t length = numberPrefixLength(text);
    if (length > text.size()) fail("number prefix longer than the text");
    // Reading only the prefix must give the same length again. For example, "2e3x" has a prefix of
    // 3, and "2e3" must also give 3.
    if (length != 0 && numberPrefixLength(text.substr(0, length)) != length) fail("number prefix not stable");
    const double leading = leadingNumberValue(text);
    // The leading value may be infinite, as in "1e999 and more", but never NaN.
    if (std::isnan(leading)) fail("leading number is not a number");
    const std::optional<double> value = numericTextValue(text);
    if (value.has_value() != isNumericText(text)) fail("numeric text and its value disagree");
    if (value) {
        if (std::isnan(*value)) fail("numeric text value is not a number");
        // A text that is wholly a number must have the same value as its leading number, blanks
        // included: " 4 " gives 4 both ways.
        if (*value != leading) fail("numeric text and leading number disagree");
    }
}

}  // namespace

void exerciseInterpreter(std::string_view text) {
    exerciseNumericText(text);
    clsEquation eq;
    eq.setEquation(text);
    // 1e300 drives many expressions past the double range. They must then raise a numbered error
    // instead of giving an infinite or NaN solution.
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
    // Reads the solution again after setGraus(1), without a new Solve call.
    eq.setGraus(1);
    try {
        writeNumber(eq.Solution());
    } catch (const InterpreterError& e) {
        requireKnownError(e);
    }

    // A fresh equation, untouched by the setVar calls above, serves every reading below.
    clsEquation reader;
    try {
        // The leading "+" is dropped first, as a page does. LerComplexo itself refuses one with
        // error 1103.
        const NumeroComplexo z = LerComplexo(reader, dropLeadingPlus(text));
        requireFinite(z.real);
        requireFinite(z.imag);
        // Each part is rounded half-to-even to 4 places before formatting, so a tiny negative part
        // reaches FormatarComplexo as +0.
        const std::string result = FormatarComplexo(roundHalfEven(z.real, 4), roundHalfEven(z.imag, 4));
        if (result.empty()) fail("empty result text");
    } catch (const InterpreterError& e) {
        requireKnownError(e);
    }
    // Reads with i and also with x as the variable; "x" is the variable the basic notions page
    // uses.
    for (const char* variable : {"i", "x"}) {
        try {
            writeNumber(LerReal(reader, text, variable));
        } catch (const InterpreterError& e) {
            requireKnownError(e);
        }
    }
}

}  // namespace tarvelos::fuzzing
