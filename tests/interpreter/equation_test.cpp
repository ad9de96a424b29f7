// The interpreter object, its grammar and its errors.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/equation.h"
#include "interpreter/errors.h"
#include "test_helpers.h"

namespace tarvelos {
namespace {

using testing::evaluate;
using testing::evaluationFailure;
using testing::kE;
using testing::kPi;
using testing::show;

// One row: the text, the value the variable i holds while it is evaluated, and the result; "2 i"
// with i = 1.5 gives 2·1.5 = 3.
struct EquationCase {
    const char* text;
    double i;
    double expected;
};

// Priorities, grouping, implied products, unary minus and the forgiving
// lexical rules.
TEST(Grammar, Values) {
    // Powers group from the left, so "2^3^2" is (2^3)^2 = 64, not 2^9 = 512; blanks between digits
    // vanish, so "2 3" is 23.
    const std::vector<EquationCase> cases = {
        {"2+3*4", 0, 14},
        {"(1+2)*(3+4)", 0, 21},
        {"2^3^2", 0, 64},  // left to right
        {"-2^2", 0, -4},   // the power before the minus
        {"2^(-1)", 0, 0.5},
        {"2*-3", 0, -6},
        {"2--3", 0, 5},
        {"2 -3", 0, -1},  // the blank keeps the operand: a difference
        {"(-3)", 0, -3},
        {"max(1,-2)", 0, 1},
        {"7%3*2", 0, 1},   // "%" after "*"
        {"10-7%4", 0, 7},  // and before "-"
        {"5\\2", 0, 2},
        {"-5\\2", 0, -2},
        {"7.5\\2", 0, 4},  // 7.5 rounds to 8
        {"6.5\\1", 0, 6},  // 6.5 rounds to 6
        {"2.5%2", 0, 0},
        {"-7%3", 0, -1},
        {"3i", 1, 3},
        {"3i", 0, 0},
        {"2(1+i)", 1, 4},
        {"2(3)", 0, 6},
        {"1/2i", 1, 0.5},  // (1/2)*i
        {"7pi/6", 0, 7 * kPi / 6},
        {"2e", 0, 2 * kE},
        {"2 3", 0, 23},
        {"2 i", 1.5, 3},
        {".5+5.", 0, 5.5},
        {"()", 0, 0},
        {"(5)", 0, 5},
        {"1)+(2", 0, 1},  // only the final count of parentheses is checked
        {"SIN(PI/2)", 0, 1},
        {"sin (pi/2)", 0, 1},  // a blank between a name and its "(" is skipped
        {"2\t+\xC3\xA9 3", 0, 5},  // tabs and accented letters are skipped
        {"min(3,1,2)", 0, 2},      // first and last value inside
        {"pi", 0, 3.14159265358979},
        {"e", 0, 2.718281828},
    };
    // EXPECT_DOUBLE_EQ accepts a difference of up to four units in the last place, enough for the
    // constants written with fewer digits.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(evaluate(c.text, c.i), c.expected) << show(c.text) << " with i = " << c.i;
    }
}

// Typed decimals are read as the nearest double, short or long.
TEST(Grammar, NumbersAreReadCorrectlyRounded) {
    // 9007199254740993 is 2^53 + 1, exactly halfway between two doubles, so only correct rounding
    // gives the expected one; the others cover leading and trailing points, leading zeros and long
    // digit runs.
    std::vector<std::string> texts = {"0.1", "3.18198051533946", "123456789012345", "1234567890123456789",
                                      "0.000000000000000000000000123", "9007199254740993", ".5", "5.",
                                      "00000.30000000000000000000001", "179769313486231570000000000000000000000"};
    // A fixed seed for a 64-bit linear congruential generator, so the 2000 generated texts are the
    // same on every run.
    std::uint64_t state = 12345;
    for (int k = 0; k < 2000; ++k) {
        std::string text;
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Length 1 to 24 digits and a point position 0 to length; with length 5 and point 2 the
        // text is "dd.ddd", and point equal to length puts no point at all, since d never reaches
        // it.
        const int length = 1 + static_cast<int>((state >> 33) % 24);
        const int point = static_cast<int>((state >> 20) % static_cast<std::uint64_t>(length + 1));
        for (int d = 0; d < length; ++d) {
            if (d == point) text += '.';
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            text += static_cast<char>('0' + (state >> 40) % 10);
        }
        texts.push_back(text);
    }
    for (const auto& text : texts) {
        double expected = 0;
        // from_chars in fixed format gives the correctly rounded double, which is the reference
        // each text is checked against.
        std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::fixed);
        // Exact equality, not DOUBLE_EQ: a reading one unit off in the last place fails.
        EXPECT_EQ(evaluate(text), expected) << show(text);
    }
}

