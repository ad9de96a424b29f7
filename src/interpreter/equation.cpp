#include "interpreter/equation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "interpreter/arithmetic.h"
#include "interpreter/errors.h"
#include "interpreter/random.h"

namespace tarvelos {

namespace {

// The constants as the program has always written them, not the exact values.
constexpr double kPi = 3.14159265358979;
constexpr double kE = 2.718281828;

// The parser keeps its counters in 16 bits; texts that would overflow them
// are refused with the overflow error.
constexpr int kMaxCharacters = 32766;
constexpr std::size_t kMaxTokens = 32766;
constexpr int kShortMax = 32767;
constexpr int kShortMin = -32768;

constexpr int kPendingNothing = 0;
constexpr int kPendingName = 1;
constexpr int kPendingNumber = 2;

// Group kinds on the parser's stack: a comma only separates function arguments.
constexpr char kPlainGroup = 0;
constexpr char kFunctionGroup = 1;

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

int characterCount(std::string_view text) {
    // Code points: a continuation byte of UTF-8 does not start a character.
    int count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

double power(double a, double b) {
    if (a < 0 && std::trunc(b) != b) raiseInvalidArgument();
    return checkedResult(std::pow(a, b));
}

double quotient(double a, double b) {
    if (b == 0) {
        if (a == 0) raiseOverflow();
        raiseDivisionByZero();
    }
    return checkedResult(a / b);
}

double integerQuotient(double a, double b) {
    const std::int32_t x = toInt32(a);
    const std::int32_t y = toInt32(b);
    if (y == 0) raiseDivisionByZero();
    if (y == -1 && x == std::numeric_limits<std::int32_t>::min()) raiseOverflow();
    return x / y;
}

double integerRemainder(double a, double b) {
    const std::int32_t x = toInt32(a);
    const std::int32_t y = toInt32(b);
    if (y == 0) raiseDivisionByZero();
    if (y == -1) return 0;
    return x % y;
}

}  // namespace

void clsEquation::setGraus(std::int16_t value) {
    if (value == grausValue_) return;
    grausValue_ = value;
    needsSolve_ = true;
}

void clsEquation::VarClear() {
    vars_.emplace();
    needsSolve_ = true;
}

void clsEquation::setEquation(std::string_view text) {
    equationText_ = lowerCase(text);
    isParsed_ = false;
    needsSolve_ = true;
}

void clsEquation::VarRemove(std::string_view name) {
    auto& map = vars();
    if (auto found = map.find(lowerCase(name)); found != map.end()) map.erase(found);
    needsSolve_ = true;
}

double clsEquation::Solution() {
    if (needsSolve_) Solve();
    return resultValue_;
}

void clsEquation::Solve() {
    try {
        if (!isParsed_) Parse();
        resultValue_ = Evaluate();
        needsSolve_ = false;
    } catch (const InterpreterError& e) {
        if (e.source() == kInterpreterSource) throw;
        // Arithmetic failures leave the interpreter under its own name.
        throw InterpreterError(e.number(), std::string(kInterpreterSource), e.description());
    }
}

double clsEquation::Var(std::string_view name) {
    const auto& map = vars();
    auto found = map.find(lowerCase(name));
    return found == map.end() ? 0.0 : found->second;
}

void clsEquation::setVar(std::string_view name, double value) {
    needsSolve_ = true;
    vars().insert_or_assign(lowerCase(name), value);
}

clsEquation::VariableMap& clsEquation::vars() {
    if (!vars_) vars_.emplace();
    return *vars_;
}

// ---------------------------------------------------------------------------
// Parsing: tokens, their priorities and the evaluation order. Precedence and
// grouping live entirely in the priorities: every "(" raises the depth by 7,
// and within one depth groups come first, then names, "^", unary minus,
// "* / \", "%", and "+ -" last.

void clsEquation::appendToken(Token&& token, int priority) {
    if (tokens_.size() >= kMaxTokens) raiseOverflow();
    tokens_.push_back(std::move(token));
    priorities_.push_back(static_cast<std::int16_t>(priority));
}

void clsEquation::closePending(std::string& pending, int& pendingKind, int depth) {
    if (pendingKind == kPendingNothing) return;
    Token token;
    if (pendingKind == kPendingName) {
        token.kind = TokenKind::Name;
        if (pending == "pi") token.nameKind = NameKind::Pi;
        else if (pending == "e") token.nameKind = NameKind::E;
        else if (pending == "rnd") token.nameKind = NameKind::Rnd;
        token.text = std::move(pending);
        appendToken(std::move(token), depth + 6);
    } else {
        // A number is one or more digits with at most one point; anything else
        // fails only when its value is needed.
        token.kind = TokenKind::Number;
        const auto points = std::count(pending.begin(), pending.end(), '.');
        if (points > 1 || pending.size() == static_cast<std::size_t>(points)) {
            token.numberStatus = NumberStatus::Malformed;
        } else {
            const auto read = std::from_chars(pending.data(), pending.data() + pending.size(),
                                              token.value, std::chars_format::fixed);
            if (read.ec == std::errc::result_out_of_range) {
                // Too large if a digit before the point is not zero; else too small to tell from 0.
                const bool large = std::any_of(pending.begin(), std::find(pending.begin(), pending.end(), '.'),
                                               [](char c) { return c != '0'; });
                token.numberStatus = large ? NumberStatus::TooLarge : NumberStatus::Valid;
                token.value = 0;
            }
        }
        token.text = std::move(pending);
        appendToken(std::move(token), 0);
    }
    pending.clear();
    pendingKind = kPendingNothing;
}

void clsEquation::Parse() {
    hasTokens_ = true;
    tokens_.clear();
    priorities_.clear();
    evalOrder_.clear();

    if (characterCount(equationText_) > kMaxCharacters) raiseOverflow();

    int depth = 0;
    std::string pending;
    int pendingKind = kPendingNothing;
    bool operand = false;
    // A value straight after ")" would otherwise be silently ignored, and a
    // comma outside an argument list would cut the expression short (a typed
    // decimal comma): both are refused once the text balances.
    bool afterClose = false;
    bool misplaced = false;
    std::vector<char> groups;

    auto operatorToken = [](TokenKind kind, char op) {
        Token token;
        token.kind = kind;
        token.op = op;
        token.text.assign(1, op);
        return token;
    };
    auto openGroup = [&](Token&& opener, char groupKind) {
        if (depth + 14 > kShortMax) raiseOverflow();
        appendToken(std::move(opener), depth + 7);
        groups.push_back(groupKind);
        depth += 7;
        operand = false;
    };

    for (const char c : equationText_) {
        if (isLetter(c)) {
            if (afterClose) misplaced = true;
            if (pendingKind == kPendingNumber) {
                closePending(pending, pendingKind, depth);
                appendToken(operatorToken(TokenKind::Operator, '*'), depth + 3);
            }
            if (pendingKind == kPendingNothing) pendingKind = kPendingName;
            pending += c;
            operand = true;
        } else if (isDigitOrPoint(c)) {
            if (afterClose) misplaced = true;
            if (pendingKind == kPendingNothing) pendingKind = kPendingNumber;
            pending += c;
            operand = true;
        } else if (c == '(') {
            if (afterClose) misplaced = true;
            if (pendingKind == kPendingName) {
                Token opener;
                opener.kind = TokenKind::Opener;
                opener.text = std::move(pending);
                opener.text += '(';
                opener.function = functions::find(opener.text);
                pending.clear();
                pendingKind = kPendingNothing;
                openGroup(std::move(opener), kFunctionGroup);
            } else {
                if (pendingKind == kPendingNumber) {
                    closePending(pending, pendingKind, depth);
                    appendToken(operatorToken(TokenKind::Operator, '*'), depth + 3);
                }
                openGroup(operatorToken(TokenKind::OpenParen, '('), kPlainGroup);
            }
        } else if (c == '*' || c == '/' || c == '\\' || c == '+' || c == '^' || c == '%') {
            closePending(pending, pendingKind, depth);
            int priority = depth + 1;
            if (c == '*' || c == '/' || c == '\\') priority = depth + 3;
            else if (c == '^') priority = depth + 5;
            else if (c == '%') priority = depth + 2;
            appendToken(operatorToken(TokenKind::Operator, c), priority);
            operand = false;
        } else if (c == '-') {
            closePending(pending, pendingKind, depth);
            if (operand) appendToken(operatorToken(TokenKind::Operator, '-'), depth + 1);
            else appendToken(operatorToken(TokenKind::Negate, '~'), depth + 4);
            operand = false;
        } else if (c == ',') {
            closePending(pending, pendingKind, depth);
            if (groups.empty() || groups.back() != kFunctionGroup) misplaced = true;
            appendToken(Token{}, 0);
            operand = false;
        } else if (c == ')') {
            closePending(pending, pendingKind, depth);
            appendToken(operatorToken(TokenKind::CloseParen, ')'), depth);
            if (depth - 7 < kShortMin) raiseOverflow();
            depth -= 7;
            if (!groups.empty()) groups.pop_back();
            operand = true;
            afterClose = true;
            continue;
        } else {
            continue;  // blanks and any other sign are skipped, even inside a number or a name
        }
        afterClose = false;
    }
    closePending(pending, pendingKind, depth);

    if (depth != 0) raiseUnbalancedParentheses();
    if (misplaced) raiseInvalidExpression();

    for (std::size_t k = 0; k < tokens_.size(); ++k) {
        if (priorities_[k] >= 1) evalOrder_.push_back(static_cast<std::int32_t>(k + 1));
    }
    std::stable_sort(evalOrder_.begin(), evalOrder_.end(), [this](std::int32_t a, std::int32_t b) {
        return priorities_[static_cast<std::size_t>(a - 1)] > priorities_[static_cast<std::size_t>(b - 1)];
    });
    isParsed_ = true;
}

// ---------------------------------------------------------------------------
// Evaluation: the tokens are laid out in slots 1..n and each entry of the
// evaluation order takes its operands from the nearest non-empty slots. The
// non-empty slots are chained both ways so that finding a neighbour does not
// walk over long runs of emptied slots.

std::int32_t clsEquation::NextNonNull(std::int32_t position) const {
    const std::int32_t next = next_[static_cast<std::size_t>(position)];
    return next == static_cast<std::int32_t>(tokens_.size()) + 1 ? 0 : next;
}

std::int32_t clsEquation::PrevNonNull(std::int32_t position) const {
    return prev_[static_cast<std::size_t>(position)];
}

void clsEquation::emptySlot(std::int32_t position) {
    const auto p = static_cast<std::size_t>(position);
    next_[static_cast<std::size_t>(prev_[p])] = next_[p];
    prev_[static_cast<std::size_t>(next_[p])] = prev_[p];
    slots_[p].kind = Slot::Kind::Empty;
}

double clsEquation::slotValue(std::int32_t position) const {
    if (position == 0) raiseInvalidExpression();
    const Slot& slot = slots_[static_cast<std::size_t>(position)];
    if (slot.kind == Slot::Kind::Number) return slot.value;
    if (slot.kind == Slot::Kind::Text) {
        const Token& token = tokens_[static_cast<std::size_t>(slot.token)];
        if (token.kind == TokenKind::Number) {
            if (token.numberStatus == NumberStatus::Valid) return token.value;
            if (token.numberStatus == NumberStatus::TooLarge) raiseOverflow();
        }
    }
    raiseInvalidExpression();
}

double clsEquation::Evaluate() {
    if (!hasTokens_ || tokens_.empty()) raiseInvalidExpression();

    const auto n = static_cast<std::int32_t>(tokens_.size());
    const auto size = static_cast<std::size_t>(n) + 2;
    slots_.assign(size, Slot{});
    next_.resize(size);
    prev_.resize(size);
    std::int32_t last = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        if (tokens_[static_cast<std::size_t>(k - 1)].kind == TokenKind::Comma) continue;
        Slot& slot = slots_[static_cast<std::size_t>(k)];
        slot.kind = Slot::Kind::Text;
        slot.token = k - 1;
        next_[static_cast<std::size_t>(last)] = k;
        prev_[static_cast<std::size_t>(k)] = last;
        last = k;
    }
    next_[static_cast<std::size_t>(last)] = n + 1;
    prev_[static_cast<std::size_t>(n) + 1] = last;

