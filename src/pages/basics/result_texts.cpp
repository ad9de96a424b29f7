#include "pages/basics/result_texts.h"

#include <cmath>
#include <string_view>

#include "interpreter/arithmetic.h"
#include "interpreter/number_text.h"

namespace tarvelos::pages::basics {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size() + 8);
  size_t at = 0;
  for (size_t hit = text.find(from); hit != std::string::npos; hit = text.find(from, at)) {
    out.append(text, at, hit - at);
    out.append(to);
    at = hit + from.size();
  }
  out.append(text, at, std::string::npos);
  text = std::move(out);
}

// Cut towards zero.
double fix(double v) { return std::trunc(v); }

}  // namespace

std::string FormatarComplexoEspacado(double x, double y) {
  const double re = roundHalfEven(x, 4);
  const double im = roundHalfEven(y, 4);
  if (re == 0) {
    if (im == 0) return "0";
    if (im == 1) return " i";
    if (im == -1) return " - i";
    return numberText(im) + " i";
  }
  if (im == 0) return re > 0 ? numberText(re) : "- " + numberText(-re);
  // The signs are joined first and spread out afterwards, so that a unit
  // imaginary part leaves two blanks before its "i".
  const std::string m = im == 1 ? "" : im == -1 ? "-" : numberText(im);
  std::string text = numberText(re) + "+" + m + "i";
  replaceAll(text, "+-", "-");
  replaceAll(text, "-", " - ");
  replaceAll(text, "+", " + ");
  replaceAll(text, "i", " i");
  return text;
}

std::string FormatarComplexoCompleto(double x, double y) {
  const double re = roundHalfEven(x, 4);
  const double im = roundHalfEven(y, 4);
  std::string text = numberText(re) + " + " + numberText(im) + " i";
  replaceAll(text, "+ -", "-");
  replaceAll(text, "-", "- ");
  return text;
}

std::string FormatarGrausMinutosSegundos(double argumento) {
  double g = argumento * 180 / kPi;
  const double mm = (g - fix(g)) * 3600 / 60;
  double m = fix(mm);
  double s = roundHalfEven((mm - fix(mm)) * 60, 1);
  // An angle a hair under a whole minute or degree is written as the whole one.
  if (s == 60) {
    s = 0;
    m += 1;
  }
  if (m == 60) {
    m = 0;
    g += 1;
  }
  return numberText(fix(g)) + "\xC2\xBA  " + numberText(m) + "'  " + numberText(s) + "''";
}

}  // namespace tarvelos::pages::basics