// Blanks and "=" inside a name are dropped, so "x 2" reads the variable x2 and "a=b" reads ab.
TEST(Grammar, NamesJoinAcrossBlanksAndSigns) {
    clsEquation eq;
    eq.setVar("x2", 4);
    eq.setVar("ab", 7);
    for (const auto& [text, expected] : std::vector<std::pair<const char*, double>>{{"x 2", 4}, {"a=b", 7}}) {
        eq.setEquation(text);
        eq.Solve();
        EXPECT_EQ(eq.Solution(), expected) << show(text);
    }
}

// One failing text with the error number and the Portuguese description it must raise.
struct FailureCase {
    std::string text;
    int number;
    const char* description;
};

// The numbers group the errors: 1100 parenthesis count, 1101 unknown function, 1102 unknown
// variable, 1103 malformed text, 1104 empty argument list, 5 argument outside the domain, 11
// division by zero, 6 capacity exceeded. "1e5" is 1 followed by the name e5, not a power of ten;
// "5\0.4" fails because 0.4 rounds to 0; "1" with 309 zeros is 10^309, above the largest double;
// 2^31 as an operand, or as the quotient of -2^31 by -1, lies outside the signed 32-bit range of
// the integer division.
TEST(Errors, NumbersSourceAndTexts) {
    const std::vector<FailureCase> cases = {
        {"(1", 1100, "Número de parênteses incorrecto."},
        {"((1)", 1100, "Número de parênteses incorrecto."},
        {"(1))", 1100, "Número de parênteses incorrecto."},
        {"(1)(2", 1100, "Número de parênteses incorrecto."},  // the count before anything else
        {"foo(1)", 1101, "Função não definida: foo()"},
        {"pi(2)", 1101, "Função não definida: pi()"},
        {"x (2)", 1101, "Função não definida: x()"},
        {"y+1", 1102, "Variável não definida: y"},
        {"1e5", 1102, "Variável não definida: e5"},
        {"+3", 1103, "Expressão inválida"},
        {"1+", 1103, "Expressão inválida"},
        {"*2", 1103, "Expressão inválida"},
        {"1+*i", 1103, "Expressão inválida"},
        {"--3", 1103, "Expressão inválida"},
        {"2^-1", 1103, "Expressão inválida"},
        {"1.2.3", 1103, "Expressão inválida"},
        {".", 1103, "Expressão inválida"},
        {",", 1103, "Expressão inválida"},
        {")(", 1103, "Expressão inválida"},
        {"", 1103, "Expressão inválida"},
        {"   ", 1103, "Expressão inválida"},
        {"sin()", 1104, "Argumento inválido na expressão: sin()"},
        {"sin(,)", 1104, "Argumento inválido na expressão: sin()"},
        {"foo()", 1104, "Argumento inválido na expressão: foo()"},  // checked before the name
        {"sqr(-1)", 5, "Argumento inválido"},
        {"(-8)^(1/3)", 5, "Argumento inválido"},
        {"5/0", 11, "Divisão por zero"},
        {"5\\0.4", 11, "Divisão por zero"},
        {"1%0", 11, "Divisão por zero"},
        {"0/0", 6, "Capacidade excedida"},
        {"0^(-1)", 6, "Capacidade excedida"},
        {"10^400", 6, "Capacidade excedida"},
        {"2147483648\\1", 6, "Capacidade excedida"},
        {"-2147483648\\-1", 6, "Capacidade excedida"},
        {"1" + std::string(309, '0'), 6, "Capacidade excedida"},
    };
    for (const auto& c : cases) {
        // Evaluated with i = 1, so texts that use i fail for their own error and not as an unknown
        // variable.
        const auto failure = evaluationFailure(c.text, 1);
        ASSERT_TRUE(failure) << show(c.text);
        EXPECT_EQ(failure->number, c.number) << show(c.text);
        EXPECT_EQ(failure->source, "Interpretador") << show(c.text);
        EXPECT_EQ(failure->description, c.description) << show(c.text);
    }
}

