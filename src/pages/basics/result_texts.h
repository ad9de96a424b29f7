#pragma once
// The result texts of the basic notions page. They are the page's own: blanks
// around the signs and before "i", unlike the compact texts of the other pages.
// Plain functions of numbers; the caller puts the text into its label.

#include <string>

namespace tarvelos::pages::basics {

// The spaced form, parts rounded to 4 places: "7 + 9 i", "3 - 3 i", "3 i", "- 4",
// "0", and " i" / " - i" for the bare unit.
std::string FormatarComplexoEspacado(double x, double y);

// The full form, both parts always written: "- 4 + 8 i", "5 + 0 i".
std::string FormatarComplexoCompleto(double x, double y);

// An argument in radians as degrees, minutes and seconds: "30º  57'  49.5''".
std::string FormatarGrausMinutosSegundos(double argumento);

// The page's values of pi and of a whole turn (fifteen significant digits).
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kDoisPi = 6.28318530717958;

}  // namespace tarvelos::pages::basics
