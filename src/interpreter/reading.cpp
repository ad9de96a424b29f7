#include "interpreter/reading.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "interpreter/errors.h"
#include "interpreter/number_text.h"

namespace tarvelos {

std::string trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

bool isBlankText(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string dropLeadingPlus(std::string_view boxText) {
    const auto first = boxText.find_first_not_of(' ');
    std::string text(boxText);
    if (first != std::string_view::npos && boxText[first] == '+') text.erase(first, 1);
    return text;
}

NumeroComplexo LerComplexo(clsEquation& eq, std::string_view text) {
    const std::string trimmed = trimBlanks(text);

    NumeroComplexo z;
    eq.setEquation(trimmed);
    eq.setVar("i", 0);
    eq.Solve();
    z.real = eq.Solution();

    // Two values fit any text; a third one, at i = 2, tells whether it was
    // a + bi at all ("i^2" or "(1+i)^2" would otherwise read as some other
    // number). It reuses the parse just made; its verdict waits until the
    // usual second reading has raised whatever it raises.
    std::optional<double> atTwo;
    try {
        eq.setVar("i", 2);
        eq.Solve();
        atTwo = eq.Solution();
    } catch (const InterpreterError&) {
        // judged below
    }

    std::string second = trimmed;
    second += "-(";
    second += numberText(z.real);
    second += ')';
    eq.setEquation(second);
    eq.setVar("i", 1);
    eq.Solve();
    z.imag = eq.Solution();

    if (!atTwo) raiseInvalidExpression();  // values at 0 and 1 but none at 2: not a + bi
    const double expected = z.real + 2 * z.imag;
    const double scale = std::max({std::fabs(z.real), std::fabs(2 * z.imag), std::fabs(*atTwo)});
    if (!(std::fabs(*atTwo - expected) <= 1e-9 * scale)) raiseInvalidExpression();
    return z;
}

double LerReal(clsEquation& eq, std::string_view text, std::string_view variable) {
    eq.setEquation(trimBlanks(text));
    eq.setVar(variable, 0);
    eq.Solve();
    return eq.Solution();
}

std::string FormatarComplexo(double p, double q) {
    if (p == 0 && q == 0) return "0";
    if (p == 0 && q == 1) return "i";
    if (p == 0 && q == -1) return "-i";

    std::string text = p == 0 ? std::string() : numberText(p);
    if (q == 1) {
        text += "+i";
    } else if (q == -1) {
        text += "-i";
    } else if (q != 0) {
        text += '+';
        text += numberText(q);
        text += 'i';
    }
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    // Every "+-" becomes "-": the "+" before a negative part goes.
    std::string result;
    result.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '+' && k + 1 < text.size() && text[k + 1] == '-') continue;
        result += text[k];
    }
    return result;
}

}  // namespace tarvelos