// One ")" and one "(" balance, so the count check passes and evaluation stops at the stray ")".
TEST(Errors, MalformedNumberInAnUnreadPlaceIsHarmless) {
    // "1)+(2": everything after the stray ")" is never used.
    EXPECT_EQ(evaluate("1)+(1.2.3"), 1);
}

// A value written straight after ")" used to vanish without a word.
TEST(Mends, ValueAfterClosingParenthesisIsRefused) {
    // Unlike "2(3)", where a value before "(" is an implied product, a value after ")" must have
    // an operator; with it, (1+i)*(1-i) at i = 1 is 2·0 = 0 and sqr(4)*i at i = 3 is 2·3 = 6.
    for (const char* text : {"(1+i)(1-i)", "sqr(3)i", "(2)3", "sin(x)cos(x)", "(1) 2", "(1+2)(1.2.3)"}) {
        const auto failure = evaluationFailure(text, 1);
        ASSERT_TRUE(failure) << show(text);
        EXPECT_EQ(failure->number, 1103) << show(text);
    }
    EXPECT_EQ(evaluate("(1+i)*(1-i)", 1), 0);
    EXPECT_EQ(evaluate("sqr(4)*i", 3), 6);
}

// A decimal comma would otherwise read "2,5" as 2.
TEST(Mends, CommaOutsideAnArgumentListIsRefused) {
    // A comma is accepted only between the arguments of a function, so a bare or grouped pair is
    // refused even inside max.
    for (const char* text : {"2,5", "1,2", "(1,2)", "(1,2)+3", "max(1,(2,3))"}) {
        const auto failure = evaluationFailure(text);
        ASSERT_TRUE(failure) << show(text);
        EXPECT_EQ(failure->number, 1103) << show(text);
    }
    // As with min, only the first and last arguments count: max((1),2,(3)) compares 1 with 3.
    EXPECT_EQ(evaluate("max((1),2,(3))"), 3);
    EXPECT_EQ(evaluate("min(4,abs(-2))"), 2);
}

// Boundaries found by these texts: 4680 nested pairs evaluate and 4681 raise error 6; 4681
// reversed pairs still reach the parser and fail as 1103, 4682 raise 6.
TEST(Limits, SixteenBitCountersOverflow) {
    auto nested = [](int n) { return std::string(n, '(') + "1" + std::string(n, ')'); };
    EXPECT_EQ(evaluate(nested(4680)), 1);
    EXPECT_EQ(evaluationFailure(nested(4681))->number, 6);

    auto reversed = [](int n) { return std::string(n, ')') + std::string(n, '('); };
    EXPECT_EQ(evaluationFailure(reversed(4681))->number, 1103);  // passes the parser
    EXPECT_EQ(evaluationFailure(reversed(4682))->number, 6);

    // A text of 32,766 characters evaluates; one of 32,767, the largest signed 16-bit value,
    // raises error 6.
    EXPECT_EQ(evaluate(std::string(32765, ' ') + "1"), 1);
    EXPECT_EQ(evaluationFailure(std::string(32766, ' ') + "1")->number, 6);

    // "2i+" makes four tokens of three characters.
    std::string terms;
    for (int k = 0; k < 8191; ++k) terms += "2i+";
    EXPECT_EQ(evaluate(terms + "2", 1), 2 * 8191 + 2);                // 32,765 tokens
    EXPECT_EQ(evaluationFailure(terms + "2i", 1)->number, 6);         // 32,767 tokens
}

// Sixteen thousand additions must finish and sum exactly to 16001; the run of 10,000 minus signs
// is refused as 1103, as two in a row already are.
TEST(Limits, LongChainsEvaluateQuickly) {
    std::string sum = "1";
    for (int k = 0; k < 16000; ++k) sum += "+1";
    EXPECT_EQ(evaluate(sum), 16001);
    std::string negations = "2^(" + std::string(10000, '-') + "1)";
    EXPECT_EQ(evaluationFailure(negations)->number, 1103);
}

