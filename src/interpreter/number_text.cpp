/*
 * Writes a double with fifteen significant digits and no exponent. std::to_chars gives the
 * scientific form, its digits are gathered with trailing zeros dropped, and the exponent is read
 * back. The exponent's sign and size then decide whether the digits go before, around or after the
 * decimal point.
 */
#include "interpreter/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "interpreter/errors.h"

namespace tarvelos {

std::string numberText(double v) {
    if (!std::isfinite(v)) raiseOverflow();
    // -0.0 == 0 is true, so negative zero also returns "0" and never "-0".
    if (v == 0) return "0";

    // d.dddddddddddddde±x: fifteen significant digits, correctly rounded.
    std::array<char, 40> scientific;
    const auto end = std::to_chars(scientific.data(), scientific.data() + scientific.size(),
                                   std::fabs(v), std::chars_format::scientific, 14)
                         .ptr;
    const char* marker = scientific.data();
    while (*marker != 'e') ++marker;

    std::array<char, 16> digits;
    int count = 0;
    for (const char* c = scientific.data(); c != marker; ++c) {
        if (*c != '.') digits[count++] = *c;
    }
    while (count > 1 && digits[count - 1] == '0') --count;

    int exponent = 0;
    // Skips the 'e', and a '+' as well, since from_chars rejects a leading plus: "1.5e+02" reads
    // as 2.
    std::from_chars(marker + (marker[1] == '+' ? 2 : 1), end, exponent);

    std::string text;
    text.reserve(static_cast<std::size_t>(count + std::abs(exponent) + 3));
    if (v < 0) text += '-';
    // 0.00125 gives digits "125" and exponent -3, so the text is "0." then two zeros then "125".
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits.data(), static_cast<std::size_t>(count));
    } else if (exponent >= count - 1) {
        text.append(digits.data(), static_cast<std::size_t>(count));
        text.append(static_cast<std::size_t>(exponent - (count - 1)), '0');
    } else {
        text.append(digits.data(), static_cast<std::size_t>(exponent + 1));
        text += '.';
        text.append(digits.data() + exponent + 1, static_cast<std::size_t>(count - exponent - 1));
    }
    return text;
}

}  // namespace tarvelos
