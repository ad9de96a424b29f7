#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "interpreter/equation.h"
#include "interpreter/errors.h"

namespace tarvelos::testing {

// The constants as the interpreter knows them.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kE = 2.718281828;

// Evaluates a text as a page does, with i (and x) set to a value.
inline double evaluate(std::string_view text, double i = 0) {
    clsEquation eq;
    eq.setEquation(text);
    eq.setVar("i", i);
    eq.setVar("x", i);
    eq.Solve();
    return eq.Solution();
}

struct Failure {
    int number = 0;
    std::string source;
    std::string description;
};

// The error that a callable raises, or nothing.
template <typename F>
std::optional<Failure> failureOf(F&& f) {
    try {
        f();
    } catch (const InterpreterError& e) {
        return Failure{e.number(), e.source(), e.description()};
    }
    return std::nullopt;
}

inline std::optional<Failure> evaluationFailure(std::string_view text, double i = 0) {
    return failureOf([&] { evaluate(text, i); });
}

inline std::string show(std::string_view text) { return "\xE2\x80\xB9" + std::string(text) + "\xE2\x80\xBA"; }

}  // namespace tarvelos::testing
