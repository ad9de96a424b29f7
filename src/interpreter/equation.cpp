/*
 * Evaluates a typed formula in one pass of parsing and one of reduction. Setting the text, a
 * variable or the degree value only marks the cached result stale. Solution() then runs Parse() if
 * the text changed, and then Evaluate(), and keeps the value until the next change. Parse() turns
 * the lowercased text into tokens whose 16-bit priorities encode both precedence and nesting, and
 * builds an evaluation order sorted by those priorities. Evaluate() lays the tokens in a doubly
 * linked row of slots. Entry by entry, it replaces each operator, group or name with a number
 * taken from its nearest live neighbours, until the first live slot holds the result.
 */
#include "interpreter/equation.h"

#include <algorithm>
#include <array>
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
// kPi carries 15 significant digits and kE 10; a "pi" or "e" in the text evaluates to exactly
// these values.
constexpr double kE = 2.718281828;

// The parser keeps its counters in 16 bits; texts that would overflow them
// are refused with the overflow error.
constexpr int kMaxCharacters = 32766;
// kMaxTokens caps tokens_ in newToken(); kShortMax and kShortMin bound the depth so that every
// priority derived from it still fits the int16 of a token.
constexpr std::size_t kMaxTokens = 32766;
constexpr int kShortMax = 32767;
constexpr int kShortMin = -32768;

// What the characters being collected into tokenText_ will become once a separator ends them.
constexpr int kPendingNothing = 0;
constexpr int kPendingName = 1;
constexpr int kPendingNumber = 2;

// Group kinds on the parser's stack: a comma only separates function arguments.
constexpr char kPlainGroup = 0;
// Pushed by openGroup and popped at each ')', so groups.back() always tells which kind of group
// the parser is in.
constexpr char kFunctionGroup = 1;

// Only ASCII letters change; the bytes of other UTF-8 characters pass through untouched, so names
// compare case-insensitively only for A to Z.
void lowerInPlace(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

// A lowercased copy for the variable-map keys, matching the lowercasing in setEquation so that "X"
// and "x" name the same variable.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    lowerInPlace(lower);
    return lower;
}

// Character classes of the parser; anything else is skipped.
enum CharClass : std::uint8_t {
    kSkip, kLetter, kDigit, kOpen, kProductOrQuotient, kPlus, kMinus, kPower, kRemainder, kComma, kClose
};

// Built at compile time; every byte not listed stays 0, that is kSkip. The point counts as a digit
// so that "0.5" stays one number token, and the backslash shares the class of '*' and '/' so all
// three get the same priority.
constexpr std::array<std::uint8_t, 256> makeClassTable() {
    std::array<std::uint8_t, 256> table{};
    for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = kLetter;
    for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = kLetter;
    table['_'] = kLetter;
    for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = kDigit;
    table['.'] = kDigit;
    table['('] = kOpen;
    table['*'] = kProductOrQuotient;
    table['/'] = kProductOrQuotient;
    table['\\'] = kProductOrQuotient;
    table['+'] = kPlus;
    table['-'] = kMinus;
    table['^'] = kPower;
    table['%'] = kRemainder;
    table[','] = kComma;
    table[')'] = kClose;
    return table;
}

constexpr std::array<std::uint8_t, 256> kClassOf = makeClassTable();

// The value of a number token: digits with at most one point. Short numbers
// are computed exactly here (a whole number below 2^53 divided by an exact
// power of ten is correctly rounded); long ones go to the library.
enum class NumberRead { Valid, Malformed, TooLarge };