    auto closingOf = [&](std::size_t& entry) {
        // The opener's own ")" is always the next entry of the order.
        if (entry + 1 >= evalOrder_.size()) raiseInvalidExpression();
        const std::int32_t q = evalOrder_[++entry];
        const Slot& slot = slots_[static_cast<std::size_t>(q)];
        if (slot.kind != Slot::Kind::Text ||
            tokens_[static_cast<std::size_t>(slot.token)].kind != TokenKind::CloseParen) {
            raiseInvalidExpression();
        }
        return q;
    };

    for (std::size_t entry = 0; entry < evalOrder_.size(); ++entry) {
        const std::int32_t p = evalOrder_[entry];
        Slot& slot = slots_[static_cast<std::size_t>(p)];
        if (slot.kind != Slot::Kind::Text) raiseInvalidExpression();
        const Token& token = tokens_[static_cast<std::size_t>(slot.token)];

        switch (token.kind) {
        case TokenKind::Negate: {
            const std::int32_t m = NextNonNull(p);
            const double value = -slotValue(m);
            emptySlot(m);
            slot.kind = Slot::Kind::Number;
            slot.value = value;
            break;
        }
        case TokenKind::Operator: {
            const std::int32_t l = PrevNonNull(p);
            const std::int32_t r = NextNonNull(p);
            const double a = slotValue(l);
            const double b = slotValue(r);
            double value = 0;
            switch (token.op) {
            case '+': value = checkedResult(a + b); break;
            case '-': value = checkedResult(a - b); break;
            case '*': value = checkedResult(a * b); break;
            case '/': value = quotient(a, b); break;
            case '^': value = power(a, b); break;
            case '\\': value = integerQuotient(a, b); break;
            case '%': value = integerRemainder(a, b); break;
            default: raiseInvalidExpression();
            }
            Slot& left = slots_[static_cast<std::size_t>(l)];
            left.kind = Slot::Kind::Number;
            left.value = value;
            emptySlot(r);
            emptySlot(p);
            break;
        }
        case TokenKind::OpenParen: {
            const std::int32_t q = closingOf(entry);
            const std::int32_t m = NextNonNull(p);
            if (m != 0 && m < q) {
                // Only the group's first value counts.
                slot = slots_[static_cast<std::size_t>(m)];
                emptySlot(m);
            } else {
                slot.kind = Slot::Kind::Number;
                slot.value = 0;
            }
            emptySlot(q);
            break;
        }
        case TokenKind::Opener: {
            const std::int32_t q = closingOf(entry);
            const std::int32_t f = NextNonNull(p);
            const std::int32_t g = PrevNonNull(q);
            if (f == 0 || f >= q) raiseMissingArgument(token.text);
            const double x = slotValue(f);
            const double y = slotValue(g);
            if (!token.function) raiseUndefinedFunction(token.text);
            const double value = functions::call(*token.function, x, y, grausValue_ != 0);
            emptySlot(g);
            if (f != g) emptySlot(f);
            emptySlot(q);
            slot.kind = Slot::Kind::Number;
            slot.value = value;
            break;
        }
        case TokenKind::Name: {
            double value = 0;
            switch (token.nameKind) {
            case NameKind::Pi: value = kPi; break;
            case NameKind::E: value = kE; break;
            case NameKind::Rnd: value = nextRandom(); break;
            case NameKind::Variable: {
                const auto& map = vars();
                const auto found = map.find(token.text);
                if (found == map.end()) raiseUndefinedVariable(token.text);
                value = found->second;
                break;
            }
            }
            slot.kind = Slot::Kind::Number;
            slot.value = value;
            break;
        }
        default: raiseInvalidExpression();
        }
    }

    return slotValue(NextNonNull(0));
}

}  // namespace tarvelos
