#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/functions.h"

namespace tarvelos {

// The expression interpreter: evaluates one real-valued expression typed by a
// student, with named variables (case-insensitive), the constants pi and e and
// the function table. Complex numbers are read by evaluating a text with the
// variable "i" at different values (see reading.h).
//
// The text is parsed once into tokens and an evaluation order, which are kept
// until the text changes, so any number of evaluations with other variable
// values reuse them. Failures are thrown as InterpreterError.
class clsEquation {
public:
    clsEquation() = default;

    // Angle mode of the trigonometric functions: 0 radians, anything else degrees.
    void setGraus(std::int16_t value);
    std::int16_t Graus() const { return grausValue_; }

    void VarClear();

    // The text is kept in lower case ("A".."Z" only); setting it always forces
    // a new parse, even when it is the same text.
    void setEquation(std::string_view text);
    const std::string& Equation() const { return equationText_; }

    void VarRemove(std::string_view name);

    // The value of the last evaluation; evaluates first when the text, a
    // variable or the angle mode changed since then.
    double Solution();

    // Parses if needed and evaluates, every time it is called.
    void Solve();

    // A variable that does not exist reads as 0.
    double Var(std::string_view name);
    void setVar(std::string_view name, double value);

private:
    enum class TokenKind : std::uint8_t {
        Number, Name, Opener, OpenParen, CloseParen, Operator, Negate, Comma
    };
    enum class NumberStatus : std::uint8_t { Valid, Malformed, TooLarge };
    enum class NameKind : std::uint8_t { Variable, Pi, E, Rnd };

    // A token's text (names, openers and numbers) lives in tokenText_.
    struct Token {
        TokenKind kind = TokenKind::Comma;
        char op = 0;                                      // Operator: + - * / \ ^ %
        NumberStatus numberStatus = NumberStatus::Valid;  // Number
        NameKind nameKind = NameKind::Variable;           // Name
        bool known = false;                               // Opener: in the function table
        functions::Function function{};                   // Opener, when known
        std::int16_t priority = 0;
        std::uint16_t textLength = 0;
        std::uint32_t textOffset = 0;
        double value = 0;                                 // Number, when valid
    };

    // One slot of the evaluation, chained to its non-empty neighbours.
    struct Slot {
        enum class Kind : std::uint8_t { Empty, Text, Number };
        Kind kind = Kind::Empty;
        std::int32_t token = 0;  // Text: index into tokens_
        std::int32_t next = 0;
        std::int32_t prev = 0;
        double value = 0;        // Number
    };

    using VariableMap = std::map<std::string, double, std::less<>>;

    void Parse();
    double Evaluate();

    std::string_view textOf(const Token& token) const;
    Token& newToken();
    void closePending(int& pendingKind, std::size_t pendingStart, int depth);

    VariableMap& vars();
    double slotValue(std::int32_t position) const;
    std::int32_t NextNonNull(std::int32_t position) const;
    std::int32_t PrevNonNull(std::int32_t position) const;
    void emptySlot(std::int32_t position);

    bool needsSolve_ = false;
    bool isParsed_ = true;
    std::optional<VariableMap> vars_;
    std::string equationText_;
    std::int16_t grausValue_ = 0;
    double resultValue_ = 0;
    bool hasTokens_ = false;
    std::vector<Token> tokens_;
    std::string tokenText_;
    std::vector<std::int32_t> evalOrder_;

    // The slots of the evaluation under way (working storage shared by the
    // objects of a thread; valid only inside Evaluate).
    Slot* slots_ = nullptr;
    std::int32_t lastSlot_ = 0;
};

}  // namespace tarvelos