// Leading zeros are not counted as digits, so "000123" still takes the exact path, while decimals
// counts every digit after the point, zeros included. Example "0.25": mantissa 25, decimals 2,
// value 25 / 1e2 = 0.25.
NumberRead readNumber(std::string_view text, double& value) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.') {
            // A second point, as in "1.2.3", makes the whole token malformed.
            if (point) return NumberRead::Malformed;
            point = true;
            continue;
        }
        if (digits > 0 || c != '0') {
            ++digits;
            // Only the first 15 significant digits enter mantissa; a longer number takes the
            // library path below, so mantissa stays below 2^53 and never overflows.
            if (digits <= 15) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        }
        if (point) ++decimals;
    }
    // A point at either end is accepted: "5." reads as 5 and ".5" as 0.5.
    if (text.size() == (point ? 1u : 0u)) return NumberRead::Malformed;  // "." alone
    // 1e22 is the largest power of ten a double holds exactly, which is why decimals is limited to
    // 22 on the exact path.
    if (digits <= 15 && decimals <= 22) {
        value = static_cast<double>(mantissa) / kPowersOfTen[decimals];
        return NumberRead::Valid;
    }
    // The text holds only digits and at most one point, so the fixed format consumes all of it.
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range) {
        // Too large if a digit before the point is not zero; else too small to tell from 0.
        value = 0;
        const bool large = std::any_of(text.begin(), std::find(text.begin(), text.end(), '.'),
                                       [](char c) { return c != '0'; });
        return large ? NumberRead::TooLarge : NumberRead::Valid;
    }
    return NumberRead::Valid;
}

// Each byte that is not of the form 10xxxxxx starts a count, so "ção", five bytes, counts as three
// characters against the limit in Parse().
int characterCount(std::string_view text) {
    // Code points: a continuation byte of UTF-8 does not start a character.
    int count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// A negative base is allowed only with a whole exponent: (-8)^2 is 64, but (-8)^0.5 raises the
// invalid-argument error. An infinite result such as 0^-1 raises overflow through checkedResult.
double power(double a, double b) {
    if (a < 0 && std::trunc(b) != b) raiseInvalidArgument();
    return checkedResult(std::pow(a, b));
}

double quotient(double a, double b) {
    // Unlike checkedDivide, 0/0 raises overflow rather than division by zero; any other a/0 raises
    // division by zero.
    if (b == 0) {
        if (a == 0) raiseOverflow();
        raiseDivisionByZero();
    }
    return checkedResult(a / b);
}

// Both sides are first rounded half to even into 32-bit integers, so 7.5\2 becomes 8\2 = 4. The
// C++ division then truncates toward zero, giving -3 for -7\2. The one overflowing case, the
// minimum int32 divided by -1, is refused.
double integerQuotient(double a, double b) {
    const std::int32_t x = toInt32(a);
    const std::int32_t y = toInt32(b);
    if (y == 0) raiseDivisionByZero();
    if (y == -1 && x == std::numeric_limits<std::int32_t>::min()) raiseOverflow();
    return x / y;
}

// Same rounding as integerQuotient, and the sign follows the dividend (-7 % 2 is -1). A divisor of
// -1 always gives 0, which also keeps the minimum int32 % -1 from being evaluated.
double integerRemainder(double a, double b) {
    const std::int32_t x = toInt32(a);
    const std::int32_t y = toInt32(b);
    if (y == 0) raiseDivisionByZero();
    if (y == -1) return 0;
    return x % y;
}

}  // namespace

// An unchanged value keeps the cached result; any change forces a new Solve, because the value is
// passed to every function call.
void clsEquation::setGraus(std::int16_t value) {
    if (value == grausValue_) return;
    grausValue_ = value;
    needsSolve_ = true;
}

// Replaces the map with a fresh empty one instead of leaving it unset. The parsed tokens are kept;
// only the result goes stale.
void clsEquation::VarClear() {
    vars_.emplace();
    needsSolve_ = true;
}

// The text is stored lowercased so that names match the lowercased variable keys. Both flags are
// reset, so the next Solution() parses again.
void clsEquation::setEquation(std::string_view text) {
    equationText_.assign(text);
    lowerInPlace(equationText_);
    isParsed_ = false;
    needsSolve_ = true;
}

// Removing a name that was never set does nothing to the map but still marks the result stale.
void clsEquation::VarRemove(std::string_view name) {
    auto& map = vars();
    if (auto found = map.find(lowerCase(name)); found != map.end()) map.erase(found);
    needsSolve_ = true;
}

// Returns the cached value while nothing has changed. With "rnd" in the text, repeated calls
// therefore give the same number until a setter runs.
double clsEquation::Solution() {
    if (needsSolve_) Solve();
    return resultValue_;
}

// needsSolve_ is cleared only after a successful evaluation, and isParsed_ only at the end of
// Parse(). After an error, the next call therefore retries from the step that failed.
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

