/*
 * Recognises and converts numbers typed as text. numberPrefixLength scans the longest number at
 * the start of a text: an optional sign, digits with at most one point, and an exponent only when
 * digits follow it. isNumericText accepts a text only when that scan covers everything left after
 * spaces and tabs are trimmed from both ends. numericTextValue and leadingNumberValue pass the
 * scanned span to valueOf. valueOf maps every exponent mark to "e", drops a leading "+" and
 * converts with std::from_chars. When the result is out of range, orderOfMagnitude decides between
 * a signed infinity and 0.
 */
#include "interpreter/numeric_text.h"

#include <charconv>
#include <limits>
#include <string>

namespace tarvelos {

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }
bool digit(char c) { return c >= '0' && c <= '9'; }
// "d" and "D" count as exponent marks just as "e" does; valueOf rewrites all four to "e" before
// converting.
bool exponentMark(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

std::string_view withoutBlanksBefore(std::string_view text) {
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    return text;
}

// The decimal exponent of the leading digit of a number that the conversion
// found out of range: above zero it was too large, otherwise too small.
long long orderOfMagnitude(std::string_view number) {
    // order ends as one more than the decimal exponent of the leading nonzero digit. "123.4e5"
    // gives 3 from the integer digits plus 5, so 8; "0.001e-400" gives -2 from the zeros after the
    // point plus -400, so -402.
    long long order = 0;
    bool point = false;
    bool significant = false;
    std::size_t k = 0;
    if (k < number.size() && (number[k] == '+' || number[k] == '-')) ++k;
    for (; k < number.size() && !exponentMark(number[k]); ++k) {
        const char c = number[k];
        if (c == '.') {
            point = true;
        } else if (significant || c != '0') {
            significant = true;
            if (!point) ++order;
        } else if (point) {
            --order;
        }
    }
    if (k < number.size()) {
        ++k;
        const bool negative = k < number.size() && number[k] == '-';
        if (k < number.size() && (number[k] == '+' || number[k] == '-')) ++k;
        long long exponent = 0;
        for (; k < number.size(); ++k) {
            // Once the exponent reaches 100000000 it stops growing, so a long run of exponent
            // digits cannot overflow; only its sign still matters.
            if (exponent < 100000000) exponent = exponent * 10 + (number[k] - '0');
        }
        order += negative ? -exponent : exponent;
    }
    return order;
}

// The value of a text that numberPrefixLength accepted whole.
double valueOf(std::string_view number) {
    std::string plain;
    plain.reserve(number.size());
    for (std::size_t k = 0; k < number.size(); ++k) {
        const char c = number[k];
        if (k == 0 && c == '+') continue;  // the conversion below takes only "-"
        plain += exponentMark(c) ? 'e' : c;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // "1e400" gives order 401, so an infinity with the text's sign; "1e-400" gives -399, so 0.0.
    if (error == std::errc::result_out_of_range) {
        if (orderOfMagnitude(number) <= 0) return 0.0;
        const double infinity = std::numeric_limits<double>::infinity();
        return number.front() == '-' ? -infinity : infinity;
    }
    return value;
}

}  // namespace

std::size_t numberPrefixLength(std::string_view text) {
    std::size_t k = 0;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    std::size_t digits = 0;
    while (k < text.size() && digit(text[k])) ++k, ++digits;
    if (k < text.size() && text[k] == '.') {
        ++k;
        while (k < text.size() && digit(text[k])) ++k, ++digits;
    }
    if (digits == 0) return 0;
    // The exponent is taken only when a digit follows the mark and its optional sign; otherwise k
    // stays before the mark, so "2e+" gives 1.
    if (k < text.size() && exponentMark(text[k])) {
        std::size_t j = k + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && digit(text[j])) {
            while (j < text.size() && digit(text[j])) ++j;
            k = j;
        }
    }
    return k;
}

bool isNumericText(std::string_view text) {
    text = withoutBlanksBefore(text);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    const std::size_t length = numberPrefixLength(text);
    return length != 0 && length == text.size();
}

std::optional<double> numericTextValue(std::string_view text) {
    if (!isNumericText(text)) return std::nullopt;
    // Only the leading blanks are dropped again; the prefix length then stops at the number and
    // leaves out any trailing blanks.
    text = withoutBlanksBefore(text);
    return valueOf(text.substr(0, numberPrefixLength(text)));
}

double leadingNumberValue(std::string_view text) {
    text = withoutBlanksBefore(text);
    const std::size_t length = numberPrefixLength(text);
    // When no number starts the text, the result is 0.0 without calling valueOf.
    return length == 0 ? 0.0 : valueOf(text.substr(0, length));
}

}  // namespace tarvelos