// The object: its flags, its variables and its kept parse.
TEST(Object, NewObject) {
    // A new object holds an empty text: Solution returns 0 without evaluating, while Solve parses
    // the empty text and fails like "".
    clsEquation fresh;
    EXPECT_EQ(fresh.Solution(), 0);  // nothing to evaluate yet
    EXPECT_EQ(fresh.Graus(), 0);
    EXPECT_EQ(fresh.Equation(), "");
    const auto failure = testing::failureOf([&] { fresh.Solve(); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number, 1103);
}

// setEquation stores the text in lower case; setting x afterwards makes Solution evaluate 2·3 + pi
// = 9.14159265358979.
TEST(Object, TextIsKeptInLowerCase) {
    clsEquation eq;
    eq.setEquation("2*X+PI");
    EXPECT_EQ(eq.Equation(), "2*x+pi");
    eq.setVar("x", 3);
    EXPECT_DOUBLE_EQ(eq.Solution(), 9.14159265358979);
}

// "X" and "x" are one variable, so setting "I" overwrites "i"; after VarRemove the kept parse
// fails again on the next Solution with 1102, and after VarClear x reads 0.
TEST(Object, VariablesIgnoreLetterCase) {
    clsEquation eq;
    EXPECT_EQ(eq.Var("y"), 0);  // a missing variable reads 0
    eq.setVar("X", 5);
    EXPECT_EQ(eq.Var("x"), 5);
    eq.setVar("i", 1);
    eq.setVar("I", 2);
    EXPECT_EQ(eq.Var("i"), 2);
    eq.setEquation("y");
    EXPECT_EQ(testing::failureOf([&] { eq.Solve(); })->number, 1102);
    eq.setVar("Y", 4);
    EXPECT_EQ(eq.Solution(), 4);
    eq.VarRemove("y");
    EXPECT_EQ(testing::failureOf([&] { eq.Solution(); })->number, 1102);
    eq.VarRemove("nothing");  // ignored
    eq.VarClear();
    EXPECT_EQ(eq.Var("x"), 0);
}

// rnd shows whether an evaluation happened: Solution reuses the kept value until the text, a
// variable or the angle mode changes, and setGraus with the current mode counts as no change.
TEST(Object, SolutionEvaluatesOnlyAfterAChange) {
    clsEquation eq;
    eq.setEquation("rnd");
    eq.Solve();
    const double first = eq.Solution();
    EXPECT_EQ(eq.Solution(), first);  // no new draw
    eq.setGraus(0);                   // the same mode: no change
    EXPECT_EQ(eq.Solution(), first);
    eq.setGraus(1);
    EXPECT_NE(eq.Solution(), first);  // evaluated again: a new draw
    eq.Solve();                       // Solve always evaluates
    EXPECT_NE(eq.Solution(), first);
}

// Setting i counts as a change even when the text does not use it; with "1+2*i" each new i is
// evaluated again, giving 1, 3 and -7.
TEST(Object, ParseIsKeptBetweenEvaluations) {
    clsEquation eq;
    eq.setEquation("1+2");
    eq.Solve();
    eq.setVar("i", 1);
    EXPECT_EQ(eq.Solution(), 3);
    eq.setEquation("1+2*i");
    for (const double i : {0.0, 1.0, -4.0}) {
        eq.setVar("i", i);
        EXPECT_EQ(eq.Solution(), 1 + 2 * i);
    }
}

// A failed parse is not kept: Solve and a later Solution both raise 1100 until a new text is set.
TEST(Object, FailedParseIsRepeated) {
    clsEquation eq;
    eq.setEquation("(1");
    EXPECT_EQ(testing::failureOf([&] { eq.Solve(); })->number, 1100);
    EXPECT_EQ(testing::failureOf([&] { eq.Solution(); })->number, 1100);
    eq.setEquation("1");
    EXPECT_EQ(eq.Solution(), 1);
}

// After 10/i fails at i = 0, Solution raises 11 again instead of returning the old 5; setting i to
// 5 gives 10/5 = 2.
TEST(Object, FailedEvaluationKeepsTheLastValue) {
    clsEquation eq;
    eq.setEquation("10/i");
    eq.setVar("i", 2);
    EXPECT_EQ(eq.Solution(), 5);
    eq.setVar("i", 0);
    EXPECT_EQ(testing::failureOf([&] { eq.Solve(); })->number, 11);
    EXPECT_EQ(testing::failureOf([&] { eq.Solution(); })->number, 11);  // still pending
    eq.setVar("i", 5);
    EXPECT_EQ(eq.Solution(), 2);
}

}  // namespace
}  // namespace tarvelos