// A name that was never set reads as 0 here, whereas the same name inside the formula raises the
// undefined-variable error.
double clsEquation::Var(std::string_view name) {
    const auto& map = vars();
    auto found = map.find(lowerCase(name));
    return found == map.end() ? 0.0 : found->second;
}

void clsEquation::setVar(std::string_view name, double value) {
    needsSolve_ = true;
    vars().insert_or_assign(lowerCase(name), value);
}

// Creates the map on first use, so reads and writes work before VarClear() has ever been called.
clsEquation::VariableMap& clsEquation::vars() {
    if (!vars_) vars_.emplace();
    return *vars_;
}

// Tokens hold offsets into tokenText_, which keeps only the letters, digits and function '(' of
// the text. "2 + x1" gives "2x1", with the number at offset 0, length 1, and the name at offset 1,
// length 2.
std::string_view clsEquation::textOf(const Token& token) const {
    return std::string_view(tokenText_).substr(token.textOffset, token.textLength);
}

// Refuses the 32767th token with the overflow error, keeping token counts within the 16-bit
// limits.
clsEquation::Token& clsEquation::newToken() {
    if (tokens_.size() >= kMaxTokens) raiseOverflow();
    return tokens_.emplace_back();
}

// Does nothing when nothing is pending, so callers can invoke it before every separator. Names get
// depth + 6, the highest priority within their depth, so every name becomes a number before any
// operator there reads it. Number tokens are given no priority here because they are only ever
// read as operands.
void clsEquation::closePending(int& pendingKind, std::size_t pendingStart, int depth) {
    if (pendingKind == kPendingNothing) return;
    Token& token = newToken();
    token.textOffset = static_cast<std::uint32_t>(pendingStart);
    token.textLength = static_cast<std::uint16_t>(tokenText_.size() - pendingStart);
    const std::string_view text = textOf(token);
    if (pendingKind == kPendingName) {
        token.kind = TokenKind::Name;
        token.priority = static_cast<std::int16_t>(depth + 6);
        // pi, e and rnd are recognised only as whole names, so "pix" stays a single other name.
        if (text == "pi") token.nameKind = NameKind::Pi;
        else if (text == "e") token.nameKind = NameKind::E;
        else if (text == "rnd") token.nameKind = NameKind::Rnd;
    } else {
        // A malformed number fails only when its value is needed.
        token.kind = TokenKind::Number;
        switch (readNumber(text, token.value)) {
        case NumberRead::Valid: token.numberStatus = NumberStatus::Valid; break;
        case NumberRead::Malformed: token.numberStatus = NumberStatus::Malformed; break;
        case NumberRead::TooLarge: token.numberStatus = NumberStatus::TooLarge; break;
        }
    }
    pendingKind = kPendingNothing;
}

// ---------------------------------------------------------------------------
// Parsing: tokens, their priorities and the evaluation order. Precedence and
// grouping live entirely in the priorities: every "(" raises the depth by 7,
// and within one depth groups come first, then names, "^", unary minus,
// "* / \", "%", and "+ -" last.

void clsEquation::Parse() {
    // All three buffers are cleared, so a reparse never mixes old tokens with new ones.
    hasTokens_ = true;
    tokens_.clear();
    tokenText_.clear();
    evalOrder_.clear();

    // The limit counts characters, not bytes, and is checked before any token is built.
    if (characterCount(equationText_) > kMaxCharacters) raiseOverflow();
    tokens_.reserve(32);
    evalOrder_.reserve(32);

    // Kinds of the open groups: a comma only separates function arguments.
    thread_local std::vector<char> groups;
    groups.clear();

    int depth = 0;
    int pendingKind = kPendingNothing;
    std::size_t pendingStart = 0;
    // operand tells whether the last thing read can end a value, which decides whether a '-' is a
    // subtraction or a negation.
    bool operand = false;
    // A value straight after ")" would otherwise be silently ignored, and a
    // comma outside an argument list would cut the expression short (a typed
    // decimal comma): both are refused once the text balances.
    bool afterClose = false;
    bool misplaced = false;

    auto append = [&](TokenKind kind, char op, int priority) {
        Token& token = newToken();
        token.kind = kind;
        token.op = op;
        token.priority = static_cast<std::int16_t>(priority);
    };
    auto openGroup = [&](TokenKind kind, char groupKind) -> Token& {
        // The check keeps the deepest priority inside the new group, a name at depth + 13, within
        // int16.
        if (depth + 14 > kShortMax) raiseOverflow();
        Token& opener = newToken();
        opener.kind = kind;
        opener.priority = static_cast<std::int16_t>(depth + 7);
        groups.push_back(groupKind);
        depth += 7;
        operand = false;
        return opener;
    };

    for (const char c : equationText_) {
        const auto kind = kClassOf[static_cast<unsigned char>(c)];
        if (kind == kSkip) continue;  // blanks and other signs, even inside a number or a name
        if (kind == kClose) {
            closePending(pendingKind, pendingStart, depth);
            append(TokenKind::CloseParen, ')', depth);
            if (depth - 7 < kShortMin) raiseOverflow();
            depth -= 7;
            if (!groups.empty()) groups.pop_back();
            operand = true;
            afterClose = true;
            continue;
        }
        // Only a letter, digit or '(' right after ')' is misplaced: "(1)2" and "(1)(2)" are
        // refused, while "(1)+2" is accepted.
        if (afterClose && (kind == kLetter || kind == kDigit || kind == kOpen)) misplaced = true;
        afterClose = false;

        switch (kind) {
        case kLetter:
            if (pendingKind == kPendingNumber) {
                closePending(pendingKind, pendingStart, depth);
                append(TokenKind::Operator, '*', depth + 3);  // "3i", "2pi"
            }
            if (pendingKind == kPendingNothing) {
                pendingKind = kPendingName;
                pendingStart = tokenText_.size();
            }
            tokenText_ += c;
            operand = true;
            break;
        case kDigit:
            if (pendingKind == kPendingNothing) {
                pendingKind = kPendingNumber;
                pendingStart = tokenText_.size();
            }
            tokenText_ += c;  // also after a name: "x2", "log10"
            operand = true;
            break;
        case kOpen:
            // A name right before '(' becomes a function opener whose text runs through the '(',
            // and the lookup is given that text. An unknown name is refused only during
            // evaluation.
            if (pendingKind == kPendingName) {
                tokenText_ += '(';
                Token& opener = openGroup(TokenKind::Opener, kFunctionGroup);
                opener.textOffset = static_cast<std::uint32_t>(pendingStart);
                opener.textLength = static_cast<std::uint16_t>(tokenText_.size() - pendingStart);
                if (const auto f = functions::find(textOf(opener))) {
                    opener.known = true;
                    opener.function = *f;
                }
                pendingKind = kPendingNothing;
            } else {
                if (pendingKind == kPendingNumber) {
                    closePending(pendingKind, pendingStart, depth);
                    append(TokenKind::Operator, '*', depth + 3);  // "2(1+i)"
                }
                openGroup(TokenKind::OpenParen, kPlainGroup);
            }
            break;
        case kProductOrQuotient:
        case kPlus:
        case kPower:
        case kRemainder: {
            closePending(pendingKind, pendingStart, depth);
            // In "2+3*4", '*' gets priority 3 and '+' gets 1, so 3*4 is reduced first. Equal
            // priorities run left to right, so "2^3^2" is (2^3)^2 = 64.
            const int priority = kind == kProductOrQuotient ? depth + 3
                                 : kind == kPower         ? depth + 5
                                 : kind == kRemainder     ? depth + 2
                                                          : depth + 1;
            append(TokenKind::Operator, c, priority);
            operand = false;
            break;
        }
        case kMinus:
            closePending(pendingKind, pendingStart, depth);
            // Negation at depth + 4 binds tighter than '*' but looser than '^': "-2^2" gives -4,
            // and "2*-3" gives -6.
            if (operand) append(TokenKind::Operator, '-', depth + 1);
            else append(TokenKind::Negate, '~', depth + 4);
            operand = false;
            break;
        case kComma:
            closePending(pendingKind, pendingStart, depth);
            // The comma token gets priority 0, so it never enters the evaluation order; it only
            // splits arguments.
            if (groups.empty() || groups.back() != kFunctionGroup) misplaced = true;
            append(TokenKind::Comma, 0, 0);
            operand = false;
            break;
        default: break;
        }
    }
    closePending(pendingKind, pendingStart, depth);

    // Balance is checked before misplacement, so "(1)2(" reports the parentheses.
    if (depth != 0) raiseUnbalancedParentheses();
    if (misplaced) raiseInvalidExpression();

    // The evaluation order: every token of priority 1 or more, highest
    // priority first, equal priorities in text order (a counting sort).
    int highest = 0;
    for (const Token& token : tokens_) highest = std::max<int>(highest, token.priority);
    thread_local std::vector<std::int32_t> starts;
    starts.assign(static_cast<std::size_t>(highest) + 2, 0);
    std::int32_t entries = 0;
    for (const Token& token : tokens_) {
        if (token.priority >= 1) {
            ++starts[static_cast<std::size_t>(token.priority)];
            ++entries;
        }
    }
    // Turns the per-priority counts into starting positions, highest first. With two tokens at
    // priority 3 and one at priority 1, priority 3 starts at 0 and priority 1 at 2.
    std::int32_t at = 0;
    for (int priority = highest; priority >= 1; --priority) {
        const std::int32_t count = starts[static_cast<std::size_t>(priority)];
        starts[static_cast<std::size_t>(priority)] = at;
        at += count;
    }
    evalOrder_.resize(static_cast<std::size_t>(entries));
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
        const int priority = tokens_[k].priority;
        if (priority >= 1) {
            // Entries are slot numbers, the token index plus one, because slot 0 is the left
            // sentinel. Walking the tokens in text order keeps ties left to right.
            evalOrder_[static_cast<std::size_t>(starts[static_cast<std::size_t>(priority)]++)] =
                static_cast<std::int32_t>(k + 1);
        }
    }
    isParsed_ = true;
}

// ---------------------------------------------------------------------------
// Evaluation: the tokens are laid out in slots 1..n and each entry of the
// evaluation order takes its operands from the nearest non-empty slots. The
// non-empty slots are chained both ways so that finding a neighbour does not
// walk over long runs of emptied slots. Slot 0 and slot n + 1 stand for "none".

std::int32_t clsEquation::NextNonNull(std::int32_t position) const {
    // The right sentinel reads as 0, so callers test a single value for "no neighbour" on either
    // side.
    const std::int32_t next = slots_[position].next;
    return next == lastSlot_ ? 0 : next;
}

std::int32_t clsEquation::PrevNonNull(std::int32_t position) const { return slots_[position].prev; }

// Unlinks the slot from the live chain in constant time; the slot's own links are left as they
// were.
void clsEquation::emptySlot(std::int32_t position) {
    Slot& slot = slots_[position];
    slots_[slot.prev].next = slot.next;
    slots_[slot.next].prev = slot.prev;
    slot.kind = Slot::Kind::Empty;
}

// Position 0 means a missing operand, as in "+3" or "2*", and both raise invalid expression. A
// text slot yields a value only for a valid number token: a malformed number raises invalid
// expression, a too-large one raises overflow.
double clsEquation::slotValue(std::int32_t position) const {
    if (position == 0) raiseInvalidExpression();
    const Slot& slot = slots_[position];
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
    // Called without a parse, or on text with no tokens such as only blanks, it raises invalid
    // expression.
    if (!hasTokens_ || tokens_.empty()) raiseInvalidExpression();

    // slots_ points into this thread_local buffer and is valid only during this evaluation.
    thread_local std::vector<Slot> storage;
    const auto n = static_cast<std::int32_t>(tokens_.size());
    storage.resize(static_cast<std::size_t>(n) + 2);
    slots_ = storage.data();
    lastSlot_ = n + 1;

    std::int32_t last = 0;
    slots_[0] = Slot{};
    for (std::int32_t k = 1; k <= n; ++k) {
        Slot& slot = slots_[k];
        // Comma slots stay out of the chain, so the arguments of "f(a,b)" become direct
        // neighbours.
        if (tokens_[static_cast<std::size_t>(k - 1)].kind == TokenKind::Comma) {
            slot.kind = Slot::Kind::Empty;  // a comma only separates
            continue;
        }
        slot.kind = Slot::Kind::Text;
        slot.token = k - 1;
        slot.prev = last;
        slots_[last].next = k;
        last = k;
    }
    // The last live slot links to the right sentinel n + 1, whose prev points back, so an operator
    // at the end finds no right operand instead of running past the array.
    slots_[last].next = lastSlot_;
    slots_[lastSlot_] = Slot{};
    slots_[lastSlot_].prev = last;

    auto closingOf = [&](std::size_t& entry) {
        // The opener's own ")" is always the next entry of the order.
        if (entry + 1 >= evalOrder_.size()) raiseInvalidExpression();
        // Taking the ')' here advances the loop past it, so a close parenthesis is never handled
        // as an entry on its own.
        const std::int32_t q = evalOrder_[++entry];
        const Slot& slot = slots_[q];
        if (slot.kind != Slot::Kind::Text ||
            tokens_[static_cast<std::size_t>(slot.token)].kind != TokenKind::CloseParen) {
            raiseInvalidExpression();
        }
        return q;
    };
    auto setNumber = [&](std::int32_t position, double value) {
        Slot& slot = slots_[position];
        slot.kind = Slot::Kind::Number;
        slot.value = value;
    };

    for (std::size_t entry = 0; entry < evalOrder_.size(); ++entry) {
        const std::int32_t p = evalOrder_[entry];
        const Slot& slot = slots_[p];
        // Every entry must still be an unevaluated token.
        if (slot.kind != Slot::Kind::Text) raiseInvalidExpression();
        const Token& token = tokens_[static_cast<std::size_t>(slot.token)];

        switch (token.kind) {
        case TokenKind::Negate: {
            const std::int32_t m = NextNonNull(p);
            const double value = -slotValue(m);
            emptySlot(m);
            setNumber(p, value);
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
            // The result lands in the left operand's slot and the other two leave the chain, so
            // the next operator finds it as a neighbour. In "2+3*4", '*' leaves 12 where 3 was,
            // and '+' then reads 2 and 12.
            setNumber(l, value);
            emptySlot(r);
            emptySlot(p);
            break;
        }
        case TokenKind::OpenParen: {
            const std::int32_t q = closingOf(entry);
            const std::int32_t m = NextNonNull(p);
            // An empty group "()" evaluates to 0. A copied number token stays text, so its status
            // is checked only when its value is used.
            if (m != 0 && m < q) {
                // Only the group's first value counts.
                Slot& target = slots_[p];
                const Slot& inner = slots_[m];
                target.kind = inner.kind;
                target.token = inner.token;
                target.value = inner.value;
                emptySlot(m);
            } else {
                setNumber(p, 0);
            }
            emptySlot(q);
            break;
        }
        case TokenKind::Opener: {
            const std::int32_t q = closingOf(entry);
            const std::int32_t f = NextNonNull(p);
            const std::int32_t g = PrevNonNull(q);
            // No live slot between the opener and its ')' raises missing argument. With one
            // argument, f and g are the same slot, so x and y are equal.
            if (f == 0 || f >= q) raiseMissingArgument(textOf(token));
            const double x = slotValue(f);
            const double y = slotValue(g);
            // The name is checked only after both argument values were read, so a bad argument is
            // reported before an unknown function.
            if (!token.known) raiseUndefinedFunction(textOf(token));
            // Any nonzero degree value reaches the function as true.
            const double value = functions::call(token.function, x, y, grausValue_ != 0);
            emptySlot(g);
            if (f != g) emptySlot(f);
            emptySlot(q);
            setNumber(p, value);
            break;
        }
        case TokenKind::Name: {
            double value = 0;
            switch (token.nameKind) {
            case NameKind::Pi: value = kPi; break;
            case NameKind::E: value = kE; break;
            case NameKind::Rnd: value = nextRandom(); break;
            // Names come from lowercased text, matching the keys written by setVar.
            case NameKind::Variable: {
                const auto& map = vars();
                const auto found = map.find(textOf(token));
                if (found == map.end()) raiseUndefinedVariable(textOf(token));
                value = found->second;
                break;
            }
            }
            setNumber(p, value);
            break;
        }
        default: raiseInvalidExpression();
        }
    }

    // After the last entry, the first live slot holds the result; a token left unevaluated there
    // raises invalid expression.
    return slotValue(NextNonNull(0));
}

}  // namespace tarvelos
